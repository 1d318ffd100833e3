#include "lua/QZBScriptInterface.h"

#include "common/Geometry.h"
#include "lua/ParticleFields.h"
#include "lua/SimulationCalls.h"
#include "simulation/Helpers.h"
#include "simulation/Simulation.h"

#include <cstring>
#include <sstream>
#include <strings.h>

namespace
{
// "25C" and "77F" in kelvin. Whatever precedes the unit is read as a number, 0 when it is
// none; the Fahrenheit formula adds the single-precision 273.15.
float KelvinFromText(const std::string &text)
{
	const char unit = text.empty() ? 0 : text.back();
	if (unit != 'C' && unit != 'F')
		throw GeneralException("Invalid value for assignment");
	float degrees = 0;
	std::istringstream(text.substr(0, text.size() - 1)) >> degrees;
	if (unit == 'C')
		return float(degrees + 273.15);
	return float((degrees - 32) * 0.5555555555555556 + 273.15f);
}

int ElementFromText(const Simulation &sim, const std::string &text)
{
	const int element = sim.FindElementByName(text);
	if (element >= 0)
		return element;
	if (!strcasecmp(text.c_str(), "cake"))
		throw GeneralException("Cake is a lie, not an element");
	throw GeneralException("Invalid element");
}

void ComputeNewValue(const Simulation &sim, const std::string &property, const ScriptValue &value, FieldWrite &write)
{
	switch (value.GetType()) {
	case TypeNumber:
		write.integer = value.ToNumber().Value();
		write.real = float(write.integer);
		break;
	case TypeFloat:
		write.real = value.ToFloat().Value();
		write.integer = value.ToNumber().Value();
		break;
	case TypeString:
		if (property == "temp")
			write.real = KelvinFromText(value.ToString().Value());
		else
			write.integer = ElementFromText(sim, value.ToString().Value());
		break;
	default:
		throw GeneralException("Invalid value for assignment");
	}
}

bool IsEnabledElementNumber(const Simulation &sim, int value)
{
	return value >= 0 && value < PT_NUM && sim.elements[value].Enabled;
}

// Every live particle that passes the test; the last active index is read again after
// each write, since a type change can remove a particle.
template<class Test> int WriteEvery(Simulation &sim, const FieldWrite &write, Test selected)
{
	int count = 0;
	for (int i = 0; i <= sim.lastActiveIndex; i++)
		if (sim.parts[i].type && selected(sim.parts[i].type)) {
			WriteParticle(sim, i, write);
			count++;
		}
	return count;
}

int WriteByName(Simulation &sim, const FieldWrite &write, const std::string &name)
{
	if (name == "all")
		return WriteEvery(sim, write, [](int) { return true; });
	const int element = sim.FindElementByName(name);
	if (element < 0)
		throw GeneralException("Invalid particle type");
	if (element == 0)
		throw GeneralException("Cannot set properties of particles that do not exist");
	return WriteEvery(sim, write, [element](int type) { return type == element; });
}

int WriteOne(Simulation &sim, const FieldWrite &write, int i)
{
	// A free slot's life links the free list: writing one would corrupt it.
	if (i < 0 || i >= NPART || !sim.parts[i].type)
		throw GeneralException("Invalid particle");
	WriteParticle(sim, i, write);
	return 1;
}

// The particle on the pixel: the ordinary layer first, then the energy layer.
int WriteAtPosition(Simulation &sim, const FieldWrite &write, ui::Point position)
{
	if (!InWorld(position.X, position.Y))
		throw GeneralException("Invalid position");
	const int i = lua::ParticleAt(sim, position.X, position.Y);
	if (i < 0)
		throw GeneralException("Invalid particle");
	return WriteOne(sim, write, i);
}

int WriteSelected(Simulation &sim, const FieldWrite &write, const ScriptValue &selector)
{
	switch (selector.GetType()) {
	case TypeString:
		return WriteByName(sim, write, selector.ToString().Value());
	case TypeNumber:
		return WriteOne(sim, write, selector.ToNumber().Value());
	case TypePoint:
		return WriteAtPosition(sim, write, selector.ToPoint().Value());
	default:
		throw GeneralException("Invalid selector");
	}
}
} // namespace

// set property selector value: the selector is "all", an element name, a particle index
// or a pixel; the answer is how many particles were written.
ScriptValue QZBScriptInterface::CommandSet(std::deque<std::string> &words)
{
	const std::string property = Evaluate(words).ToString().Value();
	const ScriptValue selector = Evaluate(words);
	const ScriptValue value = Evaluate(words);

	FieldWrite write{};
	write.offset = GetPropertyOffset(property, write.format);
	if (write.offset < 0)
		throw GeneralException("Invalid property");
	Simulation &sim = World();
	ComputeNewValue(sim, property, value, write);
	if (property == "type" && !IsEnabledElementNumber(sim, write.integer))
		throw GeneralException("Invalid element");
	return ScriptNumber(WriteSelected(sim, write, selector));
}

#include "lua/QZBScriptInterface.h"

#include "common/Geometry.h"
#include "gui/game/GameController.h"
#include "gui/interface/WindowManager.h"
#include "lua/SimulationCalls.h"
#include "simulation/Helpers.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

#include <cmath>
#include <cstdint>

namespace
{
void RequireInWorld(ui::Point position)
{
	if (!InWorld(position.X, position.Y))
		throw GeneralException("Invalid position");
}

// An element number, or a name; -1 when the name is none.
int ElementOf(const Simulation &sim, const ScriptValue &type)
{
	switch (type.GetType()) {
	case TypeNumber:
		return type.ToNumber().Value();
	case TypeString:
		return sim.FindElementByName(type.ToString().Value());
	default:
		throw GeneralException("Invalid type");
	}
}

// A number beyond the element slots carries a value in its upper bits, as the tools'
// packed ids do: the low 8 bits are the type and the rest its value.
int CreatePacked(Simulation &sim, ui::Point at, int number)
{
	if (number >= 0 && number < PT_NUM)
		return lua::CreateParticle(sim, -1, at.X, at.Y, number, -1);
	const std::uint32_t packed = std::uint32_t(number);
	return lua::CreateParticle(sim, -1, at.X, at.Y, int(packed & 0xFF), int(packed >> 8));
}

// A soap bubble links its particles in a ring through ctype 7, tmp (the next one) and
// tmp2 (the one before).
constexpr int SoapLinked = 7;
constexpr int BubbleRadius = 18;
constexpr int BubbleSteps = 30;
constexpr double BubbleStepAngle = 0.2;

void Link(Particle &from, int fromSlot, Particle &to, int toSlot)
{
	from.ctype = SoapLinked;
	from.tmp = toSlot;
	to.tmp2 = fromSlot;
}

// The ring joins the particles that could be made, skipping pixels where the world
// refused one, so no link ever names a missing particle.
void BlowBubble(Simulation &sim, ui::Point centre)
{
	const int first = sim.CreateParticle(-1, centre.X + BubbleRadius, centre.Y, PT_SOAP, -1);
	int ringStart = first, last = first;
	for (int i = 1; i <= BubbleSteps; i++) {
		const float angle = float(i * BubbleStepAngle);
		const int x = int(float(centre.X) + float(BubbleRadius) * std::cos(angle));
		const int y = int(float(centre.Y) + float(BubbleRadius) * std::sin(angle));
		const int made = sim.CreateParticle(-1, x, y, PT_SOAP, -1);
		if (made < 0)
			continue;
		if (last >= 0)
			Link(sim.parts[last], last, sim.parts[made], made);
		else
			ringStart = made;
		last = made;
	}
	if (ringStart >= 0 && last != ringStart) {
		Link(sim.parts[last], last, sim.parts[ringStart], ringStart);
		sim.parts[ringStart].ctype = SoapLinked;
	}
}
} // namespace

// create type position: the new particle's index, or -1 when the world refused it.
ScriptValue QZBScriptInterface::CommandCreate(std::deque<std::string> &words)
{
	const ScriptValue type = Evaluate(words);
	const ScriptValue position = Evaluate(words);
	const ui::Point at = position.ToPoint().Value();
	Simulation &sim = World();
	const int element = ElementOf(sim, type);
	if (element == -1)
		throw GeneralException("Invalid particle type");
	RequireInWorld(at);
	return ScriptNumber(CreatePacked(sim, at, element));
}

// delete (or kill) a pixel or a particle index.
ScriptValue QZBScriptInterface::CommandDelete(std::deque<std::string> &words)
{
	const ScriptValue target = Evaluate(words);
	Simulation &sim = World();
	switch (target.GetType()) {
	case TypePoint: {
		const ui::Point at = target.ToPoint().Value();
		RequireInWorld(at);
		sim.KillParticleAt(at.X, at.Y);
		break;
	}
	case TypeNumber: {
		const int index = target.ToNumber().Value();
		if (index < 0 || index >= NPART)
			throw GeneralException("Invalid particle index");
		sim.KillParticle(index);
		break;
	}
	default:
		throw GeneralException("Invalid particle reference");
	}
	return ScriptNumber(0);
}

// load id: shows the online save of that id.
ScriptValue QZBScriptInterface::CommandLoad(std::deque<std::string> &words)
{
	const int saveID = Evaluate(words).ToNumber().Value();
	if (saveID < 1)
		throw GeneralException("Invalid save ID");
	controller->OpenSavePreview(saveID, 0, false);
	return ScriptNumber(0);
}

// reset pressure, velocity, sparks or temp.
ScriptValue QZBScriptInterface::CommandReset(std::deque<std::string> &words)
{
	const std::string what = Evaluate(words).ToString().Value();
	Simulation &sim = World();
	if (what == "pressure")
		lua::FillCells(sim.pressure, lua::allCells, 0);
	else if (what == "velocity") {
		lua::FillCells(sim.velocityX, lua::allCells, 0);
		lua::FillCells(sim.velocityY, lua::allCells, 0);
	} else if (what == "sparks")
		controller->ResetSpark();
	else if (what == "temp")
		lua::ResetTemperatures(sim, false);
	else
		throw GeneralException("Unknown reset command");
	return ScriptNumber(0);
}

// bubble position: a ring of soap around it.
ScriptValue QZBScriptInterface::CommandBubble(std::deque<std::string> &words)
{
	const ui::Point centre = Evaluate(words).ToPoint().Value();
	RequireInWorld(centre);
	BlowBubble(World(), centre);
	return ScriptNumber(0);
}

ScriptValue QZBScriptInterface::CommandQuit(std::deque<std::string> &)
{
	ui::WindowManager::Instance().Exit();
	return ScriptNumber(0);
}

#include "simulation/Helpers.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include <cmath>
#include <utility>

// A rapid heat conductor; its HighTemperature is read by lava reactions but names no target.
Element_HEAC::Element_HEAC()
{
	Name = "HEAC";
	Colour = 0xCB6351;
	ShowInMenu(*this, SC_SOLIDS);
	MakeSolid(*this);
	HoldStill(*this);
	Meltable = 1;
	Hardness = 0;
	HeatConduct = 251;
	HighTemperature = 1887.15f;
	Description = "Rapid heat conductor.";
	Update = &Element_HEAC::update;
}

namespace
{
// Whether a particle lets heat through to the conductor.
bool Conducts(const Simulation &sim, const Particle &p)
{
	return sim.elements[p.type].HeatConduct != 0 && !(p.type == PT_HSWC && p.life != 10);
}

bool Insulates(const Simulation &sim, int x, int y)
{
	const MapEntry r = sim.pmap[y][x];
	return r && !Conducts(sim, sim.parts[SlotOf(r)]);
}

} // namespace

// Walks the pixels of the line between two points, along its longer axis, and tells
// whether one of them insulates.
bool Element_HEAC::InsulatorOnLine(const Simulation &sim, int x1, int y1, int x2, int y2)
{
	const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
	if (steep) {
		std::swap(x1, y1);
		std::swap(x2, y2);
	}
	if (x1 > x2) {
		std::swap(x1, x2);
		std::swap(y1, y2);
	}
	const int dx = x2 - x1, dy = std::abs(y2 - y1);
	const float de = dx ? float(dy) / float(dx) : 0.0f;
	const int sy = y1 < y2 ? 1 : -1;
	float e = 0.0f;
	int minor = y1;
	auto test = [&](int major, int m) { return steep ? Insulates(sim, m, major) : Insulates(sim, major, m); };
	for (int major = x1; major <= x2; major++) {
		if (test(major, minor))
			return true;
		e += de;
		if (e >= 0.5f) {
			minor += sy;
			if ((y1 < y2) ? minor <= y2 : minor >= y2)
				if (test(major, minor))
					return true;
			e -= 1.0f;
		}
	}
	return false;
}

namespace
{
// Calls visit for every particle whose heat the conductor evens out.
template<class Visit> void ForEachSampled(Simulation &sim, int x, int y, Visit visit)
{
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++) {
			const int px = x + 4 * rx, py = y + 4 * ry;
			if (!InWorld(px, py) || Element_HEAC::InsulatorOnLine(sim, x, y, px, py))
				continue;
			for (const MapEntry r : {sim.pmap[py][px], sim.photons[py][px]})
				if (r && Conducts(sim, sim.parts[SlotOf(r)]))
					visit(sim.parts[SlotOf(r)]);
		}
}
} // namespace

int Element_HEAC::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	// Evens out the heat of everything within four pixels that no insulator hides.
	float sum = 0.0f;
	int count = 0;
	ForEachSampled(sim, x, y, [&](Particle &p) {
		sum += p.temp;
		count++;
	});
	if (!count)
		return 0;
	const float average = sum / float(count);
	parts[i].temp = average;
	ForEachSampled(sim, x, y, [&](Particle &p) { p.temp = average; });
	return 0;
}

#include "simulation/EditShapes.h"
#include "simulation/Helpers.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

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

// Whether a pixel of the line between two points insulates: the line the tools draw, with
// the pixel after each step across it, so that no diagonal gap lets heat through.
bool Element_HEAC::InsulatorOnLine(const Simulation &sim, int x1, int y1, int x2, int y2)
{
	bool insulated = false;
	StepWorldLine(x1, y1, x2, y2, true, 0, [&](int x, int y) { insulated = insulated || Insulates(sim, x, y); });
	return insulated;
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

#include "common/Random.h"
#include "simulation/GraphicsContext.h"
#include "simulation/PixelModes.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/Retyping.h"

namespace
{
// Thunder passes through these without harm.
bool Ignores(int type)
{
	return type == PT_CLNE || type == PT_THDR || type == PT_SPRK || type == PT_DMND || type == PT_FIRE;
}

// A resting conductor takes the current; water is left to the spark rules of its own.
bool TakesCurrent(const Simulation &sim, const Particle &part, int type)
{
	return (sim.elements[type].Properties & PROP_CONDUCTS) && part.life == 0 && type != PT_WATR && type != PT_SLTW &&
	       part.ctype != PT_SPRK;
}

constexpr float ThunderBlast = 100.0f;

// Without heat simulation thunder now and then turns into a flame instead of going.
// False when it is gone: fire is disabled, so the change removed it, now or before. Its
// life is drawn all the same, so that every later draw of the frame comes out as it
// would; a gone thunder's slot is never written.
bool BecomeFlame(Simulation &sim, int i, int x, int y, bool gone)
{
	const int life = Random() % 50 + 120;
	if (gone)
		return false;
	sim.parts[i].life = life;
	return Retype(sim, i, x, y, PT_FIRE);
}
} // namespace

// Thunder sparks the conductors it touches and bursts on anything else, with a blast of
// air. Without heat simulation it now and then leaves a flame behind instead.
int Element_THDR::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	bool kill = false;
	// Gone into disabled fire: it still sparks and bursts on the rest of what it touches.
	bool gone = false;
	for (auto [dx, dy] : Neighbours<2>) {
		const int nx = x + dx, ny = y + dy;
		const MapEntry entry = pmap[ny][nx];
		if (!entry)
			continue;
		const int rt = TypeOf(entry), r = SlotOf(entry);
		if (TakesCurrent(sim, parts[r], rt)) {
			parts[r].ctype = rt;
			if (Retype(sim, r, nx, ny, PT_SPRK))
				parts[r].life = 4;
			kill = true;
		} else if (!Ignores(rt)) {
			sim.pressure[y / CELL][x / CELL] += ThunderBlast;
			if (!sim.legacyHeat || Random() % 200 > 0)
				kill = true;
			else
				gone = !BecomeFlame(sim, i, x, y, gone);
		}
	}
	if (!kill)
		return 0;
	if (!gone)
		sim.KillParticle(i);
	return 1;
}

// Thunder glows blue around its own pale colour.
int Element_THDR::graphics(GraphicsContext &, const Particle &, int, int, int &pixelMode, int &, int &, int &, int &,
                           int &firea, int &firer, int &fireg, int &fireb)
{
	firea = 160;
	firer = 144;
	fireg = 192;
	fireb = 255;
	pixelMode |= FIRE_ADD;
	return 1;
}

// Thunder falls, sparks metal and bursts with a pressure blast.
Element_THDR::Element_THDR()
{
	Name = "THDR";
	Colour = 0xFFFFA0;
	ShowInMenu(*this, SC_EXPLOSIVE);
	Loss = 0.3f;
	Collision = -0.99f;
	Gravity = 0.6f;
	Diffusion = 0.62f;
	Hardness = 0;
	Weight = 1;
	Temperature = 9273.15f;
	HeatConduct = 1;
	Properties = TYPE_PART;
	Description = "Lightning! Very hot, inflicts damage upon most materials, and transfers current to metals.";
	Update = &Element_THDR::update;
	Graphics = &Element_THDR::graphics;
}

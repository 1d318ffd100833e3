#include "common/Random.h"
#include "simulation/GraphicsContext.h"
#include "simulation/PixelModes.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

namespace
{
bool Resists(int type)
{
	return type == PT_DEST || type == PT_BCLN || type == PT_DMND || type == PT_CLNE || type == PT_PCLN ||
	       type == PT_PBCN;
}

float &PressureOf(Simulation &sim, int x, int y)
{
	return sim.pressure[y / CELL][x / CELL];
}

// What one bite does to the target, by its type.
void Bite(Simulation &sim, Particle &self, int x, int y, int r, int rt, int nx, int ny)
{
	if (rt == PT_PLUT || rt == PT_DEUT) {
		PressureOf(sim, x, y) += 20.0f;
		if (Random() & 1) {
			if (sim.CreateParticle(r, nx, ny, PT_NEUT) >= 0)
				sim.parts[r].temp = MAX_TEMP;
			PressureOf(sim, x, y) += 10.0f;
			self.life -= 4;
		}
	} else if (rt == PT_INSL) {
		sim.CreateParticle(r, nx, ny, PT_PLSM);
	} else if (OneIn(3)) {
		sim.KillParticle(r);
		self.life -= (sim.elements[rt].Properties & TYPE_SOLID) ? 12 : 4;
		if (self.life <= 0)
			self.life = 1;
	} else if (sim.elements[rt].HeatConduct) {
		sim.parts[r].temp = MAX_TEMP;
	}
}
} // namespace

// A destructive bomb bites at one random point near it each frame: it destroys or
// overheats what it finds there and pushes out a pressure wave.
int Element_DEST::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	const int rx = Random() % 5 - 2;
	const int ry = Random() % 5 - 2;
	const int nx = x + rx, ny = y + ry;
	const MapEntry entry = pmap[ny][nx];
	if (!entry || Resists(TypeOf(entry)))
		return 0;
	Particle &self = parts[i];
	if (self.life <= 0 || self.life > 37) {
		self.life = Random() % 20 + 30;
		PressureOf(sim, x, y) += 60.0f;
	}
	Bite(sim, self, x, y, SlotOf(entry), TypeOf(entry), nx, ny);
	self.temp = MAX_TEMP;
	PressureOf(sim, x, y) += 80.0f;
	return 0;
}

// A destructive bomb flares while it has strength left, and only sparkles after.
int Element_DEST::graphics(GraphicsContext &, const Particle &cpart, int, int, int &pixelMode, int &, int &, int &,
                           int &, int &, int &, int &, int &)
{
	pixelMode |= cpart.life ? PMODE_LFLARE : PMODE_SPARK;
	return 0;
}

// A destructive bomb that chews through nearly anything.
Element_DEST::Element_DEST()
{
	Name = "DEST";
	Colour = 0xFF3311;
	ShowInMenu(*this, SC_EXPLOSIVE);
	MakeGrains(*this);
	Advection = -0.05f;
	AirLoss = 0.95f;
	Loss = 0.95f;
	Collision = -0.1f;
	Gravity = 0.4f;
	Hardness = 0;
	Weight = 101;
	HeatConduct = 150;
	Properties = TYPE_PART | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
	Description = "More destructive Bomb, can break through virtually anything.";
	Update = &Element_DEST::update;
	Graphics = &Element_DEST::graphics;
}

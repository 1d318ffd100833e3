#include "common/Random.h"
#include "simulation/GraphicsContext.h"
#include "simulation/PixelModes.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

namespace
{
// What a bomb neither goes off on nor destroys.
bool Withstands(int type)
{
	return type == PT_DMND || type == PT_CLNE || type == PT_PCLN || type == PT_BCLN || type == PT_VIBR;
}

bool LeavesBombAlone(int type)
{
	return type == PT_BOMB || type == PT_EMBR || Withstands(type);
}

constexpr int BlastRadius = 8;
constexpr int SparkRadius = 9;

bool Touches(const ParticleMap &pmap, int x, int y)
{
	for (auto [dx, dy] : Neighbours<1>) {
		const MapEntry entry = pmap[y + dy][x + dx];
		if (entry && !LeavesBombAlone(TypeOf(entry)))
			return true;
	}
	return false;
}

// Empties the disc around the bomb, leaving a flash of short-lived embers in it.
void Blast(Simulation &sim, int x, int y)
{
	for (int ry = -BlastRadius; ry <= BlastRadius; ry++) {
		for (int rx = -BlastRadius; rx <= BlastRadius; rx++) {
			const int nx = x + rx, ny = y + ry;
			if (rx * rx + ry * ry > BlastRadius * BlastRadius || !InWorld(nx, ny))
				continue;
			const MapEntry entry = sim.pmap[ny][nx];
			if (Withstands(TypeOf(entry)))
				continue;
			if (entry)
				sim.KillParticle(SlotOf(entry));
			sim.pressure[ny / CELL][nx / CELL] += 0.1f;
			const int flash = sim.CreateParticle(PLACE_FORCED, nx, ny, PT_EMBR);
			if (flash >= 0) {
				sim.parts[flash].tmp = 2;
				sim.parts[flash].life = 2;
				sim.parts[flash].temp = MAX_TEMP;
			}
		}
	}
}

// Throws flying embers into every empty place of a slightly larger disc.
void ThrowSparks(Simulation &sim, int x, int y)
{
	for (int ry = -SparkRadius; ry <= SparkRadius; ry++) {
		for (int rx = -SparkRadius; rx <= SparkRadius; rx++) {
			const int nx = x + rx, ny = y + ry;
			if (rx * rx + ry * ry > SparkRadius * SparkRadius || !InWorld(nx, ny) || TypeOf(sim.pmap[ny][nx]))
				continue;
			const int spark = sim.CreateParticle(PLACE_FORCED, nx, ny, PT_EMBR);
			if (spark >= 0) {
				Particle &part = sim.parts[spark];
				part.tmp = 0;
				part.life = 50;
				part.temp = MAX_TEMP;
				part.vx = float(Random() % 40 - 20);
				part.vy = float(Random() % 40 - 20);
			}
		}
	}
}
} // namespace

// A bomb goes off when it touches anything but bombs, embers and the indestructible: it
// blows a round hole and throws sparks.
int Element_BOMB::update(Simulation &sim, int i, int x, int y, int, int, Particle *, ParticleMap &pmap)
{
	if (!Touches(pmap, x, y))
		return 0;
	pmap[y][x] = 0;
	Blast(sim, x, y);
	ThrowSparks(sim, x, y);
	sim.KillParticle(i);
	return 1;
}

int Element_BOMB::graphics(GraphicsContext &, const Particle &, int, int, int &pixelMode, int &, int &, int &, int &,
                           int &, int &, int &, int &)
{
	pixelMode |= PMODE_FLARE;
	return 1;
}

// A bomb that blows a round hole when it touches something.
Element_BOMB::Element_BOMB()
{
	Name = "BOMB";
	Colour = 0xFFF288;
	ShowInMenu(*this, SC_EXPLOSIVE);
	MakeGrains(*this);
	MoveLikeWater(*this);
	Hardness = 20;
	Weight = 30;
	Temperature = 293.15f;
	HeatConduct = 29;
	Properties = TYPE_PART | PROP_SPARKSETTLE;
	Description = "Bomb. Explodes and destroys all surrounding particles when it touches something.";
	Update = &Element_BOMB::update;
	Graphics = &Element_BOMB::graphics;
}

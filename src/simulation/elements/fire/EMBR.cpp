#include "simulation/GraphicsContext.h"
#include "simulation/PixelModes.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/fire/Flames.h"
#include <algorithm>

namespace
{
// Embers pass through gases, energy and what lets sparks settle; anything else stops them.
bool Stops(const Element &element)
{
	return (element.Properties & (TYPE_PART | TYPE_LIQUID | TYPE_SOLID)) && !(element.Properties & PROP_SPARKSETTLE);
}

// The dimmest colour an ember of its own colour is drawn in, on its brightest channel.
constexpr int DimmestChannel = 60;

// How an ember is drawn, its tmp: a firework spark, a blast flash, or else a twinkle.
constexpr int FireworkSpark = 1;
constexpr int BlastFlash = 2;
} // namespace

// An ember dies on the first solid, powder or liquid it touches.
int Element_EMBR::update(Simulation &sim, int i, int x, int y, int, int, Particle *, ParticleMap &pmap)
{
	for (auto [dx, dy] : Neighbours<1>) {
		const MapEntry entry = pmap[y + dy][x + dx];
		if (entry && Stops(sim.elements[TypeOf(entry)])) {
			sim.KillParticle(i);
			return 1;
		}
	}
	return 0;
}

// Embers carry a colour of their own in ctype (fireworks); a dim one is brightened. Firework
// sparks glow and fade, blast flashes burn bright for an instant, other embers twinkle.
int Element_EMBR::graphics(GraphicsContext &gfx, const Particle &cpart, int, int, int &pixelMode, int &cola, int &colr,
                           int &colg, int &colb, int &firea, int &firer, int &fireg, int &fireb)
{
	if (cpart.ctype & 0xFFFFFF) {
		colr = (cpart.ctype >> 16) & 0xFF;
		colg = (cpart.ctype >> 8) & 0xFF;
		colb = cpart.ctype & 0xFF;
		const int brightest = std::max({colr, colg, colb});
		if (brightest < DimmestChannel) {
			const float gain = float(DimmestChannel) / float(brightest);
			colr = int(float(colr) * gain);
			colg = int(float(colg) * gain);
			colb = int(float(colb) * gain);
		}
	} else if (cpart.tmp != 0) {
		colr = colg = colb = 255;
	}
	if (gfx.decorations && cpart.dcolour) {
		const int a = int(cpart.dcolour >> 24);
		colr = (colr * (255 - a) + int((cpart.dcolour >> 16) & 0xFF) * a) >> 8;
		colg = (colg * (255 - a) + int((cpart.dcolour >> 8) & 0xFF) * a) >> 8;
		colb = (colb * (255 - a) + int(cpart.dcolour & 0xFF) * a) >> 8;
	}
	firer = colr;
	fireg = colg;
	fireb = colb;
	const int life = FadingLife(cpart.life);
	if (cpart.tmp == FireworkSpark) {
		pixelMode = FIRE_ADD | PMODE_BLEND | PMODE_GLOW;
		firea = 4 * life - 60;
		cola = 4 * life + 60;
	} else if (cpart.tmp == BlastFlash) {
		pixelMode = FIRE_ADD | PMODE_FLAT;
		firea = 255;
	} else {
		pixelMode = PMODE_SPARK | PMODE_ADD;
		if (life <= 63)
			cola = 4 * life;
	}
	return 0;
}

// Embers fly from explosions and die on the first solid thing they meet.
Element_EMBR::Element_EMBR()
{
	Name = "EMBR";
	Colour = 0xFFF288;
	MakeGrains(*this);
	MenuSection = SC_EXPLOSIVE;
	Enabled = 1;
	Advection = 0.4f;
	AirDrag = 0.001f;
	AirLoss = 0.99f;
	Loss = 0.9f;
	Gravity = 0.07f;
	Hardness = 20;
	Weight = 30;
	Temperature = 773.15f;
	HeatConduct = 29;
	Properties = TYPE_PART | PROP_LIFE_DEC | PROP_LIFE_KILL | PROP_SPARKSETTLE;
	Description = "Sparks. Formed by explosions.";
	Update = &Element_EMBR::update;
	Graphics = &Element_EMBR::graphics;
}

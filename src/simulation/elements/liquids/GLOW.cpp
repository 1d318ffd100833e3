#include "common/Random.h"
#include "simulation/PixelModes.h"
#include "simulation/elements/Amounts.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/Retyping.h"
#include <cstdint>
#include <cstdlib>

// A liquid that glows under pressure.
Element_GLOW::Element_GLOW()
{
	Name = "GLOW";
	Colour = 0x445464;
	ShowInMenu(*this, SC_LIQUID);
	MakeLiquid(*this);
	MoveLikeMolten(*this);
	AirLoss = 0.98f;
	Hardness = 2;
	Weight = 40;
	Temperature = 315.15f;
	HeatConduct = 44;
	Properties = TYPE_LIQUID | PROP_LIFE_DEC;
	Description = "Glow, Glows under pressure.";
	Update = &Element_GLOW::update;
	Graphics = &Element_GLOW::graphics;
}

// Glow turns water into heavy water, using itself up; otherwise it records the pressure
// and the motion around it for its drawing.
int Element_GLOW::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	Particle &self = parts[i];
	for (auto [dx, dy] : Neighbours<1>) {
		const MapEntry entry = pmap[y + dy][x + dx];
		if (TypeOf(entry) == PT_WATR && OneIn(400)) {
			sim.KillParticle(i);
			if (Retype(sim, SlotOf(entry), x + dx, y + dy, PT_DEUT))
				parts[SlotOf(entry)].life = 10;
			return 1;
		}
	}
	const int cy = y / CELL, cx = x / CELL;
	self.ctype = SaturateToInt(16.0f * sim.pressure[cy][cx]);
	const std::int64_t ownMotion = SaturateToInt(64.0f * (self.vx + self.vy));
	const std::int64_t airMotion = SaturateToInt(16.0f * (sim.velocityY[cy][cx] + sim.velocityX[cy][cx]));
	self.tmp = AddSaturating(int(Clamp<std::int64_t>(std::abs(ownMotion), 0, INT_MAX)), std::abs(airMotion));
	return 0;
}

// Warmth reddens it, pressure greens it and motion blues it, and it glows a little.
int Element_GLOW::graphics(GraphicsContext &, const Particle &cpart, int, int, int &pixelMode, int &, int &colr,
                           int &colg, int &colb, int &, int &firer, int &fireg, int &fireb)
{
	auto glow = [](float value) { return SaturateToInt(Clamp(value, 0.0f, 128.0f) * 0.02f); };
	firer = glow(cpart.temp - 307.13f);
	fireg = glow(float(cpart.ctype));
	fireb = glow(float(cpart.tmp));
	colr = SaturateToInt(Clamp(cpart.temp - 243.13f, 0.0f, 255.0f));
	colg = SaturateToInt(Clamp(float(cpart.ctype) + 64.0f, 0.0f, 255.0f));
	colb = SaturateToInt(Clamp(float(cpart.tmp) + 64.0f, 0.0f, 255.0f));
	pixelMode |= FIRE_ADD;
	return 0;
}

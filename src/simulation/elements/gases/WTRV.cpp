#include "common/Random.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/Retyping.h"

namespace
{
// Steam warmer than this bursts into flame on rubidium.
constexpr float IgnitingTemperature = 285.15f;
} // namespace

// Steam bursts into flame on rubidium now and then; steam made by fire cools slowly.
int Element_WTRV::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	Particle &self = parts[i];
	for (auto [dx, dy] : Neighbours<1>) {
		const int rt = TypeOf(pmap[y + dy][x + dx]);
		if ((rt == PT_RBDM || rt == PT_LRBD) && !sim.legacyHeat && self.temp > IgnitingTemperature && OneIn(100)) {
			if (!Retype(sim, i, x, y, PT_FIRE))
				return 1;
			self.life = 4;
			self.ctype = PT_WATR;
		}
	}
	if (self.temp > 1273.0f && self.ctype == PT_FIRE)
		self.temp = float(self.temp * 0.999);
	return 0;
}

// Steam: the heat step decides what it condenses into.
Element_WTRV::Element_WTRV()
{
	Name = "WTRV";
	Colour = 0xA0A0FF;
	ShowInMenu(*this, SC_GAS);
	MakeGas(*this);
	MoveLikeGas(*this);
	Gravity = -0.1f;
	HotAir = 0.0003f;
	Hardness = 4;
	Temperature = 395.15f;
	HeatConduct = 48;
	LowTemperature = 371.0f;
	LowTemperatureTransition = SPECIAL_TRANSITION; // the heat step picks what it condenses into
	Description = "Steam. Produced from hot water.";
	Update = &Element_WTRV::update;
}

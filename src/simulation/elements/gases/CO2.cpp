#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/gases/Gases.h"

namespace
{
// CO2 ctype: it carries water that it may leave behind.
constexpr int CarriesWater = 5;

// Carbon dioxide crushed in great heat splits into oxygen, a neutron and now and then
// an electron.
void Fuse(Simulation &sim, int i, int x, int y)
{
	sim.CreateParticle(i, x, y, PT_O2);
	gas::Emit(sim, x, y, PT_NEUT, MAX_TEMP);
	if (OneIn(50))
		gas::Emit(sim, x, y, PT_ELEC, MAX_TEMP);
	sim.parts[i].temp = MAX_TEMP;
	gas::PressureOf(sim, x, y) += 100.0f;
}
} // namespace

// Carbon dioxide carbonates water it touches and is used up doing so; it smothers flames.
int Element_CO2::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	Particle &self = parts[i];
	for (auto [dx, dy] : Neighbours<1>) {
		const int nx = x + dx, ny = y + dy;
		const MapEntry entry = pmap[ny][nx];
		if (!entry) {
			if (self.ctype == CarriesWater && OneIn(2000) && sim.CreateParticle(PLACE_PLAIN, nx, ny, PT_WATR) >= 0)
				self.ctype = 0;
			continue;
		}
		const int rt = TypeOf(entry);
		if (rt == PT_WATR || rt == PT_DSTW) {
			if (OneIn(50)) {
				sim.ChangeParticleType(SlotOf(entry), nx, ny, PT_CBNW);
				if (self.ctype == CarriesWater) {
					sim.CreateParticle(i, x, y, PT_WATR);
					return 0;
				}
				sim.KillParticle(i);
				return 1;
			}
		} else if (rt == PT_FIRE) {
			sim.KillParticle(SlotOf(entry));
			if (OneIn(30)) {
				sim.KillParticle(i);
				return 1;
			}
		}
	}
	if (double(self.temp) > 9773.15 && gas::PressureOf(sim, x, y) > 200.0f && OneIn(5))
		Fuse(sim, i, x, y);
	return 0;
}

// Carbon dioxide sinks, fizzes into water and freezes into dry ice.
Element_CO2::Element_CO2()
{
	Name = "CO2";
	Colour = 0x666666;
	ShowInMenu(*this, SC_GAS);
	MakeGas(*this);
	gas::MoveLikeQuickGas(*this, 1.0f);
	Gravity = 0.1f;
	Falldown = 1;
	Hardness = 0;
	HeatConduct = 88;
	LowTemperature = 194.65f;
	LowTemperatureTransition = PT_DRIC;
	Description = "Carbon Dioxide. Heavy gas, drifts downwards. Carbonates water and turns to dry ice when cold.";
	Update = &Element_CO2::update;
}

/*
 * While its life is DEVICE_ON, the device writes a gravity mass for its cell each update and then
 * spreads its switch state to its own kind. Otherwise it only counts down and leaves the mass
 * alone.
 */
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/SameElementSwitch.h"
#include "simulation/elements/powered/Powered.h"

// Drives the gravity mass of its cell towards its temperature while switched on.
Element_GPMP::Element_GPMP()
{
	Name = "GPMP";
	Colour = 0x0A3B3B;
	MakePoweredDevice(*this);
	Temperature = 273.15f;
	HeatConduct = 0;
	Description = "Gravity pump. Changes gravity to its temp when activated. (use HEAT/COOL)";
	Update = &Element_GPMP::update;
	Graphics = &Element_GPMP::graphics;
}

int Element_GPMP::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	Particle &self = parts[i];
	if (!IsOnElseSettle(self))
		return 0;
	KeepPumpSetting(self);
	// The mass is assigned, not added, so the last pump updated in a cell decides it. A setting of
	// 10 C gives 2, and the limits just applied keep it within about 51.2 either way.
	sim.gravityMass[y / CELL][x / CELL] = float((double(self.temp) - 273.15) * 0.2);
	SpreadSwitchState(sim, i, x, y, PT_GPMP);
	return 0;
}

int Element_GPMP::graphics(GraphicsContext &, const Particle &cpart, int, int, int &, int &, int &, int &colg,
                           int &colb, int &, int &, int &, int &)
{
	colg += SwitchGlow(cpart.life) * 19;
	colb += SwitchGlow(cpart.life) * 19;
	return 0;
}

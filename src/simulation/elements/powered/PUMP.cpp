/*
 * While switched on, the pump pulls the pressure of its own cell and the four cells beside it
 * towards its temperature in degrees Celsius, then spreads its switch state to touching pumps'
 * element. When off it only counts life down.
 */
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/SameElementSwitch.h"
#include "simulation/elements/powered/Powered.h"

// Drives the pressure of its cell towards its temperature while switched on.
Element_PUMP::Element_PUMP()
{
	Name = "PUMP";
	Colour = 0x0A0A3B;
	MakePoweredDevice(*this);
	HoldStill(*this, 0.95f);
	Hardness = 10;
	Temperature = 273.15f;
	HeatConduct = 0;
	Description = "Pressure pump. Changes pressure to its temp when activated. (use HEAT/COOL).";
	Update = &Element_PUMP::update;
	Graphics = &Element_PUMP::graphics;
}

namespace
{
void PullPressure(float &p, float temp)
{
	// Closes a tenth of the remaining gap per call: at 100 C a pressure of 0 becomes 10, then 19,
	// so it approaches the setting without passing it.
	p = float(p + ((double(temp) - 273.15) - p) * double(0.1f));
}
} // namespace

int Element_PUMP::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	Particle &self = parts[i];
	if (!IsOnElseSettle(self))
		return 0;
	KeepPumpSetting(self);
	const int cx = x / CELL, cy = y / CELL;
	// The neighbouring cells are indexed without a bounds check, so the pump must sit at least one
	// cell inside the grid.
	PullPressure(sim.pressure[cy][cx - 1], self.temp);
	PullPressure(sim.pressure[cy - 1][cx], self.temp);
	PullPressure(sim.pressure[cy][cx], self.temp);
	PullPressure(sim.pressure[cy + 1][cx], self.temp);
	PullPressure(sim.pressure[cy][cx + 1], self.temp);
	SpreadSwitchState(sim, i, x, y, PT_PUMP);
	return 0;
}

int Element_PUMP::graphics(GraphicsContext &, const Particle &cpart, int, int, int &, int &, int &, int &, int &colb,
                           int &, int &, int &, int &)
{
	colb += SwitchGlow(cpart.life) * 19;
	return 0;
}

/*
 * Raises or lowers the air pressure under a pixel. Both tools go through AddPressure and differ
 * only in the sign of the amount.
 */
#include "simulation/Simulation.h"
#include "simulation/simtools/ToolClasses.h"

namespace
{
constexpr float pressureRate = 0.05f;
constexpr float pressureLimit = 256.0f;

void AddPressure(Simulation &sim, int x, int y, float amount)
{
	// One cell serves a block of CELL by CELL pixels, so a brush adds to it once per pixel
	// covered: four pixels at strength 1 add 0.2.
	float &cell = sim.pressure[y / CELL][x / CELL];
	cell = Clamp(cell + amount, -pressureLimit, pressureLimit);
}
} // namespace

Tool_Air::Tool_Air()
{
	Identifier = "DEFAULT_TOOL_AIR";
	Name = "AIR";
	Colour = 0xFFFFFF;
	Description = "Air, creates airflow and pressure.";
}

int Tool_Air::Apply(Simulation &sim, Particle *, int x, int y, float strength)
{
	AddPressure(sim, x, y, strength * pressureRate);
	return 1;
}

Tool_Vac::Tool_Vac()
{
	Identifier = "DEFAULT_TOOL_VAC";
	Name = "VAC";
	Colour = 0x303030;
	Description = "Vacuum, reduces air pressure.";
}

int Tool_Vac::Apply(Simulation &sim, Particle *, int x, int y, float strength)
{
	AddPressure(sim, x, y, -strength * pressureRate);
	return 1;
}

#include "simulation/Simulation.h"
#include "simulation/simtools/ToolClasses.h"

// The wells write the mass that Newtonian gravity solves. The mass map is emptied at
// every frame start, so a well lasts only while the tool is held on it.

namespace
{
constexpr float massRate = 5.0f;
}

Tool_PGrv::Tool_PGrv()
{
	Identifier = "DEFAULT_TOOL_PGRV";
	Name = "PGRV";
	Colour = 0xCCCCFF;
	Description = "Creates a short-lasting gravity well.";
}

int Tool_PGrv::Apply(Simulation &sim, Particle *, int x, int y, float strength)
{
	sim.gravityMass[y / CELL][x / CELL] = strength * massRate;
	return 1;
}

Tool_NGrv::Tool_NGrv()
{
	Identifier = "DEFAULT_TOOL_NGRV";
	Name = "NGRV";
	Colour = 0xAACCFF;
	Description = "Creates a short-lasting negative gravity well.";
}

int Tool_NGrv::Apply(Simulation &sim, Particle *, int x, int y, float strength)
{
	sim.gravityMass[y / CELL][x / CELL] = strength * -massRate;
	return 1;
}

/*
 * Holds the do-nothing base tool and builds the list of real ones.
 */
#include "simulation/simtools/SimTool.h"

#include "simulation/simtools/ToolClasses.h"

int SimTool::Apply(Simulation &, Particle *, int, int, float)
{
	return 0;
}

// A tool's id is its index here, so inserting or reordering entries changes ids: Tool_Heat is 0,
// Tool_Mix is 6.
std::vector<std::unique_ptr<SimTool>> BuildToolList()
{
	std::vector<std::unique_ptr<SimTool>> tools;
	tools.push_back(std::make_unique<Tool_Heat>());
	tools.push_back(std::make_unique<Tool_Cool>());
	tools.push_back(std::make_unique<Tool_Air>());
	tools.push_back(std::make_unique<Tool_Vac>());
	tools.push_back(std::make_unique<Tool_PGrv>());
	tools.push_back(std::make_unique<Tool_NGrv>());
	tools.push_back(std::make_unique<Tool_Mix>());
	return tools;
}

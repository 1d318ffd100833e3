#pragma once

#include "simulation/simtools/SimTool.h"

// The built-in simulation tools, in id order.
// A class name cannot be parenthesised.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define QZ_DECLARE_TOOL(className)                                                                                     \
	class className : public SimTool                                                                                   \
	{                                                                                                                  \
	public:                                                                                                            \
		className();                                                                                                   \
		int Apply(Simulation &sim, Particle *particle, int x, int y, float strength) override;                         \
	};
// NOLINTEND(bugprone-macro-parentheses)

QZ_DECLARE_TOOL(Tool_Heat)
QZ_DECLARE_TOOL(Tool_Cool)
QZ_DECLARE_TOOL(Tool_Air)
QZ_DECLARE_TOOL(Tool_Vac)
QZ_DECLARE_TOOL(Tool_PGrv)
QZ_DECLARE_TOOL(Tool_NGrv)
QZ_DECLARE_TOOL(Tool_Mix)

#undef QZ_DECLARE_TOOL

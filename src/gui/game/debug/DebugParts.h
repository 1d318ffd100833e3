#pragma once

#include "gui/game/debug/DebugInfo.h"

#include <string>

class Simulation;

// A map of the particle slots, one pixel a slot in slot order, with cross hairs on the
// last slot in use and how full the array is.
class DebugParts : public DebugInfo
{
public:
	DebugParts(unsigned int id, Simulation *sim) : DebugInfo(id), sim(sim) {}
	void Draw() override;
	// "L/1440000 (P%)" for the last slot in use.
	static std::string UsageText(int lastActiveIndex);

private:
	Simulation *sim;
};

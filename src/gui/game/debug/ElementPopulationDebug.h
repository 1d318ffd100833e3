#pragma once

#include "gui/game/debug/DebugInfo.h"

class Simulation;

// A bar for every enabled element, as tall as its particle count. The scale follows the
// largest count slowly, so the chart rescales smoothly; a bar far above the scale is cut
// off with three dots over it.
class ElementPopulationDebug : public DebugInfo
{
public:
	ElementPopulationDebug(unsigned int id, Simulation *sim) : DebugInfo(id), sim(sim) {}
	void Draw() override;
	float GetRunningMaximum() const { return maxAverage; }

private:
	Simulation *sim;
	// Moves 1.5 % of the way to the largest count each frame; never below 255.
	float maxAverage = 255.0f;
};

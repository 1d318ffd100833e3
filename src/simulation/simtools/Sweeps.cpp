/*
 * Applies one tool to every pixel of a shape. The line sweep calls the brush sweep at each step,
 * and the brush and box sweeps call ApplyToolAt per pixel. The public sweeps check the tool id
 * first, because ApplyToolAt indexes the tool list unchecked.
 */
#include "simulation/EditShapes.h"
#include "simulation/Simulation.h"
#include "simulation/simtools/SimTool.h"

// Sweeping a simulation tool over a brush, a line of brushes or a box.

bool Simulation::ApplyToolAt(int tool, int x, int y, float strength)
{
	// The maps are read afresh for each pixel, so a particle that a tool has just moved is found
	// at its new place. The pixel must lie inside the world.
	Particle *particle = nullptr;
	if (pmap[y][x])
		particle = &parts[SlotOf(pmap[y][x])];
	else if (photons[y][x])
		particle = &parts[SlotOf(photons[y][x])];
	return tools[tool]->Apply(*this, particle, x, y, strength);
}

bool Simulation::IsToolId(int tool) const
{
	// The sign is tested before the cast, which would turn -1 into a huge index.
	return tool >= 0 && std::size_t(tool) < tools.size();
}

int Simulation::ApplyToolBrush(int x, int y, int tool, Brush *brush, float strength)
{
	if (!IsToolId(tool))
		return 0;
	if (!brush)
		return 0;
	const BrushStamp stamp(*brush, x, y);
	const BrushWindow &window = stamp.Window();
	for (int j = window.rows.first; j <= window.rows.last; j++)
		for (int i = window.columns.first; i <= window.columns.last; i++)
			if (stamp.Set(i, j))
				ApplyToolAt(tool, int(window.left + i), int(window.top + j), strength);
	return 0;
}

int Simulation::ApplyToolLine(int x1, int y1, int x2, int y2, int tool, float strength, Brush *brush)
{
	if (!IsToolId(tool) || !brush)
		return 0;
	int result = 0;
	// Each step is a full brush stamp, so a pixel covered by two stamps is acted on twice.
	StepWorldLine(x1, y1, x2, y2, ThinBrush(brush), BrushReach(brush),
	              [&](int x, int y) { result = ApplyToolBrush(x, y, tool, brush, strength); });
	return result;
}

void Simulation::ApplyToolBox(int x1, int y1, int x2, int y2, int tool, float strength)
{
	if (!IsToolId(tool))
		return;
	// The corners may come in any order: x1 = 20 and x2 = 5 sweep columns 5 to 20.
	const Span xs = ClipSpan(std::min(x1, x2), std::max(x1, x2), XRES);
	const Span ys = ClipSpan(std::min(y1, y2), std::max(y1, y2), YRES);
	for (int y = ys.first; y <= ys.last; y++)
		for (int x = xs.first; x <= xs.last; x++)
			ApplyToolAt(tool, x, y, strength);
}

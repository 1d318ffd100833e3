/*
 * Paints the particle array as a picture that wraps at the world's width, then marks the last
 * active slot and prints its index against the slot count.
 */
#include "gui/game/debug/DebugParts.h"

#include "common/Geometry.h"
#include "graphics/Canvas.h"
#include "simulation/Simulation.h"

#include <cstdio>

// An index of 720000 out of 1440000 slots gives "720000/1440000 (50.00%)".
std::string DebugParts::UsageText(int lastActiveIndex)
{
	// Worked in single precision, as a percentage of the slots.
	const float percent = float(lastActiveIndex) * (100.0f / float(NPART));
	char text[64];
	std::snprintf(text, sizeof text, "%d/%d (%.2f%%)", lastActiveIndex, NPART, double(percent));
	return text;
}

void DebugParts::Draw()
{
	Canvas &canvas = Surface();
	const int last = sim->lastActiveIndex;
	for (int i = 0; i < NPART; i++)
		if (sim->parts[i].type)
			canvas.AddPixel(i % XRES, i / XRES, 255, 255, 255, 180);
	// The same mapping as the dots: slot XRES + 5 is at x 5, y 1. Drawn after them, the cross
	// hairs stay visible on a full map.
	const int x = last % XRES, y = last / XRES;
	canvas.DrawLine(0, y, XRES, y, 0, 255, 120, 255);
	canvas.DrawLine(x, 0, x, YRES, 0, 255, 120, 255);
	canvas.AddPixel(x, y, 255, 50, 50, 220);
	canvas.AddPixel(x + 1, y, 255, 50, 50, 120);
	canvas.AddPixel(x - 1, y, 255, 50, 50, 120);
	canvas.AddPixel(x, y + 1, 255, 50, 50, 120);
	canvas.AddPixel(x, y - 1, 255, 50, 50, 120);

	const std::string text = UsageText(last);
	canvas.FillRect(7, 874, Canvas::MeasureTextWidth(text) + 5, 14, 0, 0, 0, 180);
	canvas.DrawText(10, 878, text, 255, 255, 255, 255);
}

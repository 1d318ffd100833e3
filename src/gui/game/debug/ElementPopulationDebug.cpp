/*
 * Charts the particle counts of the enabled elements. Each draw first finds the largest count and
 * moves the running maximum towards it, then uses that maximum for the bars' scale and the labels.
 * The average carries over between draws, so the speed of rescaling depends on how often Draw
 * runs.
 */
#include "gui/game/debug/ElementPopulationDebug.h"

#include "graphics/Canvas.h"
#include "simulation/Simulation.h"

#include <algorithm>
#include <string>

namespace
{
constexpr int chartLeft = 10;
constexpr int baseline = 890;
// A bar taller than this is cut off at the chart's top.
constexpr int tallestBar = 256;
constexpr int cutBarTop = 634;
} // namespace

void ElementPopulationDebug::Draw()
{
	int enabledCount = 0;
	// Starting at 255 holds the scale to about one pixel a particle at most, even in an empty
	// world.
	float largest = 255.0f;
	for (int id = 0; id < PT_NUM; id++)
		if (sim->elements[id].Enabled) {
			enabledCount++;
			largest = std::max(largest, float(sim->elementCount[id]));
		}
	// With an average of 255 and a largest count of 1255, the next average is 270.
	maxAverage = largest * 0.015f + maxAverage * 0.985f;
	const float scale = 255.0f / maxAverage;
	const std::string topLabel = std::to_string(int(maxAverage));
	const std::string middleLabel = std::to_string(int(maxAverage / 2));

	Canvas &canvas = Surface();
	canvas.FillRect(5, 627, enabledCount + Canvas::MeasureTextWidth(topLabel) + 20, 268, 0, 0, 0, 180);
	int x = chartLeft;
	for (int id = 0; id < PT_NUM; id++) {
		const Element &element = sim->elements[id];
		if (!element.Enabled)
			continue;
		const int red = (element.Colour >> 16) & 0xFF, green = (element.Colour >> 8) & 0xFF,
		          blue = element.Colour & 0xFF;
		// The colour mark under the baseline is drawn even for a count of zero.
		canvas.DrawLine(x, baseline + 3, x, baseline + 2, red, green, blue, 255);
		if (const int count = sim->elementCount[id]) {
			// The cast cuts towards zero, so a single particle gives height 0, never a negative
			// one, and still draws one pixel on the baseline.
			const int height = int(float(count) * scale - 0.5f);
			int top;
			if (height <= tallestBar) {
				canvas.DrawLine(x, 887 - height, x, 888 - height, 255, 255, 255, 180);
				top = baseline - height;
			} else {
				for (int dotY : {631, 629, 627})
					canvas.BlendPixel(x, dotY, red, green, blue, 255);
				top = cutBarTop;
			}
			canvas.DrawLine(x, top, x, baseline, red, green, blue, 255);
		}
		// Skipped elements take no column, which is why enabledCount is also the chart's width.
		x++;
	}
	const int labelX = enabledCount + 15;
	canvas.DrawText(labelX, 885, "0", 255, 255, 255, 255);
	canvas.DrawText(labelX, 758, middleLabel, 255, 255, 255, 255);
	canvas.DrawText(labelX, 630, topLabel, 255, 255, 255, 255);
}

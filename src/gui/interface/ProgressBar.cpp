/*
 * Draws a framed bar with a centred status text, either filled to a percentage or crossed by a
 * block. Each tick advances the block's position, shown or not, and Draw hands it with the
 * progress to DrawProgressFill, which gets the box two pixels inside the frame.
 */
#include "gui/interface/ProgressBar.h"

#include "graphics/Canvas.h"
#include "gui/interface/Style.h"

#include <algorithm>

namespace ui
{
namespace
{
constexpr int BlockWidth = 40;
} // namespace

ProgressBar::ProgressBar(Point position, Point size, int startProgress, std::string startStatus)
    : Component(position, size), Progress(std::min(startProgress, 100)), ProgressStatus(std::move(startStatus))
{}

void ProgressBar::SetProgress(int progress)
{
	Progress = std::min(progress, 100);
}

void ProgressBar::Tick(float dt)
{
	IntermediatePos += dt;
	if (IntermediatePos > 100)
		IntermediatePos = 0;
}

void DrawProgressFill(Canvas &canvas, int x, int y, int width, int height, int progress, float blockPosition)
{
	const Colour fill = StyleColour::WarningTitle;
	const float track = float(width);
	if (progress == ProgressBar::Indeterminate) {
		const float blockX = blockPosition * track * 0.01f;
		int first = BlockWidth;
		// The part of the block past the right end is cut off and drawn at the left instead. With
		// width 196 and position 90, blockX is 176.4, so first is int(20.6) = 20 and the other 20
		// pixels start at x.
		if (BlockWidth - 1 + blockX > track)
			first = int(track + 1 - blockX);
		canvas.FillRect(int(float(x) + blockX), y, first, height, fill.Red, fill.Green, fill.Blue, 255);
		if (BlockWidth - first)
			canvas.FillRect(x, y, BlockWidth - first, height, fill.Red, fill.Green, fill.Blue, 255);
	} else if (progress > 0) {
		const int filled = int(std::min(std::max(float(progress) * 0.01f * track, 0.0f), track));
		canvas.FillRect(x, y, filled, height, fill.Red, fill.Green, fill.Blue, 255);
	}
}

void ProgressBar::Draw(const Point &screenPosition)
{
	Canvas *canvas = GetCanvas();
	if (!canvas)
		return;
	const int x = screenPosition.X;
	const int y = screenPosition.Y;
	canvas->DrawRect(x, y, Size.X, Size.Y, 255, 255, 255, 255);
	DrawProgressFill(*canvas, x + 2, y + 2, Size.X - 4, Size.Y - 4, Progress, IntermediatePos);
	// Black text from 50 up, where the fill has reached the middle; white below that and for -1.
	const int shade = Progress >= 50 ? 0 : 255;
	canvas->DrawText(x + (Size.X - Canvas::MeasureTextWidth(ProgressStatus)) / 2, y + (Size.Y - 8) / 2, ProgressStatus,
	                 shade, shade, shade, 255);
}
} // namespace ui

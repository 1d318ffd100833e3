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

void ProgressBar::Draw(const Point &screenPosition)
{
	Canvas *canvas = GetCanvas();
	if (!canvas)
		return;
	const int x = screenPosition.X;
	const int y = screenPosition.Y;
	const int width = Size.X;
	const int height = Size.Y;
	const Colour fill = StyleColour::WarningTitle;
	canvas->DrawRect(x, y, width, height, 255, 255, 255, 255);
	if (Progress == Indeterminate) {
		// The block that runs off the right end comes back in at the left.
		const float track = float(width - 4);
		const float blockX = IntermediatePos * track * 0.01f;
		int first = BlockWidth;
		int rest = 0;
		if (39 + blockX > track) {
			first = int(track + 1 - blockX);
			rest = BlockWidth - first;
		}
		canvas->FillRect(int(float(x + 2) + blockX), y + 2, first, height - 4, fill.Red, fill.Green, fill.Blue, 255);
		if (rest)
			canvas->FillRect(x + 2, y + 2, rest, height - 4, fill.Red, fill.Green, fill.Blue, 255);
	} else if (Progress > 0) {
		const float track = float(width - 4);
		const int filled = int(std::min(std::max(float(Progress) * 0.01f * track, 0.0f), track));
		canvas->FillRect(x + 2, y + 2, filled, height - 4, fill.Red, fill.Green, fill.Blue, 255);
	}
	const int shade = Progress >= 50 ? 0 : 255;
	canvas->DrawText(x + (width - Canvas::MeasureTextWidth(ProgressStatus)) / 2, y + (height - 8) / 2, ProgressStatus,
	                 shade, shade, shade, 255);
}
} // namespace ui

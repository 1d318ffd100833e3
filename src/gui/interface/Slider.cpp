/*
 * Maps the mouse's x to a whole step, and the step back to a handle position when drawing. A press
 * inside starts a drag; moves then go through MoveTo, which stores a changed value and tells the
 * action, until a button is released. SetValue and SetSteps change the value without telling it.
 */
#include "gui/interface/Slider.h"

#include "graphics/Canvas.h"

#include <algorithm>

namespace ui
{
namespace
{
// The track keeps this far from the slider's left and right ends.
constexpr int TrackInset = 3;
} // namespace

Slider::Slider(Point position, Point size, int steps) : Component(position, size), Steps(steps) {}

void Slider::SetValue(int value)
{
	// The constructor stores Steps unchecked, so it may be negative, and std::clamp needs an upper
	// bound that is not below the lower one.
	SliderPosition = std::clamp(value, 0, std::max(Steps, 0));
}

void Slider::SetSteps(int steps)
{
	Steps = std::max(steps, 0);
	SliderPosition = std::min(SliderPosition, Steps);
}

void Slider::SetColour(Colour left, Colour right)
{
	ColourLeft = left;
	ColourRight = right;
	Pixel colours[] = {PixelRGB(left.Red, left.Green, left.Blue), PixelRGB(right.Red, right.Green, right.Blue)};
	float positions[] = {0.0f, 1.0f};
	BgGradient = Canvas::BuildGradientTable(colours, positions, 2, std::max(Size.X - 7, 0));
}

void Slider::SetActionCallback(SliderAction *action)
{
	Action.reset(action);
}

void Slider::MoveTo(int x)
{
	// A slider too narrow for a track has only its first value.
	const int range = Size.X - 2 * TrackInset;
	if (range <= 0)
		return;
	int clamped = std::max(x, TrackInset);
	if (clamped >= Size.X - 2)
		clamped = Size.X - TrackInset;
	// Rounds down: with Size.X 106 and 10 steps, x 58 gives 55 / 100 * 10 = 5.5, so 5, while x 103
	// or more gives 10.
	const int value = int(float(clamped - TrackInset) / float(range) * float(Steps));
	if (value == SliderPosition)
		return;
	SliderPosition = value;
	// Called after the value is stored, so GetValue already returns the new one.
	if (Action)
		Action->ValueChanged(this);
}

void Slider::OnMouseDownInside(int x, int, unsigned)
{
	IsMouseDown = true;
	MoveTo(x);
}

void Slider::OnMouseMoved(int x, int, int, int)
{
	if (IsMouseDown)
		MoveTo(x);
}

void Slider::OnMouseUp(int, int, unsigned)
{
	IsMouseDown = false;
}

void Slider::Draw(const Point &screenPosition)
{
	Canvas *canvas = GetCanvas();
	if (!canvas)
		return;
	const int x = screenPosition.X;
	const int y = screenPosition.Y;
	const int width = Size.X;
	const int height = Size.Y;
	if (!BgGradient.empty() && height > 10 && width > 10) {
		// The table was made for the width at the time; a wider slider repeats nothing.
		const int columns = std::min(width - 8, int(BgGradient.size() / 3) + TrackInset - 1);
		for (int row = TrackInset; row <= height - 8; row++)
			for (int column = TrackInset; column <= columns; column++) {
				const unsigned char *entry = &BgGradient[3 * (column - TrackInset)];
				canvas->BlendPixel(x + column + 2, y + row + 2, entry[0], entry[1], entry[2], 255);
			}
	}
	canvas->DrawRect(x + 3, y + 3, width - 6, height - 6, 255, 255, 255, 255);
	// Without steps the handle rests at the left, which avoids a division by zero.
	const int handleX = x + 1 + (Steps ? int(float(width - 6) / float(Steps) * float(SliderPosition)) : 0);
	canvas->FillRect(handleX, y + 1, 4, height - 2, 20, 20, 20, 255);
	canvas->DrawRect(handleX, y + 1, 4, height - 2, 200, 200, 200, 255);
}
} // namespace ui

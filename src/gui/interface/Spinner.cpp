#include "gui/interface/Spinner.h"

#include "graphics/Canvas.h"

#include <cmath>

namespace ui
{
namespace
{
constexpr int Spokes = 24;
// Radians between neighbouring spokes, and the turn every fourth tick.
constexpr float SpokeAngle = 0.25f;
constexpr float TurnStep = 0.25f;
constexpr int TicksPerTurn = 4;
} // namespace

Spinner::Spinner(Point position, Point size) : Component(position, size) {}

void Spinner::Tick(float)
{
	if (++TickCount == TicksPerTurn) {
		TickCount = 0;
		Angle += TurnStep;
	}
}

void Spinner::Draw(const Point &screenPosition)
{
	Canvas *canvas = GetCanvas();
	if (!canvas)
		return;
	const int centreX = screenPosition.X + Size.X / 2;
	const int centreY = screenPosition.Y + Size.Y / 2;
	const int inner = Size.X / 2;
	const int outer = Size.X / 2 + 3;
	// The spokes run from black to light grey, leaving a gap where the ring is heading.
	for (int i = 0; i < Spokes; i++) {
		const float t = SpokeAngle * float(i);
		const int shade = int(42.5f * t);
		const double angle = double(t + Angle);
		const double across = std::sin(angle);
		const double down = std::cos(angle);
		canvas->DrawLine(int(centreX + across * inner), int(centreY + down * inner), int(centreX + across * outer),
		                 int(centreY + down * outer), shade, shade, shade, 255);
	}
}
} // namespace ui

#pragma once

#include "gui/interface/Component.h"

namespace ui
{
// A turning ring of grey spokes, shown while something loads.
class Spinner : public Component
{
public:
	Spinner(Point position, Point size);

	void Tick(float dt) override;
	void Draw(const Point &screenPosition) override;

	float GetAngle() const { return Angle; }

private:
	// Radians.
	float Angle = 0;
	// 0..3: the ring turns every fourth tick.
	int TickCount = 0;
};
} // namespace ui

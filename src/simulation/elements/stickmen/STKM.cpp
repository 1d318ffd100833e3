#include "simulation/elements/stickmen/STKM.h"

#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/stickmen/Stickmen.h"

// The first player's stickman.
Element_STKM::Element_STKM()
{
	Name = "STKM";
	Colour = 0xFFE0A0;
	MakeStickman(*this);
	Description = "Stickman. Don't kill him! Control with the arrow keys.";
}

namespace
{
// A point of a leg at rest: its previous position is its current one.
void PlaceLegPoint(StickmanRecord &record, int point, float x, float y)
{
	record.legPoints[point] = x;
	record.legPoints[point + 1] = y;
	record.legPoints[point + 2] = x;
	record.legPoints[point + 3] = y;
}
} // namespace

void Element_STKM::SetUpLegs(Simulation &sim, StickmanRecord &record, int i)
{
	// Knees 6 pixels below the head and feet 12, the feet 6 pixels apart.
	const float x = float(PixelOf(sim.parts[i].x));
	const float y = float(PixelOf(sim.parts[i].y));
	PlaceLegPoint(record, KNEE_1, x - 1, y + 6);
	PlaceLegPoint(record, FOOT_1, x - 3, y + 12);
	PlaceLegPoint(record, KNEE_2, x + 1, y + 6);
	PlaceLegPoint(record, FOOT_2, x + 3, y + 12);
	for (float &acceleration : record.legAccelerations)
		acceleration = 0.0f;
	record.command = 0;
	record.previousCommand = 0;
	record.framesSinceShot = 0;
}

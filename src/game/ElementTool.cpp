/*
 * Turns the strokes of the element tools into the simulation's painting calls. The base tool hands
 * over its tool id unchanged as the type value, together with the flag that defers to the world's
 * replace mode. The derived tools replace single strokes: lightning paints a brush-sized
 * rectangle, the tesla coil works its size into the type value, and stick men are created one at a
 * time on a click.
 */
#include "game/ElementTool.h"

#include "simulation/Brush.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

#include <cstdint>

namespace
{
// The painting operations then obey the world's replace mode.
constexpr int currentReplaceFlags = -1;
constexpr int fillOverStartType = -1;

// The coil's size, carried above the element in the type value.
int TeslaCoilType(const Brush *brush)
{
	// For a radius of 4 by 4 the size is 4 * (4 + 4) + 7 = 39, giving the type value 39 * 256 +
	// PT_TESC.
	const ui::Point radius = brush ? brush->GetRadius() : ui::Point();
	// Worked in 64 bits and kept to the low 32, as the type value holds them.
	return int(std::uint32_t((4 * (std::int64_t(radius.X) + radius.Y) + 7) * 256 + PT_TESC));
}
} // namespace

void ElementTool::Draw(Simulation *sim, Brush *brush, ui::Point position)
{
	sim->PaintParticles(position.X, position.Y, toolID, brush, currentReplaceFlags);
}

void ElementTool::DrawLine(Simulation *sim, Brush *brush, ui::Point from, ui::Point to, bool)
{
	sim->PaintParticleLine(from.X, from.Y, to.X, to.Y, toolID, brush, currentReplaceFlags);
}

void ElementTool::DrawRect(Simulation *sim, Brush *, ui::Point corner, ui::Point opposite)
{
	sim->PaintParticleBox(corner.X, corner.Y, opposite.X, opposite.Y, toolID, currentReplaceFlags);
}

void ElementTool::DrawFill(Simulation *sim, Brush *, ui::Point position)
{
	sim->FloodFillParticles(position.X, position.Y, toolID, fillOverStartType, currentReplaceFlags);
}

void Element_LIGH_Tool::DrawLine(Simulation *sim, Brush *brush, ui::Point from, ui::Point, bool dragging)
{
	// A line that is not part of a drag paints nothing, and without a brush there is no radius to
	// paint with.
	if (!dragging || !brush)
		return;
	const ui::Point radius = brush->GetRadius();
	sim->PaintParticlesRect(from.X, from.Y, radius.X, radius.Y, PT_LIGH, currentReplaceFlags);
}

void Element_TESC_Tool::DrawRect(Simulation *sim, Brush *brush, ui::Point corner, ui::Point opposite)
{
	sim->PaintParticleBox(corner.X, corner.Y, opposite.X, opposite.Y, TeslaCoilType(brush), currentReplaceFlags);
}

void Element_TESC_Tool::DrawFill(Simulation *sim, Brush *brush, ui::Point position)
{
	sim->FloodFillParticles(position.X, position.Y, TeslaCoilType(brush), fillOverStartType, currentReplaceFlags);
}

void PlopTool::Click(Simulation *sim, Brush *, ui::Point position)
{
	// CreateParticle takes the element and the variant apart, so the tool id is split: 0x0203
	// gives element 3 and variant 2.
	sim->CreateParticle(PLACE_BRUSH, position.X, position.Y, toolID & 0xFF, toolID >> 8);
}

/*
 * Provides the default tool behaviour: strokes, lines and boxes are passed to the simulation with
 * the tool's ID and current strength. Derived classes override what they do differently.
 */
#include "game/Tool.h"

#include "graphics/PixelImage.h"
#include "simulation/Brush.h"
#include "simulation/Simulation.h"

Tool::Tool(int toolID, std::string name, std::string description, int red, int green, int blue, std::string identifier,
           IconGeneratorFn textureGen)
    : textureGen(textureGen), toolID(toolID), name(std::move(name)), description(std::move(description)),
      identifier(std::move(identifier)), colRed(red), colGreen(green), colBlue(blue)
{}

Tool::~Tool() = default;

std::unique_ptr<PixelImage> Tool::GetTexture(int width, int height) const
{
	// A tool without a generator yields null, so callers must check the result.
	return textureGen ? textureGen(toolID, width, height) : nullptr;
}

void Tool::Click(Simulation *, Brush *, ui::Point) {}

void Tool::Draw(Simulation *sim, Brush *brush, ui::Point position)
{
	sim->ApplyToolBrush(position.X, position.Y, toolID, brush, strength);
}

void Tool::DrawLine(Simulation *sim, Brush *brush, ui::Point from, ui::Point to, bool)
{
	// Strength comes before the brush here, the reverse of ApplyToolBrush.
	sim->ApplyToolLine(from.X, from.Y, to.X, to.Y, toolID, strength, brush);
}

void Tool::DrawRect(Simulation *sim, Brush *, ui::Point corner, ui::Point opposite)
{
	// The brush plays no part in a box.
	sim->ApplyToolBox(corner.X, corner.Y, opposite.X, opposite.Y, toolID, strength);
}

// Flood fill does nothing unless a derived class overrides it.
void Tool::DrawFill(Simulation *, Brush *, ui::Point) {}

#include "game/DecorationTool.h"

#include "render/Renderer.h"
#include "simulation/Simulation.h"

namespace
{
// The simulation's decoration modes this tool treats apart.
constexpr int decoClear = 1;
} // namespace

DecorationTool::DecorationTool(Renderer *renderer, int decoMode, std::string name, std::string description, int red,
                               int green, int blue, std::string identifier)
    : Tool(decoMode, std::move(name), std::move(description), red, green, blue, std::move(identifier)),
      renderer(renderer)
{}

void DecorationTool::SetColour(ui::Colour colour)
{
	red = colour.Red;
	green = colour.Green;
	blue = colour.Blue;
	alpha = colour.Alpha;
}

void DecorationTool::Draw(Simulation *sim, Brush *brush, ui::Point position)
{
	sim->DecorateBrush(position.X, position.Y, red, green, blue, alpha, toolID, brush);
}

void DecorationTool::DrawLine(Simulation *sim, Brush *brush, ui::Point from, ui::Point to, bool)
{
	sim->DecorateLine(from.X, from.Y, to.X, to.Y, red, green, blue, alpha, toolID, brush);
}

void DecorationTool::DrawRect(Simulation *sim, Brush *, ui::Point corner, ui::Point opposite)
{
	sim->DecorateBox(corner.X, corner.Y, opposite.X, opposite.Y, red, green, blue, alpha, toolID);
}

// The region is what looks like the start pixel in the picture last drawn, so it depends
// on the render and colour modes. Clearing passes no colour at all.
void DecorationTool::DrawFill(Simulation *sim, Brush *, ui::Point position)
{
	const Pixel start = renderer->GetPixel(position.X, position.Y);
	const int startRed = (start >> 16) & 0xFF, startGreen = (start >> 8) & 0xFF, startBlue = start & 0xFF;
	if (toolID == decoClear)
		sim->DecorateFill(*renderer, position.X, position.Y, 0, 0, 0, 0, startRed, startGreen, startBlue);
	else
		sim->DecorateFill(*renderer, position.X, position.Y, red, green, blue, alpha, startRed, startGreen, startBlue);
}

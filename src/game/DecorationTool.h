#pragma once

#include "game/Tool.h"

#include <cstdint>

class Renderer;

// Paints decoration colour in one mode (the tool id: set, clear, add, subtract,
// multiply, divide, smudge). The game model keeps its colour equal to the decoration
// colour the player picked.
class DecorationTool : public Tool
{
public:
	DecorationTool(Renderer *renderer, int decoMode, std::string name, std::string description, int red, int green,
	               int blue, std::string identifier);

	void Draw(Simulation *sim, Brush *brush, ui::Point position) override;
	void DrawLine(Simulation *sim, Brush *brush, ui::Point from, ui::Point to, bool dragging) override;
	void DrawRect(Simulation *sim, Brush *brush, ui::Point corner, ui::Point opposite) override;
	// Floods what looks alike on screen, as last drawn.
	void DrawFill(Simulation *sim, Brush *brush, ui::Point position) override;

	void SetColour(ui::Colour colour);
	ui::Colour GetDecorationColour() const { return ui::Colour(red, green, blue, alpha); }

	std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;

private:
	Renderer *renderer;
};

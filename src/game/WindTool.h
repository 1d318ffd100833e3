#pragma once

#include "game/Tool.h"

// Blows the air under the brush at the first point of a line, in the line's direction.
class WindTool : public Tool
{
public:
	using Tool::Tool;

	void Draw(Simulation *, Brush *, ui::Point) override {}
	void DrawLine(Simulation *sim, Brush *brush, ui::Point from, ui::Point to, bool dragging) override;
	void DrawRect(Simulation *, Brush *, ui::Point, ui::Point) override {}
	void DrawFill(Simulation *, Brush *, ui::Point) override {}
};

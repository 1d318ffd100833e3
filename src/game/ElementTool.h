#pragma once

#include "game/Tool.h"

// Paints particles of one element. The tool id is the type value the painting
// operations take: the element in the low byte, a Life variant above it.
class ElementTool : public Tool
{
public:
	using Tool::Tool;

	void Draw(Simulation *sim, Brush *brush, ui::Point position) override;
	void DrawLine(Simulation *sim, Brush *brush, ui::Point from, ui::Point to, bool dragging) override;
	void DrawRect(Simulation *sim, Brush *brush, ui::Point corner, ui::Point opposite) override;
	void DrawFill(Simulation *sim, Brush *brush, ui::Point position) override;
};

// Lightning strikes once per dragged segment, at its first point; a line, a box or a
// fill of bolts would make no sense.
class Element_LIGH_Tool : public ElementTool
{
public:
	using ElementTool::ElementTool;

	void DrawLine(Simulation *sim, Brush *brush, ui::Point from, ui::Point to, bool dragging) override;
	void DrawRect(Simulation *, Brush *, ui::Point, ui::Point) override {}
	void DrawFill(Simulation *, Brush *, ui::Point) override {}
};

// The tesla coil takes its size from the brush, also in boxes and fills.
class Element_TESC_Tool : public ElementTool
{
public:
	using ElementTool::ElementTool;

	void DrawRect(Simulation *sim, Brush *brush, ui::Point corner, ui::Point opposite) override;
	void DrawFill(Simulation *sim, Brush *brush, ui::Point position) override;
};

// Stick men and fighters: one per click, placed by the world's own rules, and nothing
// while dragging.
class PlopTool : public ElementTool
{
public:
	using ElementTool::ElementTool;

	void Click(Simulation *sim, Brush *brush, ui::Point position) override;
	void Draw(Simulation *, Brush *, ui::Point) override {}
	void DrawLine(Simulation *, Brush *, ui::Point, ui::Point, bool) override {}
	void DrawRect(Simulation *, Brush *, ui::Point, ui::Point) override {}
	void DrawFill(Simulation *, Brush *, ui::Point) override {}
};

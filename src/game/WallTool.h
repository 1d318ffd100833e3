#pragma once

#include "game/Tool.h"

// Paints one wall type on the cell grid. A line drawn (not dragged) from a fan sets the
// blowing direction of the whole connected fan instead.
class WallTool : public Tool
{
public:
	WallTool(int wallID, std::string name, std::string description, int red, int green, int blue,
	         std::string identifier, IconGeneratorFn textureGen = nullptr);

	void Draw(Simulation *sim, Brush *brush, ui::Point position) override;
	void DrawLine(Simulation *sim, Brush *brush, ui::Point from, ui::Point to, bool dragging) override;
	void DrawRect(Simulation *sim, Brush *brush, ui::Point corner, ui::Point opposite) override;
	void DrawFill(Simulation *sim, Brush *brush, ui::Point position) override;

private:
	void AimFan(Simulation &sim, ui::Point from, ui::Point to) const;
};

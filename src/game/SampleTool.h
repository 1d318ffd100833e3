#pragma once

#include "game/Tool.h"

class GameModel;

// Picks up what lies under the cursor: the element there becomes the left button's
// tool, or, while the colour selector is shown, the colour on screen becomes the
// decoration colour. Only the first point of a stroke samples.
class SampleTool : public Tool
{
public:
	explicit SampleTool(GameModel *model);

	void Click(Simulation *, Brush *, ui::Point) override {}
	void Draw(Simulation *sim, Brush *brush, ui::Point position) override;
	void DrawLine(Simulation *, Brush *, ui::Point, ui::Point, bool) override {}
	void DrawRect(Simulation *, Brush *, ui::Point, ui::Point) override {}
	void DrawFill(Simulation *, Brush *, ui::Point) override {}

	static std::unique_ptr<PixelImage> GetIcon(int toolID, int width, int height);

private:
	GameModel *model;
};

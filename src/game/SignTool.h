#pragma once

#include "game/Tool.h"

class GameModel;

// A click on a sign edits it; a click anywhere else places a new one, while there is
// room for another.
class SignTool : public Tool
{
public:
	explicit SignTool(GameModel *model);

	void Click(Simulation *sim, Brush *brush, ui::Point position) override;
	void Draw(Simulation *, Brush *, ui::Point) override {}
	void DrawLine(Simulation *, Brush *, ui::Point, ui::Point, bool) override {}
	void DrawRect(Simulation *, Brush *, ui::Point, ui::Point) override {}
	void DrawFill(Simulation *, Brush *, ui::Point) override {}

	static std::unique_ptr<PixelImage> GetIcon(int toolID, int width, int height);
	// The first sign whose label box holds the point strictly inside, or -1.
	static int SignAt(const Simulation &sim, ui::Point position);

	GameModel *GetModel() const { return model; }

private:
	GameModel *model;
};

#pragma once

#include "gui/game/debug/DebugInfo.h"

#include <array>
#include <string>

class GameController;
class GameView;

// Measuring guides while a line is dragged: lines through both ends across the world,
// each end's coordinates, and the line's width and height.
class DebugLines : public DebugInfo
{
public:
	DebugLines(unsigned int id, GameView *view, GameController *controller)
	    : DebugInfo(id), view(view), controller(controller)
	{}
	void Draw() override;

	// One of the four texts and where it goes.
	struct Label
	{
		std::string text;
		int x, y;
	};
	// For a line from a to b in world pixels: the end's label, the start's, the width's and
	// the height's.
	static std::array<Label, 4> Labels(ui::Point a, ui::Point b);

private:
	GameView *view;
	GameController *controller;
};

#pragma once

class Tool;

// What the element search needs of the game screen: its four tool slots (0 left, 1 right,
// 2 middle, 3 the element replace mode acts on) and its favourites menu. The opener makes
// a new one for every opening; the search owns it.
class ToolSelection
{
public:
	virtual ~ToolSelection() = default;
	virtual void SetActiveTool(int slot, Tool *tool) = 0;
	// May be null.
	virtual Tool *GetActiveTool(int slot) = 0;
	virtual void RebuildFavoritesMenu() = 0;
};

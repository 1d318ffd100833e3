#pragma once

#include "gui/interface/Button.h"

#include <string>

// The button of one tool in the tool row and the element search: the tool's icon or
// colour under its name, a frame in the colour of the mouse button the tool is selected
// for, and a mark when the tool is a favourite. It remembers which mouse button clicked
// it, so that its action knows which slot to fill. The owner sets the look and the action.
class ToolButton : public ui::Button
{
public:
	// Selection states: the slot a frame colour stands for.
	static constexpr int NotSelected = -1;
	static constexpr int LeftSlot = 0;
	static constexpr int RightSlot = 1;
	static constexpr int MiddleSlot = 2;
	static constexpr int ReplaceSlot = 3;

	ToolButton(ui::Point position, ui::Point size, std::string text, std::string toolIdentifier,
	           std::string toolTip = "");

	// Also the frame colour: red, blue, green or cyan for slots 0 to 3, black otherwise.
	void SetSelectionState(int state);
	int GetSelectionState() const { return selectionState; }
	const std::string &GetToolIdentifier() const { return toolIdentifier; }

	void Draw(const ui::Point &screenPosition) override;
	void OnMouseUp(int x, int y, unsigned button) override;
	void OnMouseDownInside(int x, int y, unsigned button) override;
	void OnMouseUpInside(int x, int y, unsigned button) override;

private:
	// The name's first few characters, placed by the style's alignment.
	void LayOutLabel();

	int selectionState = NotSelected;
	// Marks the button as a favourite's.
	std::string toolIdentifier;
};

#pragma once

#include "gui/interface/Button.h"

#include <memory>
#include <string>

class SplitButton;

// Told which half of a split button was clicked; the button owns it.
class SplitButtonAction
{
public:
	virtual void LeftClicked(SplitButton * /*sender*/) {}
	virtual void RightClicked(SplitButton * /*sender*/) {}
	virtual ~SplitButtonAction() = default;
};

// A button divided at a fixed offset into two halves with a tool tip and a click each:
// the bottom bar's save button (save again | save as new) and login button (sign in |
// profile). Where a click lands is decided by the press. While the split is hidden the
// right half's tip covers the whole button, but clicks are still told apart.
class SplitButton : public ui::Button
{
public:
	SplitButton(ui::Point position, ui::Point size, std::string text, std::string leftToolTip, std::string rightToolTip,
	            int splitPosition);

	// Deletes the previous action.
	void SetSplitActionCallback(SplitButtonAction *action);
	void SetShowSplit(bool show) { showSplit = show; }
	bool GetShowSplit() const { return showSplit; }
	void SetRightToolTip(std::string toolTip) { rightToolTip = std::move(toolTip); }
	const std::string &GetRightToolTip() const { return rightToolTip; }

	// x is relative to the button.
	virtual void ShowSplitToolTip(int x);

	void LayoutText(const std::string &text) override;
	void Draw(const ui::Point &screenPosition) override;
	void OnMouseHover(int x, int y) override;
	void OnMouseEnter(int x, int y) override;
	void OnMouseDownInside(int x, int y, unsigned button) override;
	void OnMouseUpInside(int x, int y, unsigned button) override;

private:
	// Where the last press on the button was, kept until the next press.
	bool rightDown = false;
	bool leftDown = false;
	bool showSplit = true;
	// Offset of the split from the button's left edge, in pixels.
	int splitPosition;
	std::string rightToolTip;
	std::unique_ptr<SplitButtonAction> splitAction;
};

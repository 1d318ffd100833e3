#pragma once

#include "gui/interface/Button.h"

namespace ui
{
class Label;

// A button showing a text (a save id) that copies it to the clipboard when pressed and
// says "Copied!" in a label beside it.
class CopyTextButton : public Button
{
public:
	// The label is borrowed and must outlive the button.
	CopyTextButton(Point position, Point size, std::string text, Label *copyTextLabel);

	void OnMouseEnter(int x, int y) override;
	void OnMouseLeave(int x, int y) override;
	void OnMouseDownInside(int x, int y, unsigned button) override;

private:
	Label *CopyTextLabel;
};
} // namespace ui

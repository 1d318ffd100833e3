/*
 * Puts the button's own text on the clipboard when pressed and reports it through the borrowed
 * label, whose text and colour the handlers change directly. The press also turns the button's
 * idle and hover colours green for good, while entering and leaving recolour the label.
 */
#include "gui/interface/CopyTextButton.h"

#include "gui/interface/Host.h"
#include "gui/interface/Label.h"
#include "gui/interface/WindowManager.h"

namespace ui
{
namespace
{
constexpr Colour CopiedColour{180, 230, 180, 255};
constexpr Colour LabelHoverColour{230, 230, 230, 255};
constexpr Colour LabelColour{150, 150, 150, 255};
} // namespace

CopyTextButton::CopyTextButton(Point position, Point size, std::string text, Label *copyTextLabel)
    : Button(position, size, std::move(text)), CopyTextLabel(copyTextLabel)
{
	Appearance.VerticalAlign = Style::AlignMiddle;
	Appearance.HorizontalAlign = Style::AlignCentre;
	Appearance.TextInactive = {150, 150, 150, 255};
	Appearance.TextActive = {230, 255, 230, 255};
	Appearance.BorderActive = {230, 255, 230, 255};
	Appearance.BackgroundActive = StyleColour::Black;
}

void CopyTextButton::OnMouseDownInside(int x, int y, unsigned button)
{
	Button::OnMouseDownInside(x, y, button);
	WindowManager::Instance().GetHost().ClipboardCopy(ButtonText);
	// Nothing here puts the old text back, so the label keeps saying this after the mouse has
	// left.
	CopyTextLabel->SetText("Copied!");
	// Once copied it stays green.
	Appearance.TextInactive = CopiedColour;
	Appearance.TextHover = CopiedColour;
	Appearance.BorderInactive = CopiedColour;
	Appearance.BorderHover = CopiedColour;
}

void CopyTextButton::OnMouseEnter(int x, int y)
{
	Button::OnMouseEnter(x, y);
	// Label reads this colour at each draw, so the change needs no new layout.
	CopyTextLabel->TextColour = LabelHoverColour;
}

void CopyTextButton::OnMouseLeave(int x, int y)
{
	Button::OnMouseLeave(x, y);
	CopyTextLabel->TextColour = LabelColour;
}
} // namespace ui

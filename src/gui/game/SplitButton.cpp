/*
 * Splits a plain button at one x offset. A press records its half, and the release reports that
 * half to the split action before the base class finishes the click. Tool tips follow the
 * pointer's current x instead of the recorded half. Layout and drawing run the base version first,
 * then add the text shift and the split line.
 */
#include "gui/game/SplitButton.h"

#include "graphics/Canvas.h"
#include "gui/interface/Window.h"

namespace
{
constexpr unsigned LeftMouseButton = 1;
// The text starts a little right of where a plain button would put it, clear of the
// split line.
constexpr int TextShift = 3;
constexpr ui::Colour SplitLine{180, 180, 180, 255};
} // namespace

SplitButton::SplitButton(ui::Point position, ui::Point size, std::string text, std::string leftToolTip,
                         std::string rightToolTip, int splitPosition)
    : ui::Button(position, size, std::move(text), std::move(leftToolTip)), splitPosition(splitPosition),
      rightToolTip(std::move(rightToolTip))
{
	// The base laid the text out before this class existed.
	LayoutText(ButtonText);
}

void SplitButton::SetSplitActionCallback(SplitButtonAction *action)
{
	splitAction.reset(action);
}

void SplitButton::ShowSplitToolTip(int x)
{
	if (!ParentWindow)
		return;
	// An x equal to the split counts as right: with a split at 19, 18 shows the left tip and 19
	// the right one.
	if (x < splitPosition && showSplit) {
		if (!ToolTip.empty())
			ParentWindow->ShowToolTip(Position, ToolTip);
	} else if (!rightToolTip.empty()) {
		ParentWindow->ShowToolTip(Position, rightToolTip);
	}
}

void SplitButton::OnMouseHover(int x, int)
{
	ShowSplitToolTip(x);
}

void SplitButton::OnMouseEnter(int x, int)
{
	// The base handler is not called, so the flag its Draw uses for the hover colours is set here.
	MouseInside = true;
	if (Enabled)
		ShowSplitToolTip(x);
}

void SplitButton::OnMouseDownInside(int x, int y, unsigned button)
{
	ui::Button::OnMouseDownInside(x, y, button);
	leftDown = x < splitPosition;
	rightDown = !leftDown;
}

void SplitButton::OnMouseUpInside(int x, int y, unsigned button)
{
	// Has to come before the base's release handling, which clears Pressed.
	if (button == LeftMouseButton && Pressed && Enabled && splitAction) {
		if (leftDown)
			splitAction->LeftClicked(this);
		else if (rightDown)
			splitAction->RightClicked(this);
	}
	ui::Button::OnMouseUpInside(x, y, button);
}

void SplitButton::LayoutText(const std::string &text)
{
	ui::Button::LayoutText(text);
	// The base assigns TextPosition afresh on each layout, so repeated layouts do not add up the
	// shift.
	TextPosition.X += TextShift;
}

void SplitButton::Draw(const ui::Point &screenPosition)
{
	ui::Button::Draw(screenPosition);
	Canvas *canvas = GetCanvas();
	// Stops one pixel short of the top and bottom border: a height of 17 gives rows 1 to 15.
	if (showSplit && canvas)
		canvas->DrawLine(screenPosition.X + splitPosition, screenPosition.Y + 1, screenPosition.X + splitPosition,
		                 screenPosition.Y + Size.Y - 2, SplitLine.Red, SplitLine.Green, SplitLine.Blue,
		                 SplitLine.Alpha);
}

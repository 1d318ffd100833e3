/*
 * Turns mouse events into clicks and draws the button from the resulting state. A press inside
 * sets a flag for its mouse button, and a release inside uses up that flag and runs the matching
 * action. OnMouseUpInside has to arrive before OnMouseUp, which clears both flags and would lose
 * the click. Text and icon changes go through LayoutText, which derives the drawn text from the
 * full one.
 */
#include "gui/interface/Button.h"

#include "graphics/Canvas.h"
#include "gui/interface/Window.h"

namespace ui
{
namespace
{
constexpr unsigned LeftButton = 1;
constexpr unsigned RightButton = 3;
// Room kept for the "..." of a cut text, and for an icon.
constexpr int EllipsisRoom = 22;
constexpr int IconRoom = 16;

// Dark icons on light backgrounds: the eye weighs green most.
bool IsLight(Colour background)
{
	// A grey of 90 gives 540 and counts as dark; a grey of 91 gives 546 and counts as light.
	return 2 * background.Red + 3 * background.Green + background.Blue > 544;
}
} // namespace

Button::Button(Point position, Point size, std::string text, std::string toolTip)
    : Component(position, size), ButtonText(std::move(text)), ToolTip(std::move(toolTip))
{
	// While the base is being constructed this reaches Button's own version, not a derived class's
	// override.
	LayoutText(ButtonText);
}

Button::~Button() = default;

void Button::LayoutText(const std::string &text)
{
	// Cutting works on a copy, so ButtonText stays whole and a later layout with more room can
	// show it all.
	DisplayText = text;
	if (!DisplayText.empty()) {
		const int width = Canvas::MeasureTextWidth(DisplayText);
		const bool hasIcon = Appearance.Icon != 0;
		const int available = hasIcon ? Size.X - EllipsisRoom : Size.X;
		if (width > available) {
			// At a width of 100 without an icon, a text of 120 is cut at pixel 78 before the dots
			// are added. With an icon the limit is 78 and the cut comes at 62.
			const int keep = available - (hasIcon ? IconRoom : EllipsisRoom);
			DisplayText = DisplayText.substr(0, size_t(Canvas::CharIndexAtPoint(DisplayText, keep, 0))) + "...";
		}
	}
	// The base measures the cut text, so alignment fits what is drawn.
	Component::LayoutText(DisplayText);
}

void Button::SetText(std::string text)
{
	ButtonText = std::move(text);
	LayoutText(ButtonText);
}

void Button::SetIcon(int icon)
{
	Appearance.Icon = icon;
	// An icon changes both the room for the text and where it starts.
	LayoutText(ButtonText);
}

void Button::SetTogglable(bool togglable)
{
	Togglable = togglable;
	ToggleState = false;
}

void Button::SetActionCallback(ButtonAction *action)
{
	// The button takes ownership, so one action must not be given to two buttons, and a handler
	// must not replace the action it is running in.
	Action.reset(action);
}

void Button::DoAction()
{
	if (Enabled && Action)
		Action->Clicked(this);
}

void Button::DoAltAction()
{
	if (Enabled && Action)
		Action->AltClicked(this);
}

void Button::OnMouseDownInside(int, int, unsigned button)
{
	// A press on a disabled button leaves no flag, so enabling it before the release does not
	// produce a click.
	if (!Enabled)
		return;
	if (button == LeftButton)
		Pressed = true;
	else if (button == RightButton)
		AltPressed = true;
}

void Button::OnMouseUpInside(int, int, unsigned button)
{
	if (button == LeftButton && Pressed) {
		// The toggle flips and the press is cleared before the action runs, so Clicked reads the
		// new state.
		if (Togglable)
			ToggleState = !ToggleState;
		Pressed = false;
		DoAction();
	} else if (button == RightButton && AltPressed) {
		AltPressed = false;
		DoAltAction();
	}
}

void Button::OnMouseUp(int, int, unsigned)
{
	// The release of any mouse button ends both presses.
	Pressed = false;
	AltPressed = false;
}

void Button::OnMouseEnter(int, int)
{
	MouseInside = true;
	if (Enabled && Action)
		Action->MouseEntered(this);
}

void Button::OnMouseLeave(int, int)
{
	MouseInside = false;
	// Dragging out and back in before the release therefore gives no left click.
	Pressed = false;
}

void Button::OnMouseHover(int, int)
{
	if (Enabled && !ToolTip.empty() && ParentWindow)
		ParentWindow->ShowToolTip(Position, ToolTip);
}

void Button::Draw(const Point &screenPosition)
{
	// The call is virtual, so a derived class's layout is used here. The flag is set by hand
	// because the base Draw, which would set it, is not called.
	if (!LaidOut) {
		LayoutText(ButtonText);
		LaidOut = true;
	}
	Canvas *canvas = GetCanvas();
	if (!canvas)
		return;
	Colour background = Appearance.BackgroundInactive;
	Colour text = Appearance.TextInactive;
	Colour border = Appearance.BorderInactive;
	// Disabled wins over pressed or toggled, and those win over hover.
	if (!Enabled) {
		background = Appearance.BackgroundDisabled;
		text = Appearance.TextDisabled;
		border = Appearance.BorderDisabled;
	} else if (Pressed || (Togglable && ToggleState)) {
		background = Appearance.BackgroundActive;
		text = Appearance.TextActive;
		border = Appearance.BorderActive;
	} else if (MouseInside) {
		background = Appearance.BackgroundHover;
		text = Appearance.TextHover;
		border = Appearance.BorderHover;
	}
	const int x = screenPosition.X;
	const int y = screenPosition.Y;
	canvas->FillRect(x + 1, y + 1, Size.X - 2, Size.Y - 2, background.Red, background.Green, background.Blue,
	                 background.Alpha);
	DrawBorder(*canvas, screenPosition, border);
	canvas->DrawText(x + TextPosition.X, y + TextPosition.Y, DisplayText, text.Red, text.Green, text.Blue, text.Alpha);
	if (Appearance.Icon)
		canvas->DrawIcon(x + IconPosition.X, y + IconPosition.Y, Appearance.Icon, Enabled ? 255 : 180,
		                 IsLight(background));
}

void Button::DrawBorder(Canvas &canvas, const Point &screenPosition, Colour colour) const
{
	const int x = screenPosition.X;
	const int y = screenPosition.Y;
	// The last pixel inside: x 10 with a width of 50 ends at 59.
	const int right = x + Size.X - 1;
	const int bottom = y + Size.Y - 1;
	const Sides &border = Appearance.Border;
	auto line = [&](int x1, int y1, int x2, int y2) {
		canvas.DrawLine(x1, y1, x2, y2, colour.Red, colour.Green, colour.Blue, colour.Alpha);
	};
	if (border == Sides{1, 1, 1, 1}) {
		canvas.DrawRect(x, y, Size.X, Size.Y, colour.Red, colour.Green, colour.Blue, colour.Alpha);
		return;
	}
	// Any width other than 0 draws one pixel.
	if (border.Top)
		line(x, y, right, y);
	if (border.Bottom)
		line(x, bottom, right, bottom);
	if (border.Left)
		line(x, y, x, bottom);
	if (border.Right)
		line(right, y, right, bottom);
}
} // namespace ui

/*
 * A checkbox that acts on the press itself, so it keeps no pressed state and needs no release. The
 * flip comes before the action, which lets Toggled read the new value. Draw works from Checked and
 * MouseInside and uses fixed offsets, not the base's text layout.
 */
#include "gui/interface/Checkbox.h"

#include "graphics/Canvas.h"
#include "gui/interface/Window.h"

namespace ui
{
Checkbox::Checkbox(Point position, Point size, std::string text, std::string toolTip)
    : Component(position, size), CheckboxText(std::move(text)), ToolTip(std::move(toolTip))
{}

Checkbox::~Checkbox() = default;

void Checkbox::SetIcon(int icon)
{
	Appearance.Icon = icon;
	// The box covers pixels 2 to 13, so an icon at 16 clears it.
	IconPosition = {16, 3};
}

void Checkbox::SetActionCallback(CheckboxAction *action)
{
	Action.reset(action);
}

// Any button flips it.
void Checkbox::OnMouseDownInside(int, int, unsigned)
{
	Checked = !Checked;
	if (Action)
		Action->Toggled(this);
}

void Checkbox::OnMouseEnter(int, int)
{
	MouseInside = true;
}

void Checkbox::OnMouseLeave(int, int)
{
	MouseInside = false;
}

void Checkbox::OnMouseHover(int, int)
{
	if (!ToolTip.empty() && ParentWindow)
		ParentWindow->ShowToolTip(Position, ToolTip);
}

// White throughout, the same whether enabled or not; the style is not used.
void Checkbox::Draw(const Point &screenPosition)
{
	Canvas *canvas = GetCanvas();
	if (!canvas)
		return;
	const int x = screenPosition.X;
	const int y = screenPosition.Y;
	if (Checked)
		canvas->FillRect(x + 5, y + 5, 6, 6, 255, 255, 255, 255);
	// The hover fill goes over the check mark: a checked box stays solid white, while an unchecked
	// one shows a fainter square at alpha 170.
	if (MouseInside) {
		canvas->DrawRect(x + 2, y + 2, 12, 12, 255, 255, 255, 255);
		canvas->FillRect(x + 5, y + 5, 6, 6, 255, 255, 255, 170);
	} else {
		canvas->DrawRect(x + 2, y + 2, 12, 12, 255, 255, 255, 200);
	}
	const int alpha = MouseInside ? 255 : 200;
	// The label is drawn only when the icon is 0.
	if (Appearance.Icon)
		canvas->DrawIcon(x + IconPosition.X, y + IconPosition.Y, Appearance.Icon, alpha, false);
	else
		canvas->DrawText(x + 18, y + 4, CheckboxText, 255, 255, 255, alpha);
}
} // namespace ui

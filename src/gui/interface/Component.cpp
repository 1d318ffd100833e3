/*
 * Gives widgets their text layout, their move into a panel and their place on the screen.
 * LayoutText stores offsets from the component's own corner, and a widget adds its screen position
 * when it draws. Window and panel pointers decide focus, ownership and screen position.
 */
#include "gui/interface/Component.h"

#include "graphics/Canvas.h"
#include "gui/interface/ContextMenu.h"
#include "gui/interface/Panel.h"
#include "gui/interface/Window.h"
#include "gui/interface/WindowManager.h"

namespace ui
{
Component::Component(Point position, Point size) : Position(position), Size(size) {}

Component::~Component() = default;

void Component::Draw(const Point &)
{
	LaidOut = true;
}

void Component::LayoutText(const std::string &text)
{
	TextPosition = {0, 0};
	int width = 0;
	int height = 0;
	Canvas::MeasureTextSize(text, width, height);
	TextSize = {width, height};

	// The font's boxes carry spacing below and right of the glyphs, and an icon takes
	// 12 pixels more beside the text.
	const bool hasIcon = Appearance.Icon != 0;
	const int textHeight = height - 3;
	const int textWidth = hasIcon ? width + 12 : width - 1;
	const Sides &margin = Appearance.Margin;

	int y = 0;
	switch (Appearance.VerticalAlign) {
	case Style::AlignTop:
		y = margin.Top + 2;
		break;
	case Style::AlignMiddle:
		// With no margins, a height of 16 and a measured text height of 12, the text counts as 9
		// high and starts at y 3.
		y = margin.Top + (Size.Y - margin.Top - margin.Bottom - textHeight) / 2;
		break;
	case Style::AlignBottom:
		y = Size.Y - margin.Bottom - textHeight;
		break;
	}
	int x = 0;
	switch (Appearance.HorizontalAlign) {
	case Style::AlignLeft:
		x = margin.Left;
		break;
	case Style::AlignCentre:
		// With no margins, a width of 100 and a text of 40 beside an icon, the pair counts as 52
		// wide: the icon goes to x 24 and the text to 39.
		x = margin.Left + (Size.X - margin.Left - margin.Right - textWidth) / 2;
		break;
	case Style::AlignRight:
		x = Size.X - margin.Right - textWidth;
		break;
	}
	if (hasIcon) {
		IconPosition = {x, y - 1};
		x += 15;
	}
	TextPosition = {x, y};
}

bool Component::IsFocused() const
{
	return ParentWindow && ParentWindow->IsFocused(this);
}

void Component::SetParentPanel(Panel *panel)
{
	// Joining a panel that already holds the component would list it twice.
	if (!panel || panel == this || panel->HasChild(this))
		return;
	std::unique_ptr<Component> self;
	// The old holder must let go first, or two owners would delete the same component.
	if (ParentPanel)
		self = ParentPanel->TakeChild(this);
	else if (ParentWindow)
		ParentWindow->RemoveComponent(this);
	// Both branches pass on this component; release keeps self from deleting it on return.
	panel->Children.emplace_back(self ? self.release() : this);
	ParentPanel = panel;
}

Point Component::GetScreenPosition() const
{
	Point position = ParentWindow ? ParentWindow->Position : Point(0, 0);
	if (ParentPanel)
		position += ParentPanel->Position + ParentPanel->ViewOffset;
	return position + Position;
}

Canvas *Component::GetCanvas() const
{
	return WindowManager::Instance().DrawingCanvas;
}

bool Component::IsWithin(const Component *ancestor) const
{
	// The walk starts at the component itself, so it is within itself; a null ancestor gives
	// false.
	for (const Component *component = this; component; component = component->ParentPanel)
		if (component == ancestor)
			return true;
	return false;
}
} // namespace ui

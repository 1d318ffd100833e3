#pragma once

#include "common/Point.h"
#include "gui/interface/Style.h"

#include <memory>
#include <string>

class Canvas;

namespace ui
{
class ContextMenu;
class Panel;
class Window;

// The base of every widget: its rectangle, whether it is enabled and visible, its look,
// where its text and icon sit, the window and panel that hold it and an optional context
// menu. Every event handler is empty here, so a widget overrides only what it needs.
//
// A component belongs to the window or panel it was added to, which deletes it. One that
// is removed while a dispatch runs leaves at once (it gets no further events, and focus
// and hover let go of it). To get rid of one, use its window's DeleteComponent, its
// panel's RemoveChildAt(index, true) or the window manager's DeleteLater rather than
// delete: it is then destroyed only after the outermost dispatch has returned, so a
// handler may remove or delete its own widget.
//
// Coordinates given to the handlers are relative to the component, except for the
// mouse-down and mouse-up broadcasts (OnMouseDown, OnMouseUp), which carry window
// coordinates; the window and panel say what each handler gets.
class Component
{
public:
	Component(Point position, Point size);
	Component(const Component &) = delete;
	Component &operator=(const Component &) = delete;
	virtual ~Component();

	// Places the text by the style's alignment and margins, and the icon left of it.
	virtual void LayoutText(const std::string &text);
	virtual void OnContextMenuItemSelected(int /*item*/) {}
	// dt is in 60ths of a second.
	virtual void Tick(float /*dt*/) {}
	// Draws at the given screen position. The base only marks the layout as done.
	virtual void Draw(const Point &screenPosition);

	virtual void OnMouseHover(int /*x*/, int /*y*/) {}
	virtual void OnMouseMoved(int /*x*/, int /*y*/, int /*dx*/, int /*dy*/) {}
	virtual void OnMouseMovedInside(int /*x*/, int /*y*/, int /*dx*/, int /*dy*/) {}
	virtual void OnMouseEnter(int /*x*/, int /*y*/) {}
	virtual void OnMouseLeave(int /*x*/, int /*y*/) {}
	virtual void OnMouseDown(int /*x*/, int /*y*/, unsigned /*button*/) {}
	virtual void OnMouseUp(int /*x*/, int /*y*/, unsigned /*button*/) {}
	virtual void OnMouseDownInside(int /*x*/, int /*y*/, unsigned /*button*/) {}
	virtual void OnMouseUpInside(int /*x*/, int /*y*/, unsigned /*button*/) {}
	virtual void OnMouseWheel(int /*x*/, int /*y*/, int /*delta*/) {}
	virtual void OnMouseWheelInside(int /*x*/, int /*y*/, int /*delta*/) {}
	virtual void OnKeyPress(int /*key*/, char16_t /*character*/, bool /*shift*/, bool /*ctrl*/, bool /*alt*/) {}
	virtual void OnKeyRelease(int /*key*/, char16_t /*character*/, bool /*shift*/, bool /*ctrl*/, bool /*alt*/) {}

	// True when the component's window has it focused.
	bool IsFocused() const;
	Window *GetParentWindow() const { return ParentWindow; }
	Panel *GetParentPanel() const { return ParentPanel; }
	// Stores the window only (null detaches a component taken out of its window).
	void SetParentWindow(Window *window) { ParentWindow = window; }
	// Leaves the component's window, if it is in one, and joins the panel's children.
	void SetParentPanel(Panel *panel);
	// The window's position, plus the parent panel's position and view offset (one
	// level only), plus the component's own position.
	Point GetScreenPosition() const;
	// The window manager's drawing surface.
	Canvas *GetCanvas() const;
	void InvalidateLayout() { LaidOut = false; }
	// True when this is the component or one of its panel ancestors.
	bool IsWithin(const Component *ancestor) const;

protected:
	Window *ParentWindow = nullptr;
	// Null once the panel has handed the component back.
	Panel *ParentPanel = nullptr;
	friend class Panel;

public:
	// The text position is valid for the current text and size; cleared to lay it out
	// again at the next draw.
	bool LaidOut = false;
	// Where the text and the icon are drawn, relative to the top-left corner.
	Point TextPosition;
	Point TextSize;
	Point IconPosition;
	// The component's context menu; null when it has none.
	std::unique_ptr<ContextMenu> PopupMenu;

	// Relative to the window, or to the content of the parent panel.
	Point Position;
	Point Size;
	// A disabled component gets no mouse or key events and draws dimmed.
	bool Enabled = true;
	// An invisible component is not drawn and gets no events from its window; it ticks.
	bool Visible = true;
	Style Appearance;
};
} // namespace ui

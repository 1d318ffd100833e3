/*
 * Passes the window's events on to the components in Children, which the panel owns, and to the
 * panel's own hooks. Where an event needs a child's coordinates, ToChild converts them and takes
 * ViewOffset into account. Handlers may remove children while an event is on its way: Detach
 * counts each removal in childrenChanged, and the loops in ForEachChild stop when that count moves
 * or the window halts the dispatch. A removed child is handed back to the caller or deleted later,
 * not on the spot.
 */
#include "gui/interface/Panel.h"

#include "graphics/Canvas.h"
#include "gui/interface/Window.h"
#include "gui/interface/WindowManager.h"

#include <algorithm>

namespace ui
{
Panel::Panel(Point position, Point size) : Component(position, size), InnerSize(size) {}

Panel::~Panel()
{
	// Done while the panel's members still exist, so a child's destructor can look at its panel;
	// reset empties the entry before it deletes the child.
	for (auto &child : Children)
		child.reset();
}

bool Panel::HasChild(const Component *child) const
{
	return std::any_of(Children.begin(), Children.end(), [child](const auto &entry) { return entry.get() == child; });
}

// A child handed back may come back, but is never listed twice.
void Panel::AddChild(Component *child)
{
	if (!child || child == this || HasChild(child))
		return;
	child->SetParentPanel(this);
	child->SetParentWindow(ParentWindow);
}

std::unique_ptr<Component> Panel::TakeChild(const Component *child)
{
	auto found =
	    std::find_if(Children.begin(), Children.end(), [child](const auto &entry) { return entry.get() == child; });
	if (found == Children.end())
		return nullptr;
	return Detach(unsigned(found - Children.begin()));
}

// The index is not checked and must be below the number of children.
std::unique_ptr<Component> Panel::Detach(unsigned index)
{
	// Makes any ForEachChild loop now running stop, as the children after this one move down by an
	// index.
	childrenChanged++;
	if (ParentWindow)
		ParentWindow->ForgetComponent(Children[index].get());
	std::unique_ptr<Component> child = std::move(Children[index]);
	Children.erase(Children.begin() + index);
	// The panel may go before the child comes back anywhere.
	child->ParentPanel = nullptr;
	return child;
}

void Panel::RemoveChild(Component *child)
{
	// Ownership goes back to the caller, who still holds the pointer.
	static_cast<void>(TakeChild(child).release());
}

void Panel::RemoveChildAt(unsigned index, bool deleteIt)
{
	std::unique_ptr<Component> child = Detach(index);
	// Deferred, because the call may come from the child's own handler.
	if (deleteIt)
		WindowManager::Instance().DeleteLater(child.release());
	else
		static_cast<void>(child.release()); // the caller still holds and owns it
}

// A child at (10, 40) with a view offset of (0, -30) sees the panel's point (15, 20) as (5, 10).
Point Panel::ToChild(const Component &child, int x, int y) const
{
	return {x - child.Position.X - ViewOffset.X, y - child.Position.Y - ViewOffset.Y};
}

bool Panel::ChildContains(const Component &child, Point local) const
{
	return local.X >= 0 && local.X < child.Size.X && local.Y >= 0 && local.Y < child.Size.Y;
}

Component *Panel::ChildAt(int x, int y) const
{
	// Later children are drawn over earlier ones, so the search starts at the end. A disabled
	// child is passed over, and what lies beneath it can be hit.
	for (size_t i = Children.size(); i-- > 0;) {
		Component &child = *Children[i];
		if (child.Enabled && ChildContains(child, ToChild(child, x, y)))
			return &child;
	}
	return nullptr;
}

bool Panel::DispatchStopped(unsigned changesBefore) const
{
	return childrenChanged != changesBefore || (ParentWindow && ParentWindow->IsDispatchHalted());
}

template<class Call> void Panel::ForEachChild(bool enabledOnly, Call &&call)
{
	// Taken here, after the caller's own hook has run, so a removal in that hook does not stop the
	// loop. A removal by a child does: the rest miss this event instead of being reached through
	// shifted indexes.
	const unsigned changesBefore = childrenChanged;
	for (size_t i = 0; i < Children.size() && !DispatchStopped(changesBefore); i++) {
		Component &child = *Children[i];
		if (!enabledOnly || child.Enabled)
			call(child);
	}
}

void Panel::Tick(float dt)
{
	PanelTick(dt);
	// Ticks run whatever the children's state, as the window's do.
	ForEachChild(false, [dt](Component &child) { child.Tick(dt); });
}

void Panel::Draw(const Point &screenPosition)
{
	PanelDraw(screenPosition);
	Canvas *canvas = GetCanvas();
	if (!canvas)
		return;
	// The children draw into the panel's rectangle only, over black.
	const Raster::ClipRect outer = canvas->GetClipRect();
	// Cut with the clip already in force, so the children of a nested panel stay inside the outer
	// one too.
	canvas->SetClipRect(outer.Intersection({screenPosition.X, screenPosition.Y, Size.X, Size.Y}));
	canvas->FillRect(screenPosition.X, screenPosition.Y, Size.X, Size.Y, 0, 0, 0, 255);
	for (size_t i = 0; i < Children.size(); i++) {
		Component &child = *Children[i];
		const Point offset = child.Position + ViewOffset;
		const bool outside =
		    offset.X + child.Size.X < 0 || offset.Y + child.Size.Y < 0 || offset.X >= Size.X || offset.Y >= Size.Y;
		if (child.Visible && !outside)
			child.Draw(screenPosition + offset);
	}
	canvas->SetClipRect(outer);
}

void Panel::OnMouseHover(int x, int y)
{
	if (Component *child = ChildAt(x, y)) {
		const Point local = ToChild(*child, x, y);
		child->OnMouseHover(local.X, local.Y);
	}
	PanelMouseHover(x, y);
}

void Panel::OnMouseMoved(int x, int y, int dx, int dy)
{
	PanelMouseMoved(x, y, dx, dy);
	ForEachChild(true, [&](Component &child) {
		const Point local = ToChild(child, x, y);
		child.OnMouseMoved(local.X, local.Y, dx, dy);
	});
}

void Panel::OnMouseMovedInside(int x, int y, int dx, int dy)
{
	MouseInside = true;
	ForEachChild(true, [&](Component &child) {
		const Point local = ToChild(child, x, y);
		// The previous position is the current one less the movement: at 3 after moving by 5 the
		// mouse was at -2, outside, so the child gets an enter.
		const bool wasInside = ChildContains(child, local - Point(dx, dy));
		if (ChildContains(child, local)) {
			child.OnMouseMovedInside(local.X, local.Y, dx, dy);
			if (!wasInside)
				child.OnMouseEnter(local.X, local.Y);
		} else if (wasInside) {
			child.OnMouseLeave(local.X, local.Y);
		}
	});
	PanelMouseMovedInside(x, y, dx, dy);
}

void Panel::OnMouseEnter(int x, int y)
{
	MouseInside = true;
	PanelMouseEnter(x, y);
}

void Panel::OnMouseLeave(int x, int y)
{
	MouseInside = false;
	PanelMouseLeave(x, y);
}

void Panel::OnMouseDown(int x, int y, unsigned button)
{
	PanelMouseDown(x, y, button);
	ForEachChild(true, [&](Component &child) { child.OnMouseDown(x, y, button); });
}

void Panel::OnMouseUp(int x, int y, unsigned button)
{
	PanelMouseUp(x, y, button);
	ForEachChild(true, [&](Component &child) { child.OnMouseUp(x, y, button); });
}

void Panel::OnMouseDownInside(int x, int y, unsigned button)
{
	// Just the topmost enabled child gets the press; the panel's hook runs only when none is hit.
	Component *child = ChildAt(x, y);
	if (!child) {
		// The window has already focused the panel itself.
		PanelMouseDownInside(x, y, button);
		return;
	}
	// Focused before its handler runs, so the handler can still move the focus elsewhere.
	if (ParentWindow)
		ParentWindow->FocusComponent(child);
	const Point local = ToChild(*child, x, y);
	child->OnMouseDownInside(local.X, local.Y, button);
}

void Panel::OnMouseUpInside(int x, int y, unsigned button)
{
	// Goes to the child under the mouse at release, which need not be the one pressed.
	Component *child = ChildAt(x, y);
	if (!child) {
		PanelMouseUpInside(x, y, button);
		return;
	}
	const Point local = ToChild(*child, x, y);
	child->OnMouseUpInside(local.X, local.Y, button);
}

void Panel::OnMouseWheel(int x, int y, int delta)
{
	PanelMouseWheel(x, y, delta);
	ForEachChild(true, [&](Component &child) {
		const Point local = ToChild(child, x, y);
		child.OnMouseWheel(local.X, local.Y, delta);
	});
}

void Panel::OnMouseWheelInside(int x, int y, int delta)
{
	// Taken before the hook, unlike in ForEachChild, so a hook that removes a child ends the event
	// here.
	const unsigned changesBefore = childrenChanged;
	PanelMouseWheelInside(x, y, delta);
	if (DispatchStopped(changesBefore))
		return;
	if (Component *child = ChildAt(x, y)) {
		const Point local = ToChild(*child, x, y);
		child->OnMouseWheelInside(local.X, local.Y, delta);
	}
}

// A focused child gets its keys from the window directly.
void Panel::OnKeyPress(int key, char16_t character, bool shift, bool ctrl, bool alt)
{
	PanelKeyPress(key, character, shift, ctrl, alt);
}

void Panel::OnKeyRelease(int key, char16_t character, bool shift, bool ctrl, bool alt)
{
	PanelKeyRelease(key, character, shift, ctrl, alt);
}
} // namespace ui

#pragma once

#include "gui/interface/Component.h"

#include <memory>
#include <vector>

namespace ui
{
// A component that holds components of its own. Its children are drawn clipped to its
// rectangle and shifted by a view offset, and they get the mouse events its window gives
// it in content coordinates (relative to the content origin plus the view offset).
// Subclasses get a second set of hooks, the Panel operations, which the panel calls
// around its children.
class Panel : public Component
{
public:
	Panel(Point position, Point size);
	~Panel() override;

	// The panel must already be in its window, so that the child learns it too.
	void AddChild(Component *child);
	// Hands the child back to the caller without deleting it; focus and hover let go.
	void RemoveChild(Component *child);
	// Removes the child at the index; with deleteIt it is deleted once the outermost
	// dispatch has returned.
	void RemoveChildAt(unsigned index, bool deleteIt);
	unsigned GetChildCount() const { return unsigned(Children.size()); }
	bool HasChild(const Component *child) const;
	Component *GetChild(unsigned index) const { return Children[index].get(); }

	void Tick(float dt) override;
	void Draw(const Point &screenPosition) override;
	void OnMouseHover(int x, int y) override;
	void OnMouseMoved(int x, int y, int dx, int dy) override;
	void OnMouseMovedInside(int x, int y, int dx, int dy) override;
	void OnMouseEnter(int x, int y) override;
	void OnMouseLeave(int x, int y) override;
	void OnMouseDown(int x, int y, unsigned button) override;
	void OnMouseUp(int x, int y, unsigned button) override;
	void OnMouseDownInside(int x, int y, unsigned button) override;
	void OnMouseUpInside(int x, int y, unsigned button) override;
	void OnMouseWheel(int x, int y, int delta) override;
	void OnMouseWheelInside(int x, int y, int delta) override;
	void OnKeyPress(int key, char16_t character, bool shift, bool ctrl, bool alt) override;
	void OnKeyRelease(int key, char16_t character, bool shift, bool ctrl, bool alt) override;

	virtual void PanelTick(float /*dt*/) {}
	virtual void PanelDraw(const Point & /*screenPosition*/) {}
	virtual void PanelMouseHover(int /*x*/, int /*y*/) {}
	virtual void PanelMouseMoved(int /*x*/, int /*y*/, int /*dx*/, int /*dy*/) {}
	virtual void PanelMouseMovedInside(int /*x*/, int /*y*/, int /*dx*/, int /*dy*/) {}
	virtual void PanelMouseEnter(int /*x*/, int /*y*/) {}
	virtual void PanelMouseLeave(int /*x*/, int /*y*/) {}
	virtual void PanelMouseDown(int /*x*/, int /*y*/, unsigned /*button*/) {}
	virtual void PanelMouseUp(int /*x*/, int /*y*/, unsigned /*button*/) {}
	virtual void PanelMouseDownInside(int /*x*/, int /*y*/, unsigned /*button*/) {}
	virtual void PanelMouseUpInside(int /*x*/, int /*y*/, unsigned /*button*/) {}
	virtual void PanelMouseWheel(int /*x*/, int /*y*/, int /*delta*/) {}
	virtual void PanelMouseWheelInside(int /*x*/, int /*y*/, int /*delta*/) {}
	virtual void PanelKeyPress(int /*key*/, char16_t /*character*/, bool /*shift*/, bool /*ctrl*/, bool /*alt*/) {}
	virtual void PanelKeyRelease(int /*key*/, char16_t /*character*/, bool /*shift*/, bool /*ctrl*/, bool /*alt*/) {}

	// The size of the content; equal to Size at first, screens enlarge it.
	Point InnerSize;
	// Added to every child's position when drawing and hit-testing.
	Point ViewOffset;

protected:
	// The mouse is over the panel.
	bool MouseInside = false;

private:
	// The point relative to the child, given a point in content coordinates.
	Point ToChild(const Component &child, int x, int y) const;
	bool ChildContains(const Component &child, Point local) const;
	// The topmost enabled child under the point; null when none.
	Component *ChildAt(int x, int y) const;
	std::unique_ptr<Component> Detach(unsigned index);
	// Takes the child out of the list; null when it is not a child.
	std::unique_ptr<Component> TakeChild(const Component *child);
	// A child left, or the window halted its dispatch, since the count was taken.
	bool DispatchStopped(unsigned changesBefore) const;
	template<class Call> void ForEachChild(bool enabledOnly, Call &&call);
	friend class Component;

	// In order of addition; later entries are on top.
	std::vector<std::unique_ptr<Component>> Children;
	// Counts removals, so that a loop over the children stops once one has left.
	unsigned childrenChanged = 0;
};
} // namespace ui

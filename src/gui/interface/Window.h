#pragma once

#include "common/Point.h"

#include <memory>
#include <string>
#include <vector>

class Canvas;

namespace ui
{
class Button;
class Component;

// The base of every screen, dialogue and pop-up. It owns a flat list of components,
// keeps which one has the keyboard focus and which one the mouse last moved over, and
// turns the input that the window manager gives the current window into calls of the
// components' handlers and of its own hooks. Each kind of event has a Dispatch
// operation, which routes it, and an On hook, empty by default, for subclasses.
//
// Handlers may remove components, open windows, close this one or schedule its
// deletion in the middle of a dispatch: a removal stops the component part of the
// dispatch, and whatever is deleted is destroyed only after the outermost dispatch has
// returned. The window's own mouse hooks get screen coordinates.
class Window
{
public:
	// A position of -1 on an axis is centred on that axis when the window is shown.
	Window(Point position, Point size);
	Window(const Window &) = delete;
	Window &operator=(const Window &) = delete;
	// Deletes every component. A window still on the screen takes itself off first.
	virtual ~Window();

	virtual void ShowToolTip(Point /*origin*/, const std::string & /*text*/) {}
	// Whether its drawing sets every pixel of the canvas, whatever the canvas held, so that
	// the canvas need not be cleared before it draws.
	virtual bool PaintsWholeCanvas() const { return false; }

	virtual void DispatchInitialized();
	virtual void DispatchExit();
	virtual void DispatchTick(float dt);
	virtual void DispatchDraw();
	virtual void DispatchFocus();
	virtual void DispatchBlur();
	virtual void DispatchMouseMove(int x, int y, int dx, int dy);
	virtual void DispatchMouseDown(int x, int y, unsigned button);
	virtual void DispatchMouseUp(int x, int y, unsigned button);
	virtual void DispatchMouseWheel(int x, int y, int delta);
	virtual void DispatchKeyPress(int key, char16_t character, bool shift, bool ctrl, bool alt);
	virtual void DispatchKeyRelease(int key, char16_t character, bool shift, bool ctrl, bool alt);

	virtual void OnInitialized() {}
	virtual void OnExit() {}
	virtual void OnTick(float /*dt*/) {}
	virtual void OnDraw() {}
	virtual void OnFocus() {}
	virtual void OnBlur() {}
	// The user asks to leave: reason ExitByClickOutside or ExitByEscape. By default
	// Escape runs the cancel button.
	virtual void OnTryExit(int reason);
	// The user confirms (Return or keypad Enter): runs the okay button by default.
	virtual void OnTryOkay(int reason);
	virtual void OnMouseMove(int /*x*/, int /*y*/, int /*dx*/, int /*dy*/) {}
	virtual void OnMouseDown(int /*x*/, int /*y*/, unsigned /*button*/) {}
	virtual void OnMouseUp(int /*x*/, int /*y*/, unsigned /*button*/) {}
	virtual void OnMouseWheel(int /*x*/, int /*y*/, int /*delta*/) {}
	virtual void OnKeyPress(int /*key*/, char16_t /*character*/, bool /*shift*/, bool /*ctrl*/, bool /*alt*/) {}
	virtual void OnKeyRelease(int /*key*/, char16_t /*character*/, bool /*shift*/, bool /*ctrl*/, bool /*alt*/) {}
	// The window has just been taken off the screen, by whatever route: closed by itself
	// or its owner, by a quit request, or at shutdown.
	virtual void OnClosed() {}

	static constexpr int ExitByClickOutside = 0;
	static constexpr int ExitByEscape = 1;
	static constexpr int OkayByReturn = 0;

	// Takes over a component that has no window or panel yet (one that has is ignored),
	// and tells it when the mouse is already over it.
	void AddComponent(Component *component);
	// Hands a component back to the caller, who owns it again; it keeps its parent
	// pointer. The running dispatch stops calling components.
	void RemoveComponent(Component *component);
	// Removes the component at the index and deletes it once the outermost dispatch
	// has returned. The running dispatch stops calling components.
	void DeleteComponent(unsigned index);
	unsigned GetComponentCount() const { return unsigned(Components.size()); }
	Component *GetComponent(unsigned index) const { return Components[index].get(); }

	bool IsFocused(const Component *component) const { return component && component == FocusedComponent; }
	// Null clears the focus.
	void FocusComponent(Component *component) { FocusedComponent = component; }
	Component *GetFocusedComponent() const { return FocusedComponent; }
	Component *GetHoveredComponent() const { return HoveredComponent; }
	// Focus and hover let go of the component and of whatever it holds. Removals call
	// this; panels call it for children they give up.
	void ForgetComponent(const Component *component);

	// Shows the window through the window manager unless it is already the current one.
	void ShowOnTop();
	// Closes the window when it is the current one; false when it was not.
	bool CloseIfTop();
	Canvas *GetCanvas() const;
	// Stops calling components and the window's own hook for the rest of the dispatch.
	void HaltDispatch();
	// Deletes the window once the running dispatch has returned; outside a dispatch, at
	// the end of its next one, or of anyone's next one when it is off the screen.
	// Usually preceded by CloseIfTop.
	void ScheduleDelete();
	bool IsDeleteScheduled() const { return DeleteScheduled; }
	// A removal or a halt has stopped the component part of the running dispatch.
	bool IsDispatchHalted() const { return Halted; }

	// A window that answers for its own life, as dialogues and pop-ups do, rather than
	// being deleted by a screen that owns it: if it still exists at shutdown, the window
	// manager deletes it then.
	bool IsSelfOwned() const { return SelfOwned; }

	Point Position;
	Point Size;
	// Run by Return and keypad Enter, and by Escape; members of the component list,
	// which owns them. Null when none.
	Button *OkayButton = nullptr;
	Button *CancelButton = nullptr;

protected:
	void MakeSelfOwned();

private:
	bool ContainsWindowPoint(const Component &component, int x, int y) const;
	// The topmost component that contains the window-relative point, among the eligible
	// ones or among all.
	Component *HitTest(int lx, int ly, bool eligibleOnly) const;
	void HoverUnderMouse();
	std::unique_ptr<Component> Detach(unsigned index);
	// Deletes the window, if scheduled, once the outermost dispatch has returned.
	void FinishDispatch();
	void NotifyMouseEnterIfUnderMouse(Component &component);

	// In order of addition; later entries are on top.
	std::vector<std::unique_ptr<Component>> Components;
	// Receives the keyboard; points into Components or is null.
	Component *FocusedComponent = nullptr;
	// The component the mouse last moved inside; points into Components or is null.
	Component *HoveredComponent = nullptr;
	// Stop calling component handlers in the running dispatch.
	bool Halted = false;
	// Delete the window when the running dispatch returns.
	bool DeleteScheduled = false;
	// Skip the window's own hook in the running dispatch.
	bool HooksSkipped = false;
	bool SelfOwned = false;
};
} // namespace ui

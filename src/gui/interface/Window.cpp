/*
 * Routes the events of one window to its components and then to its own hooks. Mouse dispatches
 * turn screen coordinates into window coordinates and go through the components from the top one
 * down. Halted and HooksSkipped are shared by the dispatches: removals and halts set them, the
 * component loops test Halted before going on, and the next tick clears both. Mouse, key and tick
 * dispatches end in FinishDispatch, which hands a window scheduled for deletion to the manager.
 */
#include "gui/interface/Window.h"

#include "gui/interface/Button.h"
#include "gui/interface/Component.h"
#include "gui/interface/Keys.h"
#include "gui/interface/WindowManager.h"

#include <algorithm>

namespace ui
{
namespace
{
bool Eligible(const Component &component)
{
	return component.Enabled && component.Visible;
}

bool Inside(int x, int y, Point size)
{
	// The left and top edges belong to the area, the right and bottom ones do not: a width of 10
	// covers 0 to 9, so neighbours that touch share no pixel.
	return x >= 0 && x < size.X && y >= 0 && y < size.Y;
}
} // namespace

Window::Window(Point position, Point size) : Position(position), Size(size) {}

Window::~Window()
{
	// Existing() can give null, and the window then goes without telling a manager.
	if (WindowManager *manager = WindowManager::Existing())
		manager->Forget(this);
	// Cleared before the components die, so that code run by their destructors finds no pointer to
	// one that is already gone.
	FocusedComponent = nullptr;
	HoveredComponent = nullptr;
	OkayButton = nullptr;
	CancelButton = nullptr;
	for (auto &component : Components)
		component.reset();
}

void Window::MakeSelfOwned()
{
	SelfOwned = true;
	WindowManager::Instance().RegisterSelfOwned(this);
}

bool Window::ContainsWindowPoint(const Component &component, int x, int y) const
{
	return Inside(x - component.Position.X, y - component.Position.Y, component.Size);
}

void Window::NotifyMouseEnterIfUnderMouse(Component &component)
{
	const Point mouse = WindowManager::Instance().MousePosition;
	const Point topLeft = Position + component.Position;
	const Point bottomRight = topLeft + component.Size;
	// Compared in screen coordinates and strictly: unlike in Inside, a mouse exactly on the left
	// or top edge does not count.
	if (topLeft.X < mouse.X && mouse.X < bottomRight.X && topLeft.Y < mouse.Y && mouse.Y < bottomRight.Y)
		component.OnMouseEnter(mouse.X - topLeft.X, mouse.Y - topLeft.Y);
}

void Window::AddComponent(Component *component)
{
	// One that belongs to a window or a panel already stays where it is.
	if (!component || component->GetParentWindow() || component->GetParentPanel())
		return;
	// The parent is set before the mouse is announced, so that the component's handler already
	// finds its window.
	component->SetParentWindow(this);
	Components.emplace_back(component);
	NotifyMouseEnterIfUnderMouse(*component);
}

void Window::ForgetComponent(const Component *component)
{
	if (FocusedComponent && FocusedComponent->IsWithin(component))
		FocusedComponent = nullptr;
	if (HoveredComponent && HoveredComponent->IsWithin(component))
		HoveredComponent = nullptr;
	// The two buttons are let go as well, so that Return and Escape do not run a button that has
	// left the window.
	if (OkayButton && OkayButton->IsWithin(component))
		OkayButton = nullptr;
	if (CancelButton && CancelButton->IsWithin(component))
		CancelButton = nullptr;
}

std::unique_ptr<Component> Window::Detach(unsigned index)
{
	// The dispatch loops walk the list by index and erasing shifts the later entries, so a running
	// loop has to stop. Outside a dispatch the flag stays set until the next tick, and mouse
	// events before then reach no component.
	Halted = true;
	ForgetComponent(Components[index].get());
	std::unique_ptr<Component> component = std::move(Components[index]);
	Components.erase(Components.begin() + index);
	return component;
}

void Window::RemoveComponent(Component *component)
{
	auto found = std::find_if(Components.begin(), Components.end(),
	                          [component](const auto &entry) { return entry.get() == component; });
	if (found != Components.end())
		// The caller keeps the component it named, and owns it again.
		static_cast<void>(Detach(unsigned(found - Components.begin())).release());
}

void Window::DeleteComponent(unsigned index)
{
	if (index >= Components.size())
		return;
	// Deletion is put off because the component may be the very one whose handler is asking for
	// it.
	WindowManager::Instance().DeleteLater(Detach(index).release());
}

void Window::ShowOnTop()
{
	WindowManager &manager = WindowManager::Instance();
	if (manager.GetCurrentWindow() != this)
		manager.ShowWindow(this);
}

bool Window::CloseIfTop()
{
	WindowManager &manager = WindowManager::Instance();
	if (manager.GetCurrentWindow() != this)
		return false;
	manager.CloseWindow();
	return true;
}

Canvas *Window::GetCanvas() const
{
	return WindowManager::Instance().DrawingCanvas;
}

void Window::HaltDispatch()
{
	Halted = true;
	HooksSkipped = true;
}

void Window::ScheduleDelete()
{
	DeleteScheduled = true;
	Halted = true;
	HooksSkipped = true;
	// A window off the screen gets no dispatch of its own to end: it goes at the end of
	// the next one of any window.
	WindowManager &manager = WindowManager::Instance();
	if (!manager.IsOnScreen(this))
		manager.DeleteAfterDispatch(this);
}

void Window::FinishDispatch()
{
	if (DeleteScheduled)
		WindowManager::Instance().DeleteLater(this);
}

void Window::OnTryExit(int reason)
{
	if (CancelButton && reason != ExitByClickOutside)
		CancelButton->DoAction();
}

void Window::OnTryOkay(int)
{
	if (OkayButton)
		OkayButton->DoAction();
}

// Every dispatch holds a scope, so that whatever its handlers delete, this window
// included, is destroyed only once the outermost dispatch has returned. The scope is the
// first local: it ends last, after the window's own work is done.

void Window::DispatchInitialized()
{
	WindowManager::DispatchScope scope;
	OnInitialized();
}

void Window::DispatchExit()
{
	WindowManager::DispatchScope scope;
	OnExit();
}

void Window::DispatchFocus()
{
	WindowManager::DispatchScope scope;
	OnFocus();
}

void Window::DispatchBlur()
{
	WindowManager::DispatchScope scope;
	// Keys held now will be released while another window is on top, out of this one's
	// sight: its focused component is told at once, so that a held key does not repeat
	// when the window is back on top.
	if (FocusedComponent && FocusedComponent->Enabled && FocusedComponent->Visible)
		FocusedComponent->OnKeyRelease(0, 0, false, false, false);
	OnBlur();
}

Component *Window::HitTest(int lx, int ly, bool eligibleOnly) const
{
	// Later entries lie on top, so the search runs backwards. The test lowers the unsigned index
	// before the body uses it: three components are visited as 2, 1, 0, and an empty list ends the
	// loop at once.
	for (size_t i = Components.size(); i-- > 0;) {
		Component &component = *Components[i];
		if (ContainsWindowPoint(component, lx, ly) && (!eligibleOnly || Eligible(component)))
			return &component;
	}
	return nullptr;
}

void Window::DispatchMouseDown(int x, int y, unsigned button)
{
	WindowManager::DispatchScope scope;
	const int lx = x - Position.X;
	const int ly = y - Position.Y;
	Component *hit = Halted ? nullptr : HitTest(lx, ly, true);
	// A press that hits no component clears the focus. It is set before the handler runs, so that
	// the handler can still pass the focus on.
	FocusedComponent = hit;
	if (hit)
		hit->OnMouseDownInside(lx - hit->Position.X, ly - hit->Position.Y, button);
	// This goes to each eligible component, the one that was hit included, and in window
	// coordinates, whereas OnMouseDownInside above gets coordinates relative to the component.
	for (size_t i = Components.size(); i-- > 0 && !Halted;)
		if (Eligible(*Components[i]))
			Components[i]->OnMouseDown(lx, ly, button);
	if (!HooksSkipped)
		OnMouseDown(x, y, button);
	// Here the window's right and bottom edges count as inside.
	const bool outside = x < Position.X || y < Position.Y || x > Position.X + Size.X || y > Position.Y + Size.Y;
	// A component may reach past the window's edge; a press on it is no click outside.
	if (!hit && outside)
		OnTryExit(ExitByClickOutside);
	FinishDispatch();
}

void Window::DispatchMouseUp(int x, int y, unsigned button)
{
	WindowManager::DispatchScope scope;
	const int lx = x - Position.X;
	const int ly = y - Position.Y;
	// Chosen by where the button is released, which need not be the component that was pressed.
	if (Component *hit = Halted ? nullptr : HitTest(lx, ly, true))
		hit->OnMouseUpInside(lx - hit->Position.X, ly - hit->Position.Y, button);
	for (size_t i = Components.size(); i-- > 0 && !Halted;)
		if (Eligible(*Components[i]))
			Components[i]->OnMouseUp(lx, ly, button);
	if (!HooksSkipped)
		OnMouseUp(x, y, button);
	FinishDispatch();
}

void Window::DispatchMouseMove(int x, int y, int dx, int dy)
{
	WindowManager::DispatchScope scope;
	const int lx = x - Position.X;
	const int ly = y - Position.Y;
	for (size_t i = Components.size(); i-- > 0 && !Halted;) {
		Component &component = *Components[i];
		if (!Eligible(component))
			continue;
		const int cx = lx - component.Position.X;
		const int cy = ly - component.Position.Y;
		// The previous position is worked out from the movement: at 2 after a move of 5 the mouse
		// was at -3, outside, so the component gets an enter.
		const bool wasInside = Inside(cx - dx, cy - dy, component.Size);
		component.OnMouseMoved(cx, cy, dx, dy);
		// The handler may have removed this component, so nothing more is called on it.
		if (Halted)
			break;
		if (Inside(cx, cy, component.Size)) {
			component.OnMouseMovedInside(cx, cy, dx, dy);
			if (!wasInside && !Halted)
				component.OnMouseEnter(cx, cy);
			// Not set after a halt, or it could point to a component that has just been removed.
			// Leaving a component does not clear it, so it keeps the last one entered until
			// another takes its place.
			if (!Halted)
				HoveredComponent = &component;
		} else if (wasInside) {
			component.OnMouseLeave(cx, cy);
		}
	}
	if (!HooksSkipped)
		OnMouseMove(x, y, dx, dy);
	FinishDispatch();
}

void Window::DispatchMouseWheel(int x, int y, int delta)
{
	WindowManager::DispatchScope scope;
	const int lx = x - Position.X;
	const int ly = y - Position.Y;
	// A disabled or hidden component on top hides those below it from the wheel.
	Component *hit = Halted ? nullptr : HitTest(lx, ly, false);
	if (hit && Eligible(*hit))
		hit->OnMouseWheelInside(lx - hit->Position.X, ly - hit->Position.Y, delta);
	for (size_t i = Components.size(); i-- > 0 && !Halted;) {
		Component &component = *Components[i];
		// Unlike the loops for button presses and releases, this one passes coordinates relative
		// to each component.
		if (Eligible(component))
			component.OnMouseWheel(lx - component.Position.X, ly - component.Position.Y, delta);
	}
	if (!HooksSkipped)
		OnMouseWheel(x, y, delta);
	FinishDispatch();
}

// Keys always reach the focused component: a halt from an earlier event of the frame
// must not swallow typing.
void Window::DispatchKeyPress(int key, char16_t character, bool shift, bool ctrl, bool alt)
{
	WindowManager::DispatchScope scope;
	// Checked at each key, because the component may have been disabled or hidden since it got the
	// focus.
	if (FocusedComponent && Eligible(*FocusedComponent))
		FocusedComponent->OnKeyPress(key, character, shift, ctrl, alt);
	if (!HooksSkipped)
		OnKeyPress(key, character, shift, ctrl, alt);
	// Escape and Return come after the component and the hook have had the key, and a halt does
	// not stop them: a Return typed into a focused text box also reaches OnTryOkay.
	if (key == Key::Escape)
		OnTryExit(ExitByEscape);
	else if (key == Key::Return || key == Key::KeypadEnter)
		OnTryOkay(OkayByReturn);
	FinishDispatch();
}

void Window::DispatchKeyRelease(int key, char16_t character, bool shift, bool ctrl, bool alt)
{
	WindowManager::DispatchScope scope;
	if (FocusedComponent && Eligible(*FocusedComponent))
		FocusedComponent->OnKeyRelease(key, character, shift, ctrl, alt);
	if (!HooksSkipped)
		OnKeyRelease(key, character, shift, ctrl, alt);
	FinishDispatch();
}

void Window::HoverUnderMouse()
{
	const Point mouse = WindowManager::Instance().MousePosition;
	for (size_t i = Components.size(); i-- > 0;) {
		Component &component = *Components[i];
		const Point local = mouse - Position - component.Position;
		if (component.Enabled && Inside(local.X, local.Y, component.Size)) {
			component.OnMouseHover(local.X, local.Y);
			// Only the topmost match is told, so there is at most one hover call per tick.
			return;
		}
	}
}

void Window::DispatchTick(float dt)
{
	WindowManager::DispatchScope scope;
	if (!Halted)
		HoverUnderMouse();
	for (size_t i = 0; i < Components.size() && !Halted; i++)
		Components[i]->Tick(dt);
	// Both flags end here, after the component part and before the hook. OnTick therefore runs
	// even when the components were halted, and a removal made inside it holds back component
	// calls until the following tick.
	Halted = false;
	HooksSkipped = false;
	OnTick(dt);
	FinishDispatch();
}

void Window::DispatchDraw()
{
	WindowManager::DispatchScope scope;
	// The hook draws first, so what it paints lies beneath the components.
	OnDraw();
	// The focused and the hovered component are drawn last, above their neighbours.
	auto drawnLast = [this](const Component *component) {
		return component == FocusedComponent || component == HoveredComponent;
	};
	for (size_t i = 0; i < Components.size(); i++) {
		Component &component = *Components[i];
		if (component.Visible && !drawnLast(&component))
			component.Draw(Position + component.Position);
	}
	if (HoveredComponent && HoveredComponent->Visible && !HoveredComponent->GetParentPanel())
		HoveredComponent->Draw(Position + HoveredComponent->Position);
	// Drawn after the hovered component, so the focused one ends up on top; when they are the
	// same, it is drawn once.
	if (FocusedComponent && FocusedComponent != HoveredComponent && FocusedComponent->Visible &&
	    !FocusedComponent->GetParentPanel())
		FocusedComponent->Draw(Position + FocusedComponent->Position);
}
} // namespace ui

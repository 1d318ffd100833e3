#include "gui/interface/WindowManager.h"

#include "graphics/Canvas.h"
#include "gui/interface/Component.h"
#include "gui/interface/Host.h"
#include "gui/interface/Window.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <new>

namespace ui
{
namespace
{
// Stands in for the shell until one is set: the clipboard stays inside the program,
// there is no pointer to show, and with nothing on a screen there are no frames to run,
// so a blocking dialogue returns its prepared answer at once.
class QuietHost : public Host
{
public:
	void ClipboardCopy(const std::string &text) override { clipboard = text; }
	std::string ClipboardPaste() override { return clipboard; }
	uint64_t MonotonicMilliseconds() override
	{
		using namespace std::chrono;
		return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
	}
	uint32_t GetTicks() override { return uint32_t(MonotonicMilliseconds() - start); }
	int GetModifierState() override { return 0; }
	void SetCursorVisible(bool) override {}
	void OpenLink(const std::string &) override {}
	void RunFrameLoop() override {}

private:
	std::string clipboard;
	uint64_t start = MonotonicMilliseconds();
};

// The frozen picture under a dialogue darkens over 20 frames.
constexpr int FadeSteps = 20;

WindowManager *existingManager = nullptr;

template<class T> void EraseAll(std::vector<T *> &list, const T *item)
{
	list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

template<class T> bool Contains(const std::vector<T *> &list, const T *item)
{
	return std::find(list.begin(), list.end(), item) != list.end();
}
} // namespace

WindowManager &WindowManager::Instance()
{
	static WindowManager manager;
	return manager;
}

WindowManager *WindowManager::Existing()
{
	return existingManager;
}

WindowManager::WindowManager() : quietHost(std::make_unique<QuietHost>())
{
	existingManager = this;
}

WindowManager::~WindowManager()
{
	CloseAllWindows();
	existingManager = nullptr;
}

WindowManager::DispatchScope::DispatchScope()
{
	(existingManager ? *existingManager : Instance()).dispatchDepth++;
}

WindowManager::DispatchScope::~DispatchScope()
{
	// Not Instance(): at exit a scope may end inside the manager's own destructor.
	WindowManager &manager = *existingManager;
	if (--manager.dispatchDepth == 0)
		manager.FlushDeletions();
}

void WindowManager::Begin(int width, int height)
{
	Running = true;
	SetSize(width, height);
}

void WindowManager::SetSize(int width, int height)
{
	Width = width;
	Height = height;
}

void WindowManager::SetMaxSize(int width, int height)
{
	MaxWidth = width;
	MaxHeight = height;
}

void WindowManager::Exit()
{
	Running = false;
}

void WindowManager::Break()
{
	BreakPending = true;
}

void WindowManager::UnBreak()
{
	BreakPending = false;
}

Window *WindowManager::GetCurrentWindow() const
{
	return layers.empty() ? nullptr : layers.back().window;
}

bool WindowManager::IsOnScreen(const Window *window) const
{
	return std::any_of(layers.begin(), layers.end(), [window](const Layer &layer) { return layer.window == window; });
}

void WindowManager::ShowWindow(Window *window)
{
	if (!window)
		return;
	DispatchScope scope;
	FadeStep = 0;
	if (window->Position.X == -1)
		window->Position.X = (Width - window->Size.X) / 2;
	if (window->Position.Y == -1)
		window->Position.Y = (Height - window->Size.Y) / 2;
	Layer layer{window, {}, {}, {}};
	if (Window *covered = GetCurrentWindow()) {
		FreezeScreen(layer);
		layers.back().mouseWhenCovered = MousePosition;
		covered->DispatchBlur();
	}
	layers.push_back(std::move(layer));
}

void WindowManager::FreezeScreen(Layer &layer)
{
	if (!DrawingCanvas)
		return;
	// Without memory for the picture the window is shown over a plain screen.
	try {
		const Pixel *screen = DrawingCanvas->Pixels();
		layer.backdrop.assign(screen, screen + WINDOWW * WINDOWH);
	} catch (const std::bad_alloc &) {
		layer.backdrop.clear();
	}
}

int WindowManager::CloseWindow()
{
	DispatchScope scope;
	if (layers.empty())
		return 1;
	Window *closed = layers.back().window;
	layers.pop_back();
	if (layers.empty()) {
		closed->OnClosed();
		return 1;
	}
	Window *restored = layers.back().window;
	const Point covered = layers.back().mouseWhenCovered;
	restored->DispatchFocus();
	// The restored window sees the pointer move from where it was when the window was
	// covered to where it is now.
	PreviousMousePosition = covered;
	restored->DispatchMouseMove(MousePosition.X, MousePosition.Y, MousePosition.X - covered.X,
	                            MousePosition.Y - covered.Y);
	PreviousMousePosition = MousePosition;
	closed->OnClosed();
	return 0;
}

void WindowManager::CloseAllWindows()
{
	DispatchScope scope;
	while (!layers.empty()) {
		Window *window = layers.back().window;
		layers.pop_back();
		window->OnClosed();
		if (window->IsSelfOwned())
			DeleteLater(window);
	}
	// Dialogues that a quit request took off the screen unanswered, hidden activities.
	for (Window *window : std::vector<Window *>(selfOwnedWindows))
		DeleteLater(window);
}

void WindowManager::Tick()
{
	DispatchScope scope;
	if (Window *window = GetCurrentWindow())
		window->DispatchTick(Dt);
	TickTime = int64_t(GetHost().MonotonicMilliseconds());
}

bool WindowManager::CoversScreen(const Window &window) const
{
	return window.Position == Point(0, 0) && window.Size == Point(Width, Height);
}

void WindowManager::DrawBackdrop(Layer &layer)
{
	Canvas &canvas = *DrawingCanvas;
	canvas.BeginDrawing();
	if (FadeStep < FadeSteps)
		FadeStep++;
	if (FadeStep == FadeSteps && !layer.darkened.empty()) {
		std::copy(layer.darkened.begin(), layer.darkened.end(), canvas.Pixels());
		return;
	}
	canvas.Clear();
	if (!layer.backdrop.empty())
		std::copy(layer.backdrop.begin(), layer.backdrop.end(), canvas.Pixels());
	const int alpha = int((1 - std::pow(0.98, FadeStep)) * 255);
	canvas.FillRect(0, 0, Width, Height, 0, 0, 0, alpha);
	if (FadeStep == FadeSteps)
		KeepDarkenedBackdrop(layer);
}

// Without memory for the copy the blend simply goes on every frame.
void WindowManager::KeepDarkenedBackdrop(Layer &layer)
{
	try {
		const Pixel *screen = DrawingCanvas->Pixels();
		layer.darkened.assign(screen, screen + WINDOWW * WINDOWH);
	} catch (const std::bad_alloc &) {
		layer.darkened.clear();
	}
}

// Without a surface (a program that shows nothing, or a test) there is nothing to draw.
void WindowManager::Draw()
{
	if (!DrawingCanvas)
		return;
	DispatchScope scope;
	Window *window = GetCurrentWindow();
	if (layers.size() > 1 && !CoversScreen(*window))
		DrawBackdrop(layers.back());
	else if (!window || !window->PaintsWholeCanvas())
		DrawingCanvas->Clear();
	if (window)
		window->DispatchDraw();
	DrawingCanvas->CompleteFrame();
	DrawingCanvas->EndDrawing();
}

void WindowManager::SetFps(float fps)
{
	Fps = fps;
	Dt = FpsLimit > 2.0f ? 60 / fps : 1.0f;
}

void WindowManager::InputKeyPress(int key, char16_t character, bool shift, bool ctrl, bool alt)
{
	DispatchScope scope;
	if (Window *window = GetCurrentWindow())
		window->DispatchKeyPress(key, character, shift, ctrl, alt);
}

void WindowManager::InputKeyRelease(int key, char16_t character, bool shift, bool ctrl, bool alt)
{
	DispatchScope scope;
	if (Window *window = GetCurrentWindow())
		window->DispatchKeyRelease(key, character, shift, ctrl, alt);
}

void WindowManager::InputMouseDown(int x, int y, unsigned button)
{
	DispatchScope scope;
	if (Window *window = GetCurrentWindow())
		window->DispatchMouseDown(x, y, button);
}

void WindowManager::InputMouseUp(int x, int y, unsigned button)
{
	DispatchScope scope;
	if (Window *window = GetCurrentWindow())
		window->DispatchMouseUp(x, y, button);
}

void WindowManager::InputMouseMove(int x, int y)
{
	DispatchScope scope;
	MousePosition = {x, y};
	if (Window *window = GetCurrentWindow())
		window->DispatchMouseMove(x, y, x - PreviousMousePosition.X, y - PreviousMousePosition.Y);
	PreviousMousePosition = {x, y};
}

void WindowManager::InputMouseWheel(int x, int y, int delta)
{
	DispatchScope scope;
	if (Window *window = GetCurrentWindow())
		window->DispatchMouseWheel(x, y, delta);
}

void WindowManager::InputClose()
{
	DispatchScope scope;
	if (Window *window = GetCurrentWindow())
		window->DispatchExit();
}

void WindowManager::DeleteLater(Component *component)
{
	if (!component || Contains(deadComponents, component))
		return;
	deadComponents.push_back(component);
	if (dispatchDepth == 0)
		FlushDeletions();
}

void WindowManager::DeleteLater(Window *window)
{
	if (!window || Contains(deadWindows, window))
		return;
	deadWindows.push_back(window);
	if (dispatchDepth == 0)
		FlushDeletions();
}

void WindowManager::DeleteAfterDispatch(Window *window)
{
	if (window && !Contains(deadWindows, window))
		deadWindows.push_back(window);
}

void WindowManager::FlushDeletions()
{
	// Destructors run as a dispatch of their own, so whatever they hand over waits for
	// the next round rather than being deleted under them.
	dispatchDepth++;
	while (!deadComponents.empty() || !deadWindows.empty()) {
		std::vector<Component *> components;
		std::vector<Window *> windows;
		components.swap(deadComponents);
		windows.swap(deadWindows);
		for (Component *component : components)
			delete component;
		for (Window *window : windows)
			delete window;
	}
	dispatchDepth--;
}

void WindowManager::Forget(Window *window)
{
	EraseAll(selfOwnedWindows, window);
	EraseAll(deadWindows, window);
	// A window destroyed while still on the screen leaves it silently; the window above
	// it inherits the picture of what lay below.
	for (size_t i = layers.size(); i-- > 0;) {
		if (layers[i].window != window)
			continue;
		if (i + 1 < layers.size()) {
			layers[i + 1].backdrop = std::move(layers[i].backdrop);
			layers[i + 1].darkened = std::move(layers[i].darkened);
		}
		layers.erase(layers.begin() + i);
	}
}

void WindowManager::RegisterSelfOwned(Window *window)
{
	if (!Contains(selfOwnedWindows, window))
		selfOwnedWindows.push_back(window);
}

void WindowManager::SetHost(Host *newHost)
{
	host = newHost;
}

Host &WindowManager::GetHost()
{
	return host ? *host : *quietHost;
}
} // namespace ui

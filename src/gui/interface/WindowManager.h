#pragma once

#include "common/Point.h"
#include "graphics/Pixel.h"

#include <cstdint>
#include <memory>
#include <vector>

class Canvas;

namespace ui
{
class Component;
class Host;
class Window;

// The toolkit's one window manager. It holds the stack of open windows with a frozen
// picture of the screen behind each covered one, the frame timing and the mouse
// position, and it is the single entry through which the frame loop feeds input, ticks
// and draws into the top window: only the current window ever gets events. Main thread
// only.
//
// Lifetime: every entry point below runs as a dispatch; objects handed to DeleteLater
// (deleted components, windows that scheduled their deletion) are destroyed when the
// outermost dispatch returns, so nothing is destroyed under a handler that is still
// running, even when a handler runs a nested frame loop. The manager never deletes a
// window while the program runs; at shutdown CloseAllWindows takes every window off the
// screen and deletes those that own themselves.
class WindowManager
{
public:
	static WindowManager &Instance();
	// The manager when it exists, else null: for destructors that may run at exit.
	static WindowManager *Existing();
	WindowManager(const WindowManager &) = delete;
	WindowManager &operator=(const WindowManager &) = delete;

	// Sets Running and the screen size.
	void Begin(int width, int height);
	void SetSize(int width, int height);
	void SetMaxSize(int width, int height);
	// Stops every frame loop after the current pass.
	void Exit();
	// Makes the innermost running frame loop return.
	void Break();
	void UnBreak();

	// Makes the window the current one, covering the current window with a frozen
	// picture of the screen.
	void ShowWindow(Window *window);
	// Takes the current window off the screen and brings back the one below; 1 when
	// there was nothing below (no window is current then), else 0.
	int CloseWindow();
	// At shutdown: takes every window off the screen, top first, and deletes each one that
	// owns itself, so that each is deleted exactly once while everything it may use still
	// exists. Windows that screens own are left to them.
	void CloseAllWindows();

	void Tick();
	void Draw();
	// The frame loop reports the rate it reached.
	void SetFps(float fps);

	void InputKeyPress(int key, char16_t character, bool shift, bool ctrl, bool alt);
	void InputKeyRelease(int key, char16_t character, bool shift, bool ctrl, bool alt);
	void InputMouseDown(int x, int y, unsigned button);
	void InputMouseUp(int x, int y, unsigned button);
	void InputMouseMove(int x, int y);
	void InputMouseWheel(int x, int y, int delta);
	void InputClose();

	Window *GetCurrentWindow() const;
	// Windows on the screen, the current one included.
	unsigned GetWindowCount() const { return unsigned(layers.size()); }
	bool IsOnScreen(const Window *window) const;
	// 0..20: how far the frozen picture under the current window has darkened.
	int GetFadeStep() const { return FadeStep; }
	bool IsBreakPending() const { return BreakPending; }

	// Destroy once the outermost dispatch has returned (at once outside any dispatch).
	// Handing the same object over twice destroys it once.
	void DeleteLater(Component *component);
	void DeleteLater(Window *window);
	// Destroy when the next outermost dispatch returns, even if none runs now.
	void DeleteAfterDispatch(Window *window);

	// The outside world; until one is set, a quiet stand-in without clipboard, pointer
	// or nested frames.
	void SetHost(Host *host);
	Host &GetHost();

	// A window takes itself off the screen and the shutdown list when it is destroyed.
	void Forget(Window *window);
	void RegisterSelfOwned(Window *window);

	// Held around every dispatch; the last one to end destroys what waits for it.
	class DispatchScope
	{
	public:
		DispatchScope();
		~DispatchScope();
		DispatchScope(const DispatchScope &) = delete;
		DispatchScope &operator=(const DispatchScope &) = delete;
	};

	// Frames per second; the frame loop caps only when the integer part is above 2.
	float FpsLimit = 60;
	// The window-sized drawing surface, set by start-up; not owned.
	Canvas *DrawingCanvas = nullptr;
	// 1, or 2 for double-size output.
	int Scale = 1;
	bool Fullscreen = false;
	// Depth of the red and cyan picture; 0 is off.
	int Depth3d = 0;
	// Tick length in 60ths of a second, given to every window tick.
	float Dt = 1;
	// The rate the frame loop last measured.
	float Fps = 60;
	// True from Begin until Exit; every frame loop runs while it is set.
	bool Running = false;
	// End at once on a quit request, rather than closing one window a request.
	bool FastQuit = true;
	// Monotonic milliseconds of the last tick; scripts measure their run time from it.
	int64_t TickTime = 0;
	// The last position given to InputMouseMove, and where the next delta starts.
	Point MousePosition;
	Point PreviousMousePosition;
	// The screen, 1617 × 940 after Begin.
	int Width = 0;
	int Height = 0;
	// The desktop size found at start-up; 0 until set.
	int MaxWidth = 0;
	int MaxHeight = 0;

private:
	WindowManager();
	~WindowManager();

	// One window on the screen, with what it covers.
	struct Layer
	{
		Window *window;
		// The screen as it was when the window was shown over another; empty for the
		// bottom window.
		std::vector<Pixel> backdrop;
		// The backdrop as it looks once its fade has ended, so that a dialogue left open
		// costs one block copy a frame rather than a whole-screen blend; empty until then.
		std::vector<Pixel> darkened;
		// Where the mouse was when a newer window covered this one.
		Point mouseWhenCovered;
	};

	void FreezeScreen(Layer &layer);
	void DrawBackdrop(Layer &layer);
	void KeepDarkenedBackdrop(Layer &layer);
	bool CoversScreen(const Window &window) const;
	void FlushDeletions();

	std::vector<Layer> layers;
	int FadeStep = 0;
	bool BreakPending = false;
	int dispatchDepth = 0;
	std::vector<Component *> deadComponents;
	std::vector<Window *> deadWindows;
	std::vector<Window *> selfOwnedWindows;
	Host *host = nullptr;
	std::unique_ptr<Host> quietHost;
};
} // namespace ui

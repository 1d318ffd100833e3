#include "shell/FrameLoop.h"

#include "graphics/Canvas.h"
#include "gui/interface/WindowManager.h"
#include "shell/Clipboard.h"
#include "shell/EventQueue.h"
#include "shell/FatalError.h"
#include "shell/FrameTiming.h"
#include "shell/ScreenOutput.h"
#include "shell/ShellState.h"

namespace
{
constexpr Uint32 secondMilliseconds = 1000;

// SDL's modifier bits, left and right key of each kind.
constexpr int shiftKeys = KMOD_LSHIFT | KMOD_RSHIFT;
constexpr int ctrlKeys = KMOD_LCTRL | KMOD_RCTRL;
constexpr int altKeys = KMOD_LALT | KMOD_RALT;

// The wheel arrives as presses of buttons 4 and 5.
constexpr Uint8 wheelUp = SDL_BUTTON_WHEELUP;
constexpr Uint8 wheelDown = SDL_BUTTON_WHEELDOWN;

FrameLoopCallbacks &Callbacks()
{
	static FrameLoopCallbacks callbacks;
	return callbacks;
}

void DispatchKey(const SDL_KeyboardEvent &event, bool pressed)
{
	int key = event.keysym.sym;
	if (event.keysym.unicode == 0)
		key = MapKeypadKey(key);
	const char16_t character = event.keysym.unicode;
	const int modifiers = event.keysym.mod;
	const bool shift = modifiers & shiftKeys, ctrl = modifiers & ctrlKeys, alt = modifiers & altKeys;
	ui::WindowManager &manager = ui::WindowManager::Instance();
	if (pressed)
		manager.InputKeyPress(key, character, shift, ctrl, alt);
	else
		manager.InputKeyRelease(key, character, shift, ctrl, alt);
}

// SDL reports screen pixels; the windows live in window pixels.
ui::Point ToWindow(int x, int y)
{
	const float scale = Shell().inputScale;
	const ui::Point point(int(float(x) * scale), int(float(y) * scale));
	Shell().lastMouseX = point.X;
	Shell().lastMouseY = point.Y;
	return point;
}

void DispatchButton(const SDL_MouseButtonEvent &event, bool pressed)
{
	const ui::Point point = ToWindow(event.x, event.y);
	ui::WindowManager &manager = ui::WindowManager::Instance();
	if (event.button == wheelUp || event.button == wheelDown) {
		if (pressed)
			manager.InputMouseWheel(point.X, point.Y, event.button == wheelUp ? 1 : -1);
		return;
	}
	if (pressed)
		manager.InputMouseDown(point.X, point.Y, event.button);
	else
		manager.InputMouseUp(point.X, point.Y, event.button);
}

// With FastQuit the program ends at once; without it each request closes the top window
// and the last one ends the program.
void DispatchQuit()
{
	ui::WindowManager &manager = ui::WindowManager::Instance();
	if (manager.FastQuit || manager.CloseWindow() == 1)
		manager.Exit();
}

// The options screen and scripts change the scale or full screen through the window
// manager; the new mode shows the frame just drawn.
void ApplyRequestedVideoMode()
{
	const ui::WindowManager &manager = ui::WindowManager::Instance();
	if (manager.Scale != Shell().currentScale || manager.Fullscreen != Shell().currentFullscreen)
		ApplyVideoMode(manager.Scale, manager.Fullscreen);
}

void ShowFrame()
{
	ui::WindowManager &manager = ui::WindowManager::Instance();
	if (!manager.DrawingCanvas)
		return;
	Canvas &canvas = *manager.DrawingCanvas;
	if (manager.Scale == 2)
		BlitScreenScaled(canvas.Pixels(), 2, &canvas.Workers());
	else
		BlitScreen(canvas.Pixels(), &canvas.Workers());
}

// Takes the pending events; stops early once a dispatch set the break, leaving the rest
// for the loop below, whose window they are meant for.
void DispatchPendingEvents()
{
	ui::WindowManager &manager = ui::WindowManager::Instance();
	SDL_Event event;
	while (!manager.IsBreakPending() && NextEvent(event))
		DispatchEvent(event);
}

// Whether the loop is to return now because of a pending break, which it then clears.
bool TakeBreak()
{
	ui::WindowManager &manager = ui::WindowManager::Instance();
	if (!manager.IsBreakPending())
		return false;
	manager.UnBreak();
	return true;
}

// A loop that resumes after a nested one has a frame start older than the nested loop's
// last call; the difference is taken signed so that this counts as no time passed,
// rather than wrapping round to a huge one.
void CallEverySecond(Uint32 frameStart)
{
	if (int32_t(frameStart - Shell().lastSecondTick) <= int32_t(secondMilliseconds))
		return;
	Shell().lastSecondTick = frameStart;
	if (Callbacks().everySecond)
		Callbacks().everySecond();
}
} // namespace

void SetFrameLoopCallbacks(FrameLoopCallbacks callbacks)
{
	Callbacks() = std::move(callbacks);
}

int MapKeypadKey(int key)
{
	switch (key) {
	case SDLK_KP0:
	case SDLK_KP3:
	case SDLK_KP9:
		return 0;
	case SDLK_KP1:
		return SDLK_END;
	case SDLK_KP2:
		return SDLK_DOWN;
	case SDLK_KP4:
		return SDLK_LEFT;
	case SDLK_KP6:
		return SDLK_RIGHT;
	case SDLK_KP7:
		return SDLK_HOME;
	case SDLK_KP8:
		return SDLK_UP;
	case SDLK_KP_PERIOD:
		return SDLK_DELETE;
	default:
		return key;
	}
}

void HandPointerToWindows()
{
	int x = 0, y = 0;
	SDL_GetMouseState(&x, &y);
	const ui::Point point = ToWindow(x, y);
	ui::WindowManager::Instance().InputMouseMove(point.X, point.Y);
}

void DispatchEvent(const SDL_Event &event)
{
	ui::WindowManager &manager = ui::WindowManager::Instance();
	switch (event.type) {
	case SDL_KEYDOWN:
		DispatchKey(event.key, true);
		break;
	case SDL_KEYUP:
		DispatchKey(event.key, false);
		break;
	case SDL_MOUSEMOTION: {
		const ui::Point point = ToWindow(event.motion.x, event.motion.y);
		manager.InputMouseMove(point.X, point.Y);
		break;
	}
	case SDL_MOUSEBUTTONDOWN:
		DispatchButton(event.button, true);
		break;
	case SDL_MOUSEBUTTONUP:
		DispatchButton(event.button, false);
		break;
	case SDL_QUIT:
		DispatchQuit();
		break;
	case SDL_SYSWMEVENT:
		HandleWindowSystemMessage(*event.syswm.msg);
		break;
	default:
		break;
	}
}

void RunFrameLoop()
{
	ui::WindowManager &manager = ui::WindowManager::Instance();
	FrameTiming timing;
	while (manager.Running) {
		StandStillIfAnotherThreadFailed();
		const Uint32 frameStart = SDL_GetTicks();
		if (TakeBreak())
			return;
		DispatchPendingEvents();
		if (TakeBreak())
			return;

		manager.Tick();
		manager.Draw();
		ApplyRequestedVideoMode();
		ShowFrame();

		const Uint32 delay = timing.CapDelay(SDL_GetTicks() - frameStart, manager.FpsLimit);
		if (delay > 0)
			SDL_Delay(delay);
		manager.SetFps(timing.MeasuredFps(SDL_GetTicks() - frameStart));
		CallEverySecond(frameStart);
		if (Callbacks().endOfPass)
			Callbacks().endOfPass();
	}
}

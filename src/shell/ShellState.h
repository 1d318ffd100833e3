#pragma once

#include <cstdint>

struct SDL_Surface;

// The handful of values that start-up, the frame loop, screen output and the clipboard
// share. Main thread only. The clipboard keeps its X11 values to itself.
struct ShellState
{
	// The SDL screen of the video mode in force; null before the first mode is set or
	// when SDL refused the last one, and then nothing is shown.
	SDL_Surface *screenSurface = nullptr;
	// The video mode in force: 1 or 2 times the window size, windowed or full screen.
	int currentScale = 1;
	bool currentFullscreen = false;
	// SDL reports the pointer in screen pixels; this turns them into window pixels.
	float inputScale = 1.0f;
	// The desktop as SDL found it before any mode was set.
	int desktopWidth = 1280;
	int desktopHeight = 1024;
	// Where the pointer was last seen, in window pixels; the software arrow of the 3-D
	// mode is drawn there.
	int lastMouseX = 0;
	int lastMouseY = 0;
	// SDL ticks at the last once-a-second callback of the frame loop, shared by every
	// loop, nested ones included, so that the rhythm holds under blocking dialogues.
	uint32_t lastSecondTick = 0;
};

ShellState &Shell();

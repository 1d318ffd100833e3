#pragma once

#include <SDL/SDL.h>
#include <functional>

// The heartbeat of the program: each pass takes every pending event into the window
// manager, lets the top window tick and draw, puts the picture on the screen, waits to
// keep the frame rate at the limit, and calls back once a second and at the end of the
// pass. Start-up runs it for the whole life of the program; blocking dialogues run it
// again, nested, until they are answered. Main thread only.

struct FrameLoopCallbacks
{
	// At most once a second over all loops, nested ones included: the client delivers the
	// results of background work here.
	std::function<void()> everySecond;
	// At the end of every pass of every loop.
	std::function<void()> endOfPass;
};

// Set once by start-up, before the first loop runs.
void SetFrameLoopCallbacks(FrameLoopCallbacks callbacks);

// Runs passes until the window manager stops running, or until its break is set (which it
// clears before returning).
void RunFrameLoop();

// Tells the window manager where the pointer is now, so that the first window knows it
// before the pointer moves.
void HandPointerToWindows();

// Turns one SDL event into the window manager's input.
void DispatchEvent(const SDL_Event &event);

// Keypad keys that come without a character (Num Lock off) are the navigation keys
// printed on them; Page Up, Page Down and Insert are not used and become 0.
int MapKeypadKey(int key);

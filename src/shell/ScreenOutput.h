#pragma once

#include "graphics/Pixel.h"

#include <cstdint>

struct SDL_Surface;
class WorkerPool;

// The game's one contact with the display: the SDL window, its video mode, and putting
// the window-sized picture on the screen once a frame. Main thread only.

// Starts SDL's video, notes the desktop's size, sets the icon and the caption, and has
// SDL shut down at exit. 0 on success, 1 when the video cannot start (said on standard
// error).
int InitialiseVideo();

// Sets the window to the game's size times the scale, windowed or full screen; the new
// screen, or null when SDL refuses the mode (nothing is shown until a later mode works).
SDL_Surface *ApplyVideoMode(int scale, bool fullscreen);

// Puts the picture (WINDOWW x WINDOWH) on the screen, plainly or, with factor 2, doubled.
// In 3-D mode the software arrow is drawn into the picture first, so both eyes see it.
// Only the rows that changed since the last frame are sent to the display, except that
// a new video mode gets the whole picture. With workers the rows are shared out.
void BlitScreen(Pixel *picture, WorkerPool *workers = nullptr);
void BlitScreenScaled(Pixel *picture, int factor, WorkerPool *workers = nullptr);

// Draws the arrow where the pointer was last seen.
void DrawSoftwareCursor(Pixel *picture);

// SDL's pointer switch: 1 shows it, 0 hides it, -1 asks; gives the state.
int SetCursorVisible(int toggle);
// Milliseconds since SDL started.
uint32_t GetTicks();
// The keyboard's modifier bits.
int GetModifierState();

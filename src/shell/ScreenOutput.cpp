#include "shell/ScreenOutput.h"

#include "common/Geometry.h"
#include "gui/interface/WindowManager.h"
#include "shell/ScreenComposer.h"
#include "shell/ShellState.h"
#include "shell/WindowIcon.h"

#include <SDL/SDL.h>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
constexpr const char *windowTitle = "Quazelbox";

// The icon's bytes are red, green, blue in memory; SDL reads a 24-bit pixel as a number
// whose byte order follows the machine's.
constexpr bool littleEndian = SDL_BYTEORDER == SDL_LIL_ENDIAN;
constexpr Uint32 iconRedMask = littleEndian ? 0x0000FF : 0xFF0000;
constexpr Uint32 iconGreenMask = 0x00FF00;
constexpr Uint32 iconBlueMask = littleEndian ? 0xFF0000 : 0x0000FF;

void SetWindowIcon()
{
	const WindowIcon &icon = TheWindowIcon();
	SDL_Surface *surface =
	    SDL_CreateRGBSurfaceFrom(const_cast<uint8_t *>(icon.pixels.data()), WindowIcon::Side, WindowIcon::Side, 24,
	                             WindowIcon::Side * 3, iconRedMask, iconGreenMask, iconBlueMask, 0);
	if (!surface)
		return;
	SDL_WM_SetIcon(surface, const_cast<uint8_t *>(icon.mask.data()));
	SDL_FreeSurface(surface);
}

// Most screens keep 0x00RRGGBB already; one mapping of a known colour tells.
ScreenFormat FormatOf(const SDL_PixelFormat &format)
{
	ScreenFormat screen;
	screen.native = SDL_MapRGB(const_cast<SDL_PixelFormat *>(&format), 0x33, 0x55, 0x77) == 0x335577;
	screen.redLoss = format.Rloss;
	screen.greenLoss = format.Gloss;
	screen.blueLoss = format.Bloss;
	screen.redShift = format.Rshift;
	screen.greenShift = format.Gshift;
	screen.blueShift = format.Bshift;
	return screen;
}

// A screen that does not match the mode asked for gets nothing rather than a write past
// its end.
bool FitsPicture(const SDL_Surface &screen, int factor)
{
	return screen.format->BytesPerPixel == 4 && screen.w >= WINDOWW * factor && screen.h >= WINDOWH * factor;
}

// A screen just set up shows nothing of ours yet, whatever its pixels hold.
bool wholeScreenPending = true;

// Changed rows this close together go to the display as one rectangle, which costs less
// than a request for each.
constexpr int joinedGap = 8;

std::vector<SDL_Rect> RectanglesOf(const std::vector<RowSpan> &spans, int factor)
{
	std::vector<SDL_Rect> rects;
	for (const RowSpan &span : spans) {
		const int top = span.first * factor, bottom = span.end * factor;
		if (!rects.empty() && top - (rects.back().y + rects.back().h) <= joinedGap * factor)
			rects.back().h = Uint16(bottom - rects.back().y);
		else
			rects.push_back({0, Sint16(top), Uint16(WINDOWW * factor), Uint16(bottom - top)});
	}
	return rects;
}

// Doubling is the one enlargement there is.
void Blit(Pixel *picture, int factor, WorkerPool *workers)
{
	factor = factor >= 2 ? 2 : 1;
	SDL_Surface *screen = Shell().screenSurface;
	if (!screen || !FitsPicture(*screen, factor))
		return;
	const int depth = ui::WindowManager::Instance().Depth3d;
	if (depth != 0)
		DrawSoftwareCursor(picture);
	const bool locked = SDL_MUSTLOCK(screen);
	if (locked && SDL_LockSurface(screen) < 0)
		return;
	const std::vector<RowSpan> changed =
	    ComposeScreen(picture, static_cast<uint32_t *>(screen->pixels), screen->pitch / 4, factor, depth,
	                  FormatOf(*screen->format), workers);
	if (locked)
		SDL_UnlockSurface(screen);
	if (wholeScreenPending) {
		SDL_UpdateRect(screen, 0, 0, 0, 0);
		wholeScreenPending = false;
		return;
	}
	std::vector<SDL_Rect> rects = RectanglesOf(changed, factor);
	if (!rects.empty())
		SDL_UpdateRects(screen, int(rects.size()), rects.data());
}
} // namespace

int InitialiseVideo()
{
	if (SDL_Init(SDL_INIT_VIDEO) < 0) {
		std::fprintf(stderr, "Initializing SDL: %s\n", SDL_GetError());
		return 1;
	}
	const SDL_VideoInfo *desktop = SDL_GetVideoInfo();
	Shell().desktopWidth = desktop->current_w;
	Shell().desktopHeight = desktop->current_h;
	SDL_EnableUNICODE(1);
	SetWindowIcon();
	SDL_WM_SetCaption(windowTitle, windowTitle);
	std::atexit(SDL_Quit);
	return 0;
}

SDL_Surface *ApplyVideoMode(int scale, bool fullscreen)
{
	ShellState &shell = Shell();
	shell.currentScale = scale;
	shell.currentFullscreen = fullscreen;
	shell.inputScale = 1.0f / float(scale);
	shell.screenSurface =
	    SDL_SetVideoMode(WINDOWW * scale, WINDOWH * scale, 32, fullscreen ? SDL_FULLSCREEN : SDL_SWSURFACE);
	wholeScreenPending = true;
	return shell.screenSurface;
}

void BlitScreen(Pixel *picture, WorkerPool *workers)
{
	Blit(picture, 1, workers);
}

void BlitScreenScaled(Pixel *picture, int factor, WorkerPool *workers)
{
	Blit(picture, factor, workers);
}

void DrawSoftwareCursor(Pixel *picture)
{
	DrawArrow(picture, Shell().lastMouseX, Shell().lastMouseY);
}

int SetCursorVisible(int toggle)
{
	return SDL_ShowCursor(toggle);
}

uint32_t GetTicks()
{
	return SDL_GetTicks();
}

int GetModifierState()
{
	return SDL_GetModState();
}

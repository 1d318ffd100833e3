#include "render/Renderer.h"
#include "render/Rounding.h"
#include "simulation/Gravity.h"
#include "simulation/Signs.h"
#include "simulation/Simulation.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// 0..high onto 0..255, truncated; 0 for anything not above 0, NaN included.
int Scaled(float value, float high)
{
	if (!(value > 0.0f))
		return 0;
	if (value > high)
		return 255;
	return int(value * 255.0f / high);
}

struct Rgb
{
	int red, green, blue;
};

// Sign labels: a grey frame and pointer, white text; a button sign's text is yellow and a
// link's light blue.
constexpr Rgb signFrame{0xC0, 0xC0, 0xC0}, signText{255, 255, 255}, buttonText{211, 211, 40}, linkText{0, 191, 255};
// Labels of anchors above this row hang below them (the label box follows the same rule),
// so the pointer runs down to them there and up everywhere else.
constexpr int signHangsBelowUntil = 19;
constexpr int signPointerLength = 4;
// Gravity zones: each cell's diagonal amber, the rest dark grey, both faint.
constexpr Rgb zoneDiagonal{255, 200, 0}, zoneRest{32, 32, 32};
constexpr int zoneAlpha = 120;
// Past this level an EMP flash is a steady pale blue; below it, it fades.
constexpr int steadyFlashLevel = 40;
constexpr Rgb steadyFlash{100, 160, 255};
constexpr int steadyFlashAlpha = 92;
constexpr Rgb zoomFrame{192, 192, 192};

Rgb AirColour(unsigned int display, float pressure, float vx, float vy, float heat)
{
	if (display & DISPLAY_AIRP)
		return pressure > 0.0f ? Rgb{Scaled(pressure, 8), 0, 0} : Rgb{0, 0, Scaled(-pressure, 8)};
	if (display & DISPLAY_AIRV)
		return {Scaled(std::abs(vx), 8), Scaled(pressure, 8), Scaled(std::abs(vy), 8)};
	if (display & DISPLAY_AIRH) {
		const HeatColour colour = HeatColourOf(heat);
		return {int(colour.red * 0.7f), int(colour.green * 0.7f), int(colour.blue * 0.7f)};
	}
	const int across = Scaled(std::abs(vx), 24) + Scaled(std::abs(vy), 20);
	const int along = Scaled(std::abs(vx), 20) + Scaled(std::abs(vy), 24);
	Rgb colour{across, along, across};
	if (pressure > 0.0f)
		colour.red += Scaled(pressure, 16);
	else
		colour.blue += Scaled(-pressure, 16);
	return {std::min(colour.red, 255), std::min(colour.green, 255), std::min(colour.blue, 255)};
}
} // namespace

void Renderer::RenderFrame()
{
	if (displayMode & DISPLAY_PERS)
		CopyInPersistence();
	Pixel *const canvasTarget = target;
	const bool warped = displayMode & DISPLAY_WARP;
	if (warped) {
		target = warpBuffer.get();
		std::fill_n(target, std::size_t(WINDOWW) * WINDOWH, 0);
	}
	DrawAirDisplay();
	DrawGravityField();
	DrawWalls();
	RenderParticles();
	// Fire glow, the flash, zones and signs are drawn after the store, so they leave no
	// trail.
	if (displayMode & DISPLAY_PERS)
		StorePersistence();
	RenderFire();
	DrawEmpFlash();
	DrawGravityZones();
	DrawSigns();
	if (warped) {
		target = canvasTarget;
		ApplyWarp();
	}
}

void Renderer::CompleteFrame()
{
	DrawZoomWindow();
}

void Renderer::DrawAirDisplay()
{
	const unsigned int display = displayMode;
	if (!(display & DISPLAY_AIR) || (!sim->ambientHeatEnabled && (display & DISPLAY_AIRH)))
		return;
	for (int cy = 0; cy < YCELLS; cy++)
		for (int cx = 0; cx < XCELLS; cx++) {
			Rgb colour = AirColour(display, sim->pressure[cy][cx], sim->velocityX[cy][cx], sim->velocityY[cy][cx],
			                       sim->ambientHeat[cy][cx]);
			if (highlightedElement)
				colour = {colour.red / 10, colour.green / 10, colour.blue / 10};
			const Pixel pixel = PixelRGB(colour.red, colour.green, colour.blue);
			for (int j = 0; j < CELL; j++)
				std::fill_n(target + CELL * cx + WINDOWW * (CELL * cy + j), CELL, pixel);
		}
}

void Renderer::DrawGravityField()
{
	if (!gravityField)
		return;
	for (int cy = 0; cy < YCELLS; cy++)
		for (int cx = 0; cx < XCELLS; cx++) {
			const float gx = sim->gravityX[cy][cx], gy = sim->gravityY[cy][cx];
			if (!(std::abs(gx) > 0.001f || std::abs(gy) > 0.001f))
				continue;
			// Dots trail against the field, brighter where it is stronger.
			const int alpha = SaturatedAlpha((std::abs(gx) + std::abs(gy)) * 20);
			float x = float(CELL * cx), y = float(CELL * cy);
			for (int dot = 0; dot < 4; dot++) {
				x -= gx / 2;
				y -= gy / 2;
				AddPixel(PixelOf(x), PixelOf(y), 255, 255, 255, alpha);
			}
		}
}

void Renderer::DrawGravityZones()
{
	if (!showGravityZones || !sim->newtonianGravity)
		return;
	const auto mask = sim->newtonianGravity->Mask();
	for (int cy = 0; cy < YCELLS; cy++)
		for (int cx = 0; cx < XCELLS; cx++) {
			if (!mask[cy][cx])
				continue;
			for (int j = 0; j < CELL; j++)
				for (int i = 0; i < CELL; i++) {
					const Rgb colour = i == j ? zoneDiagonal : zoneRest;
					BlendPixel(CELL * cx + i, CELL * cy + j, colour.red, colour.green, colour.blue, zoneAlpha);
				}
		}
}

void Renderer::DrawEmpFlash()
{
	const int flash = sim->empFlash;
	if (flash <= 0 || !(renderMode & EFFECT))
		return;
	if (flash > steadyFlashLevel) {
		FillRect(0, 0, XRES, YRES, steadyFlash.red, steadyFlash.green, steadyFlash.blue, steadyFlashAlpha);
		return;
	}
	// A fading blue-white, its alpha 255/110 of the level.
	const int red = std::min(255, int(2.5 * flash));
	const int green = std::min(255, int(1.5 * flash + 100));
	const int alpha = std::min(255, int(flash * 2.318181818181818));
	FillRect(0, 0, XRES, YRES, red, green, 255, alpha);
}

void Renderer::DrawSigns()
{
	const std::vector<Sign> signs = sim->signs;
	for (const Sign &sign : signs) {
		if (sign.text.empty())
			continue;
		const std::string text = sign.GetDisplayText(*sim);
		char letter = 0;
		const bool link = Sign::ParseLink(sign.text, &letter) > 0;
		const Sign::Box box = sign.GetLabelBox(text);
		ClearRect(box.x, box.y, box.width + 1, box.height);
		DrawRect(box.x, box.y, box.width + 1, box.height, signFrame.red, signFrame.green, signFrame.blue, 255);
		const Rgb colour = !link ? signText : letter == 'b' ? buttonText : linkText;
		DrawText(box.x + 3, box.y + 3, text, colour.red, colour.green, colour.blue, 255);

		if (sign.justification == Sign::none)
			continue;
		const int dy = sign.y < signHangsBelowUntil ? 1 : -1;
		const int dx = 1 - sign.justification;
		for (int k = 0; k < signPointerLength; k++)
			BlendPixel(sign.x + k * dx, sign.y + k * dy, signFrame.red, signFrame.green, signFrame.blue, 255);
	}
}

void Renderer::DrawZoomWindow()
{
	if (!zoomEnabled)
		return;
	const int wx = zoomWindowPosition.X, wy = zoomWindowPosition.Y;
	const int sx = zoomScopePosition.X, sy = zoomScopePosition.Y;
	const int n = zoomScopeSize, f = zoomFactor;
	const int side = n * f;
	FillRect(wx, wy, side, side, 0, 0, 0, 255);
	DrawRect(wx - 2, wy - 2, side + 3, side + 3, zoomFrame.red, zoomFrame.green, zoomFrame.blue, 255);
	DrawRect(wx - 1, wy - 1, side + 1, side + 1, 0, 0, 0, 255);
	// Each magnified pixel is an (f - 1)-square; the black row and column left of the
	// next one draw the grid. Every pixel is clipped, though the game keeps it inside.
	for (int i = 0; i < n; i++)
		for (int j = 0; j < n; j++) {
			const Pixel source = GetPixel(sx + j, sy + i);
			for (int y = 0; y < f - 1; y++)
				for (int x = 0; x < f - 1; x++) {
					const int px = wx + j * f + x, py = wy + i * f + y;
					if (px >= 0 && px < WINDOWW && py >= 0 && py < WINDOWH)
						StorePixel(px, py, source);
				}
		}
	auto contrast = [this](int x, int y) {
		if (InWorld(x, y))
			StorePixel(x, y, ContrastPixel(target[x + WINDOWW * y]));
	};
	for (int x = sx - 1; x <= sx + n; x++) {
		contrast(x, sy - 1);
		contrast(x, sy + n);
	}
	for (int y = sy; y < sy + n; y++) {
		contrast(sx - 1, y);
		contrast(sx + n, y);
	}
}

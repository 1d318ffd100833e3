#include "common/WorkerPool.h"
#include "graphics/Canvas.h"
#include "render/FrameTail.h"
#include "render/ParticleBands.h"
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
	WaitForFrame();
	DrawFrameHead({});
	DrawFrameTail();
}

void Renderer::StartFrame()
{
	WaitForFrame();
	// On the game's first frame, and when it comes back from under another window, there
	// is no picture of its own waiting: this one is shown at once, and again by the next
	// TakeFrame, rather than a black window or a world from before.
	const bool nothingToShow = !pictureTaken;
	pictureTaken = false;
	BlackenPicture();
	Pixel *const canvasTarget = target;
	target = picture.get();
	// A picture shown at once is finished at once.
	DrawFrameHead({.besideStep = true, .gatherBesideInterface = !nothingToShow});
	target = canvasTarget;
	pictureStarted = true;
	if (gatherPending)
		return;
	StartFrameTail();
	if (nothingToShow) {
		WaitForFrame();
		CopyPictureOntoTarget();
	}
}

void Renderer::FinishFrameStart()
{
	if (!gatherPending)
		return;
	gatherPending = false;
	HelpGather();
	Pixel *const canvasTarget = target;
	target = picture.get();
	particlesShared = FinishGather();
	if (!particlesShared)
		DrawParticlesInTurn();
	KeepTail(target, false);
	target = canvasTarget;
	StartFrameTail();
}

// The game's thread gathers the runs the workers have not taken yet rather than wait for
// them; a run of its own that fails waits for the workers' before the failure goes on.
void Renderer::HelpGather()
{
	try {
		while (GatherNextRun()) {
		}
	} catch (...) {
		frameThread.Wait();
		throw;
	}
	frameThread.Wait();
}

void Renderer::TakeFrame()
{
	pictureTaken = pictureStarted;
	if (!pictureStarted)
		return;
	WaitForFrame();
	pictureStarted = false;
	// The finished picture takes the canvas's place; the next one is drawn into the pixels
	// blackened beside the step, and the canvas's old pixels are blackened beside the next.
	if (CoversCanvas()) {
		canvas->SwapPixels(picture);
		target = canvas->Pixels();
		picture.swap(sparePicture);
		pictureBlack = spareBlack;
		spareBlack = false;
		return;
	}
	CopyPictureOntoTarget();
}

bool Renderer::CoversCanvas() const
{
	return target == canvas->Pixels();
}

// Its end may still be drawn: the next frame waits for it, as every frame does.
void Renderer::DropStartedFrame()
{
	FinishFrameStart();
	pictureStarted = false;
}

void Renderer::WaitForFrame()
{
	FinishFrameStart();
	frameThread.Wait();
}

// The picture starts black, as a frame drawn at once starts on a cleared canvas.
void Renderer::BlackenPicture()
{
	if (!picture) {
		picture = HugePages::MakeArray<Pixel>(std::size_t(WINDOWW) * WINDOWH);
		pictureBlack = true;
	}
	if (!pictureBlack)
		Canvas::ClearPixels(picture.get(), *workers);
	pictureBlack = false;
}

void Renderer::BlackenSparePicture()
{
	if (!sparePicture)
		sparePicture = HugePages::MakeArray<Pixel>(std::size_t(WINDOWW) * WINDOWH);
	else if (!spareBlack)
		Canvas::ClearPixels(sparePicture.get(), *workers);
	spareBlack = true;
}

// Without bands to draw the end is too light to be worth a thread's wake-up; the next
// picture's pixels are blackened beside the step either way.
void Renderer::StartFrameTail()
{
	endBesideStep = tail->particlesShared && !tail->readsWorld;
	if (!endBesideStep)
		DrawFrameTail();
	frameThread.Start([this, besideStep = endBesideStep] {
		if (besideStep)
			DrawFrameTail();
		BlackenSparePicture();
	});
}

void Renderer::CopyPictureOntoTarget()
{
	ForEachRowBand(workers, 0, WINDOWH, RowsPerThread(workers, WINDOWH), [this](int first, int end) {
		std::copy(picture.get() + WINDOWW * first, picture.get() + WINDOWW * end, target + WINDOWW * first);
	});
}

// What reads the live world or runs on the game's thread: the air, the walls, the
// particles' gather with every graphics routine and random draw, and what the end of
// the frame still needs of the world.
void Renderer::DrawFrameHead(FrameStartWay way)
{
	Pixel *const canvasTarget = target;
	const bool warped = DrawUnderParticles();
	// A warped frame's lens reads the field, so it is finished at once.
	way.gatherBesideInterface = way.gatherBesideInterface && !warped;
	if (sim)
		StartParticles(way);
	else
		particlesShared = false;
	if (!gatherPending)
		KeepTail(canvasTarget, warped);
	target = canvasTarget;
}

bool Renderer::DrawUnderParticles()
{
	if (displayMode & DISPLAY_PERS)
		CopyInPersistence();
	const bool warped = displayMode & DISPLAY_WARP;
	if (warped) {
		target = warpBuffer.get();
		Canvas::ClearPixels(target, *workers);
	}
	DrawAirDisplay();
	DrawGravityField();
	DrawWalls();
	return warped;
}

Renderer::FrameTail Renderer::TailOfNow() const
{
	FrameTail frame;
	frame.out = *this;
	frame.destination = target;
	frame.renderMode = renderMode;
	frame.displayMode = displayMode;
	frame.highlightedElement = highlightedElement;
	std::copy(&fireAlpha[0][0], &fireAlpha[0][0] + FireGlowSide * FireGlowSide, &frame.fireAlpha[0][0]);
	if (!sim)
		return frame;
	frame.empFlash = sim->empFlash;
	if (showGravityZones && sim->newtonianGravity) {
		const auto mask = sim->newtonianGravity->Mask();
		frame.gravityZones.assign(&mask[0][0], &mask[0][0] + XCELLS * YCELLS);
	}
	frame.signs = SignLabels();
	return frame;
}

void Renderer::KeepTail(Pixel *destination, bool warped)
{
	if (!tail)
		tail = std::make_unique<FrameTail>();
	*tail = TailOfNow();
	tail->destination = destination;
	tail->warped = warped;
	tail->particlesShared = particlesShared;
	tail->readsWorld = warped || (particlesShared && sharedPass->readsWorld);
}

std::vector<Renderer::SignLabel> Renderer::SignLabels() const
{
	std::vector<SignLabel> labels;
	for (const Sign &sign : sim->signs) {
		if (sign.text.empty())
			continue;
		SignLabel label;
		label.text = sign.GetDisplayText(*sim);
		char letter = 0;
		const bool link = Sign::ParseLink(sign.text, &letter) > 0;
		label.box = sign.GetLabelBox(label.text);
		const Rgb colour = !link ? signText : letter == 'b' ? buttonText : linkText;
		label.red = colour.red, label.green = colour.green, label.blue = colour.blue;
		label.pointer = sign.justification != Sign::none;
		label.x = sign.x, label.y = sign.y;
		label.dy = sign.y < signHangsBelowUntil ? 1 : -1;
		label.dx = 1 - sign.justification;
		labels.push_back(std::move(label));
	}
	return labels;
}

// Fire glow, the flash, zones and signs are drawn after the store, so they leave no
// trail.
void Renderer::DrawFrameTail()
{
	const FrameTail &frame = *tail;
	Raster out = frame.out;
	if (frame.particlesShared)
		FinishSharedPass(out);
	if (frame.displayMode & DISPLAY_PERS)
		StorePersistence(out.target);
	DrawFire(frame);
	DrawEmpFlash(out, frame);
	DrawGravityZones(out, frame);
	DrawSigns(out, frame);
	if (frame.warped) {
		// A warped frame is finished on the game's thread, since the lens reads the field.
		Pixel *const kept = target;
		target = frame.destination;
		ApplyGravityLensing(warpBuffer.get());
		target = kept;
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

void Renderer::DrawGravityZones(Raster &out, const FrameTail &frame) const
{
	if (frame.gravityZones.empty())
		return;
	for (int cy = 0; cy < YCELLS; cy++)
		for (int cx = 0; cx < XCELLS; cx++) {
			if (!frame.gravityZones[std::size_t(cx + XCELLS * cy)])
				continue;
			for (int j = 0; j < CELL; j++)
				for (int i = 0; i < CELL; i++) {
					const Rgb colour = i == j ? zoneDiagonal : zoneRest;
					out.BlendPixel(CELL * cx + i, CELL * cy + j, colour.red, colour.green, colour.blue, zoneAlpha);
				}
		}
}

void Renderer::DrawEmpFlash(Raster &out, const FrameTail &frame) const
{
	const int flash = frame.empFlash;
	if (flash <= 0 || !(frame.renderMode & EFFECT))
		return;
	if (flash > steadyFlashLevel) {
		out.FillRect(0, 0, XRES, YRES, steadyFlash.red, steadyFlash.green, steadyFlash.blue, steadyFlashAlpha);
		return;
	}
	// A fading blue-white, its alpha 255/110 of the level.
	const int red = std::min(255, int(2.5 * flash));
	const int green = std::min(255, int(1.5 * flash + 100));
	const int alpha = std::min(255, int(flash * 2.318181818181818));
	out.FillRect(0, 0, XRES, YRES, red, green, 255, alpha);
}

void Renderer::DrawSigns(Raster &out, const FrameTail &frame) const
{
	for (const SignLabel &label : frame.signs) {
		const Sign::Box &box = label.box;
		out.ClearRect(box.x, box.y, box.width + 1, box.height);
		out.DrawRect(box.x, box.y, box.width + 1, box.height, signFrame.red, signFrame.green, signFrame.blue, 255);
		out.DrawText(box.x + 3, box.y + 3, label.text, label.red, label.green, label.blue, 255);
		if (!label.pointer)
			continue;
		for (int k = 0; k < signPointerLength; k++)
			out.BlendPixel(label.x + k * label.dx, label.y + k * label.dy, signFrame.red, signFrame.green,
			               signFrame.blue, 255);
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

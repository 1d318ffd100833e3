#include "client/Client.h"
#include "common/Geometry.h"
#include "common/WorkerPool.h"
#include "game/BrushCursor.h"
#include "graphics/Canvas.h"
#include "graphics/FontSymbols.h"
#include "graphics/ImageFormats.h"
#include "graphics/PixelImage.h"
#include "gui/game/GameController.h"
#include "gui/game/GameView.h"
#include "gui/game/GameViewHud.h"
#include "gui/interface/WindowManager.h"
#include "render/Renderer.h"
#include "simulation/Brush.h"
#include "simulation/Signs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace
{
constexpr int TipFullTicks = 120;
constexpr int DarkBandAlpha = 100;

constexpr ui::Colour RecordingRed{255, 50, 20, 255};
constexpr int RecordingBoxAlpha = 127;
// The status line's blue.
constexpr ui::Colour StatusColour{32, 216, 255, 255};
// Behind the wavelength bar's coloured pixels.
constexpr ui::Colour WavelengthBackground{64, 64, 64, 255};
constexpr int LogBoxAlpha = 100;

// Tips and the intro fade in over their last few ticks of life.
int FadeAlpha(int ticks)
{
	return ticks <= 51 ? 5 * ticks : 255;
}

int Decay(int ticks, float dt)
{
	return std::max(0, ticks - std::max(1, int(dt)));
}

int Rise(int ticks, float dt)
{
	return std::min(TipFullTicks, ticks + std::max(1, int(2 * dt)));
}

// A text in a dark box, right-aligned to the top-right corner of the world; the box's
// width.
int DrawRightAlignedBox(Canvas &canvas, int boxY, int boxHeight, int textY, const std::string &text, ui::Colour colour,
                        int boxAlpha)
{
	const int width = Canvas::MeasureTextWidth(text);
	canvas.FillRect(1580 - width, boxY, width + 8, boxHeight, 0, 0, 0, boxAlpha);
	canvas.DrawText(1584 - width, textY, text, colour.Red, colour.Green, colour.Blue, colour.Alpha);
	return width;
}
} // namespace

void GameView::OnTick(float dt)
{
	DrawHeldStroke();
	ShowSignHint();
	AgeTips(dt);
	controller->Update();
}

void GameView::ShowSignHint()
{
	const int index = controller->GetSignAt(mouseWorldPos.X, mouseWorldPos.Y);
	if (index == -1)
		return;
	const std::string text = controller->GetSignText(index);
	char letter = 0;
	const int bar = Sign::ParseLink(text, &letter);
	if (!bar)
		return;
	// The link's target lies between its three-character prefix and the bar.
	const std::string target = bar > 3 ? text.substr(3, size_t(bar - 3)) : "";
	std::string hint;
	if (letter == 'c')
		hint = "Go to save ID:" + target;
	else if (letter == 't')
		hint = "Open forum thread " + target + " in browser";
	else if (letter == 's')
		hint = "Search for " + target;
	else
		return;
	ShowToolTip({0, Size.Y}, hint);
}

void GameView::AgeTips(float dt)
{
	if (introTicks) {
		const float step = int(dt) < 1 ? 1.0f : int(dt) > 4 ? 5.0f : dt;
		introTicks = std::max(0, int(float(introTicks) - step));
	}
	if (infoTipTicks > 0)
		infoTipTicks = Decay(infoTipTicks, dt);

	// A selection keeps its tip up for as long as it lasts.
	if (buttonTipRising || InAreaSelection()) {
		buttonTipRising = false;
		if (buttonTipTicks < TipFullTicks)
			buttonTipTicks = Rise(buttonTipTicks, dt);
	} else if (buttonTipTicks > 0) {
		buttonTipTicks = Decay(buttonTipTicks, dt);
	}

	if (toolTipRising) {
		toolTipRising = false;
		if (toolTipTicks < TipFullTicks)
			toolTipTicks = Rise(toolTipTicks, dt);
	} else if (toolTipTicks > 0) {
		toolTipTicks = Decay(toolTipTicks, dt);
	}
}

void GameView::OnDraw()
{
	if (ren)
		DrawWorld();
	DrawTopRightLine();
	if (hudShown && introTicks <= 50)
		DrawStatusLine();
	DrawTips();
	DrawIntro();
	ClearBars();
}

// The world's picture covers the whole canvas, so the window manager leaves the last
// frame's pixels there rather than clearing them first.
bool GameView::PaintsWholeCanvas() const
{
	return ren && ren->CoversCanvas();
}

// The world's picture shown is the one started a frame ago: its end was drawn beside this
// frame's step. This frame's world is started before anything is drawn over it, and
// finished before the scripts' tick (DispatchDraw), so that its graphics routines and
// random draws keep their place.
void GameView::DrawWorld()
{
	ren->TakeFrame();
	ren->StartFrame();
	const ui::Point sampled = WorldPoint(mouseWindowPos);
	ren->SampleColourAt(sampled.X, sampled.Y);
	if (selectMode == SelectNone)
		DrawBrushPreview();
	else if (selectMode == SelectPlace)
		DrawPlacePreview();
	else
		DrawSelectionOverlay();
	ren->CompleteFrame();
	// The captures hold the world and its overlays, but no HUD, tip or button.
	WriteCaptures();
	DrawLog();
}

void GameView::DrawSelectionOverlay()
{
	if (selectionStart.X == -1) {
		ren->FillRect(0, 0, XRES, YRES, 0, 0, 0, DarkBandAlpha);
		return;
	}
	const int x1 = std::min(selectionStart.X, selectionEnd.X);
	const int x2 = std::min(std::max(selectionStart.X, selectionEnd.X), XRES - 1);
	const int y1 = std::min(selectionStart.Y, selectionEnd.Y);
	const int y2 = std::min(std::max(selectionStart.Y, selectionEnd.Y), YRES - 1);
	// Everything but the selection is darkened.
	ren->FillRect(0, 0, XRES, y1, 0, 0, 0, DarkBandAlpha);
	ren->FillRect(0, y2 + 1, XRES, YRES - 1 - y2, 0, 0, 0, DarkBandAlpha);
	ren->FillRect(0, y1, x1, y2 - y1 + 1, 0, 0, 0, DarkBandAlpha);
	ren->FillRect(x2 + 1, y1, XRES - 1 - x2, y2 - y1 + 1, 0, 0, 0, DarkBandAlpha);
	ren->DrawContrastRect(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
}

void GameView::DrawPlacePreview()
{
	if (!placePreview || selectionEnd.X == -1)
		return;
	const int w = placePreview->Width();
	const int h = placePreview->Height();
	// On the cell grid, where the save will land.
	const ui::Point p = controller->NormaliseBlockCoord({selectionEnd.X - w / 2 + 2, selectionEnd.Y - h / 2 + 2});
	int x = std::max(0, p.X);
	if (x + w > XRES - 1)
		x = XRES - w;
	int y = std::max(0, p.Y);
	if (y + h > YRES - 1)
		y = YRES - h;
	ren->DrawImage(*placePreview, x, y, 128);
	ren->DrawContrastRect(x, y, w, h);
}

void GameView::DrawBrushPreview()
{
	if (IsPlacingZoom() || !activeBrush)
		return;
	const bool overWorld = unsigned(mouseWindowPos.X) < unsigned(XRES) && unsigned(mouseWindowPos.Y) < unsigned(YRES);
	if (!mouseDown && !overWorld)
		return;
	ui::Point p = WorldPoint(mouseWindowPos);
	ui::Point s = dragStart;
	if (cellBrush) {
		p = controller->NormaliseBlockCoord(p);
		s = controller->NormaliseBlockCoord(s);
	}
	if (drawMode == DrawRectMode && mouseDown) {
		ui::Point e = snapEnabled ? RectSnapCoords(WorldPoint(s), p) : p;
		if (cellBrush) {
			// The far corners move to the ends of their cells, so that whole cells are covered.
			int &farX = s.X >= e.X ? s.X : e.X;
			farX += CELL - 1;
			int &farY = s.Y >= e.Y ? s.Y : e.Y;
			farY += CELL - 1;
		}
		BrushCursor::RenderRect(*activeBrush, *ren, WorldPoint(s), e);
	} else if (drawMode == DrawLineMode && mouseDown) {
		const ui::Point e = snapEnabled ? LineSnapCoords(WorldPoint(s), p) : p;
		BrushCursor::RenderLine(*activeBrush, *ren, WorldPoint(s), e);
		DrawCursorOutline(e);
	} else if (drawMode == DrawFillMode) {
		if (!decoToolActive)
			BrushCursor::RenderFill(*activeBrush, *ren, p);
	} else {
		DrawCursorOutline(p);
	}
}

void GameView::DrawCursorOutline(ui::Point q)
{
	if (!cellBrush) {
		BrushCursor::RenderPoint(*activeBrush, *ren, q);
		return;
	}
	// A wall brush covers whole cells: the outline runs round them. Its corners are held
	// two pixels beyond the world, where neither they nor the sides between them show, so
	// a brush far larger than the world costs no more to outline than one that fits.
	const ui::Point r = controller->NormaliseBlockCoord(activeBrush->GetRadius());
	auto across = [](std::int64_t x) { return int(std::clamp<std::int64_t>(x, -2, XRES + 1)); };
	auto down = [](std::int64_t y) { return int(std::clamp<std::int64_t>(y, -2, YRES + 1)); };
	const int left = across(std::int64_t(q.X) - r.X);
	const int right = across(std::int64_t(q.X) + r.X + CELL - 1);
	const int top = down(std::int64_t(q.Y) - r.Y);
	const int bottom = down(std::int64_t(q.Y) + r.Y + CELL - 1);
	ren->DrawContrastLine(left, top, right, top);
	ren->DrawContrastLine(left, bottom, right, bottom);
	ren->DrawContrastLine(left, top + 1, left, bottom - 1);
	ren->DrawContrastLine(right, top + 1, right, bottom - 1);
}

std::string GameView::NextFreeFileName(const std::string &prefix, int &counter, const std::string &extension)
{
	for (;;) {
		char number[16];
		std::snprintf(number, sizeof number, "%06d", counter);
		std::string name = prefix;
		name.append(number).append(extension);
		counter++;
		if (!Client::FileExists(name))
			return name;
	}
}

void GameView::WriteCaptures()
{
	if (screenshotPending) {
		screenshotPending = false;
		const std::unique_ptr<PixelImage> frame = ren->CaptureFrame();
		const std::vector<unsigned char> png = ImageToPng(*frame);
		const std::string name = NextFreeFileName("screenshot_", screenshotCount, ".png");
		if (!png.empty())
			Client::WriteFile(png, name);
	}
	if (recording) {
		const std::unique_ptr<PixelImage> frame = ren->CaptureFrame();
		Client::WriteFile(ImageToPpm(*frame), NextFreeFileName("frame_", frameCount, ".ppm"));
	}
}

void GameView::DrawLog()
{
	Canvas &canvas = *GetCanvas();
	int y = 880;
	for (auto entry = logEntries.begin(); entry != logEntries.end(); ++entry) {
		const int alpha = std::min(entry->second, 255);
		if (alpha <= 0) {
			// This line and every older one have faded out.
			logEntries.erase(entry, logEntries.end());
			return;
		}
		y -= 14;
		canvas.FillRect(17, y - 3, Canvas::MeasureTextWidth(entry->first) + 6, 14, 0, 0, 0, LogBoxAlpha);
		canvas.DrawText(20, y, entry->first, 255, 255, 255, alpha);
		entry->second -= 3;
	}
}

void GameView::DrawTopRightLine()
{
	if (recording) {
		const std::string text = std::to_string(frameCount) + ". " + char(Glyphs::Record) + " REC";
		DrawRightAlignedBox(*GetCanvas(), 12, 15, 16, text, RecordingRed, RecordingBoxAlpha);
	} else if (hudShown) {
		DrawCursorLines();
	}
}

void GameView::DrawCursorLines()
{
	// A tip near the top of the right column shows through the lines.
	const int a = toolTipPosition.Y <= 119 ? std::max(255 - 3 * toolTipTicks, 50) : 255;
	const GameViewHud::Names names{
	    [this](int type, int ctype) { return controller->GetElementName(type, ctype); },
	    [this](int type) { return controller->IsValidElement(type); },
	    [this](int wall) { return controller->GetWallName(wall); },
	};
	Canvas &canvas = *GetCanvas();
	const ui::Colour text{255, 255, 255, uint8_t(int(0.75f * float(a)))};
	const std::string line = GameViewHud::CursorLine(sample, debugHudShown, names);
	const int width = DrawRightAlignedBox(canvas, 12, 15, 16, line, text, int(0.5f * float(a)));
	if (GameViewHud::Wavelength(sample.particle))
		DrawWavelengthBar(width, a);
	if (debugHudShown) {
		const std::string second = GameViewHud::DebugLine(sample, controller->GetAHeatEnable());
		DrawRightAlignedBox(canvas, 27, 14, 30, second, text, int(0.5f * float(a)));
	}
}

// The photon's colours, one pixel column per wavelength bit, over the cursor line's box.
void GameView::DrawWavelengthBar(int width, int alpha)
{
	Canvas &canvas = *GetCanvas();
	const ui::Colour grey = WavelengthBackground;
	canvas.FillRect(1581 - width, 10, 30, 3, grey.Red, grey.Green, grey.Blue, alpha);
	const int wavelength = GameViewHud::Wavelength(sample.particle);
	for (int bit = 0; bit < 30; bit++) {
		if (!(wavelength & (1 << bit)))
			continue;
		const ui::Colour colour = GameViewHud::WavelengthColour(bit);
		for (int y = 10; y <= 12; y++)
			canvas.BlendPixel(1610 - width - bit, y, colour.Red, colour.Green, colour.Blue, alpha);
	}
}

void GameView::DrawStatusLine()
{
	GameViewHud::Status status;
	status.fps = ui::WindowManager::Instance().Fps;
	status.debug = debugHudShown;
	status.particleCount = sample.particleCount;
	status.replaceModeFlags = controller->GetReplaceModeFlags();
	status.gridSize = ren ? ren->gridSize : 0;
	status.findingElement = ren ? ren->highlightedElement : 0;
	const std::string line = GameViewHud::StatusLine(status);
	// The line fades in as the intro fades out.
	const float strength = float(255 - 5 * introTicks);
	Canvas &canvas = *GetCanvas();
	canvas.FillRect(12, 12, Canvas::MeasureTextWidth(line) + 8, 15, 0, 0, 0, int(0.5f * strength));
	canvas.DrawText(16, 16, line, StatusColour.Red, StatusColour.Green, StatusColour.Blue, int(0.75f * strength));
}

void GameView::DrawTips()
{
	Canvas &canvas = *GetCanvas();
	if (infoTipTicks) {
		const int width = Canvas::MeasureTextWidth(infoTipText);
		canvas.DrawOutlinedText((XRES - width) / 2, 448, infoTipText, 255, 255, 255, 5 * std::min(infoTipTicks, 50));
	}
	if (toolTipTicks && toolTipPosition.X != -1 && toolTipPosition.Y != -1 && !toolTipText.empty()) {
		const int alpha = FadeAlpha(toolTipTicks);
		if (toolTipPosition.Y == Size.Y - 50)
			canvas.DrawOutlinedText(toolTipPosition.X, toolTipPosition.Y, toolTipText, 255, 255, 255, alpha);
		else
			canvas.DrawText(toolTipPosition.X, toolTipPosition.Y, toolTipText, 255, 255, 255, alpha);
	}
	if (buttonTipTicks > 0)
		canvas.DrawText(16, Size.Y - 64, buttonTipText, 255, 255, 255, FadeAlpha(buttonTipTicks));
}

void GameView::DrawIntro()
{
	if (!introTicks)
		return;
	Canvas &canvas = *GetCanvas();
	const int dimming = introTicks <= 51 ? 2 * introTicks : 102;
	const int alpha = FadeAlpha(introTicks);
	const Raster::ClipRect clip = canvas.GetClipRect();
	// The intro stays up over the first two thousand frames or so (half a minute at sixty a
	// second): the dimming and the text over it are drawn band by band on the canvas's
	// workers. A band blends only its own rows, in the same order as a whole-window pass, so
	// the pixels are the same.
	ForEachRowBand(&canvas.Workers(), 0, WINDOWH, SharedPartRows, [&](int first, int end) {
		Raster band = canvas;
		band.workers = nullptr;
		band.SetClipRect(clip.Intersection({0, first, WINDOWW, end - first}));
		band.FillRect(0, 0, WINDOWW, WINDOWH, 0, 0, 0, dimming);
		band.DrawText(16, 20, introMessage, 255, 255, 255, alpha);
	});
}

// The window's buttons draw on black.
void GameView::ClearBars()
{
	Canvas &canvas = *GetCanvas();
	canvas.FillRect(0, YRES, WINDOWW, MENUSIZE, 0, 0, 0, 255);
	canvas.ClearRect(XRES, 1, BARSIZE, YRES - 1);
}

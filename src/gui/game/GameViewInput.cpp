#include "common/Geometry.h"
#include "game/GameModel.h"
#include "graphics/PixelImage.h"
#include "gui/game/GameController.h"
#include "gui/game/GameView.h"
#include "gui/interface/Host.h"
#include "gui/interface/WindowManager.h"
#include "render/Renderer.h"
#include "render/SaveRenderer.h"

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr unsigned LeftMouseButton = 1;
constexpr unsigned MiddleMouseButton = 2;
constexpr unsigned RightMouseButton = 3;

// What the controller is told about a release that no button made.
constexpr unsigned NoMouseButton = 0;
constexpr int ReleaseOnBlur = 1;
constexpr int ReleaseAtZoomEdge = 2;

// A placed save is not put down by a release over the bottom bar.
constexpr int LowestPlacingY = 923;

constexpr float ShiftStrength = 10.0f;
constexpr float CtrlStrength = 0.1f;
constexpr float NormalStrength = 1.0f;

constexpr ui::Point NoCorner{-1, -1};

// The two diagonals through p1: the one the drag (dx, dy) is nearest.
ui::Point DiagonalSnap(ui::Point p1, int dx, int dy)
{
	if (dx * dy <= 0)
		return {p1.X + (dx - dy) / 2, p1.Y + (dy - dx) / 2};
	const int d = (dx + dy) / 2;
	return {p1.X + d, p1.Y + d};
}
} // namespace

void GameView::DispatchMouseMove(int x, int y, int dx, int dy)
{
	if (controller->MouseMove(x, y, dx, dy))
		ui::Window::DispatchMouseMove(x, y, dx, dy);
}

void GameView::DispatchMouseDown(int x, int y, unsigned button)
{
	introTicks = std::min(introTicks, 50);
	if (controller->MouseDown(x, y, button))
		ui::Window::DispatchMouseDown(x, y, button);
}

void GameView::DispatchMouseUp(int x, int y, unsigned button)
{
	if (controller->MouseUp(x, y, button, 0))
		ui::Window::DispatchMouseUp(x, y, button);
}

void GameView::DispatchMouseWheel(int x, int y, int delta)
{
	if (controller->MouseWheel(x, y, delta))
		ui::Window::DispatchMouseWheel(x, y, delta);
}

void GameView::DispatchKeyPress(int key, char16_t character, bool shift, bool ctrl, bool alt)
{
	if (controller->KeyPress(key, character, shift, ctrl, alt))
		ui::Window::DispatchKeyPress(key, character, shift, ctrl, alt);
}

void GameView::DispatchKeyRelease(int key, char16_t character, bool shift, bool ctrl, bool alt)
{
	if (controller->KeyRelease(key, character, shift, ctrl, alt))
		ui::Window::DispatchKeyRelease(key, character, shift, ctrl, alt);
}

void GameView::DispatchTick(float dt)
{
	// A script may end the stroke or selection under way.
	if (!controller->MouseTick()) {
		mouseDown = false;
		selectMode = SelectNone;
		drawMode = DrawPointsMode;
	}
	ui::Window::DispatchTick(dt);
}

void GameView::DispatchDraw()
{
	ui::Window::DispatchDraw();
	// The scripts' tick may change the world and draw random numbers: the world's picture
	// is started in full before it.
	if (ren)
		ren->FinishFrameStart();
	controller->Tick();
}

ui::Point GameView::WorldPoint(ui::Point window) const
{
	return controller->PointTranslate(window);
}

int GameView::UpdateDrawMode() const
{
	if (ctrlHeld && shiftHeld)
		return simToolSelected ? DrawPointsMode : DrawFillMode;
	if (ctrlHeld)
		return DrawRectMode;
	return shiftHeld ? DrawLineMode : DrawPointsMode;
}

void GameView::UpdateToolStrength()
{
	controller->SetToolStrength(shiftHeld ? ShiftStrength : ctrlHeld ? CtrlStrength : NormalStrength);
}

// A modifier changed during a stroke changes the strength at once but keeps the stroke's
// draw mode.

void GameView::ShiftPressed()
{
	if (shiftHeld)
		return;
	shiftHeld = true;
	if (!StrokeUnderWay())
		drawMode = UpdateDrawMode();
	UpdateToolStrength();
}

void GameView::ShiftReleased()
{
	if (!shiftHeld)
		return;
	shiftHeld = false;
	if (!StrokeUnderWay())
		drawMode = UpdateDrawMode();
	UpdateToolStrength();
}

void GameView::CtrlPressed()
{
	if (ctrlHeld)
		return;
	ctrlHeld = true;
	if (!StrokeUnderWay())
		drawMode = UpdateDrawMode();
	UpdateToolStrength();
	ApplyOfflineLook();
}

void GameView::CtrlReleased()
{
	if (!ctrlHeld)
		return;
	ctrlHeld = false;
	if (!StrokeUnderWay())
		drawMode = UpdateDrawMode();
	UpdateToolStrength();
	ApplyOnlineLook();
}

void GameView::AltPressed()
{
	if (!altHeld)
		altHeld = snapEnabled = true;
}

void GameView::AltReleased()
{
	if (altHeld)
		altHeld = snapEnabled = false;
}

ui::Point GameView::LineSnapCoords(ui::Point p1, ui::Point p2)
{
	const int dx = p2.X - p1.X;
	const int dy = p2.Y - p1.Y;
	if (std::abs(dy) < std::abs(dx / 2))
		return {p2.X, p1.Y};
	if (std::abs(dx) < std::abs(dy / 2))
		return {p1.X, p2.Y};
	return DiagonalSnap(p1, dx, dy);
}

ui::Point GameView::RectSnapCoords(ui::Point p1, ui::Point p2)
{
	return DiagonalSnap(p1, p2.X - p1.X, p2.Y - p1.Y);
}

void GameView::OnMouseMove(int x, int y, int, int)
{
	const bool inZoom = controller->MouseInZoom({x, y});
	mouseWorldPos = WorldPoint({x, y});
	mouseWindowPos = {x, y};
	if (selectMode != SelectNone) {
		if (selectMode == SelectPlace)
			selectionStart = mouseWorldPos;
		if (selectionStart.X != -1)
			selectionEnd = mouseWorldPos;
	} else if (mouseDown) {
		ContinueStroke(x, y, inZoom);
	}
	mouseInZoom = inZoom;
	if (pendingMenu != -1) {
		const int menu = pendingMenu;
		pendingMenu = -1;
		controller->SetActiveMenu(menu);
	}
	UpdateToolButtonScroll();
}

void GameView::ContinueStroke(int x, int y, bool inZoom)
{
	if (inZoom == mouseInZoom) {
		if (drawMode == DrawPointsMode) {
			strokePoint = mouseWorldPos;
			controller->DrawPoints(toolSlot, strokeLastPoint, strokePoint, true);
			strokeLastPoint = strokePoint;
			skipTickDraw = true;
		} else if (drawMode == DrawFillMode) {
			controller->DrawFill(toolSlot, mouseWorldPos);
			skipTickDraw = true;
		}
		return;
	}
	// Crossing the zoom window's edge would join two far-apart points with a line.
	if (drawMode == DrawPointsMode || drawMode == DrawFillMode) {
		mouseDown = false;
		drawMode = DrawPointsMode;
		controller->MouseUp(x, y, NoMouseButton, ReleaseAtZoomEdge);
	}
}

void GameView::OnMouseDown(int x, int y, unsigned button)
{
	mouseWindowPos = {x, y};
	// Alt+click samples like a middle click; ctrl+alt keeps the button.
	if (altHeld && !shiftHeld && !ctrlHeld)
		button = MiddleMouseButton;
	if (IsPlacingZoom())
		return;
	if (selectMode != SelectNone) {
		mouseDown = true;
		if (button == LeftMouseButton && selectionStart.X == -1)
			selectionStart = selectionEnd = WorldPoint({x, y});
		return;
	}
	if (unsigned(x) >= unsigned(XRES) || unsigned(y) >= unsigned(YRES))
		return;
	if (button == LeftMouseButton)
		toolSlot = 0;
	else if (button == RightMouseButton)
		toolSlot = 1;
	else if (button == MiddleMouseButton)
		toolSlot = 2;
	controller->SetLastTool(controller->GetActiveTool(toolSlot));
	drawMode = UpdateDrawMode();
	mouseDown = true;
	controller->HistorySnapshot();
	StartStroke(WorldPoint({x, y}));
}

void GameView::StartStroke(ui::Point worldPoint)
{
	switch (drawMode) {
	case DrawLineMode:
	case DrawRectMode:
		dragStart = worldPoint;
		break;
	case DrawPointsMode:
		strokePoint = strokeLastPoint = worldPoint;
		controller->DrawPoints(toolSlot, worldPoint, worldPoint, false);
		break;
	case DrawFillMode:
		controller->DrawFill(toolSlot, worldPoint);
		break;
	}
}

void GameView::OnMouseUp(int x, int y, unsigned button)
{
	mouseWindowPos = {x, y};
	if (IsPlacingZoom()) {
		zoomFixed = true;
		mouseDown = false;
	} else if (mouseDown) {
		mouseDown = false;
		if (selectMode != SelectNone) {
			if (button == LeftMouseButton)
				FinishSelection(y);
			// Any other button cancels the selection.
			selectMode = SelectNone;
			return;
		}
		FinishStroke(x, y);
	} else if (selectMode != SelectNone && button != LeftMouseButton) {
		selectMode = SelectNone;
	}
	drawMode = UpdateDrawMode();
}

void GameView::FinishSelection(int releaseY)
{
	const ui::Point a = selectionStart;
	const ui::Point b = selectionEnd;
	if (a.X == -1 || a.Y == -1 || b.X == -1 || b.Y == -1)
		return;
	const bool includePressure = !shiftHeld;
	if (selectMode == SelectPlace) {
		PlaceSelection(releaseY);
		return;
	}
	const ui::Point topLeft{std::min(a.X, b.X), std::min(a.Y, b.Y)};
	const ui::Point bottomRight{std::max(a.X, b.X), std::max(a.Y, b.Y)};
	if (selectMode == SelectCopy)
		controller->CopyRegion(topLeft, bottomRight, includePressure);
	else if (selectMode == SelectCut)
		controller->CutRegion(topLeft, bottomRight, includePressure);
	else if (selectMode == SelectStamp)
		controller->MakeStamp(topLeft, bottomRight, includePressure);
}

void GameView::PlaceSelection(int releaseY)
{
	if (!placePreview || releaseY > LowestPlacingY)
		return;
	const int w = placePreview->Width();
	const int h = placePreview->Height();
	// Centred on the mouse, kept inside the world on each axis on its own.
	int px = std::max(0, selectionEnd.X - w / 2);
	int py = std::max(0, selectionEnd.Y - h / 2);
	if (px + w >= XRES)
		px = XRES - w;
	if (py + h >= YRES)
		py = YRES - h;
	controller->PlaceSave({px, py}, !shiftHeld);
}

void GameView::FinishStroke(int x, int y)
{
	ui::Point p = WorldPoint({x, y});
	switch (drawMode) {
	case DrawLineMode:
	case DrawRectMode: {
		dragEnd = p;
		const ui::Point start = WorldPoint(dragStart);
		if (snapEnabled)
			p = drawMode == DrawLineMode ? LineSnapCoords(start, dragEnd) : RectSnapCoords(start, dragEnd);
		if (drawMode == DrawRectMode)
			controller->DrawRect(toolSlot, start, p);
		else
			controller->DrawLine(toolSlot, start, p);
		break;
	}
	case DrawPointsMode:
		controller->DrawPoints(toolSlot, strokeLastPoint, p, true);
		controller->ToolClick(toolSlot, p);
		break;
	case DrawFillMode:
		controller->DrawFill(toolSlot, p);
		break;
	}
}

void GameView::OnMouseWheel(int, int, int delta)
{
	if (delta == 0 || selectMode != SelectNone)
		return;
	if (IsPlacingZoom())
		controller->AdjustZoomSize(delta, false);
	else
		controller->AdjustBrushSize(delta, false, shiftHeld, ctrlHeld);
}

void GameView::OnBlur()
{
	// Whatever the covering window does to the world, the game comes back to the world
	// as it finds it then, not to the picture it was about to show.
	if (ren)
		ren->DropStartedFrame();
	AltReleased();
	CtrlReleased();
	ShiftReleased();
	mouseDown = false;
	drawMode = DrawPointsMode;
	controller->MouseUp(0, 0, NoMouseButton, ReleaseOnBlur);
	// The keys came up while another window had the keyboard: the scripts hear of it.
	if (ui::WindowManager::Instance().GetHost().GetModifierState())
		controller->KeyRelease(0, 0, false, false, false);
}

std::string GameView::SelectionTip(const std::string &text)
{
	// The font's escape for the colour (239, 239, 16).
	return std::string("\x0F\xEF\xEF\x10") + text;
}

void GameView::BeginSelection(int mode, const std::string &tip)
{
	selectMode = mode;
	mouseDown = false;
	selectionStart = selectionEnd = NoCorner;
	buttonTipText = tip;
	buttonTipTicks = 120;
}

void GameView::BeginStampSelection()
{
	BeginSelection(SelectStamp,
	               SelectionTip("Click-and-drag to specify an area to create a stamp (right click = cancel)"));
}

void GameView::CornersAtMouse()
{
	mouseDown = false;
	selectionStart = selectionEnd = mouseWorldPos;
}

void GameView::NotifyPlaceSaveChanged(GameModel *sender)
{
	placePreview.reset();
	GameSave *placeSave = sender->GetPlaceSave();
	if (!placeSave) {
		selectMode = SelectNone;
		return;
	}
	placePreview = SaveRenderer::Ref().RenderSave(placeSave, true, true);
	selectMode = SelectPlace;
	selectionEnd = mouseWorldPos;
}

void GameView::DrawHeldStroke()
{
	if (selectMode == SelectPlace && !placePreview)
		selectMode = SelectNone;
	if (IsPlacingZoom())
		controller->SetZoomPosition(mouseWindowPos);
	if (skipTickDraw) {
		skipTickDraw = false;
		return;
	}
	if (selectMode != SelectNone || !mouseDown)
		return;
	if (drawMode == DrawPointsMode) {
		// Holding the mouse still keeps painting at the point.
		controller->DrawPoints(toolSlot, strokeLastPoint, strokePoint, true);
		strokeLastPoint = strokePoint;
	} else if (drawMode == DrawFillMode) {
		controller->DrawFill(toolSlot, WorldPoint(mouseWindowPos));
	} else if (drawMode == DrawLineMode && windToolActive) {
		// With the wind in slot 0 a dragged line is drawn again every tick, so that the wind
		// blows along it for as long as it is held; the stroke's own slot draws it.
		const ui::Point start = WorldPoint(dragStart);
		ui::Point end = WorldPoint(mouseWindowPos);
		if (altHeld)
			end = LineSnapCoords(start, end);
		controller->DrawLine(toolSlot, start, end);
	}
}

// How the world is looked at rather than what it holds: the zoom scope, window points in
// world coordinates, the decoration colour, menus, render presets, the grid and the HUD.
#include "gui/game/GameController.h"

#include "common/Geometry.h"
#include "game/GameModel.h"
#include "game/Menu.h"
#include "gui/game/GameView.h"
#include "render/Renderer.h"

#include <algorithm>

namespace
{
// The lower bound also keeps the size from reaching zero, by which AdjustZoomSize divides. Over
// this range the factor runs from 51 at size 5 down to 4 at size 64.
constexpr int minZoomSize = 5, maxZoomSize = 64;
// The magnified window is about this many pixels wide, whatever the scope's size.
constexpr int zoomWindowPixels = 256;
constexpr int gridSteps = 10;

ui::Point ClampToWorld(ui::Point point)
{
	// The last valid coordinate is one less than the extent, so a point over the menus or off the
	// window becomes the nearest pixel on the world's edge.
	return {std::clamp(point.X, 0, XRES - 1), std::clamp(point.Y, 0, YRES - 1)};
}
} // namespace

ui::Point GameController::PointTranslate(ui::Point point)
{
	return model->AdjustZoomCoords(ClampToWorld(point));
}

bool GameController::MouseInZoom(ui::Point point)
{
	return model->MouseInZoom(ClampToWorld(point));
}

ui::Point GameController::NormaliseBlockCoord(ui::Point point)
{
	// Integer division drops the remainder, which leaves the top left corner of the cell that
	// holds the point.
	return {point.X / CELL * CELL, point.Y / CELL * CELL};
}

void GameController::SetZoomEnabled(bool enabled)
{
	model->SetZoomEnabled(enabled);
}

void GameController::AdjustZoomSize(int step, bool logarithmic)
{
	int size = model->GetZoomSize();
	// A logarithmic step grows with the scope: at size 35 one step adds 3. Below 10 the division
	// would give 0 and the size would stick, so the step is then 1.
	size += logarithmic ? step * (size > 9 ? size / 10 : 1) : step;
	size = std::clamp(size, minZoomSize, maxZoomSize);
	model->SetZoomSize(size);
	// Worked out from the clamped size and rounded down: size 30 gives factor 8, a window 240
	// pixels wide.
	model->SetZoomFactor(zoomWindowPixels / size);
}

// The scope is centred on the mouse within the world, and its window takes the half of the
// screen the mouse is not on.
void GameController::SetZoomPosition(ui::Point position)
{
	const int size = model->GetZoomSize();
	const int half = size / 2;
	// Near an edge the scope stops at the border and is no longer centred: with size 20 and the
	// mouse at X 3, the corner would be -7 and becomes 0.
	const ui::Point scope{std::min(std::max(position.X - half, 0), XRES - size),
	                      std::min(std::max(position.Y - half, 0), YRES - size)};
	const ui::Point window =
	    position.X < XRES / 2 ? ui::Point{XRES - size * model->GetZoomFactor(), 0} : ui::Point{0, 0};
	model->SetZoomPosition(scope);
	model->SetZoomWindowPosition(window);
}

void GameController::SetColour(ui::Colour colour)
{
	model->SetColourSelectorColour(colour);
	model->SetPresetColour(colour);
}

void GameController::SetActiveColourPreset(int preset)
{
	model->SetActiveColourPreset(preset);
}

void GameController::SetActiveMenu(int menu)
{
	model->SetActiveMenu(menu);
	// Choosing any other menu hides the colour selector again.
	model->SetColourSelectorVisibility(menu == GameModel::MenuDecoration);
}

std::vector<Menu *> GameController::GetMenuList()
{
	return model->GetMenuList();
}

int GameController::GetNumMenus(bool onlyEnabled)
{
	const std::vector<Menu *> menus = model->GetMenuList();
	if (!onlyEnabled)
		return int(menus.size());
	return int(std::count_if(menus.begin(), menus.end(), [](const Menu *menu) { return menu->GetVisible(); }));
}

void GameController::RebuildFavoritesMenu()
{
	model->BuildFavoriteMenu();
}

void GameController::LoadRenderPreset(int preset)
{
	Renderer *renderer = model->GetRenderer();
	// An unknown preset changes nothing and shows no tip.
	if (preset < 0 || std::size_t(preset) >= renderer->presets.size())
		return;
	const RenderPreset &chosen = renderer->presets[std::size_t(preset)];
	model->SetInfoTip(chosen.name);
	renderer->SetRenderModes(chosen.renderModes);
	renderer->SetDisplayModes(chosen.displayModes);
	renderer->SetColourMode(chosen.colourMode);
}

void GameController::AdjustGridSize(int step)
{
	Renderer *renderer = model->GetRenderer();
	// Only the direction of the step counts, and 0 goes down. Adding 9 instead of subtracting 1
	// keeps the remainder from going negative, so 0 wraps to 9.
	renderer->gridSize =
	    step >= 1 ? (renderer->gridSize + 1) % gridSteps : (renderer->gridSize + gridSteps - 1) % gridSteps;
}

void GameController::SetHudEnable(bool enabled)
{
	view->SetHudEnable(enabled);
}

bool GameController::GetHudEnable()
{
	return view->GetHudEnable();
}

void GameController::SetDebugHUD(bool enabled)
{
	view->SetDebugHUD(enabled);
}

bool GameController::GetDebugHUD()
{
	return view->GetDebugHUD();
}

void GameController::SetDecoration(bool enabled)
{
	model->SetDecoration(enabled);
}

void GameController::ToggleDecoration()
{
	model->SetDecoration(!model->GetDecoration());
}

void GameController::ToggleGravityGrid()
{
	model->ShowGravityGrid(!model->GetGravityGrid());
	// Refreshed after the switch, so that the options are updated against the new state.
	model->UpdateQuickOptions();
}

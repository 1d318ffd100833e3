// Every input event of the game screen passes the scripts first, then the stickmen, the
// single-key commands, sign links and the debug overlays; drawing gestures reach the tool
// of their selection slot here.
#include "gui/game/GameController.h"

#include "client/Client.h"
#include "common/Geometry.h"
#include "common/Text.h"
#include "game/CommandInterface.h"
#include "game/GameModel.h"
#include "game/PropertyTool.h"
#include "game/Tool.h"
#include "gui/game/GameView.h"
#include "gui/game/debug/DebugInfo.h"
#include "gui/interface/Host.h"
#include "gui/interface/WindowManager.h"
#include "render/Renderer.h"
#include "simulation/Brush.h"
#include "simulation/Signs.h"
#include "simulation/Simulation.h"
#include "simulation/Stickman.h"
#include "simulation/elements/ElementList.h"

#include <algorithm>

namespace
{
// Matched against the key argument of KeyPress and KeyRelease, in the same switches as the plain
// letters.
constexpr int keyUp = 273, keyDown = 274, keyRight = 275, keyLeft = 276;
constexpr int leftButton = 1;
// ShowGravityZonesForWall walks the slots from 0 up to, but not including, slotReplace, so
// slotReplace has to stay above the slots that draw.
constexpr int slotLeft = 0, slotMiddle = 2, slotReplace = 3;
constexpr int decorationMenu = 15;
// A release that ends a gesture in the ordinary way, rather than through lost focus or a
// stroke crossing the zoom window's edge.
constexpr char ordinaryRelease = 0;

// An empty slot gives a null tool, which counts as not being the sign tool.
bool IsSignTool(Tool *tool)
{
	return tool && tool->GetIdentifier() == "DEFAULT_UI_SIGN";
}

// A key releases the walking bits of a stickman, keeping its facing for shooting.
void StopWalking(StickmanRecord &stickman)
{
	// The whole command is saved before the mask strips it. With right and jump set,
	// previousCommand gets both while command keeps jump alone; in the other order the direction
	// would be lost.
	stickman.previousCommand = stickman.command;
	stickman.command &= STICKMAN_JUMP | STICKMAN_SHOOT;
}
} // namespace

bool GameController::MouseMove(int x, int y, int dx, int dy)
{
	return scriptInterface->OnMouseMove(x, y, dx, dy);
}

// False keeps the press from the tools. A script can refuse it first, and its answer stands
// wherever signs are not looked up: outside the world area, while selecting and while placing the
// zoom window.
bool GameController::MouseDown(int x, int y, unsigned button)
{
	const bool result = scriptInterface->OnMouseDown(x, y, button);
	if (!result || x >= XRES || y >= YRES || view->InSelectMode() || view->IsPlacingZoom())
		return result;
	// The bounds test above uses screen coordinates, but signs are looked up in world coordinates,
	// so a press inside the zoom window has to be mapped first.
	const ui::Point point = model->AdjustZoomCoords({x, y});
	// With the sign tool in the left slot, a left press goes to that tool even over a link, and no
	// sign is armed.
	if (button == leftButton && IsSignTool(model->GetActiveTool(slotLeft)))
		return true;
	pressedSignIndex = GetSignAt(point.X, point.Y);
	// This test must come before the list is indexed below, since -1 means that no sign was hit.
	if (pressedSignIndex == -1)
		return true;
	// A press on a link belongs to the link, not to the tools.
	return !Sign::ParseLink(model->GetSimulation()->signs[pressedSignIndex].text);
}

bool GameController::MouseUp(int x, int y, unsigned button, char kind)
{
	bool result = scriptInterface->OnMouseUp(x, y, button, kind);
	// Returning here skips the reset at the end, so a stroke broken off in another way leaves the
	// armed sign as it is until the ordinary release.
	if (kind != ordinaryRelease)
		return result;
	if (result && pressedSignIndex != -1 && x < XRES && y < YRES && !view->InSelectMode()) {
		const ui::Point point = model->AdjustZoomCoords({x, y});
		// The same exception as in MouseDown, needed again because the release does its own
		// lookup; it turns into a released index of -1, which skips the link.
		const bool signToolOwnsIt = button == leftButton && IsSignTool(model->GetActiveTool(slotLeft));
		// The sign under the press only arms the link; the one under the release acts.
		if (const int released = signToolOwnsIt ? -1 : GetSignAt(point.X, point.Y); released != -1)
			result = !ActOnSignLink(released);
	}
	// Cleared whether or not a link acted, so that a later release without a press on a sign of
	// its own finds nothing armed.
	pressedSignIndex = -1;
	return result;
}

// True when the sign is a link, which then swallows the release.
bool GameController::ActOnSignLink(int signIndex)
{
	Simulation *sim = model->GetSimulation();
	// A copy, so that text and position stay valid whatever the calls below do to the list of
	// signs.
	const Sign sign = sim->signs[signIndex];
	char letter = 0;
	// ParseLink gives the position of the bar and puts the link's letter in the second argument;
	// zero means that the text is no link.
	const int bar = Sign::ParseLink(sign.text, &letter);
	if (!bar)
		return false;
	// The target runs from index 3 up to the bar: a bar at 7 gives the four characters 3 to 6. A
	// bar at 2 would give a count of -1, which substr would read as a huge one, so max makes it an
	// empty target.
	const std::string target = sign.text.substr(3, std::max(0, bar - 3));
	switch (letter) {
	case 'b':
		sim->CreateParticle(-1, sign.x, sign.y, PT_SPRK);
		break;
	case 'c':
		// A target that parses to zero opens no preview, but the release is still swallowed.
		if (const int saveID = ParseInteger(target))
			OpenSavePreview(saveID, 0, false);
		break;
	case 't':
		ui::WindowManager::Instance().GetHost().OpenLink("http://" + Client::Ref().ServiceHost() +
		                                                 "/Discussions/Thread/View.html?Thread=" + target);
		break;
	case 's':
		OpenSearch(target);
		break;
	}
	// A letter without a case above does nothing, yet the sign still counts as a link.
	return true;
}

bool GameController::MouseWheel(int x, int y, int steps)
{
	return scriptInterface->OnMouseWheel(x, y, steps);
}

bool GameController::MouseTick()
{
	return scriptInterface->OnMouseTick();
}

// A script that returns false ends the handling before anything else sees the key. Otherwise the
// result comes from the overlays alone; whether a single-key command ran makes no difference to
// it.
bool GameController::KeyPress(int key, char16_t character, bool shift, bool ctrl, bool alt)
{
	if (!scriptInterface->OnKeyPress(key, character, shift, ctrl, alt))
		return false;
	SteerStickmen(key, view->InSelectMode());
	Simulation *sim = model->GetSimulation();
	// While a second stickman is in the world, s, w and d belong to it, and Ctrl is needed to
	// reach the commands on the same keys. Without one, a plain w switches gravity.
	if (!sim->elementCount[PT_STKM2] || ctrl)
		RunSingleKeyCommand(key);
	return AskOverlays(key, character, shift, ctrl, alt);
}

// The arrow keys steer the first stickman (unless they are moving a save being placed);
// w, a, s and d steer the second.
void GameController::SteerStickmen(int key, bool selecting)
{
	Simulation *sim = model->GetSimulation();
	// While selecting, the arrows skip this switch and match nothing in the second one, so neither
	// stickman moves.
	if (!selecting) {
		switch (key) {
		case keyRight:
			sim->player.command |= STICKMAN_RIGHT;
			return;
		case keyLeft:
			sim->player.command |= STICKMAN_LEFT;
			return;
		case keyDown:
			sim->player.command |= STICKMAN_SHOOT;
			return;
		case keyUp:
			sim->player.command |= STICKMAN_JUMP;
			return;
		}
	}
	switch (key) {
	// Bits are only added here, so keys held together combine, such as walking and jumping;
	// ReleaseStickmen takes them away again.
	case 'd':
		sim->player2.command |= STICKMAN_RIGHT;
		break;
	case 'a':
		sim->player2.command |= STICKMAN_LEFT;
		break;
	case 's':
		sim->player2.command |= STICKMAN_SHOOT;
		break;
	case 'w':
		sim->player2.command |= STICKMAN_JUMP;
		break;
	}
}

bool GameController::RunSingleKeyCommand(int key)
{
	switch (key) {
	case 's':
		view->BeginStampSelection();
		return true;
	case 'w':
		SwitchGravity();
		return true;
	case 'd':
		view->SetDebugHUD(!view->GetDebugHUD());
		return true;
	}
	return false;
}

bool GameController::AskOverlays(int key, char16_t character, bool shift, bool ctrl, bool alt)
{
	// Each overlay whose ID shares a bit with the mask gets the key, even after another has
	// refused it; one refusal is enough for false. With a mask of 5, overlays 1 and 4 are asked
	// and overlay 2 is not.
	bool result = true;
	for (auto &overlay : overlays)
		if ((overlay->ID & overlayMask) &&
		    !overlay->KeyPress(key, character, shift, ctrl, alt, view->GetMousePosition()))
			result = false;
	return result;
}

bool GameController::KeyRelease(int key, char16_t character, bool shift, bool ctrl, bool alt)
{
	if (!scriptInterface->OnKeyRelease(key, character, shift, ctrl, alt))
		return false;
	ReleaseStickmen(key);
	return true;
}

// Letting go of either direction key drops both walking bits through StopWalking, while jump and
// shoot each lose just their own bit.
void GameController::ReleaseStickmen(int key)
{
	Simulation *sim = model->GetSimulation();
	switch (key) {
	case keyRight:
	case keyLeft:
		StopWalking(sim->player);
		break;
	case keyUp:
		sim->player.command &= ~STICKMAN_JUMP;
		break;
	case keyDown:
		sim->player.command &= ~STICKMAN_SHOOT;
		break;
	case 'a':
	case 'd':
		StopWalking(sim->player2);
		break;
	case 'w':
		sim->player2.command &= ~STICKMAN_JUMP;
		break;
	case 's':
		sim->player2.command &= ~STICKMAN_SHOOT;
		break;
	}
}

int GameController::GetSignAt(int x, int y)
{
	Simulation *sim = model->GetSimulation();
	// Searched from the back, so where labels overlap the sign later in the list wins.
	for (int i = int(sim->signs.size()) - 1; i >= 0; i--) {
		const Sign &sign = sim->signs[i];
		// The box is measured from the text as displayed, which can differ from the stored text
		// that GetSignText returns.
		const Sign::Box box = sign.GetLabelBox(sign.GetDisplayText(*sim));
		// Both edges count: a box at x 10 with width 20 is hit from 10 to 30.
		if (x >= box.x && x <= box.x + box.width && y >= box.y && y <= box.y + box.height)
			return i;
	}
	return -1;
}

// The index is not checked, so it must be that of an existing sign; the -1 of GetSignAt has to be
// filtered out first.
std::string GameController::GetSignText(int index)
{
	return model->GetSimulation()->signs[index].text;
}

// The tool is written even when the result is false, and it is recorded as the last tool before
// the check. False means an empty slot or no brush, and the gesture must then stop.
bool GameController::PrepareTool(int slot, bool recordLastTool, Tool *&tool)
{
	tool = model->GetActiveTool(slot);
	if (recordLastTool)
		model->SetLastTool(tool);
	return tool && model->GetBrush();
}

void GameController::DrawPoints(int slot, ui::Point previous, ui::Point point, bool held)
{
	Tool *tool;
	if (!PrepareTool(slot, true, tool))
		return;
	tool->SetStrength(model->GetToolStrength());
	// A held stroke is drawn as a line from the previous point, so that fast movement leaves no
	// gaps; otherwise the previous point is ignored.
	if (held)
		tool->DrawLine(model->GetSimulation(), model->GetBrush(), previous, point, true);
	else
		tool->Draw(model->GetSimulation(), model->GetBrush(), point);
}

void GameController::DrawLine(int slot, ui::Point from, ui::Point to)
{
	Tool *tool;
	if (!PrepareTool(slot, true, tool))
		return;
	// Fixed, whereas DrawPoints takes the strength from the model; rectangles and fills use the
	// same fixed value.
	tool->SetStrength(1.0f);
	tool->DrawLine(model->GetSimulation(), model->GetBrush(), from, to, false);
}

void GameController::DrawRect(int slot, ui::Point corner, ui::Point opposite)
{
	Tool *tool;
	if (!PrepareTool(slot, true, tool))
		return;
	tool->SetStrength(1.0f);
	tool->DrawRect(model->GetSimulation(), model->GetBrush(), corner, opposite);
}

void GameController::DrawFill(int slot, ui::Point point)
{
	Tool *tool;
	if (!PrepareTool(slot, true, tool))
		return;
	tool->SetStrength(1.0f);
	tool->DrawFill(model->GetSimulation(), model->GetBrush(), point);
}

// Unlike the drawing gestures, a click neither records the last tool nor sets a strength.
void GameController::ToolClick(int slot, ui::Point point)
{
	Tool *tool;
	if (!PrepareTool(slot, false, tool))
		return;
	tool->Click(model->GetSimulation(), model->GetBrush(), point);
}

void GameController::SetActiveTool(int slot, Tool *tool)
{
	// The decoration menu gives the middle button no slot of its own.
	if (model->GetActiveMenu() == decorationMenu && slot == slotMiddle)
		slot = slotLeft;
	model->SetActiveTool(slot, tool);
	// Clearing the replace slot with a null tool leaves the simulation's replaceType as it was.
	if (slot == slotReplace && tool)
		model->GetSimulation()->replaceType = tool->GetToolID();
	// ShowGravityZonesForWall can only switch the shading on, so it is switched off first. That
	// call must also follow the slot change above, because it reads the slots.
	model->GetRenderer()->showGravityZones = false;
	model->SetLastTool(tool);
	ShowGravityZonesForWall();
	if (tool && tool->GetIdentifier() == "DEFAULT_UI_PROPERTY")
		static_cast<PropertyTool *>(tool)->OpenWindow(model->GetSimulation());
}

// An unknown identifier leaves the slot unchanged.
void GameController::SetActiveTool(int slot, const std::string &identifier)
{
	if (Tool *tool = model->GetToolFromIdentifier(identifier))
		SetActiveTool(slot, tool);
}

// While a drawing slot holds the gravity wall, the areas it shields are shaded.
void GameController::ShowGravityZonesForWall()
{
	for (int slot = 0; slot < slotReplace; slot++)
		if (Tool *held = model->GetActiveTool(slot); held && held->GetIdentifier() == "DEFAULT_WL_GRVTY")
			model->GetRenderer()->showGravityZones = true;
}

Tool *GameController::GetActiveTool(int slot)
{
	return model->GetActiveTool(slot);
}

void GameController::ActiveToolChanged(int slot, Tool *tool)
{
	scriptInterface->OnActiveToolChanged(slot, tool);
}

void GameController::SetLastTool(Tool *tool)
{
	model->SetLastTool(tool);
}

int GameController::GetReplaceModeFlags()
{
	return model->GetSimulation()->replaceFlags;
}

void GameController::SetReplaceModeFlags(int flags)
{
	model->GetSimulation()->replaceFlags = flags;
}

void GameController::SetToolStrength(float strength)
{
	model->SetToolStrength(strength);
}

void GameController::AdjustBrushSize(int step, bool logarithmic, bool xOnly, bool yOnly)
{
	if (xOnly && yOnly)
		return;
	Brush *brush = model->GetBrush();
	if (!brush)
		return;
	const ui::Point old = brush->GetRadius();
	// The logarithmic step grows with the radius: at radius 23 a step of 1 becomes 23 / 5 = 4,
	// giving 27. Up to radius 4 the division would give zero and the brush could not grow, so the
	// factor is 1 there.
	const auto stepFor = [&](int radius) { return logarithmic ? step * (radius > 4 ? radius / 5 : 1) : step; };
	const ui::Point wanted{std::clamp(old.X + stepFor(old.X), 0, GameModel::LargestBrushRadius),
	                       std::clamp(old.Y + stepFor(old.Y), 0, GameModel::LargestBrushRadius)};
	// Each axis was stepped from its own radius, so a logarithmic step of 1 takes 20 by 5 to 24 by
	// 6; with a single axis asked for, the other keeps its old value.
	if (xOnly)
		brush->SetRadius({wanted.X, old.Y});
	else if (yOnly)
		brush->SetRadius({old.X, wanted.Y});
	else
		brush->SetRadius(wanted);
}

void GameController::SetBrushSize(ui::Point radius)
{
	if (Brush *brush = model->GetBrush())
		brush->SetRadius(radius);
}

void GameController::ChangeBrush()
{
	model->SetBrushID(model->GetBrushID() + 1);
}

/*
 * Turns key presses and releases on the game screen into controller calls and changes of the
 * view's own state. A press goes first to PlacingKey while a save is being placed; if that does
 * not take it, BindingKey and then RenderPresetKey both see it. They share no key, so at most one
 * of them acts. Modifier keys end in the same pressed and released methods that OnBlur relies on,
 * which keep the draw mode and tool strength in step.
 */
#include "client/Client.h"
#include "client/SaveFile.h"
#include "client/User.h"
#include "common/Matrix2.h"
#include "game/Tool.h"
#include "gui/dialogues/InformationMessage.h"
#include "gui/game/GameController.h"
#include "gui/game/GameView.h"
#include "gui/interface/Button.h"
#include "gui/interface/Keys.h"
#include "render/Renderer.h"

#include <algorithm>

namespace
{
// The toolkit's key symbols and the few more that only the game screen answers.
namespace Key
{
using namespace ui::Key;
constexpr int Space = 32;
constexpr int Semicolon = ';';
constexpr int Equals = '=';
constexpr int LeftBracket = '[';
constexpr int RightBracket = ']';
constexpr int Insert = 277;
constexpr int F1 = 282;
constexpr int F2 = 283;
constexpr int F3 = 284;
constexpr int F5 = 286;
} // namespace Key

// Replace-mode flags of the world.
constexpr int ReplaceMode = 0x1;
constexpr int SpecificDelete = 0x2;

constexpr int DecorationMenu = 15;
// The preset that shift+1 loads in debug mode.
constexpr int DebugRenderPreset = 10;
// F1 brings the intro back for this long.
constexpr int IntroReplayTicks = 8047;

// User ID 0 is refused whatever its elevation says.
bool MaySeeAuthorship()
{
	const User user = Client::Ref().GetAuthUser();
	return user.UserID != 0 &&
	       (user.UserElevation == User::ElevationAdmin || user.UserElevation == User::ElevationModerator);
}
} // namespace

void GameView::OnKeyRelease(int key, char16_t, bool, bool, bool alt)
{
	switch (key) {
	case 'z':
		// Letting go of z closes the zoom only while it is still being placed; OnMouseUp sets
		// zoomFixed and so makes it stay. Holding alt at the release also keeps it open.
		if (!zoomFixed && !alt)
			controller->SetZoomEnabled(false);
		break;
	case Key::RightShift:
	case Key::LeftShift:
		ShiftReleased();
		break;
	case Key::RightCtrl:
	case Key::LeftCtrl:
		CtrlReleased();
		break;
	case Key::RightAlt:
	case Key::LeftAlt:
		AltReleased();
		break;
	}
}

void GameView::OnKeyPress(int key, char16_t, bool shift, bool ctrl, bool alt)
{
	// Any key cuts a running intro down to its last 50 ticks. This must come before BindingKey:
	// done after it, the replay that F1 starts would be cut at once. A running intro stays above
	// zero here, so F1 still sees it and turns it off.
	introTicks = std::min(introTicks, 50);
	if (selectMode == SelectPlace && PlacingKey(key, shift, ctrl))
		return;
	BindingKey(key, shift, ctrl, alt);
	RenderPresetKey(key, shift);
}

// While a save is being placed the arrows move it and r turns or flips it.
bool GameView::PlacingKey(int key, bool shift, bool ctrl)
{
	switch (key) {
	case Key::Up:
		controller->TranslateSave({0, -1});
		return true;
	case Key::Down:
		controller->TranslateSave({0, 1});
		return true;
	case Key::Right:
		controller->TranslateSave({1, 0});
		return true;
	case Key::Left:
		controller->TranslateSave({-1, 0});
		return true;
	// Taken in every combination, so r neither records nor reloads while a save is being placed.
	// Ctrl matters only together with shift; ctrl+r is still a quarter turn.
	case 'r':
		if (!shift)
			controller->TransformSave(MakeMatrix2(0, 1, -1, 0)); // a quarter turn
		else if (!ctrl)
			controller->TransformSave(MakeMatrix2(-1, 0, 0, 1)); // left to right
		else
			controller->TransformSave(MakeMatrix2(1, 0, 0, -1)); // top to bottom
		return true;
	default:
		return false;
	}
}

void GameView::BindingKey(int key, bool shift, bool ctrl, bool alt)
{
	switch (key) {
	case Key::Tab:
		controller->ChangeBrush();
		break;
	case Key::Escape:
	case 'q':
		ExitPrompt();
		break;
	case Key::Space:
		controller->TogglePaused();
		break;
	case Key::Semicolon:
		ToggleReplaceFlags(ctrl ? SpecificDelete : ReplaceMode);
		break;
	case Key::Equals:
		if (ctrl)
			controller->ResetSpark();
		else
			controller->ResetAir();
		break;
	case Key::LeftBracket:
		AdjustSizeKey(-1, alt);
		break;
	case Key::RightBracket:
		AdjustSizeKey(1, alt);
		break;
	case Key::Backquote:
		controller->ShowConsole();
		break;
	case 'a':
		if (ctrl && MaySeeAuthorship())
			ShowAuthorship();
		break;
	case 'b':
		// Without ctrl, b switches between the decoration menu and the menu used before it,
		// judging by whether the colour picker button sits in a window. Opening also pauses the
		// world; the way back only changes the menu and does not unpause.
		if (ctrl) {
			controller->ToggleDecoration();
		} else if (colourPickerButton->GetParentWindow()) {
			controller->SetActiveMenu(lastNonDecoMenu);
		} else {
			controller->SetDecoration(true);
			controller->SetPaused(true);
			controller->SetActiveMenu(DecorationMenu);
		}
		break;
	case 'c':
		// This only arms the selection. The copy itself is made by FinishSelection when the left
		// button comes up.
		if (ctrl)
			BeginSelection(SelectCopy,
			               SelectionTip("Click-and-drag to specify an area to copy (right click = cancel)"));
		break;
	case 'e':
		controller->OpenElementSearch();
		break;
	case 'f':
		if (ctrl)
			ToggleFind();
		else
			controller->FrameStep();
		break;
	case 'g':
		if (ctrl)
			controller->ToggleGravityGrid();
		else
			controller->AdjustGridSize(shift ? -1 : 1);
		break;
	case 'h':
		if (ctrl)
			introTicks = introTicks ? 0 : IntroReplayTicks;
		else
			hudShown = !hudShown;
		break;
	case 'i':
		if (ctrl)
			controller->Install();
		else
			controller->InvertAirSim();
		break;
	case 'k':
		OpenStampBrowser();
		break;
	case 'l':
		LoadNewestStamp();
		break;
	case 'n':
		controller->ToggleNewtonianGravity();
		break;
	case 'p':
	case Key::F2:
		screenshotPending = true;
		break;
	case 'r':
		if (ctrl)
			controller->ReloadSim();
		else
			record();
		break;
	case 'u':
		controller->ToggleAHeat();
		break;
	case 'v':
		// The corners move to the mouse only if the clipboard gave something to place.
		if (ctrl && controller->LoadClipboard())
			CornersAtMouse();
		break;
	case 'x':
		if (ctrl)
			BeginSelection(SelectCut,
			               SelectionTip("Click-and-drag to specify an area to copy then cut (right click = cancel)"));
		break;
	case 'y':
		if (ctrl)
			controller->HistoryForward();
		else
			controller->SwitchAir();
		break;
	case 'z':
		// During a selection drag z does nothing: clearing mouseDown below would make OnMouseUp
		// miss the release that finishes the selection.
		if (selectMode != SelectNone && mouseDown)
			break;
		// Undo and redo wait until no button is down. In the middle of a stroke, ctrl+z goes on to
		// the zoom instead, which ends the stroke.
		if (ctrl && !mouseDown) {
			if (shift)
				controller->HistoryForward();
			else
				controller->HistoryRestore();
			break;
		}
		// The zoom scope follows the mouse until a click fixes it or z comes up.
		mouseDown = false;
		zoomFixed = false;
		controller->SetZoomEnabled(true);
		break;
	case Key::Delete:
		ToggleReplaceFlags(SpecificDelete);
		break;
	case Key::Insert:
		ToggleReplaceFlags(ReplaceMode);
		break;
	case Key::F1:
		introTicks = introTicks ? 0 : IntroReplayTicks;
		break;
	case Key::F3:
		SetDebugHUD(!debugHudShown);
		break;
	case Key::F5:
		controller->ReloadSim();
		break;
	case Key::RightShift:
	case Key::LeftShift:
		ShiftPressed();
		break;
	case Key::RightCtrl:
	case Key::LeftCtrl:
		CtrlPressed();
		break;
	case Key::RightAlt:
	case Key::LeftAlt:
		AltPressed();
		break;
	}
}

// Shift matters only for 1 with the debug HUD shown, which loads preset 10; otherwise a digit
// loads the preset of its own number, so '7' gives 7.
void GameView::RenderPresetKey(int key, bool shift)
{
	if (shift && debugHudShown && key == '1')
		controller->LoadRenderPreset(DebugRenderPreset);
	else if (key >= '0' && key <= '9')
		controller->LoadRenderPreset(key - '0');
}

// Flips one flag and leaves the other: flags 0x1 with bit 0x2 become 0x3, and the same key again
// brings back 0x1.
void GameView::ToggleReplaceFlags(int bit)
{
	controller->SetReplaceModeFlags(controller->GetReplaceModeFlags() ^ bit);
}

void GameView::AdjustSizeKey(int step, bool alt)
{
	// The brackets pass true for the second argument and alt makes it false, which is what the
	// mouse wheel passes.
	if (IsPlacingZoom())
		controller->AdjustZoomSize(step, !alt);
	else
		controller->AdjustBrushSize(step, !alt, shiftHeld, ctrlHeld);
}

// Highlights the particles of the slot-0 element, or stops highlighting.
void GameView::ToggleFind()
{
	if (!ren)
		return;
	const Tool *tool = controller->GetActiveTool(0);
	// A missing tool or one without "_PT_" in its identifier counts as no element, and then any
	// highlight is cleared.
	const bool isElement = tool && tool->GetIdentifier().find("_PT_") != std::string::npos;
	// Only the low byte of the tool ID is the element: 590 % 256 gives 78. Tools that differ only
	// above that byte highlight the same element.
	const int element = isElement ? tool->GetToolID() % 256 : 0;
	if (isElement && element != ren->highlightedElement)
		ren->highlightedElement = element;
	else
		ren->highlightedElement = 0;
}

void GameView::OpenStampBrowser()
{
	// Drops any selection under way, so a later mouse release cannot finish it with old corners.
	selectMode = SelectNone;
	selectionStart = selectionEnd = {-1, -1};
	controller->OpenStamps();
}

void GameView::LoadNewestStamp()
{
	Client &client = Client::Ref();
	// Asks for a single entry from the start of the list, which is taken to be the newest. Without
	// any stamps the browser opens instead.
	const std::vector<std::string> newest = client.GetStamps(0, 1);
	if (newest.empty()) {
		OpenStampBrowser();
		return;
	}
	// The SaveFile is owned here until the method returns, so it outlives the LoadStamp call. If
	// the stamp cannot be fetched, LoadStamp is given null.
	const std::unique_ptr<SaveFile> stamp = client.GetStamp(newest.front());
	controller->LoadStamp(stamp ? stamp->GetGameSave() : nullptr);
	// Clearing mouseDown here means that a left button already held does not put the stamp down
	// when it comes up.
	CornersAtMouse();
}

// Does no check of its own; the caller asks MaySeeAuthorship first.
void GameView::ShowAuthorship()
{
	new InformationMessage("Save authorship info", Client::Ref().authors.toStyledString(), true);
}

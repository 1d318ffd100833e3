#pragma once

#include "common/Point.h"
#include "game/GameModelObserver.h"
#include "gui/interface/Window.h"
#include "simulation/Cursor.h"

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Brush;
class GameController;
class GameModel;
class PixelImage;
class QuickOption;
class Renderer;
class SplitButton;
class Tool;
class ToolButton;

namespace ui
{
class Button;
}

// The main window of the game: the world at the top left, the quick options and menus in
// the column at the right, the tool row and the bar of save, user and settings buttons
// below. It turns the player's mouse and keys into strokes, selections and commands for
// the controller, and shows what the model tells it of its state.
//
// The class is spread over files by subject: GameView.cpp (construction and the bottom
// bar), GameViewSaveState.cpp (the open save, the user, notifications, the log and the
// prompts), GameViewInput.cpp (the mouse and the modifier keys), GameViewKeys.cpp (the
// key bindings), GameViewDrawing.cpp (tick and draw), GameViewHud.cpp (the HUD's texts)
// and GameViewMenus.cpp (menus, tool row, quick options and the colour selector).
class GameView : public ui::Window, public GameModelObserver
{
public:
	// The draw mode a stroke keeps from its press to its release.
	enum DrawMode
	{
		DrawPointsMode = 0,
		DrawLineMode = 1,
		DrawRectMode = 2,
		DrawFillMode = 3,
	};
	// What a drag with the left button selects.
	enum SelectMode
	{
		SelectNone = 0,
		SelectStamp = 1,
		SelectCopy = 2,
		SelectCut = 3,
		SelectPlace = 4,
	};
	// What the save button stands for.
	enum SaveKind
	{
		SaveKindNone = 0,
		SaveKindOnline = 1,
		SaveKindLocal = 2,
	};

	GameView();
	~GameView() override;

	// ---- Operations of the controller and the scripts: GameView.cpp ----
	void SetController(GameController *c) { controller = c; }
	void SetSample(const CursorSample &newSample) { sample = newSample; }
	void SetHudEnable(bool enabled) { hudShown = enabled; }
	bool GetHudEnable() const { return hudShown; }
	// Also the renderer's debug flag, once there is a renderer.
	void SetDebugHUD(bool enabled);
	bool GetDebugHUD() const { return debugHudShown; }
	ui::Point GetMousePosition() const { return mouseWindowPos; }
	bool InSelectMode() const { return selectMode != SelectNone; }
	// The zoom scope follows the mouse and has not been fixed by a click.
	bool IsPlacingZoom() const { return zoomShown && !zoomFixed; }
	void BeginStampSelection();
	// Written at the next draw.
	void TakeScreenshot() { screenshotPending = true; }
	// Stops a recording at once; asks before starting one.
	void record();
	void ExitPrompt();

	// ---- Model notifications: GameViewSaveState.cpp, GameViewMenus.cpp, GameViewInput.cpp ----
	void NotifySimulationChanged(GameModel *sender) override;
	void NotifyRendererChanged(GameModel *sender) override;
	void NotifyPausedChanged(GameModel *sender) override;
	void NotifySaveChanged(GameModel *sender) override;
	void NotifyBrushChanged(GameModel *sender) override;
	void NotifyMenuListChanged(GameModel *sender) override;
	void NotifyToolListChanged(GameModel *sender) override;
	void NotifyUserChanged(GameModel *sender) override;
	void NotifyZoomChanged(GameModel *sender) override;
	void NotifyColourSelectorVisibilityChanged(GameModel *sender) override;
	void NotifyColourSelectorColourChanged(GameModel *sender) override;
	void NotifyColourPresetsChanged(GameModel *sender) override;
	void NotifyColourActivePresetChanged(GameModel *sender) override;
	void NotifyQuickOptionsChanged(GameModel *sender) override;
	void NotifyLastToolChanged(GameModel *sender) override;
	void NotifyActiveToolsChanged(GameModel *sender) override;
	void NotifyNotificationsChanged(GameModel *sender) override;
	void NotifyLogChanged(GameModel *sender, std::string entry) override;
	void NotifyInfoTipChanged(GameModel *sender) override;
	void NotifyToolTipChanged(GameModel *sender) override;
	void NotifyPlaceSaveChanged(GameModel *sender) override;

	// ---- Window hooks ----
	void ShowToolTip(ui::Point origin, const std::string &text) override;

	// Every event goes to the controller first, which may swallow it.
	void DispatchMouseMove(int x, int y, int dx, int dy) override;
	void DispatchMouseDown(int x, int y, unsigned button) override;
	void DispatchMouseUp(int x, int y, unsigned button) override;
	void DispatchMouseWheel(int x, int y, int delta) override;
	void DispatchKeyPress(int key, char16_t character, bool shift, bool ctrl, bool alt) override;
	void DispatchKeyRelease(int key, char16_t character, bool shift, bool ctrl, bool alt) override;
	void DispatchTick(float dt) override;
	void DispatchDraw() override;
	bool PaintsWholeCanvas() const override;

	void OnMouseMove(int x, int y, int dx, int dy) override;
	void OnMouseDown(int x, int y, unsigned button) override;
	void OnMouseUp(int x, int y, unsigned button) override;
	void OnMouseWheel(int x, int y, int delta) override;
	void OnKeyPress(int key, char16_t character, bool shift, bool ctrl, bool alt) override;
	void OnKeyRelease(int key, char16_t character, bool shift, bool ctrl, bool alt) override;
	void OnBlur() override;
	void OnTick(float dt) override;
	void OnDraw() override;

	// ---- Snapping: GameViewInput.cpp ----
	// Horizontal, vertical or one of the two diagonals, whichever the drag is nearest.
	static ui::Point LineSnapCoords(ui::Point p1, ui::Point p2);
	// A square on the diagonal through p1.
	static ui::Point RectSnapCoords(ui::Point p1, ui::Point p2);

	// ---- The tool row: GameViewMenus.cpp ----
	// Slides the row so that the part under the mouse shows, when it is wider than the
	// window.
	void UpdateToolButtonScroll();
	// The 26 × 14 icon of a decoration tool: mode m in the colour (r, g, b, a).
	static std::unique_ptr<PixelImage> MakeDecorationIcon(int mode, int red, int green, int blue, int alpha);

	// The texts of the save button's two halves for a signed-in state, the ctrl key and
	// the split: (left, right).
	static std::pair<std::string, std::string> SaveButtonTips(bool signedIn, bool ctrl, bool splitShown);
	// The text shown over the world at start-up.
	static std::string IntroText();
	// The first file name "<prefix>NNNNNN<extension>" from the counter on that does not
	// exist yet; the counter moves past it. Screenshots and frames never overwrite.
	// Each run counts from 0 again, so this is what keeps the pictures of earlier runs.
	static std::string NextFreeFileName(const std::string &prefix, int &counter, const std::string &extension);

	// Read by tests and the desktop harness.
	int GetDrawMode() const { return drawMode; }
	bool IsMouseDown() const { return mouseDown; }
	// The world point where a line or rectangle started.
	ui::Point GetDragStart() const { return dragStart; }
	bool IsSnapping() const { return snapEnabled; }
	int GetSelectMode() const { return selectMode; }
	bool IsRecording() const { return recording; }
	const std::deque<std::pair<std::string, int>> &GetLogEntries() const { return logEntries; }
	const std::string &GetButtonTipText() const { return buttonTipText; }
	const std::string &GetToolTipText() const { return toolTipText; }
	ui::Point GetToolTipPosition() const { return toolTipPosition; }
	int GetIntroTicks() const { return introTicks; }

	// Button actions and listeners of the menus and tool row.
	class MenuAction;
	class ToolAction;
	class OptionAction;
	class OptionListener;

private:
	// ---- Construction: GameView.cpp ----
	void AddBottomBar();
	void SetSaveButtonTips();

	// ---- Save state: GameViewSaveState.cpp ----
	void ShowOnlineSave(GameModel &model);
	void ShowLocalSave(GameModel &model);
	void ShowNoSave();
	void DisableVoting();
	void ApplyOfflineLook();
	void ApplyOnlineLook();

	// ---- Input: GameViewInput.cpp ----
	int UpdateDrawMode() const;
	void UpdateToolStrength();
	void ShiftPressed();
	void ShiftReleased();
	void CtrlPressed();
	void CtrlReleased();
	void AltPressed();
	void AltReleased();
	bool StrokeUnderWay() const { return mouseDown && selectMode == SelectNone; }
	// A stamp, copy or cut area is being chosen; its tip stays up meanwhile.
	bool InAreaSelection() const
	{
		return selectMode == SelectStamp || selectMode == SelectCopy || selectMode == SelectCut;
	}
	ui::Point WorldPoint(ui::Point window) const;
	void ContinueStroke(int x, int y, bool inZoom);
	void StartStroke(ui::Point worldPoint);
	void FinishSelection(int releaseY);
	void FinishStroke(int x, int y);
	void PlaceSelection(int releaseY);
	void BeginSelection(int mode, const std::string &tip);
	// The button tip of a selection: the text in the selection's yellow.
	static std::string SelectionTip(const std::string &text);
	void DrawHeldStroke();
	// Corners both at the mouse: placing starts where the player is pointing.
	void CornersAtMouse();

	// ---- Keys: GameViewKeys.cpp ----
	bool PlacingKey(int key, bool shift, bool ctrl);
	void BindingKey(int key, bool shift, bool ctrl, bool alt);
	void RenderPresetKey(int key, bool shift);
	void ToggleReplaceFlags(int bit);
	void AdjustSizeKey(int step, bool alt);
	void ToggleFind();
	void OpenStampBrowser();
	void LoadNewestStamp();
	void ShowAuthorship();

	// ---- Tick and draw: GameViewDrawing.cpp ----
	void ShowSignHint();
	void AgeTips(float dt);
	void DrawWorld();
	void DrawSelectionOverlay();
	void DrawPlacePreview();
	void DrawBrushPreview();
	void DrawCursorOutline(ui::Point q);
	void WriteCaptures();
	void DrawLog();
	void DrawTopRightLine();
	void DrawCursorLines();
	void DrawWavelengthBar(int width, int alpha);
	void DrawStatusLine();
	void DrawTips();
	void DrawIntro();
	void ClearBars();

	// ---- Menus and tool row: GameViewMenus.cpp ----
	void ClearMenuButtons();
	void ClearToolButtons();
	void AddToolButton(Tool *tool, int x, int activeMenu, GameModel &model);
	void MarkColourPresets(GameModel &model);
	void DetachColourSelector();
	void ClickTool(ToolButton &button, Tool *tool);
	void RemoveAndDelete(ui::Component *component);

	bool mouseDown = false;
	// The last mouse move already drew; the next tick does not draw again.
	bool skipTickDraw = false;
	// The model's zoom-scope flag.
	bool zoomShown = false;
	// A click has fixed the zoom scope in place.
	bool zoomFixed = false;
	// The mouse was inside the zoom window at the last move.
	bool mouseInZoom = false;
	// Lines and rectangles snap (alt held).
	bool snapEnabled = false;
	bool shiftHeld = false;
	bool ctrlHeld = false;
	bool altHeld = false;
	bool hudShown = true;
	bool debugHudShown = false;
	// Menu to open at the next mouse move; -1 for none.
	int pendingMenu = -1;
	// The last used tool works on whole 4 × 4 cells (walls).
	bool cellBrush = false;
	// The last used tool is a simulation tool.
	bool simToolSelected = false;
	// A decoration tool is in slot 0 or 1.
	bool decoToolActive = false;
	// Slot 0 holds the wind tool.
	bool windToolActive = false;
	// Slot of the button that draws: 0 left, 1 right, 2 middle.
	int toolSlot = 0;
	int saveKind = SaveKindNone;
	int lastNonDecoMenu = -1;
	// Tip visibilities count in ticks, 0 to 120; the intro from 2048 down.
	int toolTipTicks = 0;
	std::string toolTipText;
	bool toolTipRising = false;
	ui::Point toolTipPosition{-1, -1};
	int infoTipTicks = 0;
	std::string infoTipText;
	int buttonTipTicks = 0;
	// Shown above the bottom bar.
	std::string buttonTipText;
	bool buttonTipRising = false;
	int introTicks = 2048;
	std::string introMessage;
	bool screenshotPending = false;
	bool recording = false;
	// Numbers tried next for a screenshot's and a recorded frame's file name.
	int screenshotCount = 0;
	int frameCount = 0;
	// The latest and the previous freehand point, world coordinates.
	ui::Point strokePoint;
	ui::Point strokeLastPoint;

	GameController *controller = nullptr; // not owned
	Renderer *ren = nullptr;              // the model's, not owned
	Brush *activeBrush = nullptr;         // the model's, not owned

	// Buttons in these lists belong to the window.
	std::vector<ui::Button *> quickOptionButtons;
	std::vector<ui::Button *> menuButtons;
	std::vector<ToolButton *> toolButtons;
	// A notification button and its close button, for each notification.
	std::vector<ui::Button *> notificationButtons;
	// Log lines, newest first, with what is left of their life.
	std::deque<std::pair<std::string, int>> logEntries;
	ui::Button *toolScrollBar = nullptr;
	ui::Button *openButton = nullptr;
	ui::Button *reloadButton = nullptr;
	SplitButton *saveButton = nullptr;
	// The save button may be enabled without ctrl; true from the first user notification.
	bool saveAllowed = false;
	ui::Button *downVoteButton = nullptr;
	ui::Button *upVoteButton = nullptr;
	ui::Button *tagsButton = nullptr;
	ui::Button *clearButton = nullptr;
	SplitButton *loginButton = nullptr;
	ui::Button *optionsButton = nullptr;
	ui::Button *renderOptionsButton = nullptr;
	ui::Button *pauseButton = nullptr;
	// The colour selector's buttons move in and out of the window: the view owns them
	// while they are out, the window while they are in.
	ui::Button *colourPickerButton = nullptr;
	std::vector<ToolButton *> colourPresetButtons;

	int drawMode = DrawPointsMode;
	// Start and end of a line or rectangle, world coordinates.
	ui::Point dragStart;
	ui::Point dragEnd;
	int selectMode = SelectNone;
	// Corners of a selection in world coordinates; (-1, -1) while none is started. While
	// placing, selectionEnd is the point the placed save is centred on.
	ui::Point selectionStart;
	ui::Point selectionEnd;
	ui::Point mouseWindowPos;
	ui::Point mouseWorldPos;
	// The save being placed, as it will look.
	std::unique_ptr<PixelImage> placePreview;
	CursorSample sample{};
};

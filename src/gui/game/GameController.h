#pragma once

#include "client/ClientListener.h"
#include "common/Colour.h"
#include "common/Matrix2.h"
#include "common/Point.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Client;
class GameController;
class CommandInterface;
class ConsoleController;
class DebugInfo;
class GameModel;
class GameSave;
class GameView;
class LocalBrowserController;
class LoginController;
class Menu;
class Notification;
class OptionsController;
class PreviewController;
class RenderController;
class SaveFile;
class SaveInfo;
class SearchController;
class TagsController;
class Tool;

namespace ui
{
class Window;
}

// How the game's script host comes to be. The controller knows only the command
// interface; start-up, which knows the interpreter, fills this in.
struct ScriptHostFactory
{
	// Makes the host for this controller and model, with the window whose events and
	// drawing the scripts use. Left empty, the controller runs a plain command interface
	// that lets every event through.
	std::function<std::unique_ptr<CommandInterface>(GameController *, GameModel *, ui::Window *)> create;
	// Runs the start-up script; called once, on the first drawn frame.
	std::function<void(CommandInterface &)> start;
};

// The controller of the main game screen: it owns the view, the model, the script host
// and the debug overlays, turns every input event and gesture into tool operations and
// world commands, runs the world's frame and answers the client's news.
//
// It is spread over files by subject: GameController.cpp (lifecycle and frame),
// GameControllerInput.cpp, GameControllerHistory.cpp, GameControllerPlacing.cpp,
// GameControllerSaving.cpp, GameControllerNotifications.cpp, GameControllerDisplay.cpp,
// GameControllerCommands.cpp and GameControllerScreens.cpp. Main thread only.
class GameController : public ClientListener
{
public:
	explicit GameController(ScriptHostFactory scriptHost = {});
	~GameController() override;
	GameController(const GameController &) = delete;
	GameController &operator=(const GameController &) = delete;

	// ---- Lifecycle and frame ----
	GameView *GetView() const { return view; }
	GameModel *GetModel() const { return model.get(); }
	CommandInterface *GetScriptInterface() const { return scriptInterface.get(); }
	// One world frame: the sample under the cursor, the step, the stickmen's ammunition
	// and the clean-up of exited sub-screens. The view calls it from its tick.
	void Update();
	// After the view has drawn: the start-up script and installation offer on the first
	// call, the enabled overlays and the scripts' frame hook.
	void Tick();
	void Exit();
	bool HasExited() const { return exited; }

	// ---- Input routing: true lets the view go on with the event ----
	bool MouseMove(int x, int y, int dx, int dy);
	bool MouseDown(int x, int y, unsigned button);
	// kind: 0 an ordinary release, 1 the view lost the focus, 2 a stroke crossed the edge
	// of the zoom window.
	bool MouseUp(int x, int y, unsigned button, char kind);
	bool MouseWheel(int x, int y, int steps);
	bool MouseTick();
	bool KeyPress(int key, char16_t character, bool shift, bool ctrl, bool alt);
	bool KeyRelease(int key, char16_t character, bool shift, bool ctrl, bool alt);
	// The topmost sign whose label holds the world point, or -1.
	int GetSignAt(int x, int y);
	std::string GetSignText(int index);

	// ---- Drawing with the tool of a selection slot (0 left, 1 right, 2 middle, 3 replace) ----
	void DrawPoints(int slot, ui::Point previous, ui::Point point, bool held);
	void DrawLine(int slot, ui::Point from, ui::Point to);
	void DrawRect(int slot, ui::Point corner, ui::Point opposite);
	void DrawFill(int slot, ui::Point point);
	void ToolClick(int slot, ui::Point point);
	void SetActiveTool(int slot, Tool *tool);
	// Finds the tool by identifier; nothing when no tool has it.
	void SetActiveTool(int slot, const std::string &identifier);
	Tool *GetActiveTool(int slot);
	void ActiveToolChanged(int slot, Tool *tool);
	void SetLastTool(Tool *tool);
	int GetReplaceModeFlags();
	void SetReplaceModeFlags(int flags);
	void SetToolStrength(float strength);
	void AdjustBrushSize(int step, bool logarithmic = false, bool xOnly = false, bool yOnly = false);
	void SetBrushSize(ui::Point radius);
	void ChangeBrush();

	// ---- Undo history ----
	void HistorySnapshot();
	void HistoryRestore();
	void HistoryForward();

	// ---- Stamps, clipboard and placing ----
	// The new stamp's id, or "" when none could be made.
	std::string MakeStamp(ui::Point corner1, ui::Point corner2, bool includePressure);
	// True when a clip was made and is now the clipboard.
	bool CopyRegion(ui::Point corner1, ui::Point corner2, bool includePressure);
	void CutRegion(ui::Point corner1, ui::Point corner2, bool includePressure);
	bool LoadClipboard();
	// The save (or none) becomes the one being placed; the caller keeps it.
	void LoadStamp(GameSave *stamp);
	void TranslateSave(ui::Point offset);
	void TransformSave(Matrix2 transform);
	void PlaceSave(ui::Point position, bool includePressure);
	void OpenStamps();

	// ---- Opening and saving worlds ----
	void LoadSave(SaveInfo *save);
	void LoadSaveFile(SaveFile *file);
	void ClearSim();
	void ReloadSim();
	void OpenSearch(const std::string &searchText);
	void OpenSavePreview(int saveID, int saveDate, bool instant);
	void OpenSavePreview();
	void OpenLocalBrowse();
	void OpenSaveWindow();
	void SaveAsCurrent();
	void OpenLocalSaveWindow(bool asCurrent);
	void Vote(int direction);

	// ---- Notifications, update offer and desktop installation ----
	void NotifyUpdateAvailable(Client &client) override;
	void NotifyAuthUserChanged(Client &client) override;
	void NotifyNewNotification(Client &client, const std::pair<std::string, std::string> &notification) override;
	void RemoveNotification(Notification *notification);
	void RunUpdater();
	void Install();

	// ---- Zoom, colours, menus and display settings ----
	ui::Point PointTranslate(ui::Point point);
	bool MouseInZoom(ui::Point point);
	ui::Point NormaliseBlockCoord(ui::Point point);
	void SetZoomEnabled(bool enabled);
	void AdjustZoomSize(int step, bool logarithmic = false);
	void SetZoomPosition(ui::Point position);
	void SetColour(ui::Colour colour);
	void SetActiveColourPreset(int preset);
	void SetActiveMenu(int menu);
	std::vector<Menu *> GetMenuList();
	int GetNumMenus(bool onlyEnabled);
	void RebuildFavoritesMenu();
	void LoadRenderPreset(int preset);
	void AdjustGridSize(int step);
	void SetHudEnable(bool enabled);
	bool GetHudEnable();
	void SetDebugHUD(bool enabled);
	bool GetDebugHUD();
	void SetDecoration(bool enabled);
	void ToggleDecoration();
	void ToggleGravityGrid();

	// ---- World commands and element names ----
	void SetPaused(bool paused);
	void TogglePaused();
	void FrameStep();
	void SwitchGravity();
	void SwitchAir();
	void ToggleAHeat();
	bool GetAHeatEnable();
	void ToggleNewtonianGravity();
	void ResetAir();
	void ResetSpark();
	void InvertAirSim();
	std::string GetElementName(int type, int ctype);
	bool IsValidElement(int type);
	std::string GetWallName(int type);

	// ---- Sub-screens ----
	void OpenLogin();
	void OpenProfile();
	void OpenElementSearch();
	void OpenColourPicker();
	void OpenTags();
	void OpenOptions();
	void ShowConsole();
	void HideConsole();
	void OpenRenderOptions();

	// Bits of the enabled debug overlays (DebugParts 0x1, ElementPopulationDebug 0x2,
	// DebugLines 0x4, ParticleDebug 0x8). Only scripts change it.
	unsigned int overlayMask = 0;

private:
	// The next Tick is the first one.
	bool firstTickPending = true;
	// The sign under the last mouse press that reached the tools, -1 none.
	int pressedSignIndex = -1;
	// Deleted once, by the destructor, and only after it has left the window stack.
	GameView *view = nullptr;
	std::unique_ptr<GameModel> model;
	ScriptHostFactory scriptHostFactory;
	std::unique_ptr<CommandInterface> scriptInterface;
	std::vector<std::unique_ptr<DebugInfo>> overlays;
	// Open while the player browses stamps; deleted by the first update after it exited.
	std::unique_ptr<LocalBrowserController> stampBrowserScreen;
	// Set when the game screen closed itself, for the updater.
	bool exited = false;
	// The options stay until replaced; the render options go on the first update after
	// they exited.
	std::unique_ptr<OptionsController> optionsScreen;
	std::unique_ptr<RenderController> renderOptionsScreen;
	// The login goes on the first update after it exited; one closed by Escape has not,
	// and goes when the next one opens. The tag editor stays until the next one opens.
	std::unique_ptr<LoginController> loginScreen;
	std::unique_ptr<TagsController> tagsScreen;
	// The save preview, replaced by each opening and deleted by the first update after
	// it exited.
	std::unique_ptr<PreviewController> previewScreen;
	// Made the first time the console opens; it keeps its history until shutdown.
	std::unique_ptr<ConsoleController> consoleScreen;
	// The save browser, made on its first opening and kept for the whole run, so that it
	// keeps its query, page and results.
	std::unique_ptr<SearchController> searchScreen;

	void StepWorld();
	void ArmStickmen();
	bool ActOnSignLink(int signIndex);
	void SteerStickmen(int key, bool selecting);
	void ReleaseStickmen(int key);
	bool RunSingleKeyCommand(int key);
	bool AskOverlays(int key, char16_t character, bool shift, bool ctrl, bool alt);
	// The tool of the slot with the model's brush, or false when there is nothing to draw
	// with; every drawing gesture but a click makes the tool the last one used.
	bool PrepareTool(int slot, bool recordLastTool, Tool *&tool);
	void ShowGravityZonesForWall();
	std::unique_ptr<GameSave> SaveWholeWorld();
	void SaveOverCurrentFile(std::unique_ptr<SaveFile> file);
	// Loads a chosen save or file into the world, showing what goes wrong.
	void OpenChosenSave(SaveInfo &save);
	// What the preview leaves when it ends: the save, when the player asked to open it
	// and its world came.
	void OpenPreviewedSave();
	// What the save browser leaves when it closes: the save chosen there, if any.
	void OpenSearchedSave();
	// The uploaded save becomes the open one.
	void TakeUploadedSave(SaveInfo &save);
	bool ShowingLoadErrors(const std::function<void()> &load);
	void OpenChosenFile(SaveFile &file);
};

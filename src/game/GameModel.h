#pragma once

#include "client/User.h"
#include "common/Colour.h"
#include "common/Point.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Brush;
class Canvas;
class GameModelObserver;
class GameSave;
class Menu;
class Notification;
class QuickOption;
class Renderer;
class SaveFile;
class SaveInfo;
class Simulation;
class Snapshot;
class Tool;

namespace Json
{
class Value;
}

// The model of the main game screen: the world and its renderer, the menus and every
// tool, the brushes, the quick options, the four tool slots of the regular and the
// decoration tool set, the open save, the clipboard and the save being placed, the
// signed-in user, the undo history, the decoration colour and its presets, the log, the
// notifications and the tips. The controller changes it; views observe it. It runs
// without a window: it draws into the canvas it is given.
//
// Its preferences are read when it is made and written back when it goes. Main thread
// only.
class GameModel
{
public:
	// The menus, by index; each is the world's menu section of that number.
	static constexpr int MenuCount = 16;
	static constexpr int MenuWalls = 0;
	static constexpr int MenuPowders = 8;
	static constexpr int MenuLife = 12;
	static constexpr int MenuTools = 13;
	static constexpr int MenuFavourites = 14;
	static constexpr int MenuDecoration = 15;
	// Tool slots: the left, right and middle buttons, and the element replace mode acts on.
	static constexpr int ToolSlots = 4;
	static constexpr std::size_t LogLength = 100;
	static constexpr unsigned MaxUndoHistory = 200;

	explicit GameModel(Canvas *canvas);
	~GameModel();
	GameModel(const GameModel &) = delete;
	GameModel &operator=(const GameModel &) = delete;

	// ---- Observers ----
	// Appends the view and brings it up to date.
	void AddObserver(GameModelObserver *observer);
	// Tells every listener of every quick option that its value may have changed.
	void UpdateQuickOptions();

	void BroadcastSimulationChanged();
	void BroadcastRendererChanged();
	void BroadcastPausedChanged();
	void BroadcastSaveChanged();
	void BroadcastBrushChanged();
	void BroadcastMenuListChanged();
	void BroadcastToolListChanged();
	void BroadcastUserChanged();
	void BroadcastZoomChanged();
	void BroadcastColourSelectorVisibilityChanged();
	void BroadcastColourSelectorColourChanged();
	void BroadcastColourPresetsChanged();
	void BroadcastColourActivePresetChanged();
	void BroadcastQuickOptionsChanged();
	void BroadcastLastToolChanged();
	void BroadcastActiveToolsChanged();
	void BroadcastNotificationsChanged();
	void BroadcastLogChanged(const std::string &entry);
	void BroadcastInfoTipChanged();
	void BroadcastToolTipChanged();
	void BroadcastPlaceSaveChanged();

	// ---- The world and its picture ----
	Simulation *GetSimulation() const { return sim.get(); }
	Renderer *GetRenderer() const { return ren.get(); }

	// ---- Brushes: 0 ellipse, 1 square, 2 triangle, then those of the brush files ----
	// The brush-size keys and the wheel size a brush up to this radius on each axis.
	static constexpr int LargestBrushRadius = 200;
	Brush *GetBrush() const;
	std::vector<Brush *> GetBrushList() const;
	int GetBrushID() const { return currentBrush; }
	// Any index: taken modulo the number of brushes, as a 64-bit unsigned number.
	void SetBrushID(int index);

	// ---- Menus, tools and tool sets ----
	void BuildMenus();
	void BuildFavoriteMenu();
	// The console option opens the console through the given call.
	void BuildQuickOptionMenu(std::function<void()> showConsole);
	std::vector<Menu *> GetMenuList() const;
	std::vector<Tool *> GetToolList() const { return toolList; }
	std::vector<Tool *> GetUnlistedTools() const;
	std::vector<QuickOption *> GetQuickOptions() const;
	int GetActiveMenu() const { return activeMenu; }
	void SetActiveMenu(int menu);
	// The menus in index order, then the element tools of no menu; the first match.
	Tool *GetToolFromIdentifier(const std::string &identifier) const;
	Tool *GetElementTool(int element) const;
	// May be null.
	Tool *GetActiveTool(int slot) const { return (*activeTools)[std::size_t(slot)]; }
	void SetActiveTool(int slot, Tool *tool);
	Tool *GetLastTool() const { return lastTool; }
	void SetLastTool(Tool *tool);
	bool DecorationToolsActive() const { return activeTools == &decoToolset; }

	// ---- The open save and the world's switches ----
	// Loads a copy of the online save. A save that does not decode changes nothing and
	// raises GameModelException.
	void SetSave(const SaveInfo *save);
	SaveInfo *GetSave() const { return currentSave.get(); }
	// The same for a local save file.
	void SetSaveFile(const SaveFile *file);
	SaveFile *GetSaveFile() const { return currentFile.get(); }
	// Empties the world and resets its modes to the player's own.
	void ClearSimulation();
	void SetPaused(bool pause);
	bool GetPaused() const;
	// More frames to run while paused.
	void FrameStep(int frames);
	// 1 up, -1 down. A refused vote raises GameModelException.
	void SetVote(int direction);
	// How the model reaches the service to vote: 0 counted, else the reason for the
	// refusal. Without one, every vote is refused.
	using VoteSender = std::function<int(int saveID, int direction, std::string &error)>;
	void SetVoteSender(VoteSender sender) { voteSender = std::move(sender); }
	void SetEdgeMode(int mode);
	int GetEdgeMode() const { return edgeMode; }
	void SetDecoration(bool on);
	bool GetDecoration() const;
	void SetAHeatEnable(bool on);
	bool GetAHeatEnable() const;
	void ShowGravityGrid(bool on);
	bool GetGravityGrid() const;

	// ---- Clipboard and placing ----
	// Keeps a copy; null stops placing.
	void SetPlaceSave(const GameSave *save);
	GameSave *GetPlaceSave() const { return placeSave.get(); }
	// Takes the save.
	void SetClipboard(std::unique_ptr<GameSave> save);
	GameSave *GetClipboard() const { return clipboard.get(); }

	// ---- Undo history: oldest first; the model owns the snapshots ----
	std::deque<std::unique_ptr<Snapshot>> &GetHistory() { return history; }
	void SetHistory(std::deque<std::unique_ptr<Snapshot>> newHistory);
	unsigned GetHistoryPosition() const { return historyPosition; }
	void SetHistoryPosition(unsigned position) { historyPosition = position; }
	Snapshot *GetRedoHistory() const { return redoHistory.get(); }
	// Deletes the one held before.
	void SetRedoHistory(std::unique_ptr<Snapshot> snapshot);
	unsigned GetUndoHistoryLimit() const { return undoHistoryLimit; }
	void SetUndoHistoryLimit(unsigned limit) { undoHistoryLimit = limit; }

	// ---- Zoom: the renderer's magnifier ----
	void SetZoomEnabled(bool enabled);
	bool GetZoomEnabled() const;
	void SetZoomPosition(ui::Point position);
	ui::Point GetZoomPosition() const;
	void SetZoomWindowPosition(ui::Point position);
	ui::Point GetZoomWindowPosition() const;
	void SetZoomSize(int size);
	int GetZoomSize() const;
	void SetZoomFactor(int factor);
	int GetZoomFactor() const;
	// The screen point lies in the magnified window.
	bool MouseInZoom(ui::Point position) const;
	// The world point shown under a screen point of the magnified window, kept within the
	// world; any other point as it is.
	ui::Point AdjustZoomCoords(ui::Point position) const;

	// ---- Decoration colour and presets ----
	void SetColourSelectorColour(ui::Colour colour);
	ui::Colour GetColourSelectorColour() const { return colour; }
	void SetColourSelectorVisibility(bool visible);
	bool GetColourSelectorVisibility() const { return colourSelector; }
	std::vector<ui::Colour> GetColourPresets() const { return colourPresets; }
	// The selected preset's index, -1 for none.
	int GetActiveColourPreset() const { return int(activeColourPreset) - 1; }
	// Choosing the selected preset again takes up the SET decoration tool; -1 only
	// clears the choice.
	void SetActiveColourPreset(int preset);
	// Replaces the selected preset, when one is.
	void SetPresetColour(ui::Colour colour);

	// ---- Tips, log, notifications, user, strength ----
	void SetInfoTip(std::string text);
	std::string GetInfoTip() const { return infoTip; }
	void SetToolTip(std::string text);
	std::string GetToolTip() const { return toolTip; }
	// Newest first, at most LogLength lines; echo also prints the line.
	void Log(const std::string &message, bool echo);
	const std::deque<std::string> &GetLog() const { return consoleLog; }
	void AddNotification(std::unique_ptr<Notification> notification);
	// Deletes it; only notifies when it is not in the list.
	void RemoveNotification(Notification *notification);
	std::vector<Notification *> GetNotifications() const;
	void SetUser(const User &user);
	User GetUser() const { return currentUser; }
	void SetToolStrength(float strength) { toolStrength = strength; }
	float GetToolStrength() const { return toolStrength; }

private:
	using ToolSet = std::array<Tool *, ToolSlots>;
	template<class... Arguments>
	void Broadcast(void (GameModelObserver::*notify)(GameModel *, Arguments...), const Arguments &...arguments);

	void ReadPreferences();
	void WritePreferences() const;
	void LoadBrushes();
	void ReadDecorationColour();

	// Building the menus: GameModelMenus.cpp.
	void DeleteMenus();
	void AddElementTools();
	void AddLifeTools();
	void AddWallTools();
	void AddSimulationTools();
	void AddInterfaceTools();
	void AddDecorationTools();
	void ResetToolSets(const std::array<std::string, ToolSlots> &regularIdentifiers);

	// Opening saves: GameModelSaves.cpp.
	void LoadSaveData(GameSave &data, bool restartGravity);
	static void FillAuthors(Json::Value &authors, const SaveInfo &save);

	std::vector<std::unique_ptr<Notification>> notifications;
	std::unique_ptr<GameSave> clipboard;
	std::unique_ptr<GameSave> placeSave;
	std::deque<std::string> consoleLog;
	std::vector<GameModelObserver *> observers;
	std::vector<Tool *> toolList;
	std::vector<Tool *> elementTools;
	std::vector<std::unique_ptr<Tool>> unlistedTools;
	std::unique_ptr<Simulation> sim;
	std::unique_ptr<Renderer> ren;
	std::vector<std::unique_ptr<Menu>> menuList;
	std::vector<std::unique_ptr<QuickOption>> quickOptions;
	int activeMenu = -1;
	int currentBrush = 0;
	std::vector<std::unique_ptr<Brush>> brushList;
	std::unique_ptr<SaveInfo> currentSave;
	std::unique_ptr<SaveFile> currentFile;
	Tool *lastTool = nullptr;
	ToolSet decoToolset{};
	ToolSet regularToolset{};
	ToolSet *activeTools = &regularToolset;
	User currentUser{0, ""};
	float toolStrength = 1.0f;
	std::deque<std::unique_ptr<Snapshot>> history;
	std::unique_ptr<Snapshot> redoHistory;
	unsigned historyPosition = 0;
	unsigned undoHistoryLimit = 5;
	std::uint64_t activeColourPreset = 0;
	std::vector<ui::Colour> colourPresets;
	bool colourSelector = false;
	ui::Colour colour{255, 0, 0, 255};
	int edgeMode = 0;
	std::string infoTip;
	std::string toolTip;
	VoteSender voteSender;
};

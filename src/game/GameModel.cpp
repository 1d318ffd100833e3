/*
 * Holds the state of the game screen and tells its observers when a part of it changes. A typical
 * setter stores the value and then calls the matching Broadcast method, which goes through the
 * observers in the order they were added; the clipboard and history setters only store. Zoom has
 * no copy here: it is written to and read from the renderer. The constructor loads the
 * preferences, then builds menus and brushes, and the destructor hands the current values back to
 * the client.
 */
#include "game/GameModel.h"

#include "client/Client.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "game/BitmapBrush.h"
#include "game/BorrowedList.h"
#include "game/DecorationTool.h"
#include "game/EllipseBrush.h"
#include "game/Favorite.h"
#include "game/GameModelObserver.h"
#include "game/Menu.h"
#include "game/Notification.h"
#include "game/QuickOption.h"
#include "game/Tool.h"
#include "game/TriangleBrush.h"
#include "graphics/Canvas.h"
#include "render/Renderer.h"
#include "save/GameSave.h"
#include "simulation/Gravity.h"
#include "simulation/Simulation.h"
#include "simulation/Snapshot.h"

#include <algorithm>
#include <iostream>

namespace
{
// Every shaped brush starts 9 x 9.
constexpr ui::Point startingBrushRadius{4, 4};
const char *const brushDirectory = "Brushes";

// The constructor copies these into colourPresets, and SetPresetColour edits that copy, so this
// list stays as the starting set.
const std::vector<ui::Colour> presetColours{
    {255, 255, 255}, {0, 255, 255}, {255, 0, 255}, {255, 255, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0},
};

// A stored colour byte: anything above 255 is 255; the rest keep their low eight bits.
std::uint8_t ColourByte(int value)
{
	// So 300 becomes 255, while a negative value is not raised to 0: -56 keeps its low eight bits
	// and becomes 200.
	return value > 255 ? 255 : std::uint8_t(value);
}

std::vector<Json::Value> JsonList(const std::vector<unsigned int> &values)
{
	return std::vector<Json::Value>(values.begin(), values.end());
}
} // namespace

GameModel::GameModel(Canvas *canvas)
    : sim(std::make_unique<Simulation>()), ren(std::make_unique<Renderer>(canvas, sim.get())),
      colourPresets(presetColours)
{
	// The world's frame start shares its air out over the drawing's helpers.
	sim->workers = &canvas->Workers();
	// These defaults must come before ReadPreferences, which replaces the two mode lists only when
	// the stored ones are not empty.
	ren->SetRenderModes({RENDER_FIRE, RENDER_EFFE, RENDER_BASC});
	ren->SetDisplayModes({});
	ren->SetColourMode(COLOUR_DEFAULT);
	ReadPreferences();
	Favorite::Ref().LoadFavoritesFromPrefs();
	const User user = Client::Ref().GetAuthUser();
	// A user id of zero leaves currentUser as it was constructed.
	if (user.UserID)
		currentUser = user;
	// The menus come before the decoration colour, because SetColourSelectorColour passes the
	// colour on to the tools it finds in menuList. Read earlier, the colour would not reach them.
	BuildMenus();
	LoadBrushes();
	ReadDecorationColour();
	// Compared unsigned, so that a negative limit is taken as the largest.
	const unsigned limit = unsigned(Client::Ref().GetPrefInteger("Simulation.UndoHistoryLimit", 5));
	// A stored -1 turns into 4294967295 and ends up as MaxUndoHistory, while 0 stays 0.
	undoHistoryLimit = std::min(limit, MaxUndoHistory);
}

GameModel::~GameModel()
{
	// The renderer and the simulation can still be read here, since members are destroyed only
	// after the destructor's body has run.
	WritePreferences();
	Favorite::Ref().SaveFavoritesToPrefs();
}

void GameModel::ReadPreferences()
{
	Client &client = Client::Ref();
	ren->SetColourMode(client.GetPrefUInteger("Renderer.ColourMode", 0));
	// An empty list cannot be told from a missing one, so both leave the constructor's modes in
	// place.
	if (auto modes = client.GetPrefUIntegerArray("Renderer.DisplayModes"); !modes.empty())
		ren->SetDisplayModes(modes);
	if (auto modes = client.GetPrefUIntegerArray("Renderer.RenderModes"); !modes.empty())
		ren->SetRenderModes(modes);
	ren->gravityField = client.GetPrefBool("Renderer.GravityField", false);
	ren->decorations = client.GetPrefBool("Renderer.Decorations", true);
	// The model keeps its own copy beside the one it applies to the simulation, and
	// WritePreferences stores the model's copy. Whoever changes the mode has to update both.
	edgeMode = client.GetPrefInteger("Simulation.EdgeMode", 0);
	sim->ApplyEdgeMode(edgeMode);
	if (client.GetPrefInteger("Simulation.NewtonianGravity", 0))
		sim->newtonianGravity->StartWorker();
	sim->ambientHeatEnabled = client.GetPrefInteger("Simulation.AmbientHeat", 0);
	sim->tintNewParticles = client.GetPrefInteger("Simulation.PrettyPowder", 0);
}

void GameModel::LoadBrushes()
{
	// The order here fixes the indices SetBrushID takes: 0 is the ellipse, 1 the plain Brush, 2
	// the triangle, and the bitmap brushes follow from 3.
	brushList.push_back(std::make_unique<EllipseBrush>(startingBrushRadius));
	brushList.push_back(std::make_unique<Brush>(startingBrushRadius));
	brushList.push_back(std::make_unique<TriangleBrush>(startingBrushRadius));
	for (auto &brush : BitmapBrush::LoadBrushFiles(brushDirectory))
		brushList.push_back(std::move(brush));
}

void GameModel::ReadDecorationColour()
{
	Client &client = Client::Ref();
	// Goes through the setter, not straight into the field, so that the decoration tools take the
	// colour as well.
	SetColourSelectorColour(ui::Colour(ColourByte(client.GetPrefInteger("Decoration.Red", 200)),
	                                   ColourByte(client.GetPrefInteger("Decoration.Green", 100)),
	                                   ColourByte(client.GetPrefInteger("Decoration.Blue", 50)),
	                                   ColourByte(client.GetPrefInteger("Decoration.Alpha", 255))));
}

void GameModel::WritePreferences() const
{
	Client &client = Client::Ref();
	client.SetPref("Renderer.ColourMode", Json::Value(ren->GetColourMode()));
	client.SetPref("Renderer.DisplayModes", JsonList(ren->GetDisplayModes()));
	client.SetPref("Renderer.RenderModes", JsonList(ren->GetRenderModes()));
	client.SetPref("Renderer.GravityField", Json::Value(ren->gravityField));
	client.SetPref("Renderer.Decorations", Json::Value(ren->decorations != 0));
	client.SetPref("Renderer.DebugMode", Json::Value(ren->debugMode));
	client.SetPref("Simulation.EdgeMode", Json::Value(edgeMode));
	// Stored as 1 or 0 rather than as a boolean, to match the integer ReadPreferences asks for
	// under this key.
	client.SetPref("Simulation.NewtonianGravity", Json::Value(sim->newtonianGravity->Enabled() ? 1 : 0));
	client.SetPref("Simulation.AmbientHeat", Json::Value(sim->ambientHeatEnabled));
	client.SetPref("Simulation.PrettyPowder", Json::Value(sim->tintNewParticles));
	client.SetPref("Decoration.Red", Json::Value(int(colour.Red)));
	client.SetPref("Decoration.Green", Json::Value(int(colour.Green)));
	client.SetPref("Decoration.Blue", Json::Value(int(colour.Blue)));
	client.SetPref("Decoration.Alpha", Json::Value(int(colour.Alpha)));
	client.SetPref("Simulation.UndoHistoryLimit", Json::Value(undoHistoryLimit));
}

// ---- Observers ----

template<class... Arguments>
void GameModel::Broadcast(void (GameModelObserver::*notify)(GameModel *, Arguments...), const Arguments &...arguments)
{
	// Runs over the live list, so a handler must not add an observer while it is being notified:
	// growing the vector can invalidate the loop's iterators.
	for (GameModelObserver *observer : observers)
		(observer->*notify)(this, arguments...);
}

void GameModel::AddObserver(GameModelObserver *observer)
{
	// The newcomer alone is called for each of these parts, which brings it up to date without
	// disturbing the others. Active tools, notifications, log, tips and the save being placed are
	// not replayed, so it hears of those at their next change.
	observers.push_back(observer);
	observer->NotifySimulationChanged(this);
	observer->NotifyRendererChanged(this);
	observer->NotifyPausedChanged(this);
	observer->NotifySaveChanged(this);
	observer->NotifyBrushChanged(this);
	observer->NotifyMenuListChanged(this);
	observer->NotifyToolListChanged(this);
	observer->NotifyUserChanged(this);
	observer->NotifyZoomChanged(this);
	observer->NotifyColourSelectorVisibilityChanged(this);
	observer->NotifyColourSelectorColourChanged(this);
	observer->NotifyColourPresetsChanged(this);
	observer->NotifyColourActivePresetChanged(this);
	observer->NotifyQuickOptionsChanged(this);
	observer->NotifyLastToolChanged(this);
	UpdateQuickOptions();
}

void GameModel::UpdateQuickOptions()
{
	for (auto &option : quickOptions)
		option->Update();
}

void GameModel::BroadcastSimulationChanged()
{
	Broadcast(&GameModelObserver::NotifySimulationChanged);
}

void GameModel::BroadcastRendererChanged()
{
	Broadcast(&GameModelObserver::NotifyRendererChanged);
}

void GameModel::BroadcastPausedChanged()
{
	Broadcast(&GameModelObserver::NotifyPausedChanged);
}

void GameModel::BroadcastSaveChanged()
{
	Broadcast(&GameModelObserver::NotifySaveChanged);
}

void GameModel::BroadcastBrushChanged()
{
	Broadcast(&GameModelObserver::NotifyBrushChanged);
}

void GameModel::BroadcastMenuListChanged()
{
	Broadcast(&GameModelObserver::NotifyMenuListChanged);
}

void GameModel::BroadcastToolListChanged()
{
	Broadcast(&GameModelObserver::NotifyToolListChanged);
}

void GameModel::BroadcastUserChanged()
{
	Broadcast(&GameModelObserver::NotifyUserChanged);
}

void GameModel::BroadcastZoomChanged()
{
	Broadcast(&GameModelObserver::NotifyZoomChanged);
}

void GameModel::BroadcastColourSelectorVisibilityChanged()
{
	Broadcast(&GameModelObserver::NotifyColourSelectorVisibilityChanged);
}

void GameModel::BroadcastColourSelectorColourChanged()
{
	Broadcast(&GameModelObserver::NotifyColourSelectorColourChanged);
}

void GameModel::BroadcastColourPresetsChanged()
{
	Broadcast(&GameModelObserver::NotifyColourPresetsChanged);
}

void GameModel::BroadcastColourActivePresetChanged()
{
	Broadcast(&GameModelObserver::NotifyColourActivePresetChanged);
}

void GameModel::BroadcastQuickOptionsChanged()
{
	Broadcast(&GameModelObserver::NotifyQuickOptionsChanged);
}

void GameModel::BroadcastLastToolChanged()
{
	Broadcast(&GameModelObserver::NotifyLastToolChanged);
}

void GameModel::BroadcastActiveToolsChanged()
{
	Broadcast(&GameModelObserver::NotifyActiveToolsChanged);
}

void GameModel::BroadcastNotificationsChanged()
{
	Broadcast(&GameModelObserver::NotifyNotificationsChanged);
}

void GameModel::BroadcastLogChanged(const std::string &entry)
{
	// The handler takes its string by value, so each observer gets a copy of its own.
	Broadcast<std::string>(&GameModelObserver::NotifyLogChanged, entry);
}

void GameModel::BroadcastInfoTipChanged()
{
	Broadcast(&GameModelObserver::NotifyInfoTipChanged);
}

void GameModel::BroadcastToolTipChanged()
{
	Broadcast(&GameModelObserver::NotifyToolTipChanged);
}

void GameModel::BroadcastPlaceSaveChanged()
{
	Broadcast(&GameModelObserver::NotifyPlaceSaveChanged);
}

// ---- Brushes ----

Brush *GameModel::GetBrush() const
{
	// The list keeps ownership, so callers must not delete the brush. SetBrushID keeps the index
	// within the list.
	return brushList[std::size_t(currentBrush)].get();
}

std::vector<Brush *> GameModel::GetBrushList() const
{
	return BorrowedList(brushList);
}

// A negative index wraps as its 64-bit two's complement does: -1 is the last brush only
// when the count does not divide 2^64 - 1.
void GameModel::SetBrushID(int index)
{
	// With four brushes, index 5 selects 1 and -1 selects 3; with three, -1 selects 0. The list
	// must not be empty, as the remainder would then divide by zero.
	currentBrush = int(std::uint64_t(std::int64_t(index)) % brushList.size());
	BroadcastBrushChanged();
}

// ---- Clipboard, placing and undo history ----

void GameModel::SetPlaceSave(const GameSave *save)
{
	// Passing in the save already held keeps it, since replacing it would destroy the very object
	// the caller points to. Any other save is copied and stays the caller's, and null clears the
	// slot. Observers are told in all three cases.
	if (save != placeSave.get())
		placeSave = save ? std::make_unique<GameSave>(*save) : nullptr;
	BroadcastPlaceSaveChanged();
}

void GameModel::SetClipboard(std::unique_ptr<GameSave> save)
{
	// Takes ownership and destroys the previous clipboard; null empties it. No observer is told.
	clipboard = std::move(save);
}

void GameModel::SetHistory(std::deque<std::unique_ptr<Snapshot>> newHistory)
{
	// The whole queue is replaced, and the snapshots of the old one are destroyed with it, so
	// pointers into it must not be kept across this call.
	history = std::move(newHistory);
}

void GameModel::SetRedoHistory(std::unique_ptr<Snapshot> snapshot)
{
	redoHistory = std::move(snapshot);
}

// ---- Zoom ----

void GameModel::SetZoomEnabled(bool enabled)
{
	ren->zoomEnabled = enabled;
	BroadcastZoomChanged();
}

bool GameModel::GetZoomEnabled() const
{
	return ren->zoomEnabled;
}

void GameModel::SetZoomPosition(ui::Point position)
{
	ren->zoomScopePosition = {position.X, position.Y};
	BroadcastZoomChanged();
}

ui::Point GameModel::GetZoomPosition() const
{
	return {ren->zoomScopePosition.X, ren->zoomScopePosition.Y};
}

void GameModel::SetZoomWindowPosition(ui::Point position)
{
	ren->zoomWindowPosition = {position.X, position.Y};
	BroadcastZoomChanged();
}

ui::Point GameModel::GetZoomWindowPosition() const
{
	return {ren->zoomWindowPosition.X, ren->zoomWindowPosition.Y};
}

void GameModel::SetZoomSize(int size)
{
	ren->zoomScopeSize = size;
	BroadcastZoomChanged();
}

int GameModel::GetZoomSize() const
{
	return ren->zoomScopeSize;
}

void GameModel::SetZoomFactor(int factor)
{
	ren->zoomFactor = factor;
	BroadcastZoomChanged();
}

int GameModel::GetZoomFactor() const
{
	return ren->zoomFactor;
}

// The window's far edges count as inside, so the tested square is one pixel wider than
// the magnified picture.
bool GameModel::MouseInZoom(ui::Point position) const
{
	if (!ren->zoomEnabled)
		return false;
	const ui::Point corner = GetZoomWindowPosition();
	// The side in screen pixels: a scope of 32 at factor 8 covers 256.
	const int side = ren->zoomScopeSize * ren->zoomFactor;
	return corner.X <= position.X && position.X <= corner.X + side && corner.Y <= position.Y &&
	       position.Y <= corner.Y + side;
}

// The far edge would map one pixel past the scope, which may lie outside the world.
ui::Point GameModel::AdjustZoomCoords(ui::Point position) const
{
	// A position outside the window comes back unchanged and is not clamped to the world.
	if (!MouseInZoom(position))
		return position;
	const ui::Point corner = GetZoomWindowPosition(), scope = GetZoomPosition();
	const int factor = ren->zoomFactor;
	// With a scope of 32 at factor 8, offset 255 maps to scope column 31, but the far edge at 256
	// maps to column 32. For a scope that touches the right border that is XRES, which the clamp
	// brings back to XRES - 1.
	const ui::Point mapped = (position - corner) / factor + scope;
	return {std::clamp(mapped.X, 0, XRES - 1), std::clamp(mapped.Y, 0, YRES - 1)};
}

// ---- Decoration colour and presets ----

void GameModel::SetColourSelectorColour(ui::Colour newColour)
{
	colour = newColour;
	// Scripts may put elements into the decoration menu too; only its decoration tools
	// take the colour.
	if (menuList.size() > std::size_t(MenuDecoration))
		for (Tool *tool : menuList[MenuDecoration]->GetToolList())
			if (auto *decoration = dynamic_cast<DecorationTool *>(tool))
				decoration->SetColour(colour);
	BroadcastColourSelectorColourChanged();
}

void GameModel::SetColourSelectorVisibility(bool visible)
{
	// Setting the same visibility again tells nobody.
	if (visible == colourSelector)
		return;
	colourSelector = visible;
	BroadcastColourSelectorVisibilityChanged();
}

void GameModel::SetActiveColourPreset(int preset)
{
	// activeColourPreset holds the index plus one, with 0 for none, so preset 2 is kept as 3. A
	// negative index clears the choice. Picking the preset that is already active keeps it and
	// puts the decoration set tool into slot 0 instead. The index is widened before 1 is added, so
	// the largest int does not overflow.
	if (preset < 0)
		activeColourPreset = 0;
	else if (GetActiveColourPreset() == preset) {
		(*activeTools)[0] = GetToolFromIdentifier("DEFAULT_DECOR_SET");
		BroadcastActiveToolsChanged();
	} else
		activeColourPreset = std::uint64_t(preset) + 1;
	// Sent on every path, even when the active preset stayed the same.
	BroadcastColourActivePresetChanged();
}

void GameModel::SetPresetColour(ui::Colour newColour)
{
	// SetActiveColourPreset accepts any index from 0 up, so the range is checked here. With the
	// eight starting presets, held values 1 to 8 pass; 0 and 9 are ignored without a broadcast.
	if (activeColourPreset == 0 || activeColourPreset > colourPresets.size())
		return;
	colourPresets[activeColourPreset - 1] = newColour;
	BroadcastColourPresetsChanged();
}

// ---- Tips, log, notifications, user ----

void GameModel::SetInfoTip(std::string text)
{
	infoTip = std::move(text);
	BroadcastInfoTipChanged();
}

void GameModel::SetToolTip(std::string text)
{
	toolTip = std::move(text);
	BroadcastToolTipChanged();
}

void GameModel::Log(const std::string &message, bool echo)
{
	// The newest entry stands first, so the oldest drops off the back. One entry is added per
	// call, so removing one is enough to keep within LogLength.
	consoleLog.push_front(message);
	if (consoleLog.size() > LogLength)
		consoleLog.pop_back();
	BroadcastLogChanged(message);
	if (echo)
		std::cout << message << std::endl;
}

void GameModel::AddNotification(std::unique_ptr<Notification> notification)
{
	notifications.push_back(std::move(notification));
	BroadcastNotificationsChanged();
}

void GameModel::RemoveNotification(Notification *notification)
{
	// Matches by address, so two notifications with the same text remain distinct.
	auto found = std::find_if(notifications.begin(), notifications.end(),
	                          [notification](auto &entry) { return entry.get() == notification; });
	// Erasing destroys the notification, and the caller's pointer must not be used afterwards. One
	// that is not in the list removes nothing, but the broadcast still goes out.
	if (found != notifications.end())
		notifications.erase(found);
	BroadcastNotificationsChanged();
}

std::vector<Notification *> GameModel::GetNotifications() const
{
	// The model still owns the notifications; a pointer from this list is good only until
	// RemoveNotification takes its entry out.
	return BorrowedList(notifications);
}

void GameModel::SetUser(const User &user)
{
	currentUser = user;
	BroadcastUserChanged();
}

#pragma once

#include "client/Client.h"
#include "game/Favorite.h"
#include "game/GameModel.h"
#include "game/GameModelObserver.h"
#include "graphics/Canvas.h"
#include "support/FakeHost.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// Hears every notification of the model, by name, in order.
class RecordingObserver : public GameModelObserver
{
public:
	std::vector<std::string> heard;
	std::vector<std::string> logLines;

	int Count(const std::string &name) const { return int(std::count(heard.begin(), heard.end(), name)); }

	void NotifySimulationChanged(GameModel *) override { heard.push_back("Simulation"); }
	void NotifyRendererChanged(GameModel *) override { heard.push_back("Renderer"); }
	void NotifyPausedChanged(GameModel *) override { heard.push_back("Paused"); }
	void NotifySaveChanged(GameModel *) override { heard.push_back("Save"); }
	void NotifyBrushChanged(GameModel *) override { heard.push_back("Brush"); }
	void NotifyMenuListChanged(GameModel *) override { heard.push_back("MenuList"); }
	void NotifyToolListChanged(GameModel *) override { heard.push_back("ToolList"); }
	void NotifyUserChanged(GameModel *) override { heard.push_back("User"); }
	void NotifyZoomChanged(GameModel *) override { heard.push_back("Zoom"); }
	void NotifyColourSelectorVisibilityChanged(GameModel *) override { heard.push_back("ColourSelectorVisibility"); }
	void NotifyColourSelectorColourChanged(GameModel *) override { heard.push_back("ColourSelectorColour"); }
	void NotifyColourPresetsChanged(GameModel *) override { heard.push_back("ColourPresets"); }
	void NotifyColourActivePresetChanged(GameModel *) override { heard.push_back("ColourActivePreset"); }
	void NotifyQuickOptionsChanged(GameModel *) override { heard.push_back("QuickOptions"); }
	void NotifyLastToolChanged(GameModel *) override { heard.push_back("LastTool"); }
	void NotifyActiveToolsChanged(GameModel *) override { heard.push_back("ActiveTools"); }
	void NotifyNotificationsChanged(GameModel *) override { heard.push_back("Notifications"); }
	void NotifyLogChanged(GameModel *, std::string entry) override
	{
		heard.push_back("Log");
		logLines.push_back(entry);
	}
	void NotifyInfoTipChanged(GameModel *) override { heard.push_back("InfoTip"); }
	void NotifyToolTipChanged(GameModel *) override { heard.push_back("ToolTip"); }
	void NotifyPlaceSaveChanged(GameModel *) override { heard.push_back("PlaceSave"); }
};

// The game keeps its preferences and brush files in the working directory: every test
// of this binary runs in one scratch directory, with the preferences the model reads
// emptied before each test and a window manager without windows.
class GameTest : public ::testing::Test
{
protected:
	static inline std::unique_ptr<Canvas> canvas;
	std::unique_ptr<FakeHost> host;
	std::unique_ptr<GameModel> model;
	RecordingObserver observer;

	static void SetUpTestSuite();
	void SetUp() override;
	void TearDown() override;

	// A model made from the preferences as they stand, observed by `observer` (whose
	// record then starts empty).
	void MakeModel();
	// The preferences as a new player has them.
	static void ForgetPreferences();
	static void Write(const std::string &path, const std::vector<unsigned char> &bytes);
	// The preferences file as the client writes it.
	static Json::Value StoredPreferences();

	Simulation &World() { return *model->GetSimulation(); }
	Tool *Find(const std::string &identifier) { return model->GetToolFromIdentifier(identifier); }
	// The identifiers of the active tool set, slots 0 to 3; "" for an empty slot.
	std::vector<std::string> ActiveIdentifiers();
};

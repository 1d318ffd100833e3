#pragma once

#include "client/Client.h"
#include "common/Geometry.h"
#include "common/TemporaryFolder.h"
#include "game/CommandInterface.h"
#include "game/GameModel.h"
#include "graphics/Canvas.h"
#include "gui/game/GameController.h"
#include "gui/interface/WindowManager.h"
#include "save/GameSave.h"
#include "simulation/Brush.h"
#include "simulation/Helpers.h"
#include "simulation/Simulation.h"
#include "simulation/Snapshot.h"
#include "simulation/elements/ElementList.h"
#include "support/FakeHost.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <unistd.h>

// A script host that lets the test decide whether mouse presses go on.
class ScriptedHost : public CommandInterface
{
public:
	using CommandInterface::CommandInterface;
	bool OnMouseDown(int, int, unsigned) override { return letPressesThrough; }
	bool OnKeyPress(int, char16_t, bool, bool, bool) override { return letKeysThrough; }
	bool letPressesThrough = true;
	bool letKeysThrough = true;
};

// One game controller for the whole suite, without a display: a world is about 130 MB
// and slow to touch first, so the tests share it and clear it. The suite runs in a fresh
// working directory of its own.
class GameControllerTest : public ::testing::Test
{
public:
	static void SetUpTestSuite()
	{
		folder.emplace("game");
		directory = folder->Path();
		// A player who has played before: the client, made once a process, finds
		// preferences and so offers no installation to whichever game screen comes next.
		std::ofstream("quazel.pref") << "{}";
		host = std::make_unique<FakeHost>();
		canvas = std::make_unique<Canvas>();
		ui::WindowManager::Instance().DrawingCanvas = canvas.get();
		ScriptHostFactory factory;
		factory.create = [](GameController *controller, GameModel *model, ui::Window *) {
			auto made = std::make_unique<ScriptedHost>(controller, model);
			scripts = made.get();
			return std::unique_ptr<CommandInterface>(std::move(made));
		};
		controller = std::make_unique<GameController>(factory);
		for (int slot = 0; slot < GameModel::ToolSlots; slot++)
			startTools[slot] = Model().GetActiveTool(slot);
		startRadius = Model().GetBrush()->GetRadius();
	}

	static void TearDownTestSuite()
	{
		// The model keeps its tools and brush in the preferences as it goes; what later
		// tests in this process read must be what this suite found.
		Model().SetActiveMenu(GameModel::MenuPowders);
		for (int slot = 0; slot < GameModel::ToolSlots; slot++)
			Model().SetActiveTool(slot, startTools[slot]);
		Model().GetBrush()->SetRadius(startRadius);
		ui::WindowManager::Instance().CloseAllWindows();
		controller.reset();
		ui::WindowManager::Instance().DrawingCanvas = nullptr;
		canvas.reset();
		host.reset();
		folder.reset();
	}

	void SetUp() override
	{
		ui::WindowManager::Instance().CloseAllWindows();
		scripts->letPressesThrough = scripts->letKeysThrough = true;
		controller->overlayMask = 0;
		GameModel &model = Model();
		model.GetHistory().clear();
		model.SetHistoryPosition(0);
		model.SetRedoHistory(nullptr);
		model.SetUndoHistoryLimit(5);
		model.SetClipboard(nullptr);
		model.SetPlaceSave(nullptr);
		model.SetSaveFile(nullptr);
		model.SetPaused(false);
		model.SetActiveMenu(GameModel::MenuPowders);
		for (int slot = 0; slot < GameModel::ToolSlots; slot++)
			model.SetActiveTool(slot, startTools[slot]);
		Sim().Clear();
		Sim().gravityMode = GRAVITY_VERTICAL;
		Sim().replaceFlags = 0;
		Sim().framerender = 0;
		Client::Ref().authors = Json::Value();
	}

	static GameModel &Model() { return *controller->GetModel(); }
	static Simulation &Sim() { return *Model().GetSimulation(); }
	// The type of the particle at the pixel, 0 for nothing. Looked up in the particles
	// themselves, since the maps are rebuilt only when a frame starts.
	static int TypeAt(int x, int y)
	{
		const Simulation &sim = Sim();
		for (int i = 0; i <= sim.lastActiveIndex; i++)
			if (sim.parts[i].type && PixelOf(sim.parts[i].x) == x && PixelOf(sim.parts[i].y) == y)
				return sim.parts[i].type;
		return 0;
	}
	// A spark on a piece of metal, remembering the conductor of the given ctype.
	static int PutSpark(int x, int y, int ctype)
	{
		const int slot = Put(PT_METL, x, y);
		Sim().parts[slot].type = PT_SPRK;
		Sim().parts[slot].ctype = ctype;
		return slot;
	}
	static int Put(int type, int x, int y) { return Sim().CreateParticle(-1, x, y, type); }
	static Tool *ToolNamed(const std::string &identifier) { return Model().GetToolFromIdentifier(identifier); }
	// The window on top, when it is of the class asked for.
	template<class WindowClass> static WindowClass *TopWindow()
	{
		return dynamic_cast<WindowClass *>(ui::WindowManager::Instance().GetCurrentWindow());
	}

	static inline std::optional<InTemporaryFolder> folder;
	static inline std::filesystem::path directory;
	static inline std::unique_ptr<FakeHost> host;
	static inline std::unique_ptr<Canvas> canvas;
	static inline std::unique_ptr<GameController> controller;
	static inline ScriptedHost *scripts = nullptr;
	static inline Tool *startTools[GameModel::ToolSlots] = {};
	static inline ui::Point startRadius;
};

#pragma once

#include "client/Client.h"
#include "game/GameModel.h"
#include "graphics/Canvas.h"
#include "gui/game/GameController.h"
#include "gui/interface/WindowManager.h"
#include "lua/QZBScriptInterface.h"
#include "simulation/Helpers.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"
#include "support/FakeHost.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <unistd.h>

// What the console shows for a line: the status and the answer text.
struct Answer
{
	int status;
	std::string text;
	bool operator==(const Answer &) const = default;
};

inline std::ostream &operator<<(std::ostream &out, const Answer &answer)
{
	return out << "{" << answer.status << ", \"" << answer.text << "\"}";
}

// The command language run against the game's own world and controller, without a
// display. A world is about 130 MB and slow to touch first, so the suite shares one game
// and clears its world before each test; it runs in a scratch working directory.
class CommandLanguageTest : public ::testing::Test
{
public:
	static void SetUpTestSuite()
	{
		previousDirectory = std::filesystem::current_path();
		std::string pattern = (std::filesystem::temp_directory_path() / "qz-commands-XXXXXX").string();
		ASSERT_NE(mkdtemp(pattern.data()), nullptr);
		directory = pattern;
		std::filesystem::current_path(directory);
		// A player who has played before, so no first-run offer opens a window.
		std::ofstream("quazel.pref") << "{}";
		host = std::make_unique<FakeHost>();
		canvas = std::make_unique<Canvas>();
		ui::WindowManager::Instance().DrawingCanvas = canvas.get();
		controller = std::make_unique<GameController>();
		interpreter = std::make_unique<QZBScriptInterface>(controller.get(), controller->GetModel());
	}

	static void TearDownTestSuite()
	{
		interpreter.reset();
		ui::WindowManager::Instance().CloseAllWindows();
		controller.reset();
		ui::WindowManager::Instance().DrawingCanvas = nullptr;
		canvas.reset();
		host.reset();
		std::filesystem::current_path(previousDirectory);
		std::filesystem::remove_all(directory);
	}

	void SetUp() override
	{
		ui::WindowManager::Instance().CloseAllWindows();
		Sim().Clear();
	}

	static Answer Run(const std::string &line)
	{
		const int status = interpreter->Command(line);
		return {status, interpreter->GetLastError()};
	}
	static Answer Ok(const std::string &text) { return {0, text}; }
	static Answer Error(const std::string &text) { return {-1, text}; }

	static Simulation &Sim() { return *controller->GetModel()->GetSimulation(); }
	static int Put(int type, int x, int y) { return Sim().CreateParticle(-1, x, y, type); }
	// The type of the particle on the pixel, 0 for none, looked up in the particles
	// themselves.
	static int TypeAt(int x, int y)
	{
		const Simulation &sim = Sim();
		for (int i = 0; i <= sim.lastActiveIndex; i++)
			if (sim.parts[i].type && PixelOf(sim.parts[i].x) == x && PixelOf(sim.parts[i].y) == y)
				return sim.parts[i].type;
		return 0;
	}
	static int LiveCount()
	{
		int count = 0;
		for (int i = 0; i <= Sim().lastActiveIndex; i++)
			count += Sim().parts[i].type != 0;
		return count;
	}

	static inline std::filesystem::path previousDirectory, directory;
	static inline std::unique_ptr<FakeHost> host;
	static inline std::unique_ptr<Canvas> canvas;
	static inline std::unique_ptr<GameController> controller;
	static inline std::unique_ptr<QZBScriptInterface> interpreter;
};

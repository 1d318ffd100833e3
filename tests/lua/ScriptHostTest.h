#pragma once

#include "common/TemporaryFolder.h"
#include "game/GameModel.h"
#include "graphics/Canvas.h"
#include "gui/game/GameController.h"
#include "gui/interface/WindowManager.h"
#include "lua/LuaScriptInterface.h"
#include "support/FakeHost.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <lua.hpp>
#include <memory>
#include <optional>
#include <string>

// One game screen with the real script host for the whole suite, without a display, in
// a fresh working directory. Each test starts with no handlers and an empty log.
class ScriptHostTest : public ::testing::Test
{
public:
	static void SetUpTestSuite();
	static void TearDownTestSuite();

	static std::unique_ptr<FakeHost> host;

protected:
	void SetUp() override;
	void TearDown() override;

	static LuaScriptInterface &Host() { return *scripts; }
	static lua_State *L() { return scripts->State(); }
	static GameModel &Model() { return *controller->GetModel(); }
	static GameController &Controller() { return *controller; }

	// Runs the chunk in protected mode: "" when it ran, else the error text. As when the
	// game runs script code, what the script left for later is made up to date after it.
	static std::string Run(const std::string &code);
	// The text of what the expression gives, by the host's value-to-text rule.
	static std::string Eval(const std::string &expression);
	// The log's lines since the test began.
	std::vector<std::string> NewLogLines() const;

private:
	// Runs the chunk with that many results; false, with the error on the stack, when it failed.
	static bool Call(const std::string &code, int results);

	static std::optional<InTemporaryFolder> folder;
	static std::filesystem::path directory;
	static std::unique_ptr<Canvas> canvas;
	static std::unique_ptr<GameController> controller;
	static LuaScriptInterface *scripts;
	std::size_t logLinesBefore = 0;
	int stackHeightBefore = 0;
};

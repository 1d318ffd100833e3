/*
 * Keeps one game controller and Lua state alive for a whole suite and runs script text in it. Call
 * compiles and runs a chunk, leaving either its results or one error on the Lua stack; Run and
 * Eval turn that into text and pop it. That balance matters because TearDown compares the stack's
 * height with the one SetUp noted.
 */
#include "ScriptHostTest.h"

#include "lua/LuaHostFactory.h"
#include "lua/ScriptElements.h"
#include "lua/ScriptText.h"

#include <fstream>
#include <unistd.h>

std::unique_ptr<FakeHost> ScriptHostTest::host;
std::optional<InTemporaryFolder> ScriptHostTest::folder;
std::filesystem::path ScriptHostTest::directory;
std::unique_ptr<Canvas> ScriptHostTest::canvas;
std::unique_ptr<GameController> ScriptHostTest::controller;
LuaScriptInterface *ScriptHostTest::scripts = nullptr;

namespace
{
// Lets a test script move the fake clock, as time passes while a real script runs.
int AdvanceClock(lua_State *L)
{
	ScriptHostTest::host->Advance(uint64_t(luaL_optinteger(L, 1, 10)));
	return 0;
}
} // namespace

void ScriptHostTest::SetUpTestSuite()
{
	// Comes first, since the preferences file below is written by a relative path.
	folder.emplace("lua");
	directory = folder->Path();
	std::ofstream("quazel.pref") << "{}";
	host = std::make_unique<FakeHost>();
	canvas = std::make_unique<Canvas>();
	ui::WindowManager::Instance().DrawingCanvas = canvas.get();
	controller = std::make_unique<GameController>(LuaHostFactory());
	scripts = static_cast<LuaScriptInterface *>(controller->GetScriptInterface());
	lua_register(L(), "advanceClock", AdvanceClock);
}

void ScriptHostTest::TearDownTestSuite()
{
	ui::WindowManager::Instance().CloseAllWindows();
	// Goes before the canvas and the host it was built on; scripts points into it and is cleared
	// next.
	controller.reset();
	scripts = nullptr;
	ui::WindowManager::Instance().DrawingCanvas = nullptr;
	canvas.reset();
	host.reset();
	folder.reset();
}

void ScriptHostTest::SetUp()
{
	ui::WindowManager::Instance().Running = true;
	ASSERT_EQ(Run("local r = debug.getregistry() r.mousefunctions = nil r.keyfunctions = nil r.stepfunctions = nil"),
	          "");
	logLinesBefore = Model().GetLog().size();
	stackHeightBefore = lua_gettop(L());
}

void ScriptHostTest::TearDown()
{
	// Every entry point leaves the stack as it found it; the legacy table lives there.
	EXPECT_EQ(lua_gettop(L()), stackHeightBefore);
}

bool ScriptHostTest::Call(const std::string &code, int results)
{
	const bool ran = luaL_loadstring(L(), code.c_str()) == 0 && lua_pcall(L(), 0, results, 0) == 0;
	// Done after a failed chunk too, since it may have changed elements before its error.
	lua::CatchUpElementChanges();
	return ran;
}

std::string ScriptHostTest::Run(const std::string &code)
{
	if (Call(code, 0))
		return "";
	std::string error = LastScriptError(L());
	lua_pop(L(), 1);
	// An empty text means success, so an error without a message needs another one.
	return error.empty() ? "(empty error)" : error;
}

std::string ScriptHostTest::Eval(const std::string &expression)
{
	if (!Call("return " + expression, 1)) {
		std::string error = "error: " + LastScriptError(L());
		lua_pop(L(), 1);
		return error;
	}
	ScriptValueToString(L(), -1);
	std::string text = lua_tostring(L(), -1);
	// Two values: the expression's result and the text made from it, already copied out.
	lua_pop(L(), 2);
	return text;
}

std::vector<std::string> ScriptHostTest::NewLogLines() const
{
	// The log keeps its newest line first.
	const auto &log = Model().GetLog();
	const std::size_t added = log.size() - logLinesBefore;
	// Walking backwards gives the new lines oldest first: with 3 lines before and 5 now, entries 1
	// and then 0.
	return std::vector<std::string>(log.rend() - std::ptrdiff_t(added), log.rend());
}

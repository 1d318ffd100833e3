/*
 * Checks the Lua environment as a whole: its global tables, how values turn into text, how errors
 * cross between Lua and C++, the autorun script and the random numbers. Run executes a chunk and
 * gives back its error message, empty on success, while Eval gives the value of an expression as
 * text. What the host reports by itself is read back through NewLogLines.
 */
#include "ScriptHostTest.h"

#include "common/Random.h"
#include "lua/ScriptText.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gmock/gmock.h>
#include <stdexcept>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST_F(ScriptHostTest, ShortNamesAreTheVerySameTables)
{
	for (auto [name, alias] : {std::pair{"simulation", "sim"},
	                           {"interface", "ui"},
	                           {"renderer", "ren"},
	                           {"elements", "elem"},
	                           {"graphics", "gfx"},
	                           {"fileSystem", "fs"},
	                           {"platform", "plat"}}) {
		// Writes through the short name and reads through the long one; a copied table would read
		// back nil.
		ASSERT_EQ(Run(std::string(alias) + ".addedThroughAlias = 7"), "");
		EXPECT_EQ(Eval(std::string(name) + ".addedThroughAlias"), "7") << name;
	}
}

TEST_F(ScriptHostTest, TheEnvironmentHasTheGamesConstantsAndModules)
{
	EXPECT_EQ(Eval("graphics.WIDTH .. 'x' .. graphics.HEIGHT"), "1617x940");
	// Major and minor are joined without a space, so 921 is the two numbers run together.
	EXPECT_EQ(Eval("qzb.version.major .. qzb.version.minor .. ' ' .. qzb.version.build .. ' ' .. qzb.version.snapshot "
	               ".. ' ' .. qzb.version.modid"),
	          "921 332 1 4");
	// 0xF0 and 0x3C share the bits 0x30, which is 48.
	EXPECT_EQ(Eval("bit.band(0xF0, 0x3C)"), "48");
	EXPECT_EQ(Eval("package.loaded.socket == socket and package.loaded['socket.core'] == socket"), "true");
	// From the core and from the module's own Lua half.
	EXPECT_EQ(Eval("type(socket.gettime)"), "function");
	EXPECT_EQ(Eval("type(socket.bind)"), "function");
	EXPECT_EQ(Eval("require('socket') == socket"), "true");
	EXPECT_EQ(Eval("print == qzb.log"), "true");
}

TEST_F(ScriptHostTest, ValuesReadAsTextTheWayScriptsExpect)
{
	for (auto [expression, text] : {std::pair{"nil", "nil"},
	                                {"true", "true"},
	                                {"false", "false"},
	                                {"3", "3"},
	                                {"1.5", "1.5"},
	                                {"'word'", "word"}}) {
		EXPECT_EQ(Eval(expression), text) << expression;
	}
	// The address differs from run to run, so only the start is compared.
	EXPECT_THAT(Eval("print"), StartsWith("function: 0x"));
	EXPECT_THAT(Eval("{}"), StartsWith("table: 0x"));
}

TEST_F(ScriptHostTest, PrintOutsideTheConsoleWritesOneLogLine)
{
	ASSERT_EQ(Run("print(1, nil, true)"), "");
	EXPECT_THAT(NewLogLines(), ElementsAre("1, nil, true"));
}

namespace
{
int destroyedGuards = 0;

// Counts destructor runs, the only trace left when an error leaves the function early.
struct Guard
{
	~Guard() { destroyedGuards++; }
};

// A C++ function that fails the way the API's functions do, with an object on its frame.
int FailWithGuard(lua_State *L)
{
	Guard guard;
	std::string owned(100, 'x');
	// This never returns. Were the error a longjmp, the destructors of both locals would be
	// skipped and the count would stay 0.
	return luaL_error(L, "failed with %d", 7);
}
} // namespace

TEST_F(ScriptHostTest, AScriptErrorUnwindsThroughDestructorsAndIsOnlyLogged)
{
	lua_register(L(), "failWithGuard", FailWithGuard);
	destroyedGuards = 0;
	// The second handler shows that the frame goes on after the first has failed.
	ASSERT_EQ(Run("debug.getregistry().stepfunctions = {failWithGuard, function() reached = 1 end}"), "");
	Host().OnTick();
	EXPECT_EQ(destroyedGuards, 1);
	EXPECT_EQ(Eval("reached"), "1");
	EXPECT_THAT(NewLogLines(), ElementsAre("failed with 7"));
}

// A panic leaves the interpreter unusable, as the game then ends; the child process
// of a death test takes it so that the shared host lives on.
TEST_F(ScriptHostTest, AnErrorOutsideEveryProtectedCallBecomesAnException)
{
	// This style starts the test program afresh for the child instead of carrying on from a bare
	// fork.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(
	    {
		    lua_pushliteral(L(), "no catcher");
		    try {
			    lua_error(L());
		    } catch (const std::runtime_error &error) {
			    std::fputs(error.what(), stderr);
			    // Leaves at once, without running exit handlers over the broken interpreter. Code
			    // 3 tells the caught exception apart from the plain 0 below.
			    std::_Exit(3);
		    }
		    std::_Exit(0);
	    },
	    ::testing::ExitedWithCode(3), "Unprotected lua panic: no catcher");
}

TEST_F(ScriptHostTest, TheAutorunScriptReportsHowItWent)
{
	Host().Init();
	EXPECT_TRUE(NewLogLines().empty()) << "no file, no line";
	// The temporary stream closes at the end of the statement, so the file is complete before Init
	// reads it.
	std::ofstream("autorun.lua") << "autoran = (autoran or 0) + 1";
	Host().Init();
	std::ofstream("autorun.lua") << "x = = 1";
	Host().Init();
	std::ofstream("autorun.lua") << "error('broken start')";
	Host().Init();
	std::filesystem::remove("autorun.lua");
	// Only the first version counted up: the second does not compile and the third just raises an
	// error. Each failure logs its message in place of the "Loaded" line.
	EXPECT_EQ(Eval("autoran"), "1");
	const auto lines = NewLogLines();
	ASSERT_EQ(lines.size(), 3u);
	EXPECT_EQ(lines[0], "Loaded autorun.lua");
	EXPECT_THAT(lines[1], HasSubstr("autorun.lua:1:"));
	EXPECT_THAT(lines[2], HasSubstr("broken start"));
}

TEST_F(ScriptHostTest, TheGameScreensFirstFrameRunsTheAutorunScriptBeforeTheStepHandlers)
{
	std::ofstream("autorun.lua")
	    << "order = 'autorun' debug.getregistry().stepfunctions = {function() order = order .. "
	       "' step' end}";
	Controller().Tick();
	Controller().Tick();
	std::filesystem::remove("autorun.lua");
	// The script ran on the first tick only; a second run would have reset the text and left
	// "autorun step".
	EXPECT_EQ(Eval("order"), "autorun step step");
	EXPECT_EQ(NewLogLines(), std::vector<std::string>{"Loaded autorun.lua"});
}

TEST_F(ScriptHostTest, ASeedMakesTheScriptsRandomNumbersRepeat)
{
	const std::string draws = "math.random() .. ' ' .. math.random(10) .. ' ' .. math.random(-3, 3)";
	ASSERT_EQ(Run("math.randomseed(42)"), "");
	const std::string first = Eval(draws);
	ASSERT_EQ(Run("math.randomseed(42)"), "");
	EXPECT_EQ(Eval(draws), first);

	// They are the game's own stream: Lua 5.1's formula over Random().
	ASSERT_EQ(Run("math.randomseed(7)"), "");
	const std::string drawn = Eval("math.random(100)");
	// Seeding from C++ with the same number must give the same first draw as the script got.
	SeedRandom(7);
	const double fraction = double(Random() % RandomMax) / double(RandomMax);
	// The remainder is below RandomMax, so the fraction stays under 1 and the result within 1 to
	// 100; a fraction of 0.5 gives 51.
	EXPECT_EQ(drawn, std::to_string(int(fraction * 100) + 1));
}

TEST_F(ScriptHostTest, RandomRangesFollowLuaRules)
{
	// A failed assert inside the loop comes back as Run's message, so the empty string covers all
	// 500 draws.
	ASSERT_EQ(Run("for i = 1, 500 do local n = math.random(2, 4) assert(n >= 2 and n <= 4 and n % 1 == 0) end"), "");
	ASSERT_EQ(Run("for i = 1, 500 do local n = math.random() assert(n >= 0 and n < 1) end"), "");
	// One argument means a range from 1 up to it, so 0 leaves nothing to draw from.
	EXPECT_THAT(Run("math.random(0)"), HasSubstr("interval is empty"));
	EXPECT_THAT(Run("math.random(5, 4)"), HasSubstr("interval is empty"));
	EXPECT_THAT(Run("math.random(1, 2, 3)"), HasSubstr("wrong number of arguments"));
	EXPECT_THAT(Run("math.randomseed('x')"), HasSubstr("bad argument #1"));
}

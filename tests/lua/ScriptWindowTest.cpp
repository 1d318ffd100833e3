/*
 * Exercises script-made windows through the toolkit's own window stack: scripts create and show
 * them, the fake host or the window manager supplies clicks, keys, wheel turns and ticks, and the
 * tests read back what happened. Record installs handlers that write each event into the Lua table
 * events, and Events picks entries out by prefix. WindowOf gives the toolkit window behind a Lua
 * global, for comparison with the top of the stack. The game window lies at the bottom, so the
 * window counts include it.
 */
#include "ScriptUiFixture.h"

#include "graphics/Canvas.h"
#include "lua/ScriptWindow.h"

#include <gmock/gmock.h>

using ::testing::EndsWith;
using ::testing::HasSubstr;

namespace
{
constexpr int keyReturn = 13;
constexpr int keyEscape = 27;
} // namespace

class ScriptWindowTest : public ScriptUiTest
{
protected:
	// The toolkit window of the script Window in the global.
	static ui::Window *WindowOf(const std::string &global)
	{
		lua_getglobal(L(), global.c_str());
		LuaWindow *wrapper = LuaBinding<LuaWindow>::CheckObject(L(), -1);
		// Restores the stack height that TearDown checks. The wrapper stays alive because the
		// global still refers to it.
		lua_pop(L(), 1);
		return wrapper->GetWindow();
	}

	// Records every handler call as the event's name and its arguments.
	static void Record(const std::string &global)
	{
		// Each entry is the event's name followed by its arguments, such as "onMouseDown 150 160
		// 1". Any handler set before is replaced, and events from before this call are not in the
		// list. A failed assertion here ends only this helper, not the calling test.
		ASSERT_EQ(
		    Run("events = {} for _, name in ipairs({'onTick', 'onDraw', 'onFocus', 'onBlur', 'onTryExit', "
		        "'onTryOkay', 'onMouseMove', 'onMouseDown', 'onMouseUp', 'onMouseWheel', 'onKeyPress', "
		        "'onKeyRelease'}) do " +
		        global + "[name](" + global +
		        ", function(...) local parts = {name} for i = 1, select('#', ...) do "
		        "parts[#parts + 1] = tostring((select(i, ...))) end events[#events + 1] = table.concat(parts, ' ') "
		        "end) end"),
		    "");
	}
	static std::string Events(const std::string &prefix)
	{
		// Matches on the start of the entry, so "onTry" finds both onTryExit and onTryOkay.
		// Matches are joined in the order they happened, and none gives an empty text.
		return Eval("(function() local found = {} for _, e in ipairs(events) do if e:sub(1, #'" + prefix + "') == '" +
		            prefix + "' then found[#found + 1] = e end end return table.concat(found, ', ') end)()");
	}
};

TEST_F(ScriptWindowTest, TheConstructorCorrectsItsGeometryAndMinusOneCentres)
{
	// Positions below 1 become 1 and sizes below 10 become 10. Calling Window and Window:new give
	// the same result.
	for (auto [made, geometry] : {std::pair{"Window()", "1 1 10 10"},
	                              {"Window(0, -5, 3, 3)", "1 1 10 10"},
	                              {"Window(20, 30, 200, 100)", "20 30 200 100"},
	                              {"Window:new(20, 30, 200, 100)", "20 30 200 100"}}) {
		EXPECT_EQ(
		    Eval(std::string("(function() local w = ") + made +
		         " local x, y = w:position() local a, b = w:size() return table.concat({x, y, a, b}, ' ') end)()"),
		    geometry)
		    << made;
	}
	ASSERT_EQ(Run("centred = Window(-1, -1, 200, 100) ui.showWindow(centred)"), "");
	// -1 stands for the centre, and is not corrected to 1 as -5 is above.
	EXPECT_EQ(Eval("table.concat({centred:position()}, ' ')"),
	          std::to_string((WINDOWW - 200) / 2) + " " + std::to_string((WINDOWH - 100) / 2));
}

TEST_F(ScriptWindowTest, InvalidGeometryIsRefusedAndTheOldOneKept)
{
	ASSERT_EQ(Run("sized = Window(5, 5, 50, 50)"), "");
	// The error carries the chunk's name and line in front, so only its end is compared.
	EXPECT_THAT(Run("sized:position(0, 50)"), EndsWith(":1: Invalid position: '0,50'"));
	EXPECT_THAT(Run("sized:size(9, 100)"), EndsWith(":1: Invalid size: '9,100'"));
	// A text is refused even when it reads as a number, although Lua itself would often convert
	// it.
	EXPECT_THAT(Run("sized:position('7', 7)"), HasSubstr("number expected"));
	EXPECT_THAT(Run("sized:onDraw(5)"), HasSubstr("function expected"));
	EXPECT_THAT(Run("sized:onTick()"), HasSubstr("function expected"));
	EXPECT_THAT(Run("ui.showWindow(Button())"), HasSubstr("Window expected"));
	// None of the refused calls may change half of a pair: the valid 50 and 100 were not taken
	// over either.
	EXPECT_EQ(Eval("table.concat({sized:position()}, ' ') .. ' ' .. table.concat({sized:size()}, ' ')"), "5 5 50 50");
	ASSERT_EQ(Run("sized:position(8, 9) sized:size(60, 70)"), "");
	EXPECT_EQ(Eval("table.concat({sized:position()}, ' ') .. ' ' .. table.concat({sized:size()}, ' ')"), "8 9 60 70");
}

TEST_F(ScriptWindowTest, EventsReachTheHandlersWithScreenCoordinates)
{
	ASSERT_EQ(Run("shown = Window(100, 100, 200, 150) ui.showWindow(shown)"), "");
	Record("shown");
	FakeHost::Click(150, 160);
	ui::WindowManager::Instance().InputMouseWheel(150, 160, -2);
	FakeHost::PressKey('a', u'a', true);
	// Measured from the window's corner this would be 50 60; handlers get the screen's 150 160.
	EXPECT_EQ(Events("onMouseDown"), "onMouseDown 150 160 1");
	EXPECT_EQ(Events("onMouseUp"), "onMouseUp 150 160 1");
	EXPECT_EQ(Events("onMouseWheel"), "onMouseWheel 150 160 -2");
	// 97 is the code of 'a', given once for the key and once for the character. The true is the
	// third value passed to PressKey.
	EXPECT_EQ(Events("onKeyPress"), "onKeyPress 97 97 true false false");
	EXPECT_EQ(Events("onTryExit"), "");
	// The same screen point gives the same coordinates wherever the window is.
	ASSERT_EQ(Run("events = {} shown:position(140, 120)"), "");
	FakeHost::Click(150, 160);
	// The window's corner has moved to (140, 120), yet the numbers are those from before the move.
	EXPECT_EQ(Events("onMouseDown"), "onMouseDown 150 160 1");
	ui::WindowManager::Instance().Tick();
	EXPECT_EQ(Events("onTick"), "onTick 1");
}

TEST_F(ScriptWindowTest, AScriptWindowClosesOnlyWhenItsScriptSaysSo)
{
	ASSERT_EQ(Run("stubborn = Window(100, 100, 200, 150) ui.showWindow(stubborn)"), "");
	ui::Window *window = WindowOf("stubborn");
	// With no handlers set, neither key nor a click outside the window may close it. (10, 10) is
	// outside, as the window starts at (100, 100).
	FakeHost::PressKey(keyEscape);
	FakeHost::PressKey(keyReturn);
	FakeHost::Click(10, 10);
	EXPECT_EQ(Current(), window);

	Record("stubborn");
	FakeHost::Click(10, 10);
	FakeHost::Click(120, 120);
	// Only the first click, outside the window, asks to exit; the one at (120, 120) is inside.
	EXPECT_EQ(Events("onTry"), "onTryExit");
	FakeHost::PressKey(keyReturn);
	EXPECT_EQ(Events("onTry"), "onTryExit, onTryOkay");
	// Replaces the recording handler. Escape then closes the window only because this function
	// does so.
	ASSERT_EQ(Run("stubborn:onTryExit(function() ui.closeWindow(stubborn) end)"), "");
	FakeHost::PressKey(keyEscape);
	EXPECT_EQ(Current(), GameWindow());
	// Closed, it can be shown again.
	ASSERT_EQ(Run("ui.showWindow(stubborn) ui.showWindow(stubborn)"), "");
	EXPECT_EQ(Current(), window);
	// The game window and this one: showing a window that is already shown does not add it again.
	EXPECT_EQ(ui::WindowManager::Instance().GetWindowCount(), 2u);
}

TEST_F(ScriptWindowTest, WindowsOpenedAndClosedOutOfOrderKeepTheStackRight)
{
	ASSERT_EQ(Run("lower = Window(10, 10, 100, 100) upper = Window(50, 50, 100, 100) "
	              "ui.showWindow(lower) ui.showWindow(upper)"),
	          "");
	ui::Window *lower = WindowOf("lower");
	ui::Window *upper = WindowOf("upper");
	Record("lower");
	// Only the top window closes.
	ASSERT_EQ(Run("ui.closeWindow(lower)"), "");
	// The request to close the lower window was ignored, without an error.
	EXPECT_EQ(Current(), upper);
	ASSERT_EQ(Run("ui.closeWindow(upper)"), "");
	EXPECT_EQ(Current(), lower);
	// Exactly one entry, since recording began after both windows were shown: the lower one got
	// the focus back when the upper one closed.
	EXPECT_EQ(Events("onFocus"), "onFocus");
	ASSERT_EQ(Run("ui.showWindow(upper)"), "");
	EXPECT_EQ(Events("onBlur"), "onBlur");
	EXPECT_EQ(ui::WindowManager::Instance().GetWindowCount(), 3u);
}

TEST_F(ScriptWindowTest, AFinalisedWindowLeavesTheStackFromWhereverItIs)
{
	ASSERT_EQ(Run("doomed = Window(10, 10, 100, 100) kept = Window(50, 50, 100, 100) "
	              "inside = Button(5, 5, 20, 20) doomed:addComponent(inside) "
	              "ui.showWindow(doomed) ui.showWindow(kept)"),
	          "");
	ui::Window *kept = WindowOf("kept");
	ASSERT_EQ(ui::WindowManager::Instance().GetWindowCount(), 3u);
	// What closing the state does to it, ahead of time.
	ASSERT_EQ(Run("debug.getregistry().Window.__gc(doomed)"), "");
	// The window was below another one, so it was taken out of the middle of the stack and the top
	// stayed as it was.
	EXPECT_EQ(ui::WindowManager::Instance().GetWindowCount(), 2u);
	EXPECT_EQ(Current(), kept);
	// Its widget went with it; the script's objects say so instead of crashing.
	EXPECT_THAT(Run("inside:text()"), HasSubstr("Button has been deleted"));
	EXPECT_THAT(Run("ui.showWindow(doomed)"), HasSubstr("Window has been deleted"));
	// With the finalised window gone, closing this one leads straight back to the game window.
	ASSERT_EQ(Run("ui.closeWindow(kept)"), "");
	EXPECT_EQ(Current(), GameWindow());
}

TEST_F(ScriptWindowTest, TheFrameIsDrawnUnderTheScriptsDrawingAndItsWidgets)
{
	Canvas &canvas = *ui::WindowManager::Instance().DrawingCanvas;
	ASSERT_EQ(Run("drawn = Window(200, 200, 100, 80) "
	              "drawn:onDraw(function() drawnFrames = (drawnFrames or 0) + 1 end) ui.showWindow(drawn)"),
	          "");
	canvas.Clear();
	// A red ground reaching past the window on all sides, so that pixels the window leaves alone
	// can be told from those it blackens.
	canvas.FillRect(190, 190, 130, 110, 255, 0, 0, 255);
	// Draws this window alone, once, so the handler's count must be 1.
	WindowOf("drawn")->DispatchDraw();
	EXPECT_EQ(Eval("drawnFrames"), "1");
	auto at = [&canvas](int x, int y) { return canvas.Pixels()[y * WINDOWW + x]; };
	// The mask drops the top byte, leaving only the colour to compare.
	EXPECT_EQ(at(200, 240) & 0xFFFFFF, 0xFFFFFFu) << "the frame";
	EXPECT_EQ(at(250, 240) & 0xFFFFFF, 0u) << "the inside is cleared";
	EXPECT_EQ(at(199, 240) & 0xFFFFFF, 0u) << "and a one-pixel margin around it";
	EXPECT_EQ(at(301, 240) & 0xFFFFFF, 0u) << "on the far side too";
	EXPECT_EQ(at(198, 240) & 0xFFFFFF, 0xFF0000u) << "what lies further out stays";
	EXPECT_EQ(at(302, 240) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(ScriptWindowTest, AFailingHandlerIsLoggedEveryTimeAndTheWindowKeepsWorking)
{
	ASSERT_EQ(Run("failing = Window(100, 100, 100, 100) failing:onMouseDown(function() error('handler broke') end) "
	              "ui.showWindow(failing)"),
	          "");
	// Handlers run from the click, not through Run, so a failing one must itself leave nothing on
	// the stack.
	const int height = lua_gettop(L());
	FakeHost::Click(120, 120);
	FakeHost::Click(120, 120);
	EXPECT_EQ(lua_gettop(L()), height);
	const std::vector<std::string> lines = NewLogLines();
	// Two clicks give two lines, so a repeated error is not swallowed. Stops the test here if
	// there are fewer, before the second is read.
	ASSERT_EQ(lines.size(), 2u);
	EXPECT_THAT(lines[1], HasSubstr("handler broke"));
	EXPECT_EQ(Current(), WindowOf("failing"));
}

/*
 * Runs Lua snippets that build script widgets, then checks what reaches the game screen, script
 * windows and the scripts' own callbacks. Run gives back the error text, empty on success, and
 * Eval gives a result or an error as a string, so nearly all script checks are string comparisons.
 * Tests of user input put a widget on screen first, feed clicks and keys through FakeHost, and
 * then read the Lua globals the callbacks wrote. Widgets are kept in globals when a later Run has
 * to reach them.
 */
#include "ScriptUiFixture.h"

#include "gui/interface/Component.h"
#include "simulation/Simulation.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class InterfaceTest : public ScriptUiTest
{
protected:
	// The count takes in whatever else the game window holds, so tests compare it with a count
	// taken beforehand and not with a fixed number.
	static unsigned GameComponents() { return GameWindow()->GetComponentCount(); }
};

TEST_F(InterfaceTest, ConstructorsDropTheClassTableAndFillInDefaults)
{
	// A call on the class and a colon call both pass the class table first, and it is dropped.
	// Button.new with a dot passes no class table, so the 5 is dropped in its place: 6, 80 and 20
	// become x, y and width, and the height falls back to 10.
	for (auto [made, geometry] : {std::pair{"Button(5, 6, 80, 20)", "5 6 80 20"},
	                              {"Button:new(5, 6, 80, 20)", "5 6 80 20"},
	                              {"Button.new(5, 6, 80, 20)", "6 80 20 10"},
	                              {"Button()", "0 0 10 10"},
	                              {"Label('3', 4.9)", "3 4 10 10"},
	                              {"Textbox(1, 2, 3, 4, 'text', 'hint')", "1 2 3 4"},
	                              {"Checkbox(nil, 7)", "0 7 10 10"},
	                              {"Slider(1, 1, 50, 10, 4)", "1 1 50 10"},
	                              {"ProgressBar(2, 2, 100, 12, 40, 'half')", "2 2 100 12"}}) {
		// Eval takes an expression, so the statements are wrapped in a function that is called on
		// the spot. The locals collect both results of position and size.
		EXPECT_EQ(
		    Eval(std::string("(function() local w = ") + made +
		         " local x, y = w:position() local a, b = w:size() return table.concat({x, y, a, b}, ' ') end)()"),
		    geometry)
		    << made;
	}
	// select('#') counts nil as a value too, so 0 means that new without arguments returns nothing
	// at all, not nil.
	EXPECT_EQ(Eval("select('#', Button.new())"), "0");
	EXPECT_EQ(Eval("Textbox(0, 0, 10, 10, 'typed'):text()"), "typed");
	EXPECT_EQ(Eval("Slider(0, 0, 10, 10, 4):steps()"), "4");
	EXPECT_EQ(Eval("ProgressBar(0, 0, 10, 10, 40, 'half'):status()"), "half");
	// The constructor turns a number into text, while the text method of the same class refuses
	// one.
	EXPECT_EQ(Eval("Button(0, 0, 10, 10, 5):text()"), "5");
	EXPECT_THAT(Eval("Button('x')"), HasSubstr("number expected"));
	EXPECT_THAT(Eval("Label(0, 0, 1, 1, {})"), HasSubstr("string expected"));
}

TEST_F(InterfaceTest, ObjectsAreTheirClassAndNameThemselves)
{
	// The class table doubles as the metatable of its objects, which is why a method looked up on
	// either is the same function.
	EXPECT_EQ(Eval("getmetatable(Button()) == Button"), "true");
	EXPECT_EQ(Eval("getmetatable(Slider()) == Slider"), "true");
	EXPECT_THAT(Eval("tostring(Button())"), StartsWith("Button (0x"));
	EXPECT_THAT(Eval("tostring(ProgressBar())"), StartsWith("ProgressBar (0x"));
	EXPECT_EQ(Eval("Button.text == Button().text"), "true");
	// A method of one class refuses an object of another.
	EXPECT_THAT(Eval("Button.text(Label())"), HasSubstr("Button expected"));
}

TEST_F(InterfaceTest, WritesCheckTheirArgumentsAsTheClassesDefine)
{
	// These checks are stricter than the constructors: Label('3', 4.9) is accepted, but position
	// refuses numeric strings. Button and Label differ as well, since only Label's text method
	// takes a number.
	for (auto [call, error] : {std::pair{"Button():position(1)", "number expected"},
	                           {"Button():position('1', '2')", "number expected"},
	                           {"Label():size(1, nil)", "number expected"},
	                           {"Button():text(5)", "string expected"},
	                           {"Label():text(nil)", "string expected"},
	                           {"Label():text({})", "string expected"},
	                           {"Button():visible(1)", "boolean expected"},
	                           {"Button():enabled('yes')", "boolean expected"},
	                           {"Textbox():readonly(0)", "boolean expected"},
	                           {"Button():action()", "function expected"},
	                           {"Button():action(1)", "function expected"},
	                           {"Slider():onValueChanged('f')", "function expected"},
	                           {"Textbox():onTextChanged()", "function expected"}}) {
		EXPECT_THAT(Run(call), HasSubstr(error)) << call;
	}
	// These writes convert or clamp instead of raising. In Lua 0 counts as true, so checked(0)
	// ticks the box. A slider stays between 0 and its steps, 10 by default, and 'x' counts as 0;
	// the 7 written before it shows that the write took place. Positions are cut towards zero, so
	// -3.5 gives -3, while NaN gives 0 and 1e300 stops at the largest 32-bit integer.
	for (auto [expression, value] :
	     {std::pair{"(function() local l = Label() l:text(5) return l:text() end)()", "5"},
	      {"(function() local c = Checkbox() c:checked(0) return c:checked() end)()", "true"},
	      {"(function() local c = Checkbox() c:checked(1) c:checked(nil) return c:checked() "
	       "end)()",
	       "false"},
	      {"(function() local s = Slider() s:value(-5) return s:value() end)()", "0"},
	      {"(function() local s = Slider() s:value(7) s:value('x') return s:value() end)()", "0"},
	      {"(function() local s = Slider() s:value(99) return s:value() end)()", "10"},
	      {"(function() local s = Slider() s:steps(-3) return s:steps() end)()", "0"},
	      {"(function() local b = Button() b:position(2.9, -3.5) return "
	       "table.concat({b:position()}, ' ') end)()",
	       "2 -3"},
	      {"(function() local b = Button() b:position(0/0, 1e300) return "
	       "table.concat({b:position()}, ' ') end)()",
	       "0 2147483647"},
	      {"(function() local p = ProgressBar() p:progress(150) return p:progress() end)()", "100"},
	      {"(function() local t = Textbox() t:readonly(true) return t:readonly() end)()", "true"},
	      {"(function() local b = Button() b:visible(false) return b:visible() end)()", "false"}}) {
		EXPECT_EQ(Eval(expression), value) << expression;
	}
}

TEST_F(InterfaceTest, ComponentsJoinTheGameScreenOnceAndCanComeBackAfterRemoval)
{
	const unsigned before = GameComponents();
	ASSERT_EQ(Run("gameButton = Button(300, 300, 40, 20, 'b') ui.addComponent(gameButton) "
	              "interface.addComponent(gameButton)"),
	          "");
	// Two adds, one through each table, raise the count by one only.
	EXPECT_EQ(GameComponents(), before + 1);
	ASSERT_EQ(Run("ui.removeComponent(gameButton)"), "");
	EXPECT_EQ(GameComponents(), before);
	// Taken out, it is free to go into a script window, and back again.
	ASSERT_EQ(Run("local w = Window(100, 100, 200, 200) w:addComponent(gameButton) "
	              "ui.removeComponent(gameButton) w:removeComponent(gameButton) ui.addComponent(gameButton)"),
	          "");
	// The first ui.removeComponent in that snippet finds the button inside the window and does
	// nothing. Only w:removeComponent frees it, and the add that follows then succeeds.
	EXPECT_EQ(GameComponents(), before + 1);
	// Removing it from the game screen while it sits in a window leaves it there.
	ASSERT_EQ(Run("ui.removeComponent(gameButton) otherWindow = Window(1, 1, 50, 50) "
	              "otherWindow:addComponent(gameButton) ui.removeComponent(gameButton) ui.addComponent(gameButton)"),
	          "");
	// The closing ui.addComponent raises no error, yet the count stays put, because the button
	// still belongs to otherWindow.
	EXPECT_EQ(GameComponents(), before);
	ASSERT_EQ(Run("otherWindow:removeComponent(gameButton)"), "");
}

TEST_F(InterfaceTest, OnlyScriptComponentsCanBeAddedOrRemoved)
{
	// Window() and newproxy(false) are userdata but not components, so testing for userdata alone
	// would let them through. The empty string makes a call with no argument.
	for (auto argument : {"Window()", "newproxy(false)", "{}", "nil", ""}) {
		for (auto function : {"ui.addComponent", "ui.removeComponent", "Window():addComponent"}) {
			const std::string call = std::string(function) + "(" + argument + ")";
			EXPECT_THAT(Run(call), HasSubstr("Component expected")) << call;
		}
	}
}

TEST_F(InterfaceTest, UserActionsCallTheScriptWithTheObjectAndTheNewState)
{
	// Each callback compares its first argument with the global, so it must receive the very
	// object the script holds. The slider's callback also checks that the new value is already
	// stored when it runs.
	ASSERT_EQ(
	    Run("calls = {} "
	        "clicked = Button(10, 10, 60, 20, 'go') "
	        "clicked:action(function(b) calls[#calls + 1] = 'button ' .. tostring(b == clicked) end) "
	        "ticked = Checkbox(10, 40, 60, 16, 'tick') "
	        "ticked:action(function(c, on) calls[#calls + 1] = 'checkbox ' .. tostring(c == ticked) .. ' ' .. "
	        "tostring(on) end) "
	        "slid = Slider(10, 70, 101, 16, 100) "
	        "slid:onValueChanged(function(s, v) calls[#calls + 1] = 'slider ' .. tostring(v == s:value() and v > 0) "
	        "end) "
	        "typed = Textbox(10, 100, 100, 16) "
	        "typed:onTextChanged(function(t) calls[#calls + 1] = 'text ' .. t:text() end) "
	        "panel = Window(300, 300, 200, 200) "
	        "for _, w in ipairs({clicked, ticked, slid, typed}) do panel:addComponent(w) end "
	        "ui.showWindow(panel)"),
	    "");
	// The panel's corner is at (300, 300), so this click lands at (15, 15) inside it, within the
	// button that starts at (10, 10). The next three clicks hit the checkbox, slider and textbox
	// in the same way.
	FakeHost::Click(315, 315);
	FakeHost::Click(315, 345);
	FakeHost::Click(360, 378);
	// This click gives the textbox the focus, without which the key press would not reach it.
	FakeHost::Click(315, 405);
	FakeHost::PressKey('k', u'k');
	// Writes from the script call nothing.
	ASSERT_EQ(Run("clicked:text('x') ticked:checked(false) slid:value(3) typed:text('zz')"), "");
	EXPECT_EQ(Eval("table.concat(calls, ', ')"), "button true, checkbox true true, slider true, text k");
	// A cleared action is not called again.
	ASSERT_EQ(Run("clicked:action(nil)"), "");
	// action(nil) clears the callback, whereas action() with no argument is an error.
	FakeHost::Click(315, 315);
	EXPECT_EQ(Eval("#calls"), "4");
}

TEST_F(InterfaceTest, AFailingCallbackIsLoggedEachTimeAndTheWidgetGoesOn)
{
	ASSERT_EQ(Run("failing = Button(1, 1, 30, 30) failing:action(function() error('no luck') end) "
	              "ui.addComponent(failing)"),
	          "");
	// An error message left on the Lua stack would make it grow with each failing click, so the
	// height is compared afterwards.
	const int height = lua_gettop(L());
	NextFrame();
	FakeHost::Click(10, 10);
	FakeHost::Click(10, 10);
	EXPECT_EQ(lua_gettop(L()), height);
	const std::vector<std::string> lines = NewLogLines();
	// Two clicks give two equal lines: a repeated error is not suppressed, and the button still
	// responds after the first failure.
	ASSERT_EQ(lines.size(), 2u);
	EXPECT_THAT(lines[0], HasSubstr("no luck"));
	EXPECT_EQ(lines[0], lines[1]);
	ASSERT_EQ(Run("ui.removeComponent(failing)"), "");
}

TEST_F(InterfaceTest, AnActionThatWritesAnElementLeavesTheMovementTableRebuilt)
{
	Simulation &sim = *Model().GetSimulation();
	const std::int8_t built = sim.canMove[PT_DUST][PT_WATR];
	// The callback sets the pair to 3 and then writes an element property. That write has to lead
	// to a rebuild of the table, which replaces the 3 with the value read beforehand.
	ASSERT_EQ(Run("rewriting = Button(1, 1, 30, 30) rewriting:action(function() "
	              "sim.can_move(elem.DEFAULT_PT_DUST, elem.DEFAULT_PT_WATR, 3) "
	              "elem.property(elem.DEFAULT_PT_DUST, 'Hardness', nil) end) "
	              "ui.addComponent(rewriting)"),
	          "");
	NextFrame();
	FakeHost::Click(10, 10);
	EXPECT_EQ(sim.canMove[PT_DUST][PT_WATR], built);
	ASSERT_EQ(Run("ui.removeComponent(rewriting)"), "");
}

TEST_F(InterfaceTest, CallbacksRunOnTheMainStateAfterTheCoroutineThatMadeThemIsGone)
{
	// The button outlives its coroutine through the global threadButton. A callback tied to the
	// coroutine's own Lua state would be left with a collected thread.
	ASSERT_EQ(Run("fromThread = nil "
	              "local co = coroutine.create(function() "
	              "  local b = Button(1, 1, 30, 30) "
	              "  b:action(function() fromThread = coroutine.running() == nil end) "
	              "  ui.addComponent(b) threadButton = b end) "
	              "assert(coroutine.resume(co)) co = nil collectgarbage() collectgarbage()"),
	          "");
	NextFrame();
	FakeHost::Click(10, 10);
	// fromThread stays nil if the callback never runs, so true shows both that it ran and that no
	// coroutine was running.
	EXPECT_EQ(Eval("fromThread"), "true");
	ASSERT_EQ(Run("ui.removeComponent(threadButton)"), "");
}

TEST_F(InterfaceTest, AWidgetFinalisedDuringAClickGoesOnceTheClickIsOver)
{
	// Calling __gc by hand fixes the moment of finalisation inside the click, which a real
	// collection could not promise.
	ASSERT_EQ(Run("doomed = Label(50, 50, 20, 20, 'doomed') ui.addComponent(doomed) "
	              "killer = Button(1, 1, 30, 30) ui.addComponent(killer) "
	              "killer:action(function() debug.getregistry().Label.__gc(doomed) end)"),
	          "");
	const unsigned before = GameComponents();
	NextFrame();
	// The label's wrapper goes inside the click; the label itself only after it, when
	// there is no wrapper left to tell.
	FakeHost::Click(10, 10);
	NextFrame();
	EXPECT_EQ(GameComponents(), before - 1);
	// The global still holds the userdata, so using it has to raise an error instead of reaching
	// the label that is gone.
	EXPECT_THAT(Run("doomed:text()"), HasSubstr("Label has been deleted"));
	ASSERT_EQ(Run("ui.removeComponent(killer)"), "");
}

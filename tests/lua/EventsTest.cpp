/*
 * Feeds mouse, key and frame events straight into the script host and checks which Lua handlers
 * run, what arguments they get and what verdict comes back. Handlers are installed by assigning
 * lists to fields of the Lua registry, and a test sets the list it needs before sending events.
 * Several mouse tests install a recorder and compare its whole record, so a missing, extra or
 * misplaced event fails as surely as a wrong value. The host remembers a held button between
 * calls, so each press here is followed by a release or a loss of focus.
 */
#include "ScriptHostTest.h"

#include "game/Tool.h"
#include "simulation/Brush.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace
{
constexpr unsigned leftButton = 1;
constexpr unsigned rightButton = 3;
constexpr int keyA = 'a';
constexpr int keyReturn = 13;
constexpr int keyEscape = 27;
} // namespace

class EventsTest : public ScriptHostTest
{
protected:
	// A mouse handler that records its five arguments in the global `seen` and answers
	// with the Lua expression given.
	static void RecordMouse(const std::string &answer = "nil")
	{
		// The answer goes last because in Lua a return must end its block; an empty answer gives a
		// bare return. A failed assertion leaves only this helper, not the test that called it.
		ASSERT_EQ(Run("seen = {} debug.getregistry().mousefunctions = {function(x, y, b, e, w) "
		              "seen[#seen + 1] = table.concat({x, y, b, e, w}, ' ') return " +
		              answer + " end}"),
		          "");
	}
	// One entry per call, in the order x, y, button, event, wheel. Events seen in these tests: 0
	// wheel, 1 press, 2 release, 3 held for a frame, 4 focus lost, 5 drag cut.
	static std::string Seen() { return Eval("table.concat(seen, ', ')"); }
};

TEST_F(EventsTest, WithoutHandlersEveryEventPassesAndKeysAnswerTheShortcutsFlag)
{
	EXPECT_TRUE(Host().OnMouseDown(10, 10, leftButton));
	// The button is still down, so this covers a frame during a hold.
	EXPECT_TRUE(Host().OnMouseTick());
	EXPECT_TRUE(Host().OnMouseUp(10, 10, leftButton, 0));
	EXPECT_TRUE(Host().OnMouseWheel(10, 10, 1));
	EXPECT_TRUE(Host().OnKeyPress(keyA, 'a', false, false, false));
	EXPECT_TRUE(Host().OnKeyRelease(keyA, 'a', false, false, false));
}

TEST_F(EventsTest, AMouseHandlersAnswerDecidesWhetherThePressGoesOn)
{
	// Only a real false blocks the press; 0 passes because it counts as true in Lua. The first
	// pair names its type so that the list's type can be deduced.
	for (auto [answer, passes] : {std::pair{"false", false}, {"nil", true}, {"", true}, {"0", true}, {"true", true}}) {
		RecordMouse(answer);
		EXPECT_EQ(Host().OnMouseDown(5, 6, leftButton), passes) << "returning " << answer;
		// Ends the hold, so that the next answer is tried on a fresh press.
		Host().OnMouseUp(5, 6, leftButton, 0);
	}
}

TEST_F(EventsTest, HandlersRunInOrderAndAFailedOneChangesNothing)
{
	ASSERT_EQ(Run("order = {} debug.getregistry().mousefunctions = {"
	              "function() order[#order + 1] = 1 return true end,"
	              "function() order[#order + 1] = 2 error('handler broke') end,"
	              "function() order[#order + 1] = 3 end,"
	              "function() order[#order + 1] = 4 return false end,"
	              "function() order[#order + 1] = 5 end}"),
	          "");
	// The fourth handler's false ends the walk, so 5 is missing from the order; the error in the
	// second neither stopped it nor counted as a verdict.
	EXPECT_FALSE(Host().OnMouseWheel(0, 0, 1));
	EXPECT_EQ(Eval("table.concat(order, ' ')"), "1 2 3 4");
	ASSERT_EQ(NewLogLines().size(), 1u);
	EXPECT_THAT(NewLogLines()[0], HasSubstr("handler broke"));

	// A failure after a true verdict leaves it true.
	ASSERT_EQ(Run("debug.getregistry().mousefunctions = {function() return 1 end, function() error('x') end}"), "");
	EXPECT_TRUE(Host().OnMouseWheel(0, 0, 1));
}

TEST_F(EventsTest, AKeyHandlerReturningFalseStopsTheRest)
{
	// The different steps tell which handlers ran: 1 means the first alone, 11 would mean both.
	ASSERT_EQ(Run("calls = 0 debug.getregistry().keyfunctions = {function() calls = calls + 1 return false end,"
	              "function() calls = calls + 10 end}"),
	          "");
	EXPECT_FALSE(Host().OnKeyPress(keyA, 'a', false, false, false));
	EXPECT_EQ(Eval("calls"), "1");
}

TEST_F(EventsTest, KeyHandlersGetTheCharacterKeyModifiersAndEvent)
{
	ASSERT_EQ(Run("keys = {} debug.getregistry().keyfunctions = {function(c, k, m, e) "
	              "keys[#keys + 1] = string.byte(c) .. ' ' .. k .. ' ' .. m .. ' ' .. e end}"),
	          "");
	host->modifiers = 0x40;
	// Control with a letter types an unprintable character; scripts see the letter.
	Host().OnKeyPress(keyA, 1, false, true, false);
	host->modifiers = 0x2;
	Host().OnKeyPress(keyA, 'A', true, false, false);
	host->modifiers = 0;
	Host().OnKeyRelease(keyA, 'A', true, true, true);
	// 64 and 2 are the host's own modifiers. With those at 0, the three flags alone give 321,
	// which is 256 + 64 + 1. The last entry has control down, so 'A' (65) arrives as the key's
	// letter, 97.
	EXPECT_EQ(Eval("table.concat(keys, ', ')"), "97 97 64 1, 65 97 2 1, 97 97 321 2");
}

TEST_F(EventsTest, AHeldButtonGivesOnePressOneEventAFrameAndOneRelease)
{
	RecordMouse();
	Host().OnMouseDown(20, 30, rightButton);
	Host().OnMouseTick();
	// A move adds no entry; it only changes the position that the next held frame reports.
	Host().OnMouseMove(21, 31, 1, 1);
	Host().OnMouseTick();
	Host().OnMouseUp(22, 32, rightButton, 0);
	// Nothing is held any more, so this frame adds no entry after the release.
	EXPECT_TRUE(Host().OnMouseTick());
	// The right button is 4 to scripts.
	EXPECT_EQ(Seen(), "20 30 4 1 0, 20 30 4 3 0, 21 31 4 3 0, 22 32 4 2 0");
}

TEST_F(EventsTest, LosingTheFocusEndsTheHoldAndACutDragKeepsIt)
{
	RecordMouse();
	Host().OnMouseDown(20, 30, leftButton);
	// The last argument says how the button came up: 0 released, 1 focus lost, 2 drag cut. After a
	// 2 the hold goes on, so the next tick still reports event 3, now with button 0.
	Host().OnMouseUp(25, 35, 0, 2);
	Host().OnMouseTick();
	Host().OnMouseUp(0, 0, 0, 1);
	// The hold is over, so this tick records nothing.
	Host().OnMouseTick();
	// A release with nothing held reaches no script.
	EXPECT_TRUE(Host().OnMouseUp(1, 1, leftButton, 0));
	EXPECT_EQ(Seen(), "20 30 1 1 0, 25 35 0 5 0, 25 35 0 3 0, 0 0 0 4 0");
}

TEST_F(EventsTest, TheWheelReportsTheHeldButton)
{
	RecordMouse();
	Host().OnMouseWheel(1, 2, -3);
	Host().OnMouseDown(1, 2, leftButton);
	Host().OnMouseWheel(1, 2, 2);
	Host().OnMouseUp(1, 2, leftButton, 0);
	// The button field is 0 for the first wheel turn and 1 for the one made during the hold; the
	// signed wheel amount comes last.
	EXPECT_EQ(Seen(), "1 2 0 0 -3, 1 2 1 1 0, 1 2 1 0 2, 1 2 1 2 0");
}

TEST_F(EventsTest, TheFrameHookFollowsTheMouseAndRunsStepHandlers)
{
	// The global is pointed at an empty table to show that the host writes to the table it made,
	// not to whatever the name holds now.
	ASSERT_EQ(
	    Run("firstTable = qzb qzb = {} steps = 0 debug.getregistry().stepfunctions = {function() steps = steps + 1 "
	        "end}"),
	    "");
	Host().OnMouseMove(123, 45, 0, 0);
	EXPECT_EQ(Eval("firstTable.mousex"), "0") << "moving alone changes nothing before the frame";
	Host().OnTick();
	EXPECT_EQ(Eval("firstTable.mousex .. ' ' .. firstTable.mousey .. ' ' .. steps"), "123 45 1");
	EXPECT_EQ(Eval("qzb.mousex"), "nil");
	EXPECT_EQ(Eval("simulation.NUM_PARTS"), "0");
	// Puts the real table back for whatever uses the name next.
	ASSERT_EQ(Run("qzb = firstTable"), "");
}

TEST_F(EventsTest, AFrameHasNoVerdictSoEveryStepHandlerRuns)
{
	ASSERT_EQ(Run("order = {} debug.getregistry().stepfunctions = {"
	              "function() order[#order + 1] = 1 return false end,"
	              "function() order[#order + 1] = 2 return nil end,"
	              "function() order[#order + 1] = 3 error('step broke') end,"
	              "function() order[#order + 1] = 4 return false, false end,"
	              "function() order[#order + 1] = 5 end}"),
	          "");
	// Unlike the mouse and key lists, neither false nor an error ends this walk; only the third
	// handler leaves a log line.
	Host().OnTick();
	EXPECT_EQ(Eval("table.concat(order, ' ')"), "1 2 3 4 5");
	EXPECT_EQ(NewLogLines().size(), 1u);
}

TEST_F(EventsTest, AnEndlessHandlerIsStoppedWhenNoFrameLoopCanAsk)
{
	// With the window loop not running no question can be shown, so the host stops the script by
	// itself.
	ui::WindowManager::Instance().Running = false;
	ASSERT_EQ(Run("after = false debug.getregistry().stepfunctions = {"
	              "function() while true do advanceClock(10) end end, function() after = true end}"),
	          "");
	Host().OnTick();
	EXPECT_EQ(Eval("after"), "true") << "the later handler runs in the same frame";
	// Only the stuck handler has left the list; removing it did not make the walk skip the one
	// after it.
	EXPECT_EQ(Eval("#debug.getregistry().stepfunctions"), "1");
	EXPECT_THAT(NewLogLines(), ElementsAre("Error: Script not responding"));
}

TEST_F(EventsTest, ThePlayerStopsAnEndlessHandlerOrLetsItRunOn)
{
	ASSERT_EQ(Run("spins = 0 debug.getregistry().stepfunctions = {"
	              "function() local function spin() while true do spins = spins + 1 advanceClock(10) end end spin() "
	              "end}"),
	          "");
	// Cancel lets it go on for another 3 s; then Stop.
	host->QueueFrame([] { FakeHost::PressKey(keyEscape); });
	// Frames are used up in order: the first question gets escape, the second gets return.
	host->QueueFrame([] { FakeHost::PressKey(keyReturn); });
	Host().OnTick();
	EXPECT_EQ(host->loopsRun, 2);
	// Stopped inside a function it called: the message carries the position, and the
	// handler still leaves the list.
	EXPECT_EQ(Eval("#debug.getregistry().stepfunctions"), "0");
	ASSERT_EQ(NewLogLines().size(), 1u);
	EXPECT_THAT(NewLogLines()[0], HasSubstr(":1: Error: Script not responding"));
	// Each turn moves the clock by 10 ms, so 3 s takes 300 turns, and the handler was given that
	// time twice.
	EXPECT_GT(std::stoi(Eval("spins")), 300 * 2);
}

TEST_F(EventsTest, TheLegacyTableReadsAndChangesToolsAndBrush)
{
	Brush *brush = Model().GetBrush();
	ASSERT_NE(brush, nullptr);
	const ui::Point radius = brush->GetRadius();
	ASSERT_EQ(Run("qzb.brushx = 10"), "");
	EXPECT_EQ(Model().GetBrush()->GetRadius(), ui::Point(10, radius.Y));
	ASSERT_EQ(Run("qzb.brushy = -4"), "");
	EXPECT_EQ(Eval("qzb.brushx .. ' ' .. qzb.brushy"), "10 0") << "a negative radius is 0";
	EXPECT_THAT(Run("qzb.brushx = 'wide'"), HasSubstr("bad argument"));

	const int shapes = int(Model().GetBrushList().size());
	// A number past the end wraps round: with 3 shapes, 4 reads back as 1.
	ASSERT_EQ(Run("qzb.brushID = " + std::to_string(shapes + 1)), "");
	EXPECT_EQ(Eval("qzb.brushID"), "1");
	ASSERT_EQ(Run("qzb.brushID = 0"), "");
	// Restores the radius saved at the start, after the writes above changed both axes.
	Controller().SetBrushSize(radius);

	EXPECT_EQ(Eval("qzb.selectedl"), Model().GetActiveTool(0)->GetIdentifier());
	const std::string previous = Eval("qzb.selectedr");
	ASSERT_EQ(Run("qzb.selectedr = 'DEFAULT_PT_WATR'"), "");
	EXPECT_EQ(Eval("qzb.selectedr"), "DEFAULT_PT_WATR");
	// A failed assignment raises an error with its position and leaves the selected tool as it
	// was, which the next check confirms.
	EXPECT_EQ(Run("qzb.selectedr = 'DEFAULT_PT_NOPE'"),
	          "[string \"qzb.selectedr = 'DEFAULT_PT_NOPE'\"]:1: Invalid tool "
	          "identifier: DEFAULT_PT_NOPE");
	EXPECT_EQ(Eval("qzb.selectedr"), "DEFAULT_PT_WATR");
	ASSERT_EQ(Run("qzb.selectedr = '" + previous + "'"), "");

	// Other keys are plain fields.
	ASSERT_EQ(Run("qzb.someField = 3"), "");
	// rawget goes past the metatable, so this shows the value is stored in the table itself.
	EXPECT_EQ(Eval("rawget(qzb, 'someField')"), "3");
	EXPECT_THAT(Run("local x = qzb[{}]"), HasSubstr("bad argument"));

	// A number key stays a number: it is not the same key as its text.
	ASSERT_EQ(Run("qzb[7] = 'seven' qzb['9'] = 'nine'"), "");
	EXPECT_EQ(Eval("rawget(qzb, 7)"), "seven");
	EXPECT_EQ(Eval("rawget(qzb, '7')"), "nil");
	EXPECT_EQ(Eval("qzb[9]"), "nil");
	ASSERT_EQ(Run("qzb[7] = nil qzb['9'] = nil"), "");
}

/*
 * Attaches script routines to elements, runs frames or draws the world, and checks when those
 * routines are called and what their answers do. The element's own update routine and the script's
 * note() each append a letter to one shared text, so "os" means that the own routine ran first.
 * The text has to be cleared before a step whose order is checked. The graphics tests build on the
 * same element and particle but count calls in the script global `asked` and read the pixel at
 * 100,100.
 */
#include "ElementFixture.h"

#include "graphics/Pixel.h"
#include "simulation/PixelModes.h"

#include <gmock/gmock.h>

using ::testing::HasSubstr;

namespace
{
// The order in which the element's own routine ('o') and the script's ('s') ran.
std::string calls;

// Leaves the particle untouched, so a changed type in these tests comes from a script.
int OwnUpdate(Simulation &, int, int, int, int, int, Particle *, ParticleMap &)
{
	calls += 'o';
	return 0;
}

int NoteScriptCall(lua_State *)
{
	// The letter is the record of the call; the 0 returned next is the number of results for Lua,
	// so note() gives the script no value.
	calls += 's';
	return 0;
}
} // namespace

// A script element with an update routine of its own, standing in for a built-in one,
// and one particle of it.
class ElementRoutinesTest : public ElementScriptTest
{
protected:
	void SetUp() override
	{
		ElementScriptTest::SetUp();
		lua_register(L(), "note", NoteScriptCall);
		// `gold` is a global because later chunks refer to it. The allocation must yield slot 255,
		// the highest one, since the C++ lines here use that number directly; this holds because
		// the fixture frees script elements after each test.
		ASSERT_EQ(Run("gold = elem.allocate('mod', 'gold') elem.property(gold, 'Name', 'GOLD')"), "");
		// Has to follow the allocation, which starts the slot from the defaults of an unconfigured
		// element.
		Sim().elements[255].Update = OwnUpdate;
		// CreateParticle gives a negative number when it fails, which the next line turns into a
		// failed set-up.
		particle = Put(255, 100, 100);
		ASSERT_GE(particle, 0);
		// The text is shared by the whole file and would otherwise still hold letters from the
		// test before.
		calls.clear();
	}

	int particle = -1;
};

TEST_F(ElementRoutinesTest, TheReplaceModeSaysWhereTheScriptRoutineRuns)
{
	struct Case
	{
		const char *attach;
		const char *order;
	};
	// Mode 1 replaces the own routine and mode 2 runs the script first; 0, an unknown 7 or no mode
	// runs it afterwards. The rows attach over one another without detaching, so the "os" of
	// elem.element right after mode 2 shows that a missing mode goes back to the default and does
	// not keep the last one.
	const Case cases[] = {
	    {"elem.property(gold, 'Update', function() note() end)", "os"},
	    {"elem.property(gold, 'Update', function() note() end, 0)", "os"},
	    {"elem.property(gold, 'Update', function() note() end, 7)", "os"},
	    {"elem.property(gold, 'Update', function() note() end, 1)", "s"},
	    {"elem.property(gold, 'Update', function() note() end, 2)", "so"},
	    {"elem.element(gold, {Update = function() note() end})", "os"},
	    {"qzb.element_func(function() note() end, gold)", "os"},
	    {"qzb.element_func(function() note() end, gold, 1)", "s"},
	    {"qzb.element_func(function() note() end, gold, 2)", "so"},
	};
	for (const Case &c : cases) {
		ASSERT_EQ(Run(c.attach), "") << c.attach;
		// Cleared after attaching, so the text holds just the letters of the single step for the
		// single particle.
		calls.clear();
		Step();
		EXPECT_EQ(calls, c.order) << c.attach;
	}
}

TEST_F(ElementRoutinesTest, OnlyTrueFromARoutineRunFirstEndsTheParticlesFrame)
{
	struct Case
	{
		const char *answer;
		const char *order;
	};
	// The boolean true alone counts; the number 1 and the text 'yes' do not, although Lua treats
	// both as true in a condition. With error(true) the value is an error, not an answer, so the
	// own routine still runs.
	const Case cases[] = {
	    {"true", "s"},           {"1", "so"},           {"false", "so"}, {"nil", "so"}, {"'yes'", "so"},
	    {"error('boom')", "so"}, {"error(true)", "so"},
	};
	for (const Case &c : cases) {
		ASSERT_EQ(Run(std::string("elem.property(gold, 'Update', function() note() return ") + c.answer + " end, 2)"),
		          "");
		calls.clear();
		Step();
		EXPECT_EQ(calls, c.order) << c.answer;
		// Ending the particle's frame is not removing it.
		EXPECT_EQ(Sim().parts[particle].type, 255) << c.answer;
	}
}

TEST_F(ElementRoutinesTest, TheScriptRoutineSeesItsParticleAndMayChangeIt)
{
	ASSERT_EQ(Run("seen = {} elem.property(gold, 'Update', function(i, x, y, space, others) "
	              "seen[i] = {x, y, space, others} qzb.parts[i].type = elem.DEFAULT_PT_DUST end, 2)"),
	          "");
	// Stone on one side and a second gold on the other leave 8 - 2 = 6 empty neighbours and 8 - 1
	// = 7 that are not gold.
	Put(PT_STNE, 101, 100);
	Put(255, 99, 100);
	Step();
	// Of the eight pixels around it six are empty, and seven hold no gold.
	EXPECT_EQ(Eval("table.concat(seen[" + std::to_string(particle) + "], ',')"), "100,100,6,7");
	EXPECT_EQ(Sim().parts[particle].type, PT_DUST);
	// In mode 2 the own routine would follow the script, but the new type stops that for both gold
	// particles.
	EXPECT_EQ(calls, "") << "a particle that changed type is done for the frame";
}

TEST_F(ElementRoutinesTest, AFailingRoutineIsLoggedEveryFrameAndTheWorldGoesOn)
{
	ASSERT_EQ(Run("elem.property(gold, 'Update', function() error('molten') end)"), "");
	Step(2);
	const auto lines = NewLogLines();
	// One line per frame for the one particle: an ordinary error leaves the routine attached.
	ASSERT_EQ(lines.size(), 2u);
	EXPECT_THAT(lines[0], HasSubstr("molten"));
	// Without a mode the own routine runs first, so it had its turn in both frames before the
	// script failed.
	EXPECT_EQ(calls, "oo");
}

TEST_F(ElementRoutinesTest, ARoutineStoppedForNotRespondingIsDetached)
{
	// Without a frame loop to ask the player, a script past its time is stopped at once.
	ui::WindowManager::Instance().Running = false;
	Put(255, 101, 100);
	ASSERT_EQ(Run("spins = 0 elem.property(gold, 'Update', function() spins = spins + 1 "
	              "while true do advanceClock(10) end end, 1)"),
	          "");
	// Two particles over two frames make four turns. The script takes the first one and is
	// detached, which leaves three for the own routine, hence "ooo".
	Step(2);
	EXPECT_EQ(Eval("spins"), "1") << "neither the other particle nor the next frame ran it again";
	EXPECT_THAT(NewLogLines(), ::testing::ElementsAre("Error: Script not responding"));
	EXPECT_EQ(Sim().scriptUpdateModes[255], SCRIPT_UPDATE_NONE);
	EXPECT_EQ(calls, "ooo") << "the element's own routine is back for all but the particle it stood in for";
}

TEST_F(ElementRoutinesTest, DetachingLeavesOrTakesTheElementsOwnRoutine)
{
	ASSERT_EQ(Run("elem.property(gold, 'Update', function() note() end, 1)"), "");
	// nil undoes mode 1 as well, so the routine that had been replaced runs again.
	ASSERT_EQ(Run("qzb.element_func(nil, gold)"), "");
	Step();
	EXPECT_EQ(calls, "o") << "nil takes only the script routine away";

	// The script is attached in the default mode first, so the empty text afterwards shows that
	// both routines are gone.
	ASSERT_EQ(Run("elem.property(gold, 'Update', function() note() end) elem.property(gold, 'Update', false)"), "");
	calls.clear();
	Step();
	EXPECT_EQ(calls, "") << "false takes the element's own routine too";
	EXPECT_EQ(Sim().elements[255].Update, nullptr);
}

TEST_F(ElementRoutinesTest, TheOlderAttachFunctionsCheckTheirArguments)
{
	EXPECT_TRUE(Raises("qzb.element_func(function() end, 0)", "Invalid element"));
	EXPECT_TRUE(Raises("qzb.element_func(function() end, 256)", "Invalid element"));
	// nil is a request to detach, so the element is still checked; a call with no argument at all
	// is refused as "Not a function" below.
	EXPECT_TRUE(Raises("qzb.element_func(nil, 256)", "Invalid element"));
	EXPECT_TRUE(Raises("qzb.element_func(function() end)", "Invalid element"));
	EXPECT_TRUE(Raises("qzb.graphics_func(function() end, 256)", "Invalid element"));
	EXPECT_TRUE(Raises("qzb.graphics_func(function() end, -1)", "Invalid element"));
	// The first argument is judged before the element: with 5 and 1000 both are wrong, and the
	// complaint is about the function.
	for (const char *call : {"qzb.element_func(5)", "qzb.element_func()", "qzb.graphics_func('f', 1)",
	                         "qzb.graphics_func({}, 1)", "qzb.element_func(5, 1000)"})
		EXPECT_TRUE(Raises(call, "Not a function")) << call;
	// An element that is not a number fails Lua's own argument check, so the message differs from
	// the ones above.
	EXPECT_THAT(Run("qzb.element_func(function() end, 'gold')"), HasSubstr("bad argument"));
}

// ---- Graphics ----

class ElementGraphicsTest : public ElementRoutinesTest
{
protected:
	void SetUp() override
	{
		ElementRoutinesTest::SetUp();
		// These tests look at drawing alone, so the own update routine is taken off again.
		Sim().elements[255].Update = nullptr;
		// 0x102030 is red 16, green 32 and blue 48, the preset look that later tests compare with.
		// `asked` counts graphics calls and is reset here.
		ASSERT_EQ(Run("elem.property(gold, 'Colour', 0x102030) asked = 0"), "");
	}
};

TEST_F(ElementGraphicsTest, AScriptElementIsDrawnByItsGraphicsRoutine)
{
	// Pixel mode 1 is a flat pixel.
	ASSERT_EQ(Run("elem.property(gold, 'Graphics', function(i, r, g, b) asked = asked + 1 "
	              "return 0, 1, 255, 250, 200, 0 end)"),
	          "");
	// In the answer the first value says whether it may be cached, the second is the pixel mode,
	// and the last three are red, green and blue.
	Draw();
	EXPECT_EQ(At(100, 100), PixelRGB(250, 200, 0));
	EXPECT_EQ(Eval("asked"), "1");
}

TEST_F(ElementGraphicsTest, TheRoutineIsGivenTheParticleAndThePresetColour)
{
	// Only the cache flag is returned; the values left out fall back to what the element would
	// have shown anyway.
	ASSERT_EQ(Run("qzb.graphics_func(function(i, r, g, b) seen = {i, r, g, b} return 0 end, gold)"), "");
	Draw();
	EXPECT_EQ(Eval("table.concat(seen, ',')"), std::to_string(particle) + ",16,32,48");
	EXPECT_EQ(At(100, 100), PixelRGB(0x10, 0x20, 0x30)) << "missing answers keep the preset look";
}

TEST_F(ElementGraphicsTest, ACacheableAnswerIsAskedForOnceUntilTheElementChanges)
{
	Put(255, 101, 100);
	struct Case
	{
		int cacheFlag;
		const char *askedAfterTwoFrames;
	};
	// With flag 1 a single call serves both particles in both frames; with flag 0 it is 2
	// particles times 2 frames, 4 calls. The cacheable case comes first, so the second also shows
	// that attaching a new routine drops the cached answer.
	for (const Case c : {Case{1, "1"}, Case{0, "4"}}) {
		ASSERT_EQ(Run("asked = 0 elem.property(gold, 'Graphics', function() asked = asked + 1 return " +
		              std::to_string(c.cacheFlag) + ", 1, 255, 1, 2, 3 end)"),
		          "");
		Draw();
		Draw();
		EXPECT_EQ(Eval("asked"), c.askedAfterTwoFrames) << c.cacheFlag;
	}
	// Both particles share one answer before the property change and one after it, which makes 2.
	ASSERT_EQ(Run("asked = 0 elem.property(gold, 'Graphics', function() asked = asked + 1 return 1 end)"), "");
	Draw();
	ASSERT_EQ(Run("elem.property(gold, 'Temperature', 300)"), "");
	Draw();
	EXPECT_EQ(Eval("asked"), "2") << "any property change forgets the cached look";
}

TEST_F(ElementGraphicsTest, ABadAnswerIsAFailedCallThatLeavesThePresetLook)
{
	// A text, a table, an error and a boolean where a number belongs each fail the whole call. The
	// first two answers asked to be cached, yet nothing may be kept from them.
	for (const char *body :
	     {"return 1, 1, 255, 'red', 0, 0", "return 1, {}, 255, 0, 0, 0", "error('no paint')", "return true"}) {
		ASSERT_EQ(Run(std::string("elem.property(gold, 'Graphics', function() ") + body + " end)"), "");
		// Taken before drawing, so the check below counts exactly one new line for this answer.
		const std::size_t logged = NewLogLines().size();
		Draw();
		EXPECT_EQ(At(100, 100), PixelRGB(0x10, 0x20, 0x30)) << body;
		EXPECT_EQ(NewLogLines().size(), logged + 1) << body;
		EXPECT_EQ(Ren().graphicsCache[255].valid, 0) << body;
	}
	EXPECT_THAT(NewLogLines().front(), HasSubstr("not a number"));
}

TEST_F(ElementGraphicsTest, FalseTakesTheElementsOwnGraphicsAway)
{
	ASSERT_EQ(Run("elem.property(gold, 'Graphics', function() asked = asked + 1 return 0, 1, 255, 9, 9, 9 end)"), "");
	ASSERT_EQ(Run("elem.property(gold, 'Graphics', false)"), "");
	Draw();
	EXPECT_EQ(Eval("asked"), "0");
	// The pointer in the record is cleared as well, so the colour seen below comes from drawing
	// without a routine.
	EXPECT_EQ(Sim().elements[255].Graphics, nullptr);
	EXPECT_EQ(At(100, 100), PixelRGB(0x10, 0x20, 0x30)) << "drawn flat in its colour";
}

TEST_F(ElementGraphicsTest, RestoringDefinitionsKeepsTheScriptRoutinesAttached)
{
	ASSERT_EQ(Run("qzb.graphics_func(function() return 0, 1, 255, 7, 7, 7 end, elem.DEFAULT_PT_ACID)"), "");
	// Restoring rewrites the element records, while the attached script routine is kept apart from
	// them and goes on drawing acid.
	ASSERT_EQ(Run("elem.loadDefault()"), "");
	Put(PT_ACID, 200, 200);
	Draw();
	EXPECT_EQ(At(200, 200), PixelRGB(7, 7, 7));
}

TEST_F(ElementGraphicsTest, AnElementWithoutGraphicsOfItsOwnIsNeverAsked)
{
	// Dust is drawn flat in its colour, without a graphics routine to stand in for.
	ASSERT_EQ(Run("qzb.graphics_func(function() asked = asked + 1 return 0, 1, 255, 7, 7, 7 end, "
	              "elem.DEFAULT_PT_DUST)"),
	          "");
	Put(PT_DUST, 200, 200);
	Draw();
	// Attaching succeeds without an error, but the routine is not reached when dust is drawn.
	EXPECT_EQ(Eval("asked"), "0");
	EXPECT_EQ(At(200, 200), Sim().elements[PT_DUST].Colour);
}

/*
 * Drives the sim.signs script table and compares what scripts see with the signs held by the
 * world. Tests put signs straight into the world or through scripts, then use Eval for the text of
 * an expression's value and Run for an error message, empty on success. Script numbers start at 1
 * while the vector starts at 0, so number 2 is signs[1]. Changes made by one script call stay for
 * the next one in the same test.
 */
#include "SimulationTest.h"

#include "simulation/Signs.h"

using ::testing::HasSubstr;

class SimulationSignsTest : public SimulationTest
{
protected:
	// Appends directly to the world's vector, so the script side's checks play no part. Texts
	// count from 1 like script numbers: n = 0 gives "sign 1" at (0, 100), n = 1 gives "sign 2" at
	// (10, 100).
	static void AddSigns(int count)
	{
		for (int n = 0; n < count; n++)
			World().signs.emplace_back("sign " + std::to_string(n + 1), 10 * n, 100, Sign::left);
	}
};

TEST_F(SimulationSignsTest, FieldsReadTheSignOfTheProxysNumber)
{
	AddSigns(2);
	World().signs[1] = Sign("{p}", 50, 10, Sign::right);
	EXPECT_EQ(Eval("sim.signs[1].text .. '|' .. sim.signs[1].x .. '|' .. sim.signs[1].y .. '|' .. "
	               "sim.signs[1].justification"),
	          "sign 1|0|100|0");
	// The text "{p}" is expanded by the world, so the expected value is asked of the sign itself
	// instead of being written out.
	EXPECT_EQ(Eval("sim.signs[2].displayText"), World().signs[1].GetDisplayText(World()));
	// Near the top the box hangs below its point: 10 + 4 = 14. Lower down it stands above: 82 + 15
	// rows end at 97, short of the point at 100.
	EXPECT_EQ(Eval("sim.signs[2].screenY"), "14");
	EXPECT_EQ(Eval("sim.signs[1].screenY"), "82");
	EXPECT_EQ(Eval("sim.signs[1].height"), "15");
	const Sign::Box box = World().signs[1].GetLabelBox(World().signs[1].GetDisplayText(World()));
	// A right-justified box ends at its point, so its left side is the point's x less the width.
	EXPECT_EQ(Eval("sim.signs[2].screenX"), std::to_string(50 - box.width));
	EXPECT_EQ(Eval("sim.signs[3].text"), "nil");
	EXPECT_EQ(Eval("sim.signs[1].foo"), "nil");
}

TEST_F(SimulationSignsTest, WritesAreCheckedAndCleaned)
{
	AddSigns(2);
	ASSERT_EQ(Run("sim.signs[1].text = string.rep('a', 60)"), "");
	EXPECT_EQ(World().signs[0].text, std::string(45, 'a'));
	// Lua's escapes are decimal. The newline becomes a space, while byte 15 goes together with the
	// three bytes after it.
	ASSERT_EQ(Run("sim.signs[1].text = 'one\\ntwo\\15\\1\\2\\3!'"), "");
	EXPECT_EQ(World().signs[0].text, "one two!");
	// These are the extreme values still accepted; 1600, -1 and 4 below lie one step outside.
	ASSERT_EQ(Run("sim.signs[2].x = 1599 sim.signs[2].y = 0 sim.signs[2].justification = 3"), "");
	EXPECT_EQ(World().signs[1].x, 1599);
	EXPECT_EQ(World().signs[1].y, 0);
	EXPECT_EQ(World().signs[1].justification, 3);

	// Byte 8 takes the letter after it along, so the second text is empty only once cleaned: the
	// emptiness check has to come after the cleaning.
	for (auto [write, error] : {std::pair{"sim.signs[1].text = ''", "Text is empty"},
	                            {"sim.signs[1].text = '\\8w'", "Text is empty"},
	                            {"sim.signs[1].x = 1600", "Invalid X coordinate"},
	                            {"sim.signs[1].y = -1", "Invalid Y coordinate"},
	                            {"sim.signs[1].justification = 4", "Invalid justification"},
	                            {"sim.signs[1].width = 5", "That property can't be directly set"},
	                            {"sim.signs[1].displayText = 'x'", "That property can't be directly set"},
	                            {"sim.signs[3].text = 'x'", "Sign doesn't exist"},
	                            {"sim.signs[1].x = 'left'", "bad argument #3"}})
		EXPECT_THAT(Run(write), HasSubstr(error)) << write;
	EXPECT_EQ(World().signs[0].x, 0);
	// An unknown field is dropped without an error, and rawget shows that it was not stored in the
	// proxy either.
	ASSERT_EQ(Run("sim.signs[1].foo = 5"), "");
	EXPECT_EQ(Eval("sim.signs[1].foo"), "nil");
	EXPECT_EQ(Eval("rawget(sim.signs[1], 'foo')"), "nil");
}

TEST_F(SimulationSignsTest, ASpoiledProxyNumberIsAnError)
{
	AddSigns(1);
	// The id is a real key of the proxy table, and Lua assigns to an existing key without calling
	// __newindex. The next access then looks for 17 - 1 = 16.
	ASSERT_EQ(Run("sim.signs[1].id = 17"), "");
	EXPECT_THAT(Run("return sim.signs[1].x"), HasSubstr("Invalid sign ID (stop messing with things): 16"));
	EXPECT_THAT(Run("sim.signs[1].x = 5"), HasSubstr("Invalid sign ID (stop messing with things)"));
	ASSERT_EQ(Run("rawset(sim.signs[1], 'id', nil)"), "");
	EXPECT_THAT(Run("return sim.signs[1].x"), HasSubstr("Invalid sign ID (stop messing with things): -1"));
	// Without its number the proxy takes no fields at all, not even a new number.
	EXPECT_THAT(Run("sim.signs[1].id = 1"), HasSubstr("Invalid sign ID (stop messing with things)"));
	ASSERT_EQ(Run("rawset(sim.signs[1], 'id', 1)"), "");
	EXPECT_EQ(Eval("sim.signs[1].x"), "0");
}

TEST_F(SimulationSignsTest, NewAddsACentredSignUpToTheLimit)
{
	EXPECT_EQ(Eval("sim.signs.new('hi', 10, 20)"), "1");
	ASSERT_EQ(World().signs.size(), 1u);
	EXPECT_EQ(World().signs[0].justification, Sign::centre);
	EXPECT_EQ(World().signs[0].x, 10);
	// Empty text is accepted here, unlike in a write to the text field.
	EXPECT_EQ(Eval("sim.signs.new('', 10, 20, 0)"), "2");

	EXPECT_THAT(Run("sim.signs.new('hi', 1600, 0)"), HasSubstr("Invalid X coordinate"));
	EXPECT_THAT(Run("sim.signs.new('hi', 0, 900)"), HasSubstr("Invalid Y coordinate"));
	// Both the x and the justification are wrong, and the message shows that the justification is
	// checked first.
	EXPECT_THAT(Run("sim.signs.new('hi', 1600, 0, 4)"), HasSubstr("Invalid justification"));
	EXPECT_THAT(Run("sim.signs.new(nil, 0, 0)"), HasSubstr("bad argument #1"));
	EXPECT_EQ(World().signs.size(), 2u);

	// Two signs exist already, so this fills the list exactly. A full list gives nil, not an
	// error.
	AddSigns(MAXSIGNS - 2);
	EXPECT_EQ(Eval("sim.signs.new('one too many', 10, 20)"), "nil");
	EXPECT_EQ(World().signs.size(), std::size_t(MAXSIGNS));
}

TEST_F(SimulationSignsTest, DeleteMovesTheLaterSignsUp)
{
	AddSigns(3);
	EXPECT_EQ(Eval("sim.signs.delete(1)"), "1");
	ASSERT_EQ(World().signs.size(), 2u);
	EXPECT_EQ(Eval("sim.signs[1].text"), "sign 2");
	// The huge negative number must not turn into a valid index when converted to an integer.
	for (const char *call : {"sim.signs.delete(3)", "sim.signs.delete(0)", "sim.signs.delete(-1e300)"})
		EXPECT_THAT(Run(call), HasSubstr("Sign doesn't exist")) << call;
	EXPECT_EQ(World().signs.size(), 2u);
}

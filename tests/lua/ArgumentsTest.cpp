/*
 * Registers small Lua functions that wrap the argument helpers, then evaluates script expressions
 * that call them and compares the answers as text. Each wrapper passes its first argument through
 * one or more helpers and pushes the result back, so a conversion is seen just as a script would
 * see it.
 */
#include "ScriptHostTest.h"

#include "lua/LuaArguments.h"

#include <gmock/gmock.h>

using ::testing::HasSubstr;

namespace
{
// describe(a): how the helpers read the first argument, as one text.
int Describe(lua_State *L)
{
	std::string text = lua::Given(L, 1) ? "given" : "missing";
	text += lua::Present(L, 1) ? " present " : " absent ";
	// The fallback of -7 differs from the numbers the test passes in, so it can only mean that no
	// value was read.
	text += std::to_string(lua::OptionalInt(L, 1, -7));
	lua_pushstring(L, text.c_str());
	return 1;
}

// unsigned(a): the argument through 32 bits and back.
int RoundTripUnsigned(lua_State *L)
{
	lua::PushUnsigned(L, lua::CheckUnsigned(L, 1));
	return 1;
}

int Loose(lua_State *L)
{
	lua_pushinteger(L, lua::LooseInt(L, 1));
	return 1;
}

int Flag(lua_State *L)
{
	lua::PushFlag(L, lua::ToFlag(L, 1));
	return 1;
}
} // namespace

class ArgumentsTest : public ScriptHostTest
{
protected:
	void SetUp() override
	{
		ScriptHostTest::SetUp();
		lua_register(L(), "describe", Describe);
		lua_register(L(), "unsigned", RoundTripUnsigned);
		lua_register(L(), "loose", Loose);
		lua_register(L(), "flag", Flag);
	}
};

TEST_F(ArgumentsTest, NilIsNotTheSameAsNoArgument)
{
	EXPECT_EQ(Eval("describe()"), "missing absent -7");
	EXPECT_EQ(Eval("describe(nil)"), "given absent -7");
	EXPECT_EQ(Eval("describe(12.9)"), "given present 12");
	// Fractions are cut toward zero: -12.9 gives -12, where rounding down would give -13.
	EXPECT_EQ(Eval("describe(-12.9)"), "given present -12");
	EXPECT_THAT(Eval("describe('x')"), HasSubstr("bad argument #1 to 'describe' (number expected, got string)"));
}

TEST_F(ArgumentsTest, NumbersBeyondIntAreHeldAtItsEnds)
{
	// Not-a-number, a table and nil all read as 0 without an error, and a numeric string is
	// converted.
	for (auto [argument, read] : {std::pair{"0/0", "0"},
	                              {"1/0", "2147483647"},
	                              {"-1/0", "-2147483648"},
	                              {"1e12", "2147483647"},
	                              {"'7'", "7"},
	                              {"{}", "0"},
	                              {"nil", "0"}}) {
		EXPECT_EQ(Eval(std::string("loose(") + argument + ")"), read) << argument;
	}
}

TEST_F(ArgumentsTest, UnsignedValuesCrossWithoutLoss)
{
	// Values wrap modulo 2^32 instead of being held at the ends: 2^32 + 5 keeps only its low 32
	// bits, which are 5, and -1 becomes 4294967295.
	for (auto [argument, read] : {std::pair{"0xFFFFFFFF", "4294967295"},
	                              {"0xFF00FF00", "4278255360"},
	                              {"-1", "4294967295"},
	                              {"2^32 + 5", "5"},
	                              {"0x10", "16"},
	                              {"0/0", "0"}}) {
		EXPECT_EQ(Eval(std::string("unsigned(") + argument + ")"), read) << argument;
	}
}

TEST_F(ArgumentsTest, SwitchesAnswerOneAndZero)
{
	// The 2 shows that a non-zero number is reduced to 1, not passed through.
	for (auto [argument, read] : {std::pair{"true", "1"}, {"false", "0"}, {"nil", "0"}, {"0", "0"}, {"2", "1"}})
		EXPECT_EQ(Eval(std::string("flag(") + argument + ")"), read) << argument;
}

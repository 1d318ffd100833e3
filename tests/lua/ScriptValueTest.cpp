/*
 * Pins down how script values convert between number, float, text and point. Of the twenty pairs
 * of a kind, null included, and a target, nine succeed and are checked by value; the other eleven
 * must throw, and FailureOf turns the exception into its message for comparison. The last tests
 * cover the names of kinds and the independence of copies.
 */
#include "lua/ScriptValue.h"

#include <climits>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace
{
// The message a conversion failure carries, or none when it succeeded.
template<class Conversion> std::optional<std::string> FailureOf(Conversion convert)
{
	try {
		// Catches the base type by reference, so derived exceptions arrive with their message
		// intact; one of an unrelated type would escape and fail the test.
		convert();
	} catch (const GeneralException &error) {
		return error.GetMessage();
	}
	return std::nullopt;
}

std::string ConversionMessage(const std::string &from, const std::string &to)
{
	return "Invalid conversion from " + from + " to " + to;
}
} // namespace

TEST(ScriptValueTest, FloatsAreCutTowardZeroAndNumbersWidenExactly)
{
	// Rounding down would turn -2.9 into -3; cutting gives -2.
	for (auto [value, cut] : {std::pair{2.9f, 2}, {-2.9f, -2}, {0.5f, 0}, {-0.0f, 0}}) {
		const ScriptValue number = ScriptFloat(value).ToNumber();
		EXPECT_EQ(number.GetType(), TypeNumber);
		EXPECT_EQ(ScriptFloat(value).ToNumber().Value(), cut) << value;
	}
	// Floats an int cannot hold: the nearest int, and nothing for NaN.
	EXPECT_EQ(ScriptFloat(1e30f).ToNumber().Value(), INT_MAX);
	// Casting a float outside the range of int is undefined in C++, so the conversion has to limit
	// the value itself.
	EXPECT_EQ(ScriptFloat(-std::numeric_limits<float>::infinity()).ToNumber().Value(), INT_MIN);
	EXPECT_EQ(ScriptFloat(std::nanf("")).ToNumber().Value(), 0);

	EXPECT_EQ(ScriptNumber(7).ToFloat().Value(), 7.0f);
	EXPECT_EQ(ScriptNumber(7).ToFloat().GetType(), TypeFloat);
	EXPECT_EQ(ScriptFloat(-1.25f).ToFloat().Value(), -1.25f);
	EXPECT_EQ(ScriptNumber(-12).ToNumber().Value(), -12);
}

TEST(ScriptValueTest, TextsOfNumbersAndPoints)
{
	EXPECT_EQ(ScriptNumber(7).ToString().Value(), "7");
	EXPECT_EQ(ScriptNumber(-5).ToString().Value(), "-5");
	// The one int whose magnitude does not fit an int, so writing it by negating first would
	// overflow.
	EXPECT_EQ(ScriptNumber(INT_MIN).ToString().Value(), "-2147483648");
	EXPECT_EQ(ScriptPoint(12, -3).ToString().Value(), "12,-3");
	EXPECT_EQ(ScriptPoint(ui::Point(0, 899)).ToString().Value(), "0,899");
	EXPECT_EQ(ScriptString("dust").ToString().Value(), "dust");
	EXPECT_EQ(ScriptString("").ToString().GetType(), TypeString);
}

TEST(ScriptValueTest, TextsBecomePointsOnlyAsTwoIntegersJoinedByAComma)
{
	struct Case
	{
		const char *text;
		int x, y;
	};
	// Reading stops after the second integer, so "3,4abc" gives 3 and 4. A leading space and a
	// plus sign are accepted as well.
	for (const Case &c : {Case{"10,20", 10, 20}, {"5,-3", 5, -3}, {"3,4abc", 3, 4}, {"-7,+8", -7, 8}, {" 1,2", 1, 2}}) {
		const ScriptPoint point = ScriptString(c.text).ToPoint();
		EXPECT_EQ(point.GetType(), TypePoint);
		EXPECT_EQ(point.Value().X, c.x) << c.text;
		EXPECT_EQ(point.Value().Y, c.y) << c.text;
	}
	// Both integers and the comma are required. A number too large for an int is refused here, not
	// limited as a float is.
	for (const char *text : {"3;4", "abc", "", "3,", ",4", "3", "3,x", "99999999999,1"})
		EXPECT_EQ(FailureOf([&] { ScriptString(text).ToPoint(); }), ConversionMessage("String", "Point")) << text;
	EXPECT_EQ(ScriptPoint(4, 5).ToPoint().Value().Y, 5);
}

TEST(ScriptValueTest, EveryConversionOutsideTheTableFailsNamingBothKinds)
{
	// The lambdas below hold this by reference, so it must outlive the cases.
	const ScriptValue null;
	EXPECT_EQ(null.GetType(), TypeNull);
	struct Case
	{
		std::function<void()> convert;
		const char *from, *to;
	};
	const Case cases[] = {
	    {[] { ScriptNumber(7).ToPoint(); }, "Number", "Point"},
	    {[] { ScriptFloat(1.5f).ToString(); }, "Float", "String"},
	    {[] { ScriptFloat(1.5f).ToPoint(); }, "Float", "Point"},
	    {[] { ScriptPoint(1, 2).ToNumber(); }, "Point", "Number"},
	    {[] { ScriptPoint(1, 2).ToFloat(); }, "Point", "Float"},
	    {[] { ScriptString("12").ToNumber(); }, "String", "Number"},
	    {[] { ScriptString("1.5").ToFloat(); }, "String", "Float"},
	    {[&] { null.ToNumber(); }, "Null", "Number"},
	    {[&] { null.ToFloat(); }, "Null", "Float"},
	    {[&] { null.ToPoint(); }, "Null", "Point"},
	    {[&] { null.ToString(); }, "Null", "String"},
	};
	for (const Case &c : cases)
		EXPECT_EQ(FailureOf(c.convert), ConversionMessage(c.from, c.to));
}

TEST(ScriptValueTest, KindNamesAndTheExceptionsTheyBuild)
{
	EXPECT_EQ(ValueTypeName(TypeFunction), "Function");
	// Numbers that belong to no kind get a name too, so building an error message never fails on a
	// bad kind.
	EXPECT_EQ(ValueTypeName(ValueType(6)), "Unknown");
	EXPECT_EQ(ValueTypeName(ValueType(-1)), "Unknown");
	const InvalidConversionException odd(ValueType(9), TypeFunction);
	EXPECT_EQ(odd.GetMessage(), ConversionMessage("Unknown", "Function"));
	// The interpreter catches the base type only.
	EXPECT_EQ(FailureOf([] { throw InvalidConversionException(TypeNull, TypeNumber); }),
	          ConversionMessage("Null", "Number"));
	EXPECT_EQ(GeneralException("Invalid property").GetMessage(), "Invalid property");
}

TEST(ScriptValueTest, CopiesOwnTheirTextsAndPoints)
{
	// The text is long enough to live on the heap. A copy sharing its storage would be left
	// dangling by the reset.
	auto original = std::make_unique<ScriptValue>(ScriptString("a text that is longer than any small-string buffer"));
	const ScriptValue copy = *original;
	original.reset();
	EXPECT_EQ(copy.ToString().Value(), "a text that is longer than any small-string buffer");

	ScriptValue point = ScriptPoint(3, 4);
	const ScriptValue pointCopy = point;
	// Changes the kind as well as the value, and the copy must still be the point 3,4.
	point = ScriptNumber(1);
	EXPECT_EQ(pointCopy.ToString().Value(), "3,4");
	EXPECT_EQ(point.ToString().Value(), "1");
}

/*
 * Feeds lines to the console's command language and compares what comes back, a value or an error,
 * with the expected answer. Tables of input and result drive the tests of answers and of word
 * kinds, while the others check colouring, failure half-way through a line and the limit on nested
 * commands. A line is cut into words at blanks, words are classed as functions, numbers, points,
 * floats or texts, and functions take the words after them as arguments. Where a line creates
 * particles, the test also reads the world behind the interpreter.
 */
#include "CommandLanguageFixture.h"

#include <vector>

namespace
{
using CommandLanguageWordsTest = CommandLanguageTest;

// The escape the console's colouring puts before a word with its letter.
std::string Coloured(char letter, const std::string &word)
{
	// The blank follows the last word too, so a coloured line ends in a blank that was not typed.
	return std::string(1, '\x08') + letter + word + " ";
}
} // namespace

TEST_F(CommandLanguageWordsTest, ALineAnswersWithItsFirstValue)
{
	// The first value answers, yet the rest of the line still runs: "5 set foo" fails although 5
	// was already there. A leading blank makes an empty first word, which counts as 0, so " 5"
	// answers 0. Cutting to 32 bits turns -2147483649 into 2147483647. The 23-digit number gives
	// -1, which is what the largest 64-bit value leaves after the same cut, not the low bits of
	// the number itself.
	const std::vector<std::pair<std::string, Answer>> cases = {
	    {"5", Ok("5")},
	    {"#FF", Ok("255")},
	    {"#ff", Ok("255")},
	    {"0x10", Ok("16")},
	    {"0X10", Ok("0X10")},
	    {"12#FF", Ok("12")},
	    {"10,20", Ok("10,20")},
	    {"-5,3", Ok("-5,3")},
	    {"hello", Ok("hello")},
	    {"", Ok("0")},
	    {"-", Ok("0")},
	    {"-7", Ok("-7")},
	    {"007", Ok("7")},
	    {"5 6", Ok("5")},
	    {" 5", Ok("0")},
	    {"5  hello", Ok("5")},
	    {"1.5", Error("Invalid conversion from Float to String")},
	    {".5", Error("Invalid conversion from Float to String")},
	    {"5 1.5", Ok("5")},
	    {"5 set foo", Error("Invalid property")},
	    {"set", Error("Invalid conversion from Null to String")},
	    // Texts that look almost like numbers stay texts.
	    {"5.", Ok("5.")},
	    {"1.2.3", Ok("1.2.3")},
	    {"5,-3", Ok("5,-3")},
	    {"3,4,5", Ok("3,4,5")},
	    {"1-2", Ok("1-2")},
	    {"1e5", Ok("1e5")},
	    {"nan", Ok("nan")},
	    {"#", Ok("#")},
	    {"0x", Ok("0x")},
	    {"#fg", Ok("#fg")},
	    {"Set", Ok("Set")},
	    // Numbers keep their low 32 bits; coordinates saturate.
	    {"#FFFFFFFF", Ok("-1")},
	    {"0x100000005", Ok("5")},
	    {"4294967296", Ok("0")},
	    {"-2147483649", Ok("2147483647")},
	    {"99999999999999999999999", Ok("-1")},
	    {"99999999999,5", Ok("2147483647,5")},
	    {",5", Ok("0,5")},
	};
	for (const auto &[line, answer] : cases)
		EXPECT_EQ(Run(line), answer) << "line \"" << line << "\"";
}

TEST_F(CommandLanguageWordsTest, WordsAreClassifiedCharacterByCharacter)
{
	// Function names match by case, so "Quit" is a text. A point may lack its first number but not
	// its second, and a minus sign counts at the very start of a word only, which makes "1,-2" a
	// text.
	const std::vector<std::pair<std::string, ValueType>> cases = {
	    {"set", TypeFunction},  {"create", TypeFunction}, {"delete", TypeFunction}, {"kill", TypeFunction},
	    {"load", TypeFunction}, {"reset", TypeFunction},  {"bubble", TypeFunction}, {"quit", TypeFunction},
	    {"Quit", TypeString},   {"", TypeNumber},         {"-", TypeNumber},        {"-12", TypeNumber},
	    {"-.5", TypeFloat},     {"10.25", TypeFloat},     {"1.", TypeString},       {"1.x", TypeString},
	    {"1,2", TypePoint},     {"-1,2", TypePoint},      {",5", TypePoint},        {"1,", TypeString},
	    {"1,-2", TypeString},   {"0x1F", TypeNumber},     {"0xg", TypeString},      {"x10", TypeString},
	    {"10x5", TypeNumber},   {"#C0FFEE", TypeNumber},  {"#", TypeString},        {"12#", TypeString},
	    {"--1", TypeString},    {"dust", TypeString},     {"1 2", TypeString},
	};
	for (const auto &[word, kind] : cases)
		EXPECT_EQ(QZBScriptInterface::ClassifyWord(word), kind) << "word \"" << word << "\"";
}

TEST_F(CommandLanguageWordsTest, ColouringMarksEveryWordByItsKind)
{
	EXPECT_EQ(interpreter->FormatCommand("set type all dust"),
	          Coloured('t', "set") + Coloured('g', "type") + Coloured('g', "all") + Coloured('g', "dust"));
	// Numbers and points share the letter 'o', floats have 'w' and functions 't'.
	EXPECT_EQ(interpreter->FormatCommand("5 1.5 0x10 10,20 kill"), Coloured('o', "5") + Coloured('w', "1.5") +
	                                                                   Coloured('o', "0x10") + Coloured('o', "10,20") +
	                                                                   Coloured('t', "kill"));
	// Every blank ends a word, empty ones too.
	EXPECT_EQ(interpreter->FormatCommand(""), Coloured('o', ""));
	// The three blanks cut this into four words, "a", empty, "b" and empty; an empty word is
	// classed as a number, hence its 'o'.
	EXPECT_EQ(interpreter->FormatCommand("a  b "),
	          Coloured('g', "a") + Coloured('o', "") + Coloured('g', "b") + Coloured('o', ""));
	// Colouring runs nothing.
	EXPECT_EQ(interpreter->FormatCommand("create dust 10,10"),
	          Coloured('t', "create") + Coloured('g', "dust") + Coloured('o', "10,10"));
	EXPECT_EQ(LiveCount(), 0);
}

TEST_F(CommandLanguageWordsTest, AFailureEndsTheLineButKeepsWhatWasDone)
{
	// 1600 lies outside the world, so the second create fails; the first particle stays and the
	// third is not made.
	EXPECT_EQ(Run("create dust 10,10 create dust 1600,0 create dust 20,20"), Error("Invalid position"));
	EXPECT_EQ(TypeAt(10, 10), PT_DUST);
	EXPECT_EQ(TypeAt(20, 20), 0) << "nothing after the failing command runs";
	// The answer of one line does not leak into the next.
	EXPECT_EQ(Run("hello"), Ok("hello"));
}

TEST_F(CommandLanguageWordsTest, NestingIsBoundedRatherThanRunningOutOfStack)
{
	// A depth of 3 gives "kill kill kill 1", where each kill waits for the result of the one after
	// it.
	const auto nested = [](int depth) {
		std::string line;
		for (int i = 0; i < depth; i++)
			line += "kill ";
		return line + "1";
	};
	EXPECT_EQ(Run(nested(QZBScriptInterface::MaxNesting)), Ok("0"));
	// One level beyond the limit must fail, so the limit itself is the last depth that works.
	EXPECT_EQ(Run(nested(QZBScriptInterface::MaxNesting + 1)), Error("Too many nested commands"));
	EXPECT_EQ(Run(nested(100000)), Error("Too many nested commands"));
	// The count starts again with every line, after a failure too.
	EXPECT_EQ(Run(nested(QZBScriptInterface::MaxNesting)), Ok("0"));
	// These commands stand side by side instead of inside one another, and the leading 5 remains
	// the answer.
	EXPECT_EQ(Run("5 kill 1 kill 2"), Ok("5"));
}

/*
 * Types lines into the script host's console and checks the answer, the status and the colouring
 * of each. A line is Lua unless it starts with "!", which hands the rest to the command language.
 * Lua that is not yet a whole chunk is stored in the script state's continuation and joined with
 * the next line, so the order of the calls within a test matters. Answers and errors come back
 * through the same text, and the status tells success from the rest.
 */
#include "ScriptHostTest.h"

#include "lua/LuaHighlighter.h"
#include "lua/QZBScriptInterface.h"
#include "lua/ScriptState.h"
#include "simulation/Simulation.h"

#include <gmock/gmock.h>

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace
{
// Joins the colour codes and token texts of an expected line.
template<typename... Parts> std::string Cat(const Parts &...parts)
{
	// The fold appends from left to right, so the parts appear in the order they were passed,
	// whether they are strings or literals.
	std::string joined;
	((joined += parts), ...);
	return joined;
}

std::string Escape(int red, int green, int blue)
{
	// The braces build the string from a list of characters, so all four bytes are stored whatever
	// their values. Escape(42, 161, 152) gives the bytes 0F 2A A1 98.
	return std::string{'\x0F', char(red), char(green), char(blue)};
}

// The hexadecimal escape ends before the w because w is no hexadecimal digit; a letter from a to f
// in its place would be swallowed by the escape.
const std::string white = "\x08w";
const std::string keyword = Escape(181, 137, 1);
const std::string constant = Escape(203, 75, 22);
const std::string name = Escape(42, 161, 152);
const std::string number = Escape(211, 54, 130);
const std::string text = Escape(220, 50, 47);
const std::string comment = Escape(133, 153, 1);
// The same colour as constants, so an expected line cannot tell a brace from a constant by colour.
const std::string brace = Escape(203, 75, 22);
} // namespace

class ConsoleTest : public ScriptHostTest
{
protected:
	void SetUp() override
	{
		ScriptHostTest::SetUp();
		// A test that failed half-way must not leave the next one a pending chunk.
		Script().continuation.clear();
	}

	// The console's answer to one line, with the status it gave.
	static std::string Answer(const std::string &line, int *status = nullptr)
	{
		// Command has to come first, as GetLastError then holds the answer of this very line. Its
		// text is an answer or an error alike; the status is 0 for a line that ran, -1 for
		// unfinished or unparsable Lua.
		const int result = Host().Command(line);
		if (status)
			*status = result;
		return Host().GetLastError();
	}
};

TEST_F(ConsoleTest, ExpressionsAnswerWithTheirValuesAndStatementsWithNothing)
{
	// Starts at a value that the checks below do not accept, so a call that failed to report a
	// status would show.
	int status = -2;
	// The rows run in order and share globals: "consoleX" answers 5 because the row before
	// assigned it.
	for (auto [line, answer] : {std::pair{"1+1", "2"},
	                            {"1, 'a', nil, true", "1, a, nil, true"},
	                            {"consoleX = 5", ""},
	                            {"consoleX", "5"},
	                            {"'a' .. 1.5", "a1.5"}}) {
		EXPECT_EQ(Answer(line, &status), answer) << line;
		EXPECT_EQ(status, 0) << line;
	}
	// The address after the prefix differs from run to run, so just the start is compared.
	EXPECT_THAT(Answer("{}"), StartsWith("table: 0x"));
}

TEST_F(ConsoleTest, PrintDuringALineBecomesPartOfTheAnswerNotTheLog)
{
	// Values within one print are joined with ", " and separate prints with "; "; the returned
	// value comes last, like one more print.
	EXPECT_EQ(Answer("print('a') return 7"), "a; 7");
	EXPECT_EQ(Answer("print('a') print('b', nil)"), "a; b, nil");
	EXPECT_TRUE(NewLogLines().empty());
	// After the line print goes to the log again.
	ASSERT_EQ(Run("print('later')"), "");
	EXPECT_EQ(NewLogLines(), std::vector<std::string>{"later"});
}

TEST_F(ConsoleTest, ARunErrorReplacesWhatWasPrinted)
{
	int status = 0;
	const std::string answer = Answer("print('a') error('b')", &status);
	EXPECT_THAT(answer, EndsWith("b"));
	EXPECT_THAT(answer, Not(HasSubstr("a;")));
	EXPECT_NE(status, 0);
	// Position 0 means that the message opens with the chunk name and line number.
	EXPECT_EQ(Answer("undefinedFunction()", &status).find("console:1:"), 0u);
	EXPECT_NE(status, 0);
}

TEST_F(ConsoleTest, UnfinishedInputIsKeptUntilItFormsAWholeChunk)
{
	int status = 0;
	// Unfinished input shares status -1 with a syntax error, so the "..." is what tells a caller
	// that more is expected.
	EXPECT_EQ(Answer("for i=1,3 do", &status), "...");
	EXPECT_EQ(status, -1);
	EXPECT_EQ(Answer("print(i) end", &status), "1; 2; 3");
	EXPECT_EQ(status, 0);
	EXPECT_EQ(Script().continuation, "");

	// The pieces are joined with a line break.
	ASSERT_EQ(Run("function consoleJoin(...) return select('#', ...) end"), "");
	// Together the pieces form a call without arguments spread over two lines, for which
	// select('#', ...) counts 0.
	EXPECT_EQ(Answer("consoleJoin("), "...");
	EXPECT_EQ(Answer(")"), "0");
}

TEST_F(ConsoleTest, ASyntaxErrorInsideTheInputIsReportedAndForgotten)
{
	int status = 0;
	// Nothing typed later could complete this text, so it is answered with its error instead of
	// "...".
	const std::string answer = Answer("x = = 1", &status);
	EXPECT_THAT(answer, StartsWith("console:1:"));
	EXPECT_EQ(status, -1);
	EXPECT_EQ(Script().continuation, "");
	// An unfinished block with an error in it is forgotten too.
	EXPECT_EQ(Answer("if true then"), "...");
	EXPECT_THAT(Answer("x = = 1"), StartsWith("console:2:"));
	EXPECT_EQ(Answer("1"), "1");
}

TEST_F(ConsoleTest, BangLinesGoToTheCommandLanguageAndLeaveLuaPending)
{
	Simulation &sim = *Model().GetSimulation();
	sim.Clear();
	EXPECT_EQ(Answer("if true then"), "...");
	int status = -2;
	const std::string created = Answer("!create dust 20,30", &status);
	EXPECT_EQ(status, 0);
	// The map is indexed by row first, so 20,30 is found at [30][20]. The low 8 bits hold the type
	// and the bits above them the particle's number, which is also the command's answer.
	EXPECT_EQ(sim.pmap[30][20] & 0xFF, unsigned(PT_DUST));
	EXPECT_EQ(created, std::to_string(sim.pmap[30][20] >> 8));
	// A separate interpreter runs the same bad command to supply the expected error and status, so
	// the test does not repeat the wording of the message.
	QZBScriptInterface commandLanguage(&Controller(), &Model());
	const int expectedStatus = commandLanguage.Command("set type 1,1 nothing");
	EXPECT_EQ(Answer("!set type 1,1 nothing", &status), commandLanguage.GetLastError());
	EXPECT_EQ(status, expectedStatus);
	EXPECT_EQ(status, -1);
	EXPECT_EQ(Script().continuation, "if true then");
	// Completes the block opened before the two "!" lines, which shows that neither of them was
	// added to the pending text.
	EXPECT_EQ(Answer("consoleAfter = 4 end"), "");
	EXPECT_EQ(Eval("consoleAfter"), "4");
	sim.Clear();
}

TEST_F(ConsoleTest, AnEndlessLineIsStoppedAndAnsweredWithTheTimeOut)
{
	// The player presses "Stop" as soon as the question comes.
	host->QueueFrame([] { FakeHost::PressKey(13); });
	int status = 0;
	// The key press has to be queued before this call, since the loop would otherwise keep it from
	// returning.
	const std::string answer = Answer("while true do advanceClock(100) end", &status);
	EXPECT_THAT(answer, EndsWith("Error: Script not responding"));
	EXPECT_NE(status, 0);
	EXPECT_EQ(Answer("2"), "2");
}

TEST_F(ConsoleTest, LuaLinesAreColouredTokenByToken)
{
	// The rows pin where tokens end. In "1.5.2" the second point starts a new number, "2e+" takes
	// its sign without a digit after it, an unclosed quote runs to the end, and "[==[" closes at
	// "]==]" alone. Braces and "..." are not followed by white, so the ")" of "f(...)" has no
	// colour code of its own.
	for (auto [line, coloured] : {
	         std::pair<std::string, std::string>{"local x = 10 -- n",
	                                             Cat(keyword, "local", white, " ", name, "x", white, " = ", number,
	                                                 "10", white, " ", comment, "-- n", white)},
	         {"{1}", Cat(brace, "{", number, "1", white, brace, "}")},
	         {"", ""},
	         {"elseifx", Cat(name, "elseifx", white)},
	         {"nil true", Cat(constant, "nil", white, " ", constant, "true", white)},
	         {"0x1Fg", Cat(number, "0x1F", white, name, "g", white)},
	         {"1.5.2", Cat(number, "1.5", white, number, ".2", white)},
	         {"2e+x", Cat(number, "2e+", white, name, "x", white)},
	         {"'a\\'b' \"c", Cat(text, "'a\\'b'", white, " ", text, "\"c", white)},
	         {"[==[a]]b]==]c", Cat(text, "[==[a]]b]==]", white, name, "c", white)},
	         {"--[[a\nb]] c", Cat(comment, "--[[a\nb]]", white, " ", name, "c", white)},
	         {"--x\ny", Cat(comment, "--x", white, "\n", name, "y", white)},
	         {"f(...)", Cat(name, "f", white, "(", name, "...", ")")},
	         {"a[1]..b - c",
	          Cat(name, "a", white, "[", number, "1", white, "]..", name, "b", white, " - ", name, "c", white)},
	     }) {
		EXPECT_EQ(Host().FormatCommand(line), coloured) << line;
	}
	EXPECT_EQ(FormatLua("x"), Cat(name, "x", white));
}

TEST_F(ConsoleTest, BangLinesAreColouredByTheCommandLanguage)
{
	// The "!" stays uncoloured in front. Even an empty rest is formatted, as the command language
	// colours an empty word.
	EXPECT_EQ(Host().FormatCommand("!"), "!" + QZBScriptInterface(&Controller(), &Model()).FormatCommand(""));
	EXPECT_EQ(Host().FormatCommand("!set life"),
	          "!" + QZBScriptInterface(&Controller(), &Model()).FormatCommand("set life"));
	// Without this the comparison above would also hold if neither side coloured anything.
	EXPECT_NE(Host().FormatCommand("!set life"), "!set life");
}

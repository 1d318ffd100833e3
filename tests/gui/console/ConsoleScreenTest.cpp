/*
 * Types commands into the console as a player would and checks what reaches the interpreter, what
 * the history rows show and when the console leaves the screen. The fixture opens the console over
 * a plain window and gives its controller an interpreter that logs its calls, so key presses go in
 * at one end and the log and the labels are read at the other. History is kept in the client's
 * preferences, which live in a temporary folder and are emptied before each test.
 */
#include "client/Client.h"
#include "common/TemporaryFolder.h"
#include "game/CommandInterface.h"
#include "graphics/Canvas.h"
#include "gui/console/ConsoleController.h"
#include "gui/console/ConsoleModel.h"
#include "gui/console/ConsoleView.h"
#include "gui/interface/Label.h"
#include "gui/interface/Textbox.h"
#include "gui/interface/WindowManager.h"
#include "support/FakeHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

using ::testing::ElementsAre;

namespace
{
constexpr int keyReturn = 13;
constexpr int keyEscape = 27;
constexpr int keyBackquote = 96;
constexpr int keyUp = 273;
constexpr int keyDown = 274;

// The working directory of the whole run, removed as the program ends.
std::optional<InTemporaryFolder> scratch;

// An interpreter that answers every line with a verdict of its own, and colours by
// bracketing, so that the screen's use of both shows.
class EchoInterpreter : public CommandInterface
{
public:
	EchoInterpreter() : CommandInterface(nullptr, nullptr) {}
	int Command(const std::string &command) override
	{
		run.push_back(command);
		// The window below counts as one, so more than one means the console is still on the
		// screen while the command runs.
		consoleWasOpen.push_back(ui::WindowManager::Instance().GetWindowCount() > 1);
		lastError = "answer to " + command;
		// A failing result lets a test show that a failed command is recorded with its answer just
		// like a successful one.
		return command == "fail" ? -1 : 0;
	}
	std::string FormatCommand(std::string command) override
	{
		coloured.push_back(command);
		return "<" + command + ">";
	}

	std::vector<std::string> run;
	std::vector<bool> consoleWasOpen;
	std::vector<std::string> coloured;
};

class ConsoleScreenTest : public ::testing::Test
{
protected:
	static inline std::unique_ptr<Canvas> canvas;
	ui::WindowManager &manager = ui::WindowManager::Instance();
	FakeHost host;
	// Declared before the controller, which holds a pointer to it: members are destroyed in
	// reverse order, so the interpreter goes last.
	EchoInterpreter interpreter;
	// Stands for the game screen the console opens over.
	ui::Window below{ui::Point(0, 0), ui::Point(WINDOWW, WINDOWH)};
	std::unique_ptr<ConsoleController> controller;

	static void SetUpTestSuite()
	{
		// If the suite is set up again in the same run, the folder and canvas of the first time
		// are kept.
		if (scratch)
			return;
		scratch.emplace("console");
		// The path is relative, so this has to follow the move into the temporary folder.
		std::ofstream("quazel.pref") << "{}";
		canvas = std::make_unique<Canvas>();
	}

	void SetUp() override
	{
		manager.DrawingCanvas = canvas.get();
		// Must come before Open(), because a new controller fills its history from this
		// preference.
		Client::Ref().SetPref("Console.History", std::vector<Json::Value>{});
		manager.ShowWindow(&below);
		Open();
	}

	void TearDown() override
	{
		controller.reset();
		manager.CloseAllWindows();
	}

	void Open()
	{
		controller = std::make_unique<ConsoleController>(nullptr, &interpreter);
		manager.ShowWindow(controller->GetView());
	}

	ConsoleView &View() const { return *controller->GetView(); }
	ui::Textbox &Line() const { return *View().GetCommandLine(); }
	bool Showing() const { return manager.GetCurrentWindow() == controller->GetView(); }

	void Type(const std::string &text)
	{
		for (char c : text)
			FakeHost::PressKey(c, char16_t(c));
	}
	void Enter(const std::string &text)
	{
		Type(text);
		FakeHost::PressKey(keyReturn);
	}

	// The texts of the history rows as shown, command and answer, top row first.
	std::vector<std::string> Rows() const
	{
		std::vector<std::pair<int, std::string>> rows;
		// Labels come in pairs, newest pair first: the even index holds the answer and the odd one
		// after it the command. Walking the pairs backwards therefore gives the top row first.
		const auto &labels = View().GetHistoryLabels();
		for (std::size_t i = 0; i + 1 < labels.size(); i += 2)
			rows.emplace_back(labels[i]->Position.Y, labels[i + 1]->GetText() + " | " + labels[i]->GetText());
		std::vector<std::string> texts;
		for (auto row = rows.rbegin(); row != rows.rend(); ++row)
			texts.push_back(row->second);
		return texts;
	}
};
} // namespace

TEST_F(ConsoleScreenTest, ReturnRunsTheLineAndShowsItWithItsAnswer)
{
	Enter("one");
	Enter("fail");
	EXPECT_THAT(interpreter.run, ElementsAre("one", "fail"));
	EXPECT_THAT(Rows(), ElementsAre("one | answer to one", "fail | answer to fail"));
	EXPECT_EQ(Line().GetText(), "");
	EXPECT_TRUE(Showing());
	// Rows sit just above the command line, the newest lowest.
	EXPECT_EQ(View().GetHistoryLabels()[0]->Position, ui::Point(WINDOWW / 2, 118));
	EXPECT_EQ(View().GetHistoryLabels()[1]->Position, ui::Point(0, 118));
	// Index 2 is the answer of the older command, one row of 16 higher: 118 - 16 = 102.
	EXPECT_EQ(View().GetHistoryLabels()[2]->Position.Y, 102);
}

TEST_F(ConsoleScreenTest, AnEmptyLineClosesTheConsoleAndIsNotRecorded)
{
	FakeHost::PressKey(keyReturn);
	EXPECT_FALSE(Showing());
	EXPECT_TRUE(interpreter.run.empty());
	EXPECT_TRUE(View().GetHistoryLabels().empty());
}

TEST_F(ConsoleScreenTest, BackquoteAndEscapeCloseButTildeIsTyped)
{
	// The key code is 96 both times; the shifted press types its character, the plain one closes
	// the console.
	FakeHost::PressKey(keyBackquote, u'~', true);
	EXPECT_TRUE(Showing());
	EXPECT_EQ(Line().GetText(), "~");
	FakeHost::PressKey(keyBackquote, u'`');
	EXPECT_FALSE(Showing());
	manager.ShowWindow(controller->GetView());
	// What was typed waits for the next opening.
	EXPECT_EQ(Line().GetText(), "~");
	FakeHost::PressKey(keyEscape, 27);
	EXPECT_FALSE(Showing());
}

TEST_F(ConsoleScreenTest, ALoadCommandClosesTheConsoleBeforeItRuns)
{
	Enter("!load 1234");
	EXPECT_THAT(interpreter.consoleWasOpen, ElementsAre(false));
	EXPECT_FALSE(Showing());
	manager.ShowWindow(controller->GetView());
	// Begins with the same letters as the load command but is a different word, so the console
	// stays open while it runs.
	Enter("!loader");
	EXPECT_THAT(interpreter.consoleWasOpen, ElementsAre(false, true));
}

TEST_F(ConsoleScreenTest, UpAndDownBrowseTheHistory)
{
	FakeHost::PressKey(keyUp);
	EXPECT_EQ(Line().GetText(), "");
	for (const char *line : {"a", "b", "c"})
		Enter(line);
	FakeHost::PressKey(keyUp);
	EXPECT_EQ(Line().GetText(), "c");
	FakeHost::PressKey(keyUp);
	EXPECT_EQ(Line().GetText(), "b");
	// The third Up reaches "a", the oldest, and the fourth stays there; two Downs then pass "b"
	// and arrive at "c".
	FakeHost::PressKey(keyUp);
	FakeHost::PressKey(keyUp);
	EXPECT_EQ(Line().GetText(), "a");
	FakeHost::PressKey(keyDown);
	FakeHost::PressKey(keyDown);
	EXPECT_EQ(Line().GetText(), "c");
	FakeHost::PressKey(keyDown);
	EXPECT_EQ(Line().GetText(), "");
	FakeHost::PressKey(keyDown);
	EXPECT_EQ(Line().GetText(), "");
}

TEST_F(ConsoleScreenTest, TheLineIsRecolouredAsItIsTypedAndBrowsed)
{
	Type("ab");
	EXPECT_THAT(interpreter.coloured, ElementsAre("a", "ab"));
	// The text itself stays plain; the colouring is only drawn.
	EXPECT_EQ(Line().GetText(), "ab");
	FakeHost::PressKey(keyReturn);
	// Forgets the calls made while typing, so that what follows comes from the Up key alone.
	interpreter.coloured.clear();
	FakeHost::PressKey(keyUp);
	EXPECT_THAT(interpreter.coloured, ElementsAre("ab"));
}

TEST_F(ConsoleScreenTest, TheLastTwentyFiveCommandsSurviveARestartWithoutAnswers)
{
	for (int i = 1; i <= 30; i++)
		Enter("c" + std::to_string(i));
	// Eight rows fit, so c23 to c30 show, while 25 commands are stored, c6 to c30.
	EXPECT_EQ(Rows().size(), 8u);
	EXPECT_EQ(Rows().front(), "c23 | answer to c23");
	EXPECT_EQ(Rows().back(), "c30 | answer to c30");
	// The controller has to be gone before the preference is read, as it would be when the program
	// ends.
	controller.reset();

	const std::vector<std::string> stored = Client::Ref().GetPrefStringArray("Console.History");
	ASSERT_EQ(stored.size(), 25u);
	EXPECT_EQ(stored.front(), "c6");
	EXPECT_EQ(stored.back(), "c30");

	Open();
	EXPECT_EQ(Rows().size(), 8u);
	EXPECT_EQ(Rows().front(), "c23 | ");
	EXPECT_EQ(Rows().back(), "c30 | ");
	FakeHost::PressKey(keyUp);
	EXPECT_EQ(Line().GetText(), "c30");
}

TEST_F(ConsoleScreenTest, TheStripIsDarkenedWithALineAboveTheCommandLine)
{
	canvas->Clear();
	for (int y = 0; y < WINDOWH; y++)
		for (int x = 0; x < WINDOWW; x++)
			canvas->Pixels()[y * WINDOWW + x] = 0xFFFFFF;
	controller->GetView()->OnDraw();
	// The lowest byte is enough, since black and white blended give equal red, green and blue.
	auto at = [](int x, int y) { return canvas->Pixels()[y * WINDOWW + x] & 0xFF; };
	// Black at alpha 110 over white, then the white line at alpha 160 over that.
	const unsigned darkened = (255 * (255 - 110)) >> 8;
	// 255 * 145 = 36975, and shifted right by 8 that is 144.
	EXPECT_EQ(at(700, 50), darkened);
	// (40800 + 144 * 95) >> 8 = 212, brighter than the strip around it.
	EXPECT_EQ(at(700, 150 - 16), (255 * 160 + darkened * (255 - 160)) >> 8) << "the line above the command line";
	EXPECT_EQ(at(700, 200), 255u) << "below the strip nothing changes";
}

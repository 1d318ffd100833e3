/*
 * Shows confirm, error, information, save ID and text dialogues over a plain game window and
 * checks their sizes, their answers and that they leave the screen. A dialogue is created with
 * new, puts itself on top and reports through a callback, which here writes to a log or a variable
 * of the test. The Blocking calls instead run a nested loop until the dialogue is answered or
 * taken away. Their key presses are queued on the fake host as frames beforehand, because the call
 * does not return until that loop has ended.
 */
#include "common/Geometry.h"
#include "gui/dialogues/ConfirmPrompt.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/dialogues/InformationMessage.h"
#include "gui/dialogues/SaveIDMessage.h"
#include "gui/dialogues/TextPrompt.h"
#include "gui/interface/Button.h"
#include "gui/interface/Label.h"
#include "gui/interface/WindowManager.h"
#include "support/FakeHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
constexpr int KeyEscape = 27;
constexpr int KeyReturn = 13;

// A long message wraps to many lines.
std::string LongMessage()
{
	// 150 times ten characters makes 1500, with spaces to wrap at.
	std::string message;
	for (int i = 0; i < 150; i++)
		message += "word word ";
	return message;
}

// Writes down the answers and when it is destroyed.
class RecordingConfirm : public ConfirmDialogueCallback
{
public:
	RecordingConfirm(std::vector<std::string> &log) : log(log) {}
	// Logged from the destructor, so the log shows both that the callback was deleted and that
	// this came after the answer.
	~RecordingConfirm() override { log.push_back("callback deleted"); }
	void ConfirmResult(int result) override { log.push_back("result " + std::to_string(result)); }

private:
	std::vector<std::string> &log;
};

class RecordingText : public TextDialogueCallback
{
public:
	RecordingText(std::vector<std::string> &log) : log(log) {}
	void TextResult(int result, const std::string &text) override
	{
		log.push_back(std::to_string(result) + " " + text);
	}

private:
	std::vector<std::string> &log;
};

class DialoguesTest : public ::testing::Test
{
protected:
	ui::WindowManager &manager = ui::WindowManager::Instance();
	FakeHost host;
	std::vector<std::string> log;
	// The game's screen, under every dialogue.
	ui::Window game{{0, 0}, {WINDOWW, WINDOWH}};

	void SetUp() override { manager.ShowWindow(&game); }
	void TearDown() override { manager.CloseAllWindows(); }

	ui::Window *Top() const { return manager.GetCurrentWindow(); }
	// Clicks in the middle of a component of the current window.
	void ClickOn(const ui::Component &component)
	{
		// Taken from the screen position, so it holds wherever the dialogue has been centred.
		const ui::Point at = component.GetScreenPosition() + component.Size / 2;
		FakeHost::Click(at.X, at.Y);
	}
	void Type(const std::string &text)
	{
		for (char c : text)
			FakeHost::PressKey(c, char16_t(c));
	}
};

TEST_F(DialoguesTest, AConfirmPromptAnswersByKeyAndIgnoresPressesOutside)
{
	const struct
	{
		int key;
		const char *result;
	} answers[] = {{KeyEscape, "result 0"}, {KeyReturn, "result 1"}};
	for (auto answer : answers) {
		log.clear();
		new ConfirmPrompt("Title", "Sure?", new RecordingConfirm(log));
		ASSERT_NE(Top(), &game);
		// The corner lies outside the centred prompt; the press must neither close it nor answer
		// it.
		FakeHost::Click(1, 1);
		EXPECT_NE(Top(), &game);
		FakeHost::PressKey(answer.key);
		EXPECT_EQ(Top(), &game);
		EXPECT_THAT(log, ElementsAre(answer.result, "callback deleted"));
	}
}

TEST_F(DialoguesTest, TheButtonsAnswerAndTheDialogueLeavesBeforeItsCallbackRuns)
{
	struct SeesWhatIsBelow : ConfirmDialogueCallback
	{
		ui::Window *&below;
		explicit SeesWhatIsBelow(ui::Window *&below) : below(below) {}
		void ConfirmResult(int) override { below = ui::WindowManager::Instance().GetCurrentWindow(); }
	};
	// Starts as null, so the test also fails if the callback never runs.
	ui::Window *below = nullptr;
	auto *prompt = new ConfirmPrompt("Title", "Sure?", "Do it", new SeesWhatIsBelow(below));
	ClickOn(*prompt->OkayButton);
	EXPECT_EQ(below, &game);
}

TEST_F(DialoguesTest, AConfirmPromptGrowsWithItsMessageUntilItScrolls)
{
	auto *shortPrompt = new ConfirmPrompt("Title", "One line");
	// One line: a label 15 high in a panel 4 taller.
	EXPECT_EQ(shortPrompt->Size, ui::Point(250, 35 + 19 + 12));
	// 66 is the height from above, 35 + 19 + 12, which puts the top at 437.
	EXPECT_EQ(shortPrompt->Position.Y, (940 - 66) / 2);
	EXPECT_EQ(shortPrompt->GetComponent(1)->Size.Y, 19);
	auto *longPrompt = new ConfirmPrompt("Title", LongMessage(), "Go", nullptr);
	// The message panel stops growing at 206 and scrolls from there on, so the prompt stays at 268
	// however long the text is.
	EXPECT_EQ(longPrompt->Size.Y, 50 + 206 + 12);
	EXPECT_EQ(longPrompt->GetComponent(1)->Size.Y, 206);
	// An error message has no panel: it grows without limit.
	auto *error = new ErrorMessage("Error", LongMessage());
	EXPECT_GT(error->Size.Y, 35 + 206 + 12);
}

TEST_F(DialoguesTest, ADialogueWithoutACallbackClosesAndDeletesItself)
{
	new ErrorMessage("Error", "Broken");
	new InformationMessage("Note", "Hello", false);
	new ConfirmPrompt("Title", "Sure?");
	// Keys go to the top window, so the dialogues are answered newest first: the confirm prompt,
	// the information message, then the error.
	FakeHost::PressKey(KeyReturn);
	FakeHost::PressKey(KeyReturn);
	FakeHost::PressKey(KeyEscape);
	EXPECT_EQ(Top(), &game);
	EXPECT_EQ(manager.GetWindowCount(), 1u);
}

TEST_F(DialoguesTest, TheLargeInformationMessageHasAFixedSize)
{
	auto *large = new InformationMessage("Note", LongMessage(), true);
	EXPECT_EQ(large->Size, ui::Point(400, 250));
	// Integer division rounds down: 1217 / 2 gives 608 across and 690 / 2 gives 345 down.
	EXPECT_EQ(large->Position, ui::Point((1617 - 400) / 2, (940 - 250) / 2));
	auto *small = new InformationMessage("Note", "Hi", false);
	EXPECT_EQ(small->Size, ui::Point(200, 35 + 19 + 12));
}

TEST_F(DialoguesTest, ASaveIdMessageClosesEveryWay)
{
	const std::function<void(SaveIDMessage &)> ways[] = {
	    [](SaveIDMessage &) { FakeHost::PressKey(KeyEscape); },
	    [](SaveIDMessage &) { FakeHost::PressKey(KeyReturn); },
	    [](SaveIDMessage &) { FakeHost::Click(10, 10); },
	    [this](SaveIDMessage &message) { ClickOn(*message.OkayButton); },
	};
	// Each way gets a message of its own, since the one before has closed. The distance from the
	// array's start names the way that failed.
	for (const auto &close : ways) {
		auto *message = new SaveIDMessage(1234);
		ASSERT_EQ(Top(), message);
		close(*message);
		ASSERT_EQ(Top(), &game) << "way " << (&close - ways);
	}
}

TEST_F(DialoguesTest, TheSaveIdsBoxCopiesTheIdAndSaysSo)
{
	auto *message = new SaveIDMessage(1234);
	// Title, two labels, the copy box, "OK".
	auto *hint = dynamic_cast<ui::Label *>(message->GetComponent(2));
	// The cast gives null if the order of the components changes, and the test stops here before
	// using it.
	ASSERT_NE(hint, nullptr);
	ui::Component *box = message->GetComponent(3);
	const ui::Point at = box->GetScreenPosition() + box->Size / 2;
	FakeHost::Click(at.X, at.Y, 3);
	EXPECT_EQ(host.clipboard, "1234");
	EXPECT_EQ(hint->GetText(), "Copied!");
	// Copying leaves the message open, unlike a press on "OK" or outside.
	EXPECT_EQ(Top(), message);
}

TEST_F(DialoguesTest, ATextPromptPassesTheTypedTextWithEitherAnswer)
{
	auto *prompt = new TextPrompt("Name", "Your name?", "", "", false, new RecordingText(log));
	// Typed without a click first: the prompt opens with its text box focused.
	Type("abc");
	ClickOn(*prompt->CancelButton);
	prompt = new TextPrompt("Name", "Your name?", "x", "", true, new RecordingText(log));
	// Goes in after the "x" already in the box, which makes "xy".
	Type("y");
	// Return answers "Okay" even in the multi-line form, and adds no line break.
	FakeHost::PressKey(KeyReturn, '\r');
	EXPECT_THAT(log, ElementsAre("0 abc", "1 xy"));
}

TEST_F(DialoguesTest, AMultiLineTextPromptIsWiderAndTaller)
{
	auto *single = new TextPrompt("Name", "Say", "", "", false);
	auto *multi = new TextPrompt("Name", "Say", "", "", true);
	EXPECT_EQ(single->Size.X, 200);
	EXPECT_EQ(multi->Size.X, 300);
	EXPECT_EQ(multi->Size.Y, single->Size.Y + 45);
	EXPECT_EQ(multi->GetComponent(2)->Size.Y, 60);
}

// For the Blocking calls. A test queues frames first, then makes the call, whose nested loop runs
// them one by one.
class BlockingTest : public DialoguesTest
{};

TEST_F(BlockingTest, AnAnswerEndsOnlyTheNestedLoop)
{
	host.QueueFrame([] { FakeHost::PressKey(KeyReturn); });
	EXPECT_TRUE(ConfirmPrompt::Blocking("Title", "Sure?", "Yes"));
	host.QueueFrame([] { FakeHost::PressKey(KeyEscape); });
	EXPECT_FALSE(ConfirmPrompt::Blocking("Title", "Sure?", "Yes"));
	EXPECT_EQ(host.loopsRun, 2);
	// A break still pending here would go on to end the loop around the caller as well.
	EXPECT_FALSE(manager.IsBreakPending());
	EXPECT_TRUE(manager.Running);
	EXPECT_EQ(Top(), &game);
}

TEST_F(BlockingTest, ATextPromptReturnsTheTextOnlyForOkay)
{
	host.QueueFrame([this] { Type("typed"); });
	// The typing and the answer take a frame each. Escape throws the typed text away, so the
	// caller gets an empty string.
	host.QueueFrame([] { FakeHost::PressKey(KeyEscape); });
	EXPECT_EQ(TextPrompt::Blocking("Name", "Say", "", "", false), "");
	host.QueueFrame([this] { Type("typed"); });
	host.QueueFrame([] { FakeHost::PressKey(KeyReturn, '\r'); });
	EXPECT_EQ(TextPrompt::Blocking("Name", "Say", "pre", "", false), "pretyped");
}

TEST_F(BlockingTest, AnErrorWaitsUntilDismissed)
{
	// A frame without input shows that the loop goes on until there is an answer.
	host.QueueFrame([] {});
	host.QueueFrame([] { FakeHost::PressKey(KeyReturn); });
	ErrorMessage::Blocking("Error", "Broken");
	EXPECT_EQ(Top(), &game);
}

TEST_F(BlockingTest, QuittingWhileAPromptWaitsEndsEveryLoopAndDisarmsItsCallback)
{
	host.QueueFrame([this] { manager.Exit(); });
	EXPECT_FALSE(ConfirmPrompt::Blocking("Title", "Sure?", "Yes"));
	// The prompt is still on the screen; pressing it now breaks no loop.
	auto *prompt = Top();
	ASSERT_NE(prompt, &game);
	// The Blocking call has already returned, so this late answer has no caller left; asking for a
	// break now would end an unrelated loop.
	prompt->OkayButton->DoAction();
	EXPECT_FALSE(manager.IsBreakPending());
}

TEST_F(BlockingTest, APromptTakenOffTheScreenByAQuitRequestReturnsAtOnce)
{
	// Without fast quitting a quit request closes the top window only.
	manager.FastQuit = false;
	host.QueueFrame([this] { manager.CloseWindow(); });
	// The prompt went without an answer, so the result is empty and not the "text" it was opened
	// with.
	EXPECT_EQ(TextPrompt::Blocking("Name", "Say", "text", "", false), "");
	EXPECT_EQ(Top(), &game);
	EXPECT_TRUE(manager.Running);
	EXPECT_FALSE(manager.IsBreakPending());
}

TEST_F(BlockingTest, PromptsNestAndEachAnswerReachesItsOwnCaller)
{
	std::vector<bool> answers;
	// Runs inside the outer prompt's loop. The Escape queued here is used up by the inner prompt's
	// own loop, so false is stored first; the Return queued after it goes to the outer prompt,
	// which then returns true. Capturing by reference works because the outer call lasts until
	// this has run.
	host.QueueFrame([&] {
		// The inner prompt opens from a handler of the outer loop.
		host.QueueFrame([] { FakeHost::PressKey(KeyEscape); });
		answers.push_back(ConfirmPrompt::Blocking("Inner", "?", "Yes"));
		host.QueueFrame([] { FakeHost::PressKey(KeyReturn); });
	});
	answers.push_back(ConfirmPrompt::Blocking("Outer", "?", "Yes"));
	EXPECT_THAT(answers, ElementsAre(false, true));
	EXPECT_EQ(Top(), &game);
}

TEST_F(BlockingTest, ShutdownUnderStackedDialoguesDeletesEachOnce)
{
	new ErrorMessage("Error", "first");
	new InformationMessage("Note", "second", false);
	host.QueueFrame([this] { manager.Exit(); });
	EXPECT_FALSE(ConfirmPrompt::Blocking("Title", "third", "Yes"));
	// The game window and three dialogues: the exit ended the loop but left the windows on the
	// screen for CloseAllWindows.
	EXPECT_EQ(manager.GetWindowCount(), 4u);
	manager.CloseAllWindows();
	EXPECT_EQ(manager.GetWindowCount(), 0u);
}
} // namespace

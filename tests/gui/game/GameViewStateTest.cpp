/*
 * Checks that the game view shows the state around it: the user, the open save, notifications,
 * tips, the log, screenshots, recordings and the intro. Tests change the model, the shared client
 * or the keyboard state, and then read the buttons or other parts of the view. Buttons are found
 * by position or text on each use, because a change may rebuild them. Some results appear only
 * when a frame is drawn, so tests call the fixture's frame helper or the manager's drawing first.
 * The last tests look at the canvas itself to make sure that each frame covers the one before.
 */
#include "gui/game/GameViewTest.h"

#include "client/Client.h"
#include "client/SaveInfo.h"
#include "client/User.h"
#include "game/Notification.h"
#include "gui/game/SplitButton.h"
#include "gui/interface/Button.h"
#include "simulation/Signs.h"

#include <algorithm>
#include <fstream>

namespace
{
constexpr int KeyReturn = 13;
constexpr int KeyEscape = 27;
constexpr int KeyF1 = 282;

class ViewStateTest : public GameViewTest
{
protected:
	// The window's button at that position, or null.
	template<class T = ui::Button> T *ButtonAt(ui::Point position) const
	{
		// A component of another type at the same position does not end the search.
		for (unsigned i = 0; i < view->GetComponentCount(); i++)
			if (view->GetComponent(i)->Position == position)
				if (auto *button = dynamic_cast<T *>(view->GetComponent(i)))
					return button;
		return nullptr;
	}
	// This accessor and the ones below dereference the result without a check, so they rely on the
	// bottom bar having a button of the right type at these positions.
	SplitButton &SaveButton() const { return *ButtonAt<SplitButton>({37, 924}); }
	SplitButton &LoginButton() const { return *ButtonAt<SplitButton>({1476, 924}); }
	ui::Button &ReloadButton() const { return *ButtonAt({19, 924}); }
	ui::Button &UpVoteButton() const { return *ButtonAt({188, 924}); }
	ui::Button &DownVoteButton() const { return *ButtonAt({226, 924}); }
	ui::Button &TagsButton() const { return *ButtonAt({242, 924}); }
	ui::Button &OpenButton() const { return *ButtonAt({1, 924}); }

	// Returns all matches in component order, so a test can check the count and notice a button
	// left behind or made twice.
	std::vector<ui::Button *> ButtonsWithText(const std::string &text) const
	{
		std::vector<ui::Button *> found;
		for (unsigned i = 0; i < view->GetComponentCount(); i++)
			if (auto *button = dynamic_cast<ui::Button *>(view->GetComponent(i)); button && button->ButtonText == text)
				found.push_back(button);
		return found;
	}

	// The client and the model each hold the user; the client is set first, so it already agrees
	// when the model tells its observers.
	void SignIn(int id, const std::string &name)
	{
		User user(id, name);
		Client::Ref().SetAuthUser(user);
		model->SetUser(user);
	}
	// The client is shared between tests, so a user left signed in would change the buttons of the
	// next one.
	void TearDown() override
	{
		Client::Ref().SetAuthUser(User(0, ""));
		GameViewTest::TearDown();
	}
};

TEST_F(ViewStateTest, WithNothingOpenTheSaveButtonOffersTheHardDrive)
{
	SplitButton &save = SaveButton();
	EXPECT_EQ(save.ButtonText, "[untitled simulation]");
	// With nobody signed in the two halves have no different meaning to show, so the button looks
	// undivided.
	EXPECT_FALSE(save.GetShowSplit());
	EXPECT_TRUE(save.Enabled) << "enabled from the first user notification on";
	EXPECT_EQ(save.GetToolTip(), "Overwrite the open simulation on your hard drive.");
	EXPECT_EQ(save.GetRightToolTip(), "Save the simulation to your hard drive. Login to save online.");
	EXPECT_FALSE(ReloadButton().Enabled);
	EXPECT_FALSE(UpVoteButton().Enabled);
	EXPECT_FALSE(DownVoteButton().Enabled);
	EXPECT_FALSE(TagsButton().Enabled);
	EXPECT_EQ(TagsButton().ButtonText, "[no tags set]");
	EXPECT_EQ(LoginButton().ButtonText, "[sign in]");
	EXPECT_FALSE(LoginButton().GetShowSplit());
}

TEST_F(ViewStateTest, TheSaveTipsFollowTheUserTheCtrlKeyAndTheSplit)
{
	using Tips = std::pair<std::string, std::string>;
	// The arguments are whether a user is signed in, whether ctrl is held and whether the split is
	// shown. Ctrl turns both tips to the hard drive.
	EXPECT_EQ(GameView::SaveButtonTips(true, true, false),
	          (Tips{"Overwrite the open simulation on your hard drive.", "Save the simulation to your hard drive."}));
	EXPECT_EQ(GameView::SaveButtonTips(true, false, true),
	          (Tips{"Re-upload the current simulation", "Modify simulation properties"}));
	EXPECT_EQ(GameView::SaveButtonTips(true, false, false),
	          (Tips{"Re-upload the current simulation", "Upload a new simulation. Hold Ctrl to save offline."}));
	// Being signed out outweighs the split and adds the hint to log in.
	EXPECT_EQ(GameView::SaveButtonTips(false, true, true),
	          (Tips{"Overwrite the open simulation on your hard drive.",
	                "Save the simulation to your hard drive. Login to save online."}));
}

TEST_F(ViewStateTest, AnOnlineSaveShowsItsNameVotesAndTagsForTheSignedInUser)
{
	SignIn(7, "author");
	EXPECT_EQ(LoginButton().ButtonText, "author");
	EXPECT_TRUE(LoginButton().GetShowSplit());
	EXPECT_EQ(LoginButton().GetRightToolTip(), "Edit profile");

	// The save's author has the same name as the signed-in user, which is what makes it the user's
	// own save.
	SaveInfo mine(12, 0, 0, 3, 1, "author", "Volcano");
	mine.SetTags({"lava", "rock"});
	model->SetSave(&mine);
	EXPECT_EQ(SaveButton().ButtonText, "Volcano");
	EXPECT_TRUE(SaveButton().GetShowSplit()) << "the author may re-upload";
	EXPECT_EQ(SaveButton().GetToolTip(), "Re-upload the current simulation");
	EXPECT_EQ(SaveButton().GetRightToolTip(), "Modify simulation properties");
	EXPECT_TRUE(ReloadButton().Enabled);
	EXPECT_TRUE(UpVoteButton().Enabled);
	EXPECT_TRUE(TagsButton().Enabled);
	EXPECT_EQ(TagsButton().ButtonText, "lava rock");
	EXPECT_EQ(view->GetIntroTicks(), 50) << "an open save cuts the intro short";

	// The same user looks at a save by another author, so re-uploading is no longer offered.
	SaveInfo theirs(13, 0, 0, 3, 1, "someone", "Bridge");
	theirs.SetVote(1);
	model->SetSave(&theirs);
	EXPECT_FALSE(SaveButton().GetShowSplit());
	EXPECT_EQ(SaveButton().GetRightToolTip(), "Upload a new simulation. Hold Ctrl to save offline.");
	EXPECT_FALSE(UpVoteButton().Enabled) << "already voted up";
	EXPECT_FALSE(DownVoteButton().Enabled);
	// Both vote buttons are disabled after a vote, so the green background is what shows which way
	// it went.
	EXPECT_EQ(UpVoteButton().Appearance.BackgroundDisabled, (ui::Colour{0, 108, 10, 255}));
	EXPECT_EQ(DownVoteButton().Appearance.BackgroundDisabled, (ui::Colour{0, 0, 0, 255}));
	// The tags of the save shown before must not stay on the button.
	EXPECT_EQ(TagsButton().ButtonText, "[no tags set]");
}

TEST_F(ViewStateTest, SignedOutTheVoteButtonsAreGreyAndDisabled)
{
	SaveInfo save(14, 0, 0, 0, 0, "someone", "Tower");
	model->SetSave(&save);
	EXPECT_FALSE(UpVoteButton().Enabled);
	// The grey border marks buttons that need a user, which a vote already given does not explain
	// here.
	EXPECT_EQ(UpVoteButton().Appearance.BorderDisabled, (ui::Colour{100, 100, 100, 255}));
	EXPECT_EQ(DownVoteButton().Appearance.BorderDisabled, (ui::Colour{100, 100, 100, 255}));
}

TEST_F(ViewStateTest, HoldingCtrlGivesTheBarItsOfflineLook)
{
	KeyDown(KeyCtrl, false, true);
	EXPECT_EQ(SaveButton().Appearance.BackgroundInactive, (ui::Colour{255, 255, 255, 255}));
	EXPECT_EQ(OpenButton().Appearance.TextInactive, (ui::Colour{0, 0, 0, 255}));
	EXPECT_EQ(OpenButton().GetToolTip(), "Open a simulation from your hard drive.");
	// Letting go has to put back every colour and tip, not only those of the button under the
	// mouse.
	KeyUp(KeyCtrl);
	EXPECT_EQ(SaveButton().Appearance.BackgroundInactive, (ui::Colour{0, 0, 0, 255}));
	EXPECT_EQ(SaveButton().Appearance.BackgroundHover, (ui::Colour{20, 20, 20, 255}));
	EXPECT_EQ(OpenButton().GetToolTip(), "Find & open a simulation. Hold Ctrl to load offline saves.");
}

TEST_F(ViewStateTest, NotificationsStackUpwardsAndClosingOneRebuildsTheStack)
{
	for (const char *message : {"First", "Second", "Third"})
		model->AddNotification(std::make_unique<Notification>(message));
	// The texts are aligned on the right at x 1570, so the left edge depends on the width of the
	// message.
	const int widthOfSecond = Canvas::MeasureTextWidth("Second");
	ASSERT_EQ(ButtonsWithText("Second").size(), 1u);
	EXPECT_EQ(ButtonsWithText("Second")[0]->Position, (ui::Point{1570 - widthOfSecond, 860}));
	// The first message sits lowest at 877 and each later one 17 higher, so the third is at 877 -
	// 34 = 843.
	EXPECT_EQ(ButtonsWithText("Third")[0]->Position.Y, 843);

	// The close button of the first one, whose click deletes the button running it.
	const std::string close(1, char(0xAA));
	ASSERT_EQ(ButtonsWithText(close).size(), 3u);
	Frame();
	Click(1580 + 7, 877 + 7);
	// The stack is looked at after another frame, because the click takes apart the very buttons
	// it came through.
	Frame();
	EXPECT_TRUE(ButtonsWithText("First").empty());
	ASSERT_EQ(ButtonsWithText("Second").size(), 1u);
	// With the first one gone, the second drops from 860 to the lowest place.
	EXPECT_EQ(ButtonsWithText("Second")[0]->Position.Y, 877);
	EXPECT_EQ(ButtonsWithText(close).size(), 2u);
}

TEST_F(ViewStateTest, ToolTipsSitByTheWorldsEdgeAndBottomBarTipsAboveTheBar)
{
	const int width = Canvas::MeasureTextWidth("Tip");
	view->ShowToolTip({1601, 100}, "Tip");
	// The tip goes 3 below the given y and ends at x 1590, whatever x it was asked for.
	EXPECT_EQ(view->GetToolTipPosition(), (ui::Point{1590 - width, 103}));
	view->ShowToolTip({1601, 896}, "Tip");
	// 896 + 3 would be 899, which is past the lowest place allowed, so the tip stops at 890.
	EXPECT_EQ(view->GetToolTipPosition(), (ui::Point{1590 - width, 890})) << "not 899";
	view->ShowToolTip({500, 901}, "Tip");
	EXPECT_EQ(view->GetToolTipPosition(), (ui::Point{1590 - width, 890}));

	// From y 924 the tip belongs to the bottom bar and becomes a text above it, not a floating
	// tip.
	view->ShowToolTip({1, 924}, "Bar tip");
	EXPECT_EQ(view->GetButtonTipText(), "Bar tip");
	// A running selection uses the same line for its instructions, so tips of the bar must not
	// replace them.
	view->BeginStampSelection();
	view->ShowToolTip({1, 924}, "Another");
	EXPECT_NE(view->GetButtonTipText().find("create a stamp"), std::string::npos) << "the selection's tip stays";
}

TEST_F(ViewStateTest, ALinkSignUnderTheMouseSaysWhereItLeadsAboveTheBar)
{
	struct Case
	{
		std::string text;
		std::string hint;
	};
	for (const auto &[text, hint] : {Case{"{c:1234|Open me}", "Go to save ID:1234"},
	                                 {"{t:77|Forum}", "Open forum thread 77 in browser"},
	                                 {"{s:lava lamp|Find}", "Search for lava lamp"}}) {
		// The signs share one position, so the sign of the last case has to go first.
		sim->signs.clear();
		const Sign &sign = sim->signs.emplace_back(text, 300, 300, Sign::centre);
		// The box is measured from the text on display, not from the raw text with its link code,
		// so its centre is where the mouse would find the sign.
		const Sign::Box box = sign.GetLabelBox(sign.GetDisplayText(*sim));
		Move(box.x + box.width / 2, box.y + box.height / 2);
		Frame();
		EXPECT_EQ(view->GetButtonTipText(), hint);
	}
}

TEST_F(ViewStateTest, TheLogKeepsTwentyLinesForTwoHundredFrames)
{
	for (int i = 0; i < 25; i++)
		view->NotifyLogChanged(model, "line " + std::to_string(i));
	ASSERT_EQ(view->GetLogEntries().size(), 20u);
	EXPECT_EQ(view->GetLogEntries().front().first, "line 24");
	EXPECT_EQ(view->GetLogEntries().back().first, "line 5");
	for (int frame = 0; frame < 200; frame++)
		manager.Draw();
	EXPECT_EQ(view->GetLogEntries().size(), 20u);
	// The lines came in together, so they expire together on the 201st drawing.
	manager.Draw();
	EXPECT_TRUE(view->GetLogEntries().empty());
}

TEST_F(ViewStateTest, ScreenshotsTakeTheNextFreeNumberAndNeverOverwrite)
{
	// The temporary stream closes at the end of the statement, so the file is complete before the
	// key is pressed.
	std::ofstream("screenshot_000000.png") << "an older shot";
	Key('p');
	manager.Draw();
	EXPECT_TRUE(std::filesystem::exists("screenshot_000001.png"));
	std::ifstream older("screenshot_000000.png");
	// Reads the whole old file back, as its mere existence would not show that it was left alone.
	EXPECT_EQ(std::string(std::istreambuf_iterator<char>(older), {}), "an older shot");
	Key('p');
	manager.Draw();
	EXPECT_TRUE(std::filesystem::exists("screenshot_000002.png"));

	int counter = 7;
	// The counter is passed by reference: the name uses 7, padded to six digits, and 8 is left for
	// the next call.
	EXPECT_EQ(GameView::NextFreeFileName("frame_", counter, ".ppm"), "frame_000007.ppm");
	EXPECT_EQ(counter, 8);
}

TEST_F(ViewStateTest, RecordingStartsOnlyWhenConfirmedAndStopsWithoutAsking)
{
	Key('r');
	ASSERT_NE(manager.GetCurrentWindow(), view) << "a prompt asks first";
	// Return confirms the prompt, after which the game view is the current window again.
	Key(KeyReturn);
	ASSERT_EQ(manager.GetCurrentWindow(), view);
	EXPECT_TRUE(view->IsRecording());
	// Each drawing while recording writes one numbered picture, starting at 0.
	manager.Draw();
	manager.Draw();
	EXPECT_TRUE(std::filesystem::exists("frame_000000.ppm"));
	EXPECT_TRUE(std::filesystem::exists("frame_000001.ppm"));
	Key('r');
	EXPECT_EQ(manager.GetCurrentWindow(), view);
	EXPECT_FALSE(view->IsRecording());
}

TEST_F(ViewStateTest, EscapeAsksBeforeQuitting)
{
	Key(KeyEscape);
	ASSERT_NE(manager.GetCurrentWindow(), view);
	// Asking alone must not stop the program; only the confirmation below does.
	EXPECT_TRUE(manager.Running);
	Key(KeyReturn);
	EXPECT_FALSE(manager.Running);
}

TEST_F(ViewStateTest, TheIntroFadesOnAnyKeyAndF1BringsItBack)
{
	EXPECT_EQ(view->GetIntroTicks(), 2047) << "one frame has gone by";
	Key('j'); // a key without a binding
	EXPECT_EQ(view->GetIntroTicks(), 50);
	// A first press hides the intro, even while it is already fading; the next one brings it back
	// for longer than at the start.
	Key(KeyF1);
	EXPECT_EQ(view->GetIntroTicks(), 0);
	Key(KeyF1);
	EXPECT_EQ(view->GetIntroTicks(), 8047);
	EXPECT_NE(GameView::IntroText().find("Ctrl+Z will act as Undo."), std::string::npos);
	EXPECT_EQ(GameView::IntroText().find("Contributors: "), GameView::IntroText().rfind("Contributors: "))
	    << "credits once";
}
// Each frame starts from black: nothing of the last picture shows through the empty
// world, under the intro's shade or without it.
TEST_F(ViewStateTest, EachFrameDrawsTheWorldOnBlack)
{
	// The pass with the shade has to come first, because F1 then hides the intro for the second
	// one.
	for (int shade : {1, 0}) {
		if (!shade)
			Key(KeyF1);
		std::fill_n(canvas.Pixels(), WINDOWW * WINDOWH, PixelRGB(255, 255, 255));
		Frame();
		// This point is 10 pixels in from the world's lower right corner, and the world is empty,
		// so only the background can be there.
		EXPECT_EQ(canvas.Pixels()[(YRES - 10) * WINDOWW + XRES - 10], PixelRGB(0, 0, 0)) << "intro shown: " << shade;
	}
}

// Nor anywhere else: the canvas is not cleared under the game's screen, so the world's
// picture covers every pixel, in a world busy enough that its particles are gathered
// while the interface is drawn, and when the game comes back from under another window.
TEST_F(ViewStateTest, TheGameScreenKeepsNoPixelOfTheFrameBefore)
{
	Key(KeyF1); // the intro's shade would hide what is left
	// These loops place 1000 by 200 = 200000 particles.
	for (int y = 100; y < 300; y++)
		for (int x = 300; x < 1300; x++)
			sim->CreateParticle(-1, x, y, PT_DUST);
	constexpr Pixel stale = 0x123456;
	// Fills the canvas with a marker colour, draws one frame and counts the marker pixels left
	// over. Each one is a place that the frame did not paint.
	const auto drawOverStale = [&] {
		std::fill_n(canvas.Pixels(), WINDOWW * WINDOWH, stale);
		Frame();
		return std::count(canvas.Pixels(), canvas.Pixels() + WINDOWW * WINDOWH, stale);
	};
	// Several frames in a row, so a gap that appears only after the first one is found as well.
	for (int frame = 0; frame < 3; frame++)
		EXPECT_EQ(drawOverStale(), 0) << "frame " << frame;
	ui::Window cover({100, 100}, {50, 50});
	manager.ShowWindow(&cover);
	// One frame is drawn with the other window on top, so the next drawing of the game really is a
	// return from under it.
	Frame();
	manager.CloseWindow();
	EXPECT_EQ(drawOverStale(), 0) << "after another window covered the game";
}
} // namespace

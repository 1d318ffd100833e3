/*
 * Tests the preview window through its labels, buttons and input. Most tests log in or set
 * preferences first, then open a filled preview, act with simulated keys, clicks or wheel turns,
 * and compare texts, colours and positions. That order matters, because the view is laid out
 * according to the login and the avatar setting. Changes that are spread over time, such as the
 * growing comment box, need ticks of the window manager before they can be read. A few tests call
 * the scaling, fitting and warning functions directly, with no window at all.
 */
#include "PreviewTest.h"
#include "client/SaveComment.h"
#include "graphics/Canvas.h"
#include "graphics/PixelImage.h"
#include "gui/interface/Button.h"
#include "gui/interface/CopyTextButton.h"
#include "gui/interface/ScrollPanel.h"
#include "gui/interface/Textbox.h"
#include "gui/preview/CommentWarning.h"
#include "gui/preview/VoteBars.h"
#include "gui/widgets/AvatarButton.h"

namespace
{
constexpr int KeyReturn = 13;
constexpr int KeyKeypadEnter = 271;
// The mark that starts a grey caption inside a label's text: character 8, then the letter g. The
// expected texts below put character 8 and w before the values.
const std::string grey = "\x08"
                         "g";

class PreviewViewTest : public PreviewTest
{
protected:
	// Open and filled: the world, its record and the first page of comments are in.
	PreviewView &OpenFilled(const std::vector<Reply> &replies = SaveThatIsThere())
	{
		// The replies must be in place before Open, because the new controller asks for the save
		// at once. Opening again replaces the previous controller, so a view from an earlier call
		// must not be used any more.
		service.Answer(replies);
		Open();
		// EXPECT and not ASSERT, since ASSERT can return only from a void function. If the save
		// does not arrive, the comments are not waited for.
		EXPECT_TRUE(SaveArrives() && CommentsArrive());
		return View();
	}
	// The box as the player leaves it after typing (the last character is typed), once it
	// has had the time to settle.
	void Type(const std::string &text)
	{
		ui::Textbox *box = View().GetCommentBox();
		View().FocusComponent(box);
		// "a fine clock" is set as "a fine cloc" and then k is pressed, so the box handles a real
		// key with the rest of the text already there. The text must not be empty, and its last
		// character should be plain ASCII.
		box->SetText(text.substr(0, text.size() - 1));
		FakeHost::PressKey(text.back(), char16_t(text.back()));
		Settle();
	}
	void Settle()
	{
		// Sixty ticks are ample: the box test below sees the full change of width, from 162 to
		// 202, done within 40.
		for (int tick = 0; tick < 60; tick++)
			manager.Tick();
	}
	static std::string Warning(const PreviewView &view)
	{
		ui::Label *label = view.GetCommentWarning();
		// A hidden label counts as no warning, whatever text it still holds.
		return label->Visible ? label->GetText() : "";
	}
	static void Wheel(int delta) { ui::WindowManager::Instance().InputMouseWheel(900, 300, delta); }
};

TEST(VoteBarsTest, TheLargerCountSpansTheBarAndSmallCountsAreOutOfTen)
{
	struct Case
	{
		int up, down, upLength, downLength;
	};
	// Both lengths are count * 50 / base, cut to whole numbers, where the base is the larger count
	// but at least 10. So 3 and 1 give 15 and 5, and 100 and 25 give 50 and 12. A negative count
	// has no bar.
	for (const Case &test : {Case{3, 1, 15, 5}, Case{100, 25, 50, 12}, Case{10, 0, 50, 0}, Case{49, 7, 50, 7},
	                         Case{0, 1000000, 0, 50}, Case{-5, 2, 0, 10}}) {
		const VoteBars bars = ScaleVoteBars(test.up, test.down);
		EXPECT_EQ(bars.up, test.upLength) << test.up << " up";
		EXPECT_EQ(bars.down, test.downLength) << test.down << " down";
	}
}

TEST(ThumbnailFitTest, ThePictureFillsTheAreaAsFarAsItsAspectAllows)
{
	struct Case
	{
		int width, height, fittedWidth, fittedHeight;
	};
	// The area is 800 x 450. A picture that already touches one side is kept, and others are
	// scaled by the smaller of the two factors: 200 x 100 could grow 4 times in width and 4.5 in
	// height, so it becomes 800 x 400.
	for (const Case &test : {Case{800, 450, 800, 450}, Case{400, 450, 400, 450}, Case{1600, 900, 800, 450},
	                         Case{200, 100, 800, 400}, Case{40, 450, 40, 450}}) {
		std::unique_ptr<PixelImage> fitted =
		    PreviewView::FitThumbnail(std::make_unique<PixelImage>(test.width, test.height));
		ASSERT_NE(fitted, nullptr);
		EXPECT_EQ(fitted->Width(), test.fittedWidth) << test.width << "x" << test.height;
		EXPECT_EQ(fitted->Height(), test.fittedHeight) << test.width << "x" << test.height;
	}
}

TEST_F(PreviewViewTest, TheRecordShowsUnderThePicture)
{
	PreviewView &view = OpenFilled();
	EXPECT_EQ(view.GetSaveNameLabel()->GetText(), "Clock");
	EXPECT_EQ(view.GetDescriptionLabel()->GetText(), "It ticks");
	EXPECT_EQ(view.GetViewsLabel()->GetText(), grey + "Views:\x08w 41");
	EXPECT_EQ(view.GetPageLabel()->GetText(), "Page 1 of 1");
	ASSERT_NE(view.GetThumbnail(), nullptr);
	// A world of 10 x 8 cells is 40 x 32 pixels, enlarged 450 / 32 times to fill the height.
	EXPECT_EQ(view.GetThumbnail()->Width(), 562);
	EXPECT_EQ(view.GetThumbnail()->Height(), 450);
}

TEST_F(PreviewViewTest, TheAuthorLineSaysWhetherTheSaveWasUpdated)
{
	// SaveRecord gives both dates as 1000, which reads as "Created:". The second record adds a
	// later "Date" of 5000, and the difference turns the word into "Updated:".
	for (auto [record, word] :
	     {std::pair{SaveRecord(123), "Created:"}, std::pair{SaveRecord(123, R"(, "Date": 5000)"), "Updated:"}}) {
		std::vector<Reply> replies = SaveThatIsThere();
		replies[1].body = record;
		PreviewView &view = OpenFilled(replies);
		const std::string author = view.GetAuthorLabel()->GetText();
		std::string start = grey;
		start.append("Author:\x08w bob ").append(grey).append(word).append(" \x08w");
		// Just the beginning is compared, as the text of the date follows it.
		EXPECT_EQ(author.rfind(start, 0), 0u) << author;
	}
}

TEST_F(PreviewViewTest, WithAvatarsTheAuthorsPictureStandsBesideTheName)
{
	// SetUp has turned avatars off, so this must come after it and before the view is opened.
	Client::Ref().SetPref("ShowAvatars", true);
	PreviewView &view = OpenFilled();
	ui::AvatarButton *avatar = view.GetAuthorAvatar();
	ASSERT_NE(avatar, nullptr);
	EXPECT_EQ(avatar->GetUsername(), "bob");
	EXPECT_EQ(avatar->Position, ui::Point(4, 454));
	EXPECT_EQ(view.GetSaveNameLabel()->Position.X, 39);
	EXPECT_EQ(view.GetAuthorLabel()->Size.X, 180);
	// With the picture beside it the line drops its "Author:" caption and starts with the name.
	EXPECT_EQ(view.GetAuthorLabel()->GetText().rfind("\x08wbob " + grey, 0), 0u);
	// Every comment has its author's picture beside it.
	EXPECT_EQ(view.GetCommentWidgets().size(), 6u);
}

TEST_F(PreviewViewTest, WithoutAvatarsTheLabelsStartAtTheEdge)
{
	PreviewView &view = OpenFilled();
	EXPECT_EQ(view.GetAuthorAvatar(), nullptr);
	EXPECT_EQ(view.GetSaveNameLabel()->Position.X, 5);
	EXPECT_EQ(view.GetAuthorLabel()->Position.X, 5);
	EXPECT_EQ(view.GetAuthorLabel()->Size.X, 200);
	EXPECT_EQ(view.GetCommentWidgets().size(), 4u) << "a name and a text for each of two comments";
}

TEST_F(PreviewViewTest, OnlyTheLoggedInMayMarkReportAndComment)
{
	// The round without a login must come first, because nothing logs the user out again between
	// the rounds.
	for (const bool loggedIn : {false, true}) {
		if (loggedIn)
			LogIn();
		PreviewView &view = OpenFilled();
		EXPECT_EQ(view.GetFavButton()->Enabled, loggedIn);
		EXPECT_EQ(view.GetReportButton()->Enabled, loggedIn);
		// Without a login there is no box at all and the getter gives null, so tests that type
		// have to log in first.
		EXPECT_EQ(view.GetCommentBox() != nullptr, loggedIn);
		EXPECT_EQ(view.GetCommentAreaButton()->GetText(), loggedIn ? "Submit" : "Login to comment");
	}
}

TEST_F(PreviewViewTest, ReturnOpensTheSaveUnlessItEndsAComment)
{
	LogIn();
	for (const int key : {KeyReturn, KeyKeypadEnter}) {
		PreviewView &view = OpenFilled();
		view.FocusComponent(view.GetCommentBox());
		// With the focus in the box the key belongs to the comment; once the focus is taken away,
		// the same key opens the save.
		FakeHost::PressKey(key);
		EXPECT_FALSE(preview->GetDoOpen()) << "typing a comment";
		view.FocusComponent(nullptr);
		FakeHost::PressKey(key);
		EXPECT_TRUE(preview->GetDoOpen());
		// The key sets the open flag at once, while the exit is looked for only after a tick.
		manager.Tick();
		EXPECT_TRUE(preview->HasExited());
	}
}

TEST_F(PreviewViewTest, APressOutsideTheWindowClosesThePreview)
{
	PreviewView &view = OpenFilled();
	FakeHost::Click(view.Position.X - 10, view.Position.Y + 10);
	EXPECT_TRUE(preview->HasExited());
	// The exit callback must run once for one press. The open flag stays false, which tells a
	// plain close from opening the save.
	EXPECT_EQ(exits, 1);
	EXPECT_FALSE(preview->GetDoOpen());
}

TEST_F(PreviewViewTest, TheBoxBelowTheWindowCopiesTheSaveID)
{
	PreviewView &view = OpenFilled();
	// Found by its type among the view's components; if there were several, the last would be
	// taken.
	ui::CopyTextButton *copy = nullptr;
	for (unsigned i = 0; i < view.GetComponentCount(); i++)
		if (auto *button = dynamic_cast<ui::CopyTextButton *>(view.GetComponent(i)))
			copy = button;
	ASSERT_NE(copy, nullptr);
	// The box lies below the window's own height, so a click on it is outside the window and yet
	// must not close the preview, unlike the press in the test before.
	EXPECT_GT(copy->Position.Y, PreviewView::Height);
	// Component positions are relative to the window, while clicks take screen coordinates. The 3
	// pixels put the click inside the box.
	FakeHost::Click(view.Position.X + copy->Position.X + 3, view.Position.Y + copy->Position.Y + 3);
	EXPECT_EQ(host.clipboard, "123");
	EXPECT_EQ(view.GetSaveIDHint()->GetText(), "Copied!");
	EXPECT_FALSE(preview->HasExited());
}

TEST_F(PreviewViewTest, CommentsAreListedWithTheirAuthorsMarked)
{
	LogIn("carol");
	std::vector<Reply> replies = SaveThatIsThere();
	replies[2].body = R"([
		{"UserID": "7", "Username": "carol", "FormattedUsername": "Carol", "Text": "mine"},
		{"UserID": "2", "Username": "bob", "FormattedUsername": "bob", "Text": "the author's"},
		{"UserID": "3", "Username": "dan", "FormattedUsername": "dan", "Text": "a line long enough to wrap over more than one line of the list"}])";
	PreviewView &view = OpenFilled(replies);
	const std::vector<ui::Component *> &widgets = view.GetCommentWidgets();
	ASSERT_EQ(widgets.size(), 6u);
	// Without avatars the list alternates name and text, so the names are at 0, 2 and 4. The
	// static cast relies on that: with avatars on, pictures would stand in between.
	auto colour = [&](int index) { return static_cast<ui::Label *>(widgets[index])->TextColour; };
	EXPECT_EQ(colour(0), ui::Colour(255, 255, 100, 255)) << "the player's own";
	EXPECT_EQ(colour(2), ui::Colour(255, 100, 100, 255)) << "the save's author";
	EXPECT_EQ(colour(4), ui::Colour(255, 255, 255, 255));
	// The name shown is the formatted one, not the plain "carol".
	EXPECT_EQ(static_cast<ui::Label *>(widgets[0])->GetText(), "Carol");

	const std::vector<ui::Label *> &texts = view.GetCommentTextLabels();
	ASSERT_EQ(texts.size(), 3u);
	EXPECT_EQ(texts[0]->Position.Y, 21);
	// Each comment takes 20 pixels for its name line plus the height of its text. With text
	// heights of 12, 12 and 24 the texts would start at 21, 53 and 85, and the inner height would
	// be 85 - 21 + 20 + 24 + 4 = 112.
	EXPECT_EQ(texts[1]->Position.Y, 21 + 20 + texts[0]->Size.Y);
	EXPECT_GT(texts[2]->Size.Y, texts[1]->Size.Y) << "a long comment takes more lines";
	EXPECT_EQ(view.GetCommentsPanel()->InnerSize.Y, texts[2]->Position.Y - 21 + 20 + texts[2]->Size.Y + 4);
}

TEST_F(PreviewViewTest, TheWheelTurnsThePageOnlyAtTheEndsOfTheList)
{
	std::vector<Reply> replies = SaveThatIsThere();
	// 45 comments make three pages, so page 2 has a neighbour on both sides.
	replies[1].body = SaveRecord(123, ", \"Comments\": 45");
	replies[2].body = Comments(2);
	PreviewView &view = OpenFilled(replies);
	Wheel(-1);
	EXPECT_EQ(Model().GetCommentsPageNum(), 1) << "a list that fits is at its top, not its end";

	// Twenty comments overflow the panel, which gives the list a real end to scroll to.
	service.Answer({{"/Browse/Comments.json", 200, Comments(20)}});
	ASSERT_TRUE(preview->NextCommentPage());
	ASSERT_TRUE(CommentsArrive());
	ui::ScrollPanel *panel = view.GetCommentsPanel();
	ASSERT_GT(panel->InnerSize.Y, panel->Size.Y);
	manager.Tick();
	// The inner height lies beyond the last possible position. The tick that follows settles it,
	// and the limit then reads 1 for the bottom; -1 stands for the top.
	panel->SetScrollPosition(panel->InnerSize.Y);
	manager.Tick();
	ASSERT_EQ(panel->GetScrollLimit(), 1);
	Wheel(-1);
	EXPECT_EQ(Model().GetCommentsPageNum(), 3);
	ASSERT_TRUE(CommentsArrive());

	manager.Tick();
	// Going forward opens the next page at its top, so one turn of the wheel upwards leads
	// straight back.
	ASSERT_EQ(panel->GetScrollLimit(), -1);
	Wheel(1);
	EXPECT_EQ(Model().GetCommentsPageNum(), 2);
	ASSERT_TRUE(CommentsArrive());
	manager.Tick();
	EXPECT_EQ(panel->GetScrollLimit(), 1) << "the page before opens at its last comment";
}

TEST_F(PreviewViewTest, AReleaseInTheBarColumnTurnsThePageButOneOnSubmitDoesNot)
{
	LogIn();
	std::vector<Reply> replies = SaveThatIsThere();
	replies[1].body = SaveRecord(123, ", \"Comments\": 45");
	PreviewView &view = OpenFilled(replies);
	// Starting from the middle of three pages, a wrong turn in either direction would show.
	ASSERT_TRUE(preview->NextCommentPage());
	ASSERT_TRUE(CommentsArrive());
	// Three pixels inside the right edge: the column of the scroll bar, which the right end of
	// "Submit" reaches into as well.
	const int column = view.Position.X + PreviewView::Width - 3;
	ui::Button *submit = view.GetCommentAreaButton();
	ui::WindowManager::Instance().InputMouseUp(column, view.Position.Y + submit->Position.Y + 5, 1);
	EXPECT_EQ(Model().GetCommentsPageNum(), 2) << "a release on the right edge of \"Submit\"";
	ui::WindowManager::Instance().InputMouseUp(column, view.Position.Y + 300, 1);
	EXPECT_EQ(Model().GetCommentsPageNum(), 1) << "the short list is at its top: back a page";
}

TEST(CommentWarningTest, EachKindOfCommentDrawsItsWarning)
{
	struct Case
	{
		std::string text;
		bool author;
		CommentWarning warning;
	};
	// Asking for votes concerns the save's author alone, and reporting theft everyone but the
	// author. Letter case does not matter. When several kinds match, as in "a stolen vote, shit"
	// by the author, the request for votes wins. Bad words must not be found inside others:
	// "cucumber" and "parse" pass, "cum in" and "arse" do not.
	const Case cases[] = {
	    {"please vote for this", true, CommentWarning::AsksForVotes},
	    {"please vote for this", false, CommentWarning::None},
	    {"This was STOLEN from me", false, CommentWarning::ReportsTheft},
	    {"copied it myself", true, CommentWarning::None},
	    {"what the Shit", false, CommentWarning::BadLanguage},
	    {"a stolen vote, shit", true, CommentWarning::AsksForVotes},
	    {"a cucumber machine", false, CommentWarning::None},
	    {"cum in", false, CommentWarning::BadLanguage},
	    {"we parse it", false, CommentWarning::None},
	    {"get your arse here", false, CommentWarning::BadLanguage},
	    {"nice clock", false, CommentWarning::None},
	};
	for (const Case &test : cases)
		EXPECT_EQ(ChooseCommentWarning(test.text, test.author), test.warning) << test.text;
}

TEST_F(PreviewViewTest, TheAuthorIsToldNotToAskForVotesAndOthersAreNot)
{
	for (const char *player : {"bob", "carol"}) {
		LogIn(player);
		PreviewView &view = OpenFilled();
		Type("everyone please vote this up so it gets to the front page");
		// The save's author is bob, from SaveRecord. Making one side a std::string compares the
		// characters; two char pointers would compare addresses.
		EXPECT_EQ(Warning(view), player == std::string("bob") ? "Do not ask for votes" : "") << player;
	}
}

TEST_F(PreviewViewTest, AShownWarningKeepsItsWordsUntilTheWordGoes)
{
	LogIn("carol");
	PreviewView &view = OpenFilled();
	const std::string complaint = "this is STOLEN from my clock, it is not yours";
	Type(complaint);
	const std::string first = Warning(view);
	// A theft complaint has two wordings and either may come up, so the test remembers the one it
	// got.
	EXPECT_TRUE(first == "Stolen? Report the save instead" || first == "Please report stolen saves") << first;
	// Each key checks the text again. If the words were drawn anew each time with even odds, all
	// eight repeats would agree in just 1 run of 256.
	for (int i = 0; i < 8; i++) {
		Type(view.GetCommentBox()->GetText() + "!");
		EXPECT_EQ(Warning(view), first);
	}
	Type("my clock");
	EXPECT_EQ(Warning(view), "");
	EXPECT_EQ(view.GetCommentBoxHeight(), 20) << "the box goes back to one line";
}

TEST_F(PreviewViewTest, TheBoxGrowsWhenTheTextNoLongerFitsOneLine)
{
	LogIn();
	PreviewView &view = OpenFilled();
	// The two texts are one pixel apart on either side of the limit: 147 still fits the one-line
	// box, 148 does not.
	const std::string fits = std::string(28, 'x') + "A|";      // 147 pixels
	const std::string overflows = std::string(29, 'x') + "||"; // 148 pixels
	ASSERT_EQ(Canvas::MeasureTextWidth(fits), 147);
	ASSERT_EQ(Canvas::MeasureTextWidth(overflows), 148);
	Type(fits);
	EXPECT_EQ(view.GetCommentBoxHeight(), 20);
	ui::Textbox *box = view.GetCommentBox();
	EXPECT_EQ(box->Size.X, 162);
	// Done by hand and not with Type, which would settle the box and hide the steps checked below.
	box->SetText(overflows.substr(0, overflows.size() - 1));
	FakeHost::PressKey('|', u'|');
	// The height has already been decided by the key press, before any tick, while the box's width
	// has yet to follow.
	EXPECT_GT(view.GetCommentBoxHeight(), 20);

	// Each tick the box goes a fifth of the way that is left, and at least a pixel.
	std::vector<int> widths{box->Size.X};
	// From 162 the way left is 40, so the widths run 170, 176, 181 and so on. With fewer than 5
	// pixels left a fifth is cut to 0, and without the minimum of one pixel the box would stop
	// short of 202.
	for (int tick = 0; tick < 40; tick++) {
		manager.Tick();
		widths.push_back(box->Size.X);
	}
	EXPECT_EQ(widths[1], 162 + (202 - 162) / 5);
	for (size_t i = 1; i < widths.size(); i++)
		EXPECT_GE(widths[i] - widths[i - 1], widths[i - 1] < 202 ? 1 : 0) << "tick " << i;
	EXPECT_EQ(widths.back(), 202);
	EXPECT_EQ(view.GetCommentsPanel()->Size.Y, box->Position.Y - 1) << "the list ends above the box";
	// The box has grown upwards, so its top is now higher in the window.
	EXPECT_LT(box->Position.Y, PreviewView::Height - 19);
}

TEST_F(PreviewViewTest, ARefusedCommentStaysInTheBoxAndATakenOneLeavesIt)
{
	LogIn();
	PreviewView &view = OpenFilled();
	service.Answer({{"/Browse/Comments.json", 200, R"({"Status": 0, "Error": "Slow down"})"}});
	Type("a fine clock");
	view.GetCommentAreaButton()->DoAction();
	// A refusal must not cost the player the text, and the button must work again for another try.
	EXPECT_EQ(view.GetCommentBox()->GetText(), "a fine clock");
	EXPECT_TRUE(view.GetCommentAreaButton()->Enabled);
	// 27 is Escape. It goes to the window on top, which after a refusal is the error's, and the
	// preview must be on top again before more is typed.
	FakeHost::PressKey(27);

	service.Answer({{"/Browse/Comments.json", 200, "[]"}});
	// "copied" draws the theft warning, since alice is not the save's author. There is thus a
	// warning to clear once the comment is taken.
	Type("a fine clock, though the pendulum looks copied from my own");
	ASSERT_NE(Warning(view), "");
	view.GetCommentAreaButton()->DoAction();
	EXPECT_EQ(view.GetCommentBox()->GetText(), "");
	Settle();
	EXPECT_EQ(Warning(view), "") << "no warning over the emptied box";
	EXPECT_EQ(view.GetCommentBox()->Size.X, 162);
	// Requests for comment pages begin with the same text, so the check relies on the posted
	// comment being the first of them since the last Answer.
	EXPECT_EQ(RequestsFor("/Browse/Comments.json?ID=123").front().parts.at(0).data,
	          "a fine clock, though the pendulum looks copied from my own");
}
} // namespace

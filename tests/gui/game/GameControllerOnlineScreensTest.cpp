/*
 * Drives the game controller through the screens that deal with the online service: login,
 * profile, tags, voting and the updater. A test puts a user or a save in place directly, calls a
 * controller method and looks at which window the manager then has on top. Escape or a button
 * found by its text closes that window, and the checks turn to the view and model beneath. Client
 * and RequestBroker are reached through Ref() and outlast a test, so TearDown puts them back.
 */
#include "GameViewTest.h"

#include "client/Client.h"
#include "client/SaveInfo.h"
#include "client/requestbroker/RequestBroker.h"
#include "gui/dialogues/ConfirmPrompt.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/interface/Button.h"
#include "gui/interface/Label.h"
#include "gui/interface/Textbox.h"
#include "gui/login/LoginView.h"
#include "gui/profile/ProfileActivity.h"
#include "gui/tags/TagsView.h"
#include "support/AnotherThreadFailing.h"
#include "tasks/TaskWindow.h"

namespace
{
constexpr int KeyEscape = 27;

class GameControllerOnlineScreensTest : public GameViewTest
{
protected:
	void TearDown() override
	{
		// The windows go before the base class tears down its part. User ID 0 stands for nobody
		// signed in, a state the profile test needs at its start.
		manager.CloseAllWindows();
		RequestBroker::Ref().Shutdown();
		Client::Ref().SetAuthUser(User(0, ""));
		GameViewTest::TearDown();
	}

	template<class WindowClass> WindowClass *Top() const
	{
		return dynamic_cast<WindowClass *>(manager.GetCurrentWindow());
	}

	ui::Button *TagsButton() const
	{
		// Gives null when nothing sits at exactly this point or what sits there is no ui::Button,
		// so moving the button in the view means changing the point here too.
		for (unsigned i = 0; i < view->GetComponentCount(); i++)
			if (view->GetComponent(i)->Position == ui::Point{242, 924})
				return dynamic_cast<ui::Button *>(view->GetComponent(i));
		return nullptr;
	}

	// The texts of the window's labels, joined by " / ".
	static std::string Texts(const ui::Window &window)
	{
		std::string texts;
		for (unsigned i = 0; i < window.GetComponentCount(); i++)
			if (auto *label = dynamic_cast<ui::Label *>(window.GetComponent(i)))
				texts += (texts.empty() ? "" : " / ") + label->GetText();
		return texts;
	}

	static void Press(ui::Window &window, const std::string &text)
	{
		// Returning straight after DoAction matters: "Sign Out" closes the very window being
		// searched, so the loop must not ask it for another component. A missing text is a
		// non-fatal failure and the test runs on.
		for (unsigned i = 0; i < window.GetComponentCount(); i++)
			if (auto *button = dynamic_cast<ui::Button *>(window.GetComponent(i)); button && button->GetText() == text)
				return button->DoAction();
		ADD_FAILURE() << "no button " << text;
	}
};

TEST_F(GameControllerOnlineScreensTest, TheLoginOpensOverTheGameAndSignsOutBackToIt)
{
	User alice(7, "alice");
	alice.SessionID = "s";
	Client::Ref().SetAuthUser(alice);
	controller->OpenLogin();
	auto *login = Top<LoginView>();
	ASSERT_NE(login, nullptr);
	EXPECT_EQ(login->GetUsernameField()->GetText(), "alice");
	Key(KeyEscape);
	EXPECT_EQ(manager.GetCurrentWindow(), view);
	EXPECT_EQ(model->GetUser().UserID, 7) << "Escape keeps the player signed in";

	controller->OpenLogin();
	// Escape closed the first login window, so the top window is asked for afresh instead of using
	// the old pointer.
	ASSERT_NE(Top<LoginView>(), nullptr);
	Press(*Top<LoginView>(), "Sign Out");
	EXPECT_EQ(manager.GetCurrentWindow(), view);
	EXPECT_EQ(model->GetUser().UserID, 0);
	Frame();
}

TEST_F(GameControllerOnlineScreensTest, TheProfileButtonAsksWhoYouAreFirst)
{
	controller->OpenProfile();
	EXPECT_NE(Top<LoginView>(), nullptr);
	Key(KeyEscape);
	Client::Ref().SetAuthUser(User(7, "alice"));
	controller->OpenProfile();
	auto *profile = Top<ProfileActivity>();
	ASSERT_NE(profile, nullptr);
	EXPECT_TRUE(profile->IsEditable());
}

TEST_F(GameControllerOnlineScreensTest, TheTagEditorNeedsAnOnlineSaveAndRefreshesTheTagLine)
{
	controller->OpenTags();
	ASSERT_NE(Top<ErrorMessage>(), nullptr);
	Key(KeyEscape);

	SaveInfo save(42, 0, 0, 1, 0, 0, "bob", "Volcano", "", true, {"lava"});
	model->SetSave(&save);
	controller->OpenTags();
	ASSERT_NE(Top<TagsView>(), nullptr);
	// What an edit does to the game's own record.
	model->GetSave()->SetTags({"lava", "rock"});
	// The tags were changed on the record and not in the editor's fields, so the button can show
	// "lava rock" only if the line is rebuilt from the record.
	Key(KeyEscape);
	EXPECT_EQ(manager.GetCurrentWindow(), view);
	EXPECT_EQ(TagsButton()->ButtonText, "lava rock");
}

// Without a service host the vote fails at once, while another thread's calls fail as
// well: the dialogue gives the vote's own reason every time.
TEST_F(GameControllerOnlineScreensTest, AFailedVoteShowsItsOwnReasonWhileAnotherThreadFails)
{
	Client::Ref().SetAuthUser(User(7, "alice"));
	SaveInfo save(42, 0, 0, 1, 0, 0, "bob", "Volcano", "", true, {});
	model->SetSave(&save);
	// Why the vote fails depends on whether this process has started the network yet.
	ASSERT_EQ(Client::Ref().Vote(42, 1), Client::Failed);
	// Copied before the other thread starts, so this is the reason as the vote gives it
	// undisturbed.
	const std::string reason = Client::Ref().GetLastError();
	// With position 0, rfind is a prefix test: 0 when the text starts this way, npos otherwise.
	// Codes 600 to 609 all pass.
	ASSERT_EQ(reason.rfind("HTTP Error 60", 0), 0u) << reason;

	const AnotherThreadFailing otherThread;
	for (int attempt = 0; attempt < 10; attempt++) {
		controller->Vote(1);
		const auto *error = Top<ErrorMessage>();
		ASSERT_NE(error, nullptr);
		// The text is copied out before Escape closes the dialogue it belongs to.
		const std::string shown = Texts(*error);
		Key(KeyEscape);
		ASSERT_EQ(shown, "Error while voting / Could not vote: " + reason) << "attempt " << attempt;
	}
	EXPECT_EQ(model->GetSave()->GetVote(), 0);
}

// Without an update host the download fails at once; either way the game is gone.
TEST_F(GameControllerOnlineScreensTest, TheUpdaterTakesThePlaceOfTheGameAndEndsIt)
{
	controller->RunUpdater();
	EXPECT_TRUE(controller->HasExited());
	EXPECT_FALSE(manager.IsOnScreen(view));
	EXPECT_NE(Top<TaskWindow>(), nullptr);
	// The download ends at some later frame, so frames run until the prompt appears; the limit of
	// 500 turns a hang into a failure below.
	for (int frame = 0; frame < 500 && !Top<ConfirmPrompt>(); frame++)
		Frame();
	ASSERT_NE(Top<ConfirmPrompt>(), nullptr);
	Press(*Top<ConfirmPrompt>(), "Cancel");
	EXPECT_FALSE(manager.Running);
}
} // namespace

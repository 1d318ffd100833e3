/*
 * Drives the sign-in window through its controller and view against a scripted service, then
 * checks the client's user, the status text, the requests sent and the window's size. A test
 * queues replies with service.Answer, shows the window with Open, fills both boxes with Type and
 * presses buttons through the fake host's mouse. The login is finished by the time a click
 * returns, so results are read straight after it; only the resizing of the window needs frames to
 * run. Signing in and signing out end the controller, whereas Escape or a click outside merely
 * takes the window off the screen.
 */
#include "client/ClientListener.h"
#include "gui/interface/Button.h"
#include "gui/interface/Textbox.h"
#include "gui/login/LoginController.h"
#include "gui/login/LoginModel.h"
#include "gui/login/LoginView.h"
#include "support/AnotherThreadFailing.h"
#include "support/OnlineScreenTest.h"

#include <memory>

namespace
{
constexpr int KeyTab = 9;
constexpr int KeyReturn = 13;
constexpr int KeyEscape = 27;
const std::string granted =
    R"({"Status": 1, "UserID": 12, "SessionID": "s-1", "SessionKey": "k-1", "Elevation": "Mod"})";

// Listens for exactly its own lifetime, so an instance has to exist before the action it is meant
// to observe.
class UserChanges : public ClientListener
{
public:
	UserChanges() { Client::Ref().AddListener(this); }
	~UserChanges() override { Client::Ref().RemoveListener(this); }
	// The ID is read inside the callback, so an expected {12} proves two things: listeners were
	// told once, and the client already held the new user when they were told.
	void NotifyAuthUserChanged(Client &client) override { seen.push_back(client.GetAuthUser().UserID); }
	std::vector<int> seen;
};

class LoginTest : public OnlineScreenTest
{
protected:
	// A test may call this again: the new controller is built before the assignment destroys the
	// earlier one, and view then points at the new window.
	void Open()
	{
		controller = std::make_unique<LoginController>();
		view = controller->GetView();
		manager.ShowWindow(view);
	}

	void TearDown() override
	{
		// Members would otherwise live until the fixture object is destroyed, which is after the
		// base has torn down.
		controller.reset();
		OnlineScreenTest::TearDown();
	}

	// Replaces the whole text of both boxes without key presses, so it can be repeated in one test
	// with no clearing in between.
	void Type(const std::string &name, const std::string &password)
	{
		view->GetUsernameField()->SetText(name);
		view->GetPasswordField()->SetText(password);
	}

	// Where a button of the window is on the screen, for clicks.
	ui::Point ButtonCentre(const std::string &text) const
	{
		// A component's position is relative to its window, so both positions are added. A 50 × 16
		// button at (10, 70) in a window at (200, 100) gives (200 + 10 + 25, 100 + 70 + 8) = (235,
		// 178).
		for (unsigned i = 0; i < view->GetComponentCount(); i++)
			if (auto *button = dynamic_cast<ui::Button *>(view->GetComponent(i)); button && button->GetText() == text)
				return view->Position + button->Position + ui::Point{button->Size.X / 2, button->Size.Y / 2};
		ADD_FAILURE() << "no button " << text;
		return {};
	}

	void Click(const std::string &text)
	{
		const ui::Point at = ButtonCentre(text);
		FakeHost::Click(at.X, at.Y);
	}

	void SettleSize()
	{
		// The window reaches its target size over several frames, and a hundred is the limit
		// within which it has to arrive.
		for (int frame = 0; frame < 100; frame++)
			manager.Tick();
	}

	std::unique_ptr<LoginController> controller;
	LoginView *view = nullptr;
};

TEST_F(LoginTest, SigningInMakesTheGrantedSessionTheClientsUserAndCloses)
{
	service.Answer({{"/Login.json", 200, granted}});
	UserChanges changes;
	Open();
	Type("alice", "secret");
	Click("Sign in");

	const User user = Client::Ref().GetAuthUser();
	EXPECT_EQ(user.UserID, 12);
	EXPECT_EQ(user.Username, "alice");
	EXPECT_EQ(user.SessionID, "s-1");
	EXPECT_EQ(user.UserElevation, User::ElevationModerator);
	EXPECT_EQ(changes.seen, std::vector<int>{12});
	EXPECT_TRUE(controller->HasExited());
	EXPECT_FALSE(manager.IsOnScreen(view));
	ASSERT_EQ(service.Received().size(), 1u);
}

TEST_F(LoginTest, ReturnInEitherBoxSignsInAndTabMovesBetweenThem)
{
	Open();
	EXPECT_TRUE(view->IsFocused(view->GetUsernameField())) << "the name box has the keyboard when the window opens";
	manager.InputKeyPress(KeyTab, 0, false, false, false);
	EXPECT_TRUE(view->IsFocused(view->GetPasswordField()));
	manager.InputKeyPress(KeyTab, 0, false, false, false);
	EXPECT_TRUE(view->IsFocused(view->GetUsernameField()));
	EXPECT_TRUE(view->GetPasswordField()->GetHidden());

	// A refusal keeps the window open after the first Return, so the second can be tried from the
	// other box. The name box has the keyboard here, after two presses of Tab.
	service.Answer({{"/Login.json", 403, "Forbidden"}});
	Type("alice", "secret");
	manager.InputKeyPress(KeyReturn, 0, false, false, false);
	manager.InputKeyPress(KeyTab, 0, false, false, false);
	manager.InputKeyPress(KeyReturn, 0, false, false, false);
	EXPECT_EQ(service.Received().size(), 2u);
}

TEST_F(LoginTest, AnEmailAddressIsExplainedAndNeverSent)
{
	Open();
	Type("alice@example.org", "secret");
	Click("Sign in");
	const std::string status = view->GetStatusLabel()->GetText();
	// Searching backwards from position 0 can match only at the start, so this is a test for a
	// prefix.
	EXPECT_EQ(status.rfind("Use your Quazelbox account to log in, not your email.", 0), 0u) << status;
	EXPECT_NE(status.find("https://" + Client::Ref().ServiceHost() + "/Register.html"), std::string::npos);
	EXPECT_TRUE(service.Received().empty());
	EXPECT_TRUE(manager.IsOnScreen(view));
	EXPECT_FALSE(controller->HasExited());
}

// The service refuses, fails or answers nonsense: the reason shows and the window stays
// for another try, with nobody logged in.
TEST_F(LoginTest, AFailedLoginShowsTheReasonAndKeepsTheWindow)
{
	struct Case
	{
		Reply reply;
		std::string statusBegins;
	};
	// The last two replies have status 200 but cannot be used. The final one even claims success,
	// but with user 0, the ID the client holds when nobody is logged in.
	const Case cases[] = {
	    {{"/Login.json", 200, R"({"Status": 0, "Error": "Username or Password incorrect"})"},
	     "Username or Password incorrect"},
	    {{"/Login.json", 500, "oops"}, "HTTP Error 500"},
	    {{"/Login.json", 200, "<html>not json</html>"}, "Could not read response: "},
	    {{"/Login.json", 200, R"({"Status": 1, "UserID": 0})"}, "Could not read response: "},
	};
	// One window serves all the cases, so each failure must leave it fit for the next attempt.
	Open();
	for (const Case &test : cases) {
		service.Answer({test.reply});
		Type("alice", "secret");
		Click("Sign in");
		const std::string status = view->GetStatusLabel()->GetText();
		EXPECT_EQ(status.rfind(test.statusBegins, 0), 0u) << status;
		EXPECT_TRUE(view->GetStatusLabel()->Visible);
		EXPECT_TRUE(manager.IsOnScreen(view)) << test.reply.body;
		EXPECT_EQ(Client::Ref().GetAuthUser().UserID, 0) << test.reply.body;
		EXPECT_FALSE(controller->HasExited());
	}
}

// Another thread's calls fail while the player signs in: the status gives the reason of the
// player's own attempt every time.
TEST_F(LoginTest, AFailedLoginShowsItsOwnReasonWhileAnotherThreadFails)
{
	service.Answer({{"/Login.json", 200, R"({"Status": 0, "Error": "Username or Password incorrect"})"}});
	Open();
	Type("alice", "secret");
	// Declared outside the loop so that it lives through all ten attempts.
	const AnotherThreadFailing otherThread;
	for (int attempt = 0; attempt < 10; attempt++) {
		Click("Sign in");
		ASSERT_EQ(view->GetStatusLabel()->GetText(), "Username or Password incorrect") << "attempt " << attempt;
	}
}

TEST_F(LoginTest, TheWindowGrowsByTheStatusHeightAndShrinksAgain)
{
	const std::string twoLines = "This reason is long enough that it cannot fit on one line of the window";
	Open();
	service.Answer({{"/Login.json", 200, R"({"Status": 0, "Error": ")" + twoLines + R"("})"}});
	Type("alice", "secret");
	Click("Sign in");
	// Two lines of 12 pixels and 3 of margin, and 2 between label and buttons.
	EXPECT_EQ(view->GetTargetSize().Y, 87 + 27 + 2);
	// The click sets the target size at once, while Size follows frame by frame; hence the target
	// is checked before this and Size after it.
	SettleSize();
	EXPECT_EQ(view->Size.Y, 116);
	EXPECT_EQ(view->OkayButton->Position.Y, 116 - 17);

	service.Answer({{"/Login.json", 200, R"({"Status": 0, "Error": "Wrong"})"}});
	Click("Sign in");
	// One line needs 12 + 3 = 15 pixels, so the target falls from 116 to 104, the height of the
	// line that went.
	EXPECT_EQ(view->GetTargetSize().Y, 87 + 15 + 2);
	SettleSize();
	EXPECT_EQ(view->Size.Y, 104);
}

TEST_F(LoginTest, SignOutEmptiesTheClientsUserAndTellsItsListeners)
{
	for (bool loggedIn : {true, false}) {
		// Logging in comes before the listener exists, so seen holds only what signing out causes.
		// The second pass starts with nobody logged in and still expects one notification.
		if (loggedIn)
			LogIn("alice");
		UserChanges changes;
		Open();
		EXPECT_EQ(view->GetUsernameField()->GetText(), loggedIn ? "alice" : "");
		Click("Sign Out");
		EXPECT_EQ(Client::Ref().GetAuthUser().UserID, 0);
		EXPECT_EQ(changes.seen, std::vector<int>{0});
		EXPECT_TRUE(controller->HasExited());
		EXPECT_FALSE(manager.IsOnScreen(view));
	}
	// Signing out is settled within the client, without a request.
	EXPECT_TRUE(service.Received().empty());
}

TEST_F(LoginTest, EscapeAndAClickOutsideOnlyCloseTheWindow)
{
	LogIn("alice");
	Open();
	manager.InputKeyPress(KeyEscape, 0, false, false, false);
	EXPECT_FALSE(manager.IsOnScreen(view));
	// The same view is shown again, so Escape must have left it and its controller usable.
	manager.ShowWindow(view);
	FakeHost::Click(5, 5);
	EXPECT_FALSE(manager.IsOnScreen(view));
	EXPECT_EQ(Client::Ref().GetAuthUser().Username, "alice");
	EXPECT_FALSE(controller->HasExited());
}
} // namespace

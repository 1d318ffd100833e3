#include "gui/dialogues/ErrorMessage.h"
#include "gui/interface/Button.h"
#include "gui/interface/ScrollPanel.h"
#include "gui/interface/Textbox.h"
#include "gui/profile/ProfileActivity.h"
#include "support/OnlineScreenTest.h"

#include <thread>

namespace
{
constexpr int KeyReturn = 13;
constexpr int KeyEscape = 27;
// The same colour mark as in the preview's labels: \b is character 8, and g follows it.
const std::string notProvided = "\bgNot Provided";

// The texts go into the JSON as they are, so a quote or a backslash in them would break it. An age
// of 0 and empty texts stand for things the user has not provided.
std::string Profile(const std::string &name, int age, const std::string &location, const std::string &biography)
{
	return R"({"User": {"ID": 5, "Age": )" + std::to_string(age) + R"(, "Username": ")" + name +
	       R"(", "Biography": ")" + biography + R"(", "Location": ")" + location +
	       R"(", "Website": "", "Saves": {"Count": 3, "AverageScore": 4, "HighestScore": 9},)" +
	       R"( "Forum": {"Topics": 1, "Replies": 2, "Reputation": 3}}})";
}

class ProfileTest : public OnlineScreenTest
{
protected:
	ProfileActivity *OpenLoaded(const std::string &name)
	{
		// The constructor puts the window on screen itself, and the tests do not delete it. Once
		// it has closed, the pointer is good for nothing but the comparison in IsOnScreen.
		auto *profile = new ProfileActivity(name);
		EXPECT_TRUE(RunUntil([&] { return !profile->IsLoading(); })) << "the profile never came";
		return profile;
	}

	// Looks through the window's own components first, then through the children of its scroll
	// panel, and gives null if no button has the text. The window must be a ProfileActivity, as
	// the panel is taken from it.
	static ui::Button *ButtonOf(const ui::Window *window, const std::string &text)
	{
		for (unsigned i = 0; i < window->GetComponentCount(); i++)
			if (auto *button = dynamic_cast<ui::Button *>(window->GetComponent(i)); button && button->GetText() == text)
				return button;
		const ui::ScrollPanel *panel = dynamic_cast<const ProfileActivity *>(window)->GetScrollPanel();
		for (unsigned i = 0; panel && i < panel->GetChildCount(); i++)
			if (auto *button = dynamic_cast<ui::Button *>(panel->GetChild(i)); button && button->GetText() == text)
				return button;
		return nullptr;
	}

	// Runs frames until the profile has shown an error and closed; the error's message.
	std::string ErrorBeforeClosing(ProfileActivity *profile)
	{
		std::string shown;
		// The error message runs a loop of its own while it is open, so code after RunUntil could
		// not reach it. This frame is queued beforehand, runs inside that loop, notes the text and
		// presses Return to let the loop end. It must therefore come before RunUntil.
		host.QueueFrame([&] {
			auto *error = Top<ErrorMessage>();
			auto *text = error ? dynamic_cast<ui::Label *>(error->GetComponent(1)) : nullptr;
			shown = text ? text->GetText() : "(no error message)";
			manager.InputKeyPress(KeyReturn, 0, false, false, false);
		});
		EXPECT_TRUE(RunUntil([&] { return !manager.IsOnScreen(profile); }));
		return shown;
	}

	static void ExpectSignedByTheUser(const StandInService::Request &request)
	{
		EXPECT_EQ(request.Header("X-Auth-User-Id"), "7");
		EXPECT_EQ(request.Header("X-Auth-Session-Key"), "session-3");
	}

	// What the worker did meanwhile, delivered.
	void DeliverFor(std::chrono::milliseconds time)
	{
		const auto end = std::chrono::steady_clock::now() + time;
		// Delivers replies but does not tick the manager, so a test can look at the state between
		// the two. It runs for the whole time given, even when the reply comes early.
		while (std::chrono::steady_clock::now() < end) {
			RequestBroker::Ref().DeliverCompleted();
			std::this_thread::sleep_for(std::chrono::milliseconds(5));
		}
	}
};

TEST_F(ProfileTest, AnotherUsersProfileIsReadOnlyAndSaysWhatIsNotProvided)
{
	// Someone is logged in here, so it is the differing name that makes the profile read-only, not
	// a missing login.
	LogIn("alice");
	service.Answer({{"/User.json", 200, Profile("bob", 0, "", "")}});
	ProfileActivity *profile = OpenLoaded("bob");
	EXPECT_EQ(service.Received().at(0).target, "/User.json?Name=bob");
	EXPECT_FALSE(profile->IsEditable());
	EXPECT_EQ(ButtonOf(profile, "Save"), nullptr);
	EXPECT_EQ(ButtonOf(profile, "Edit Avatar"), nullptr);
	ASSERT_NE(ButtonOf(profile, "Close"), nullptr);
	// Without a Save button Close takes the full width; beside one it takes half and a pixel more,
	// as the next test shows.
	EXPECT_EQ(ButtonOf(profile, "Close")->Size.X, ProfileActivity::Width);
	// The location is a text box only when it can be edited, so a failed cast means plain text.
	EXPECT_EQ(dynamic_cast<ui::Textbox *>(profile->GetLocation()), nullptr);
	EXPECT_EQ(profile->GetLocation()->GetText(), notProvided);
	EXPECT_EQ(profile->GetBiography()->GetText(), notProvided);
	// Age, website; then the save count, average and highest score.
	for (const char *text : {"\bgNot Provided", "3", "4", "9"})
		EXPECT_NE(FindLabel(profile, text), nullptr) << text;
	EXPECT_NE(FindLabel(profile, "bob"), nullptr);
}

TEST_F(ProfileTest, TheOwnProfileHasBoxesSaveAndTheAvatarPage)
{
	LogIn("alice");
	service.Answer({{"/User.json", 200, Profile("alice", 31, "", "")}});
	ProfileActivity *profile = OpenLoaded("alice");
	EXPECT_TRUE(profile->IsEditable());
	ASSERT_NE(dynamic_cast<ui::Textbox *>(profile->GetLocation()), nullptr);
	// An empty field stays empty in its box. If "Not Provided" stood there, saving would send
	// those words as the user's own.
	EXPECT_EQ(profile->GetLocation()->GetText(), "");
	EXPECT_NE(dynamic_cast<ui::Textbox *>(profile->GetBiography()), nullptr);
	EXPECT_EQ(profile->GetBiography()->GetText(), "");
	EXPECT_NE(FindLabel(profile, notProvided), nullptr) << "the website is not editable";
	EXPECT_NE(FindLabel(profile, "31"), nullptr);
	EXPECT_EQ(ButtonOf(profile, "Close")->Size.X, ProfileActivity::Width / 2 + 1);
	ButtonOf(profile, "Edit Avatar")->DoAction();
	EXPECT_EQ(host.openedLinks,
	          std::vector<std::string>{"http://" + Client::Ref().ServiceHost() + "/Profile/Avatar.html"});
}

TEST_F(ProfileTest, SavingSendsTheBoxesOnceAndClosesOnTheNextTick)
{
	LogIn("alice");
	service.Answer({{"/User.json", 200, Profile("alice", 31, "Oslo", "Builds clocks")},
	                {"/Profile.json", 200, R"({"Status": 1})"}});
	ProfileActivity *profile = OpenLoaded("alice");
	static_cast<ui::Textbox *>(profile->GetLocation())->SetText("Bergen");
	ui::Button *save = ButtonOf(profile, "Save");
	save->DoAction();
	EXPECT_TRUE(profile->IsSaving());
	EXPECT_EQ(save->GetText(), "Saving...");
	EXPECT_FALSE(save->Enabled);
	// Calls the button's action directly, past the disabled button. The window itself has to
	// refuse a second save while one is under way, and the single request counted below shows that
	// it does.
	profile->GetSaveButton()->GetActionCallback()->Clicked(save);

	// Brings in the reply without a tick. The window stays until its own next tick closes it, so
	// it does not vanish in the middle of a delivery.
	DeliverFor(std::chrono::milliseconds(500));
	EXPECT_TRUE(manager.IsOnScreen(profile)) << "the delivery itself closes nothing";
	manager.Tick();
	EXPECT_FALSE(manager.IsOnScreen(profile));

	// Besides the avatar, which the avatar button asks the static host for.
	std::vector<StandInService::Request> saves;
	for (const StandInService::Request &request : service.Received())
		if (request.target == "/Profile.json")
			saves.push_back(request);
	ASSERT_EQ(saves.size(), 1u);
	EXPECT_EQ(saves[0].method, "POST");
	ExpectSignedByTheUser(saves[0]);
	// Both fields are sent, the untouched biography as well as the changed location.
	ASSERT_EQ(saves[0].parts.size(), 2u);
	EXPECT_EQ(saves[0].parts[0].name, "Biography");
	EXPECT_EQ(saves[0].parts[0].data, "Builds clocks");
	EXPECT_EQ(saves[0].parts[1].name, "Location");
	EXPECT_EQ(saves[0].parts[1].data, "Bergen");
}

// The service errs, sends nonsense or a refusal: the reason shows once, then the window goes.
TEST_F(ProfileTest, AFailedLoadOrSaveIsShownOnceAndCloses)
{
	LogIn("alice");
	struct Case
	{
		std::vector<Reply> replies;
		std::string shownBegins;
	};
	// The first two cases fail while loading, one by its status and one by its body; the last two
	// load well and fail on saving. Just the start of a message is compared, because the reader's
	// own words follow "Could not read response: ".
	const Case cases[] = {
	    {{{"/User.json", 404, "no such user"}}, "Could not load user info: HTTP Error 404"},
	    {{{"/User.json", 200, "<<nonsense>>"}}, "Could not load user info: Could not read response: "},
	    {{{"/User.json", 200, Profile("alice", 1, "", "")}, {"/Profile.json", 500, "down"}},
	     "Could not save user info: HTTP Error 500"},
	    {{{"/User.json", 200, Profile("alice", 1, "", "")},
	      {"/Profile.json", 200, R"({"Status": 0, "Error": "Biography too rude"})"}},
	     "Could not save user info: Biography too rude"},
	};
	for (const Case &test : cases) {
		service.Answer(test.replies);
		auto *profile = new ProfileActivity("alice");
		// Two replies mean that the save is what fails, so the profile must have loaded before
		// Save is pressed.
		if (test.replies.size() == 2) {
			ASSERT_TRUE(RunUntil([&] { return !profile->IsLoading(); }));
			profile->GetSaveButton()->DoAction();
		}
		const std::string shown = ErrorBeforeClosing(profile);
		EXPECT_EQ(shown.rfind(test.shownBegins, 0), 0u) << shown;
		// The count runs on over all the cases: the third has index 2 and must find three loops
		// run. The reference in the loop matters, as a copy would have no place in the array.
		EXPECT_EQ(host.loopsRun, int(&test - cases) + 1) << "one error a failure";
	}
}

// The failure is reported on the broker's thread; a failure of another thread's call meanwhile
// must not take the place of the profile's own reason.
TEST_F(ProfileTest, AFailureShowsItsOwnReasonNotAnotherThreadsLatest)
{
	// The real reply is held back for 2 seconds, so that the thread below can play the broker's
	// part first.
	service.Answer({{"/User.json", 200, Profile("bob", 2, "", ""), false, false, 2}});
	auto *profile = new ProfileActivity("bob");
	// The outer thread meets a 404, and another thread then meets a 500 and ends before the
	// failure is reported. The 404 comes out right only if each thread's latest error is kept
	// apart.
	std::thread broker([&] {
		Client::Ref().CheckServerResponse(nullptr, 404, false);
		std::thread([] { Client::Ref().CheckServerResponse(nullptr, 500, false); }).join();
		profile->OnResponseFailed(0);
	});
	// The thread uses the local pointer by reference and must end before the test goes on. The
	// message itself appears later, in the frames run by ErrorBeforeClosing.
	broker.join();
	const std::string shown = ErrorBeforeClosing(profile);
	EXPECT_EQ(shown.rfind("Could not load user info: HTTP Error 404", 0), 0u) << shown;
}

// Closed while its request stalls: the late answer is dropped, not delivered to a window
// that is gone, whether it brings a profile or a failure.
TEST_F(ProfileTest, ClosingWhileTheServiceStallsDropsItsLateAnswer)
{
	for (int status : {200, 500}) {
		service.Answer({{"/User.json", status, Profile("bob", 2, "", ""), false, false, 0.5}});
		auto *profile = new ProfileActivity("bob");
		manager.InputKeyPress(KeyEscape, 0, false, false, false);
		EXPECT_FALSE(manager.IsOnScreen(profile));
		// Outlasts the half second of stalling by far, so the late reply has its chance to arrive
		// after the window has closed.
		DeliverFor(std::chrono::milliseconds(1200));
		EXPECT_EQ(manager.GetCurrentWindow(), nullptr);
		EXPECT_EQ(host.loopsRun, 0) << "no error for a window that is gone";
	}
}

TEST_F(ProfileTest, ABiographyThatGrowsKeepsAReaderAtTheBottomThere)
{
	LogIn("alice");
	service.Answer({{"/User.json", 200, Profile("alice", 1, "", "")}});
	ProfileActivity *profile = OpenLoaded("alice");
	auto *biography = static_cast<ui::Textbox *>(profile->GetBiography());
	ui::ScrollPanel *panel = profile->GetScrollPanel();
	// Pasting changes the text as a user would, and the second paste adds to the first.
	auto paste = [&](const std::string &text) {
		host.clipboard = text;
		biography->PasteClipboard();
	};

	std::string lines;
	for (int line = 0; line < 30; line++)
		lines += "line\n";
	paste(lines);
	// The content ends 10 pixels below the biography box. It must be taller than the panel, or
	// there would be nothing to scroll.
	const int grown = biography->Position.Y + biography->Size.Y + 10;
	EXPECT_GT(grown, panel->Size.Y);
	EXPECT_EQ(panel->InnerSize.Y, grown);

	// The furthest position is the inner height less the panel's own, which puts the reader at the
	// very bottom.
	panel->SetScrollPosition(panel->InnerSize.Y - panel->Size.Y);
	manager.Tick();
	paste("more\nmore\nmore\n");
	// Three more lines of 12 pixels add 36. The scroll position must move on by the same 36, or
	// the reader would be left above the new end.
	EXPECT_EQ(panel->InnerSize.Y, grown + 3 * 12);
	EXPECT_EQ(int(panel->GetScrollPosition()), panel->InnerSize.Y - panel->Size.Y);
}
} // namespace

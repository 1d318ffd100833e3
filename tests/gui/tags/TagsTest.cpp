/*
 * Opens the tag editor over one save and drives it through its view, its buttons and the keyboard,
 * while a scripted service supplies the answers. A test logs in first if it needs a user, then
 * calls Open, queues a reply and acts; what it checks is the list on screen, the save's own tags,
 * the error dialogue or the requests received. The save, the exit counter and the controller are
 * shared through the fixture, and the view pointer is refreshed by each Open.
 */
#include "client/SaveInfo.h"
#include "gui/common/ControllerCallback.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/interface/Button.h"
#include "gui/interface/Textbox.h"
#include "gui/tags/TagsController.h"
#include "gui/tags/TagsModelException.h"
#include "gui/tags/TagsView.h"
#include "support/AnotherThreadFailing.h"
#include "support/OnlineScreenTest.h"

#include <memory>

namespace
{
constexpr int KeyReturn = 13;
constexpr int KeyKeypadEnter = 271;
constexpr int KeyEscape = 27;

// The test keeps no pointer to the callback once the controller has it, so the count lives
// outside, behind a reference that must outlive the controller.
class CountingCallback : public ControllerCallback
{
public:
	explicit CountingCallback(int &exits) : exits(exits) {}
	void ControllerExit() override { exits++; }
	int &exits;
};

// The list is pasted in as it is, so the caller writes the quotes and commas: "rock" in quotes
// gives "Tags": ["rock"].
std::string TagsReply(const std::string &list)
{
	return R"({"Status": 1, "Tags": [)" + list + "]}";
}

class TagsTest : public OnlineScreenTest
{
protected:
	void Open()
	{
		controller = std::make_unique<TagsController>(new CountingCallback(exits), &save);
		view = controller->GetView();
		manager.ShowWindow(view);
	}

	// Members would be destroyed only after TearDown, so the controller is dropped here, ahead of
	// the base class's own clean-up.
	void TearDown() override
	{
		controller.reset();
		OnlineScreenTest::TearDown();
	}

	// The tags as listed, top to bottom, and how many remove buttons stand beside them.
	std::vector<std::string> Listed() const
	{
		std::vector<std::string> texts;
		// Labels and buttons come mixed in one list, and the casts tell them apart.
		for (ui::Component *component : view->GetTagComponents())
			if (auto *label = dynamic_cast<ui::Label *>(component))
				texts.push_back(label->GetText());
		return texts;
	}
	int RemoveButtons() const
	{
		int count = 0;
		for (ui::Component *component : view->GetTagComponents())
			count += dynamic_cast<ui::Button *>(component) != nullptr;
		return count;
	}
	// The row counts buttons alone, from 0, because seen++ is reached only for a component that is
	// a button. Null when there are fewer buttons than that.
	ui::Button *RemoveButtonOf(int row) const
	{
		int seen = 0;
		for (ui::Component *component : view->GetTagComponents())
			if (auto *button = dynamic_cast<ui::Button *>(component); button && seen++ == row)
				return button;
		return nullptr;
	}

	// Calls the view directly instead of pressing Add, so it works whether or not that button is
	// enabled.
	void TypeAndAdd(const std::string &tag)
	{
		view->GetTagInput()->SetText(tag);
		view->AddTag();
	}

	// Gives "" when no error dialogue is on top, so a check for any other text also proves that
	// one is showing.
	std::string ErrorShown() const
	{
		// The title comes first, then the message.
		auto *error = Top<ErrorMessage>();
		auto *text = error ? dynamic_cast<ui::Label *>(error->GetComponent(1)) : nullptr;
		return text ? text->GetText() : "";
	}

	// The ID 42 returns in the expected request targets, and the owner "bob" is the user who gets
	// remove buttons without any elevation.
	SaveInfo save{42, 0, 0, 3, 1, 0, "bob", "Volcano", "", true, {"lava", "rock"}};
	int exits = 0;
	std::unique_ptr<TagsController> controller;
	TagsView *view = nullptr;
};

// A stranger may add but not remove: "carol" without elevation has Add enabled and no remove
// buttons.
TEST_F(TagsTest, WhoMayRemoveTagsSeesAButtonBesideEach)
{
	struct Case
	{
		std::string user;
		User::Elevation elevation;
		int buttons;
	};
	for (const Case &test :
	     {Case{"", User::ElevationNone, 0}, Case{"carol", User::ElevationNone, 0}, Case{"bob", User::ElevationNone, 2},
	      Case{"carol", User::ElevationModerator, 2}, Case{"carol", User::ElevationAdmin, 2}}) {
		// The client is shared by the cases, so the user of the one before must be logged out
		// first.
		Client::Ref().SetAuthUser(User(0, ""));
		if (!test.user.empty())
			LogIn(test.user, test.elevation);
		Open();
		EXPECT_EQ(Listed(), (std::vector<std::string>{"lava", "rock"})) << test.user;
		EXPECT_EQ(RemoveButtons(), test.buttons) << test.user << " " << test.elevation;
		EXPECT_EQ(view->GetAddButton()->Enabled, !test.user.empty());
		// Open builds the new controller before its assignment destroys the old one, so the old
		// one has to go here.
		controller.reset();
	}
}

TEST_F(TagsTest, AnAddedTagGivesTheListTheServiceReturns)
{
	LogIn("carol");
	Open();
	// Somebody removed "rock" meanwhile: the list follows the service, not our edit.
	service.Answer({{"/Browse/EditTag.json", 200, TagsReply(R"("lava", "volcanic")")}});
	TypeAndAdd("volcanic");
	EXPECT_EQ(save.GetTags(), (std::vector<std::string>{"lava", "volcanic"}));
	EXPECT_EQ(Listed(), (std::vector<std::string>{"lava", "volcanic"}));
	EXPECT_EQ(view->GetTagInput()->GetText(), "");
	const auto received = service.Received();
	ASSERT_EQ(received.size(), 1u);
	// The whole target is compared, so the order of the parameters counts too.
	EXPECT_EQ(received[0].target, "/Browse/EditTag.json?Op=add&ID=42&Tag=volcanic&Key=key-9");
}

// The refused text stays in the box, whereas an accepted tag empties it, and no request leaves.
TEST_F(TagsTest, ATagShorterThanFourLettersIsRefusedHere)
{
	LogIn("carol");
	Open();
	TypeAndAdd("ash");
	EXPECT_EQ(ErrorShown(), "Must be at least 4 letters");
	EXPECT_EQ(view->GetTagInput()->GetText(), "ash");
	EXPECT_TRUE(service.Received().empty());
}

TEST_F(TagsTest, ReturnInTheBoxAddsEvenWhenAddIsDisabled)
{
	Open();
	ASSERT_FALSE(view->GetAddButton()->Enabled);
	for (int key : {KeyReturn, KeyKeypadEnter}) {
		view->FocusComponent(view->GetTagInput());
		view->GetTagInput()->SetText("basalt");
		manager.InputKeyPress(key, 0, false, false, false);
		EXPECT_EQ(ErrorShown(), "Not authenticated");
		// Left open, this dialogue could be read again as the answer to the second key.
		Top<ErrorMessage>()->CloseIfTop();
	}
	EXPECT_EQ(save.GetTags(), (std::vector<std::string>{"lava", "rock"}));
}

// The service errs or sends nonsense: the reason shows, and the save and the list stay.
TEST_F(TagsTest, ARefusedEditChangesNothing)
{
	// The owner, because RemoveButtonOf(0) below needs a button to return.
	LogIn("bob");
	Open();
	for (const Reply &reply :
	     {Reply{"/Browse/EditTag.json", 200, R"({"Status": 0, "Error": "Tag is banned"})"},
	      Reply{"/Browse/EditTag.json", 502, "gateway"}, Reply{"/Browse/EditTag.json", 200, "{{{{"}}) {
		service.Answer({reply});
		TypeAndAdd("banned");
		EXPECT_NE(ErrorShown(), "") << reply.body;
		Top<ErrorMessage>()->CloseIfTop();
		RemoveButtonOf(0)->DoAction();
		EXPECT_NE(ErrorShown(), "") << reply.body;
		Top<ErrorMessage>()->CloseIfTop();
		EXPECT_EQ(save.GetTags(), (std::vector<std::string>{"lava", "rock"}));
		EXPECT_EQ(Listed(), (std::vector<std::string>{"lava", "rock"}));
	}
}

// Another thread's calls fail while the player edits the tags: the dialogue gives the reason
// of the player's own edit every time.
TEST_F(TagsTest, ARefusedEditShowsItsOwnReasonWhileAnotherThreadFails)
{
	LogIn("bob");
	Open();
	service.Answer({{"/Browse/EditTag.json", 200, R"({"Status": 0, "Error": "Tag is banned"})"}});
	const AnotherThreadFailing otherThread;
	for (int attempt = 0; attempt < 10; attempt++) {
		TypeAndAdd("banned");
		// Copied before the dialogue closes, since the label goes with it.
		const std::string shown = ErrorShown();
		Top<ErrorMessage>()->CloseIfTop();
		ASSERT_EQ(shown, "Tag is banned") << "attempt " << attempt;
	}
}

TEST_F(TagsTest, RemovingATagFromItsOwnButtonRebuildsTheList)
{
	LogIn("bob");
	Open();
	service.Answer({{"/Browse/EditTag.json", 200, TagsReply(R"("rock")")}});
	ui::Button *lavaButton = RemoveButtonOf(0);
	// The button's position is relative to the window, so the window's is added; 5 pixels more in
	// each direction land inside the button.
	const ui::Point at = view->Position + lavaButton->Position + ui::Point{5, 5};
	FakeHost::Click(at.X, at.Y);
	EXPECT_EQ(Listed(), std::vector<std::string>{"rock"});
	EXPECT_EQ(save.GetTags(), std::vector<std::string>{"rock"});
	const auto received = service.Received();
	ASSERT_EQ(received.size(), 1u);
	EXPECT_EQ(received[0].target, "/Browse/EditTag.json?Op=delete&ID=42&Tag=lava&Key=key-9");
}

TEST_F(TagsTest, EscapeClosesAndTellsTheOpenerOnce)
{
	Open();
	manager.InputKeyPress(KeyEscape, 0, false, false, false);
	EXPECT_FALSE(manager.IsOnScreen(view));
	EXPECT_EQ(exits, 1);
	EXPECT_TRUE(controller->HasExited());
}
} // namespace

/*
 * Tests the two kinds of pop-up, a context menu and the list of a drop-down, by opening them over
 * a window and clicking at screen positions worked out from the layout. A menu passes the chosen
 * entry's number to the component that owns it; a drop-down takes the chosen option as its
 * selection and reports it to its action. Both record into vectors that the tests compare. Whether
 * a pop-up is open is read from the window manager, whose current window is then the pop-up and
 * otherwise the fixture's window. That manager is shared, so each test has to end with its pop-ups
 * gone.
 */
#include "gui/interface/ContextMenu.h"
#include "gui/interface/DropDown.h"

#include "common/Geometry.h"
#include "gui/interface/WindowManager.h"
#include "support/FakeHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
constexpr int keyEscape = 27;

// A component that owns a menu and writes down the entries chosen in it.
class MenuOwner : public ui::Component
{
public:
	// The menu is given its owner here, which is how a choice finds its way back to
	// OnContextMenuItemSelected.
	MenuOwner() : ui::Component({0, 0}, {10, 10}) { PopupMenu = std::make_unique<ui::ContextMenu>(this); }
	void OnContextMenuItemSelected(int item) override { chosen.push_back(item); }
	std::vector<int> chosen;
};

class RecordChoices : public ui::DropDownAction
{
public:
	explicit RecordChoices(std::vector<ui::DropDown::Option> &choices) : choices(choices) {}
	void OptionChanged(ui::DropDown *, const std::pair<std::string, int> &option) override
	{
		choices.push_back(option);
	}

private:
	std::vector<ui::DropDown::Option> &choices;
};

class PopUpTest : public ::testing::Test
{
protected:
	ui::WindowManager &manager = ui::WindowManager::Instance();
	FakeHost host;
	ui::Window *window = nullptr;
	MenuOwner *owner = nullptr;

	void SetUp() override
	{
		window = new ui::Window({100, 200}, {400, 300});
		manager.ShowWindow(window);
		owner = new MenuOwner;
		window->AddComponent(owner);
	}
	void TearDown() override
	{
		// Pop-ups a test left open come off first, because a menu is owned by a component of the
		// window deleted below. The null check ends the loop if no window is left.
		while (manager.GetCurrentWindow() && manager.GetCurrentWindow() != window)
			manager.CloseWindow();
		window->CloseIfTop();
		delete window;
	}

	// Entries are numbered from 0 and added to whatever the menu already holds, so a second call
	// would repeat the numbers.
	ui::ContextMenu &Menu(int entries)
	{
		for (int i = 0; i < entries; i++)
			owner->PopupMenu->AddItem({i, "Entry " + std::to_string(i), true});
		return *owner->PopupMenu;
	}

	ui::DropDown *AddDropDown(const std::vector<ui::DropDown::Option> &options)
	{
		// With the window at (100, 200), the drop-down covers 150..229 × 220..235 on screen. It is
		// added after the owner, so it is the window's last component.
		auto *dropDown = new ui::DropDown({50, 20}, {80, 16});
		window->AddComponent(dropDown);
		for (auto &option : options)
			dropDown->AddOption(option);
		return dropDown;
	}

	void OpenList(ui::DropDown &dropDown)
	{
		const ui::Point inside = dropDown.GetScreenPosition() + ui::Point(5, 5);
		FakeHost::Click(inside.X, inside.Y);
	}
};
} // namespace

TEST_F(PopUpTest, AMenuOpensAtThePointButStaysOnTheScreen)
{
	struct Case
	{
		int entries;
		ui::Point at;
		ui::Point opens;
	};
	// At x = 1518 the menu is not pushed back by one pixel but opens a full width to the left,
	// 1518 - 100 = 1418. Likewise, near the bottom it opens upwards: 920 - 47 = 873. Sixty entries
	// are 959 high, and 100 - 959 would be negative, so the top is held at 0.
	for (const Case &place : {
	         Case{3, {1517, 100}, {1517, 100}},
	         Case{3, {1518, 100}, {1418, 100}},
	         // Three entries are 47 pixels high.
	         Case{3, {200, 920}, {200, 873}},
	         // Sixty are taller than the point is low: the menu starts at the top.
	         Case{60, {200, 100}, {200, 0}},
	     }) {
		// A fresh menu for each case, since Menu would otherwise add to the entries of the case
		// before.
		owner->PopupMenu = std::make_unique<ui::ContextMenu>(owner);
		ui::ContextMenu &menu = Menu(place.entries);
		menu.Show(place.at);
		EXPECT_EQ(menu.Position, place.opens) << place.entries << " entries at " << place.at.X << "," << place.at.Y;
		EXPECT_EQ(menu.Size, ui::Point(100, 16 * place.entries - 1));
		EXPECT_EQ(manager.GetCurrentWindow(), &menu);
		// The next round destroys this menu, so it must be off the screen by then.
		menu.CloseIfTop();
	}
}

TEST_F(PopUpTest, AChoiceClosesTheMenuAndReachesItsOwner)
{
	ui::ContextMenu &menu = Menu(3);
	menu.Show({300, 300});
	// The second entry's button starts 16 pixels down.
	FakeHost::Click(350, 300 + 1 + 15 + 8);
	EXPECT_THAT(owner->chosen, ElementsAre(1));
	EXPECT_EQ(manager.GetCurrentWindow(), window);

	// It can be opened again, with the entries as they are now.
	menu.SetItem(2, "Renamed");
	// Entries are addressed by their number, not their place. With 0 gone, entry 2 moves up to the
	// second place but keeps its number, so the same click that chose 1 now chooses 2.
	menu.RemoveItem(0);
	menu.Show({300, 300});
	// The choice stopped the menu's dispatch for the rest of the frame.
	manager.Tick();
	EXPECT_EQ(menu.GetComponentCount(), 2u);
	FakeHost::Click(350, 300 + 1 + 15 + 8);
	EXPECT_THAT(owner->chosen, ElementsAre(1, 2));
}

TEST_F(PopUpTest, PressesOutsideOrOnTheLeftAndTopEdgesCloseTheMenu)
{
	ui::ContextMenu &menu = Menu(3);
	// The menu covers 300..399 × 300..346. Its left column and top row count as outside, while the
	// last column and the bottom row count as inside.
	for (auto [press, closes] : {
	         std::pair{ui::Point{300, 320}, true},
	         {ui::Point{399, 320}, false},
	         {ui::Point{350, 346}, false},
	         {ui::Point{350, 300}, true},
	         {ui::Point{700, 700}, true},
	     }) {
		menu.Show({300, 300});
		manager.InputMouseDown(press.X, press.Y, 1);
		manager.InputMouseUp(press.X, press.Y, 1);
		EXPECT_EQ(manager.GetCurrentWindow() == window, closes) << press.X << "," << press.Y;
		// Takes away the menu in the cases where the press left it open, so that the next one
		// starts from a closed menu.
		menu.CloseIfTop();
	}
	// Escape leaves it open.
	menu.Show({300, 300});
	FakeHost::PressKey(keyEscape);
	EXPECT_EQ(manager.GetCurrentWindow(), &menu);
	// This also covers the presses on the right and bottom edges, which neither closed the menu
	// nor chose an entry.
	EXPECT_THAT(owner->chosen, IsEmpty());
}

TEST_F(PopUpTest, ADisabledEntryCannotBeChosen)
{
	owner->PopupMenu->AddItem({7, "Off", false});
	owner->PopupMenu->Show({300, 300});
	FakeHost::Click(350, 308);
	EXPECT_THAT(owner->chosen, IsEmpty());
	// The click is swallowed: the menu stays open instead of closing as it does after a choice.
	EXPECT_EQ(manager.GetCurrentWindow(), owner->PopupMenu.get());
}

TEST_F(PopUpTest, ADropDownListsItsOptionsJustAroundIt)
{
	ui::DropDown *dropDown = AddDropDown({{"A", 1}, {"B", 2}, {"C", 3}});
	OpenList(*dropDown);
	ui::Window *list = manager.GetCurrentWindow();
	ASSERT_NE(list, window);
	// The drop-down is at (150, 220) on screen and 80 wide, so the list starts 5 further left and
	// 3 higher and is 10 wider. Its height is 16 for each of three options plus one closing line,
	// 49.
	EXPECT_EQ(list->Position, ui::Point(145, 217));
	EXPECT_EQ(list->Size, ui::Point(90, 49));
	ASSERT_EQ(list->GetComponentCount(), 3u);
	// One line between neighbours: only the first button has a top edge.
	EXPECT_EQ(list->GetComponent(0)->Appearance.Border, (ui::Sides{1, 1, 1, 1}));
	for (unsigned i : {1u, 2u}) {
		EXPECT_EQ(list->GetComponent(i)->Appearance.Border, (ui::Sides{0, 1, 1, 1}));
		EXPECT_EQ(list->GetComponent(i)->Position, ui::Point(1, 1 + 16 * int(i)));
	}
}

TEST_F(PopUpTest, AChoiceSelectsAndReportsTheFirstOptionOfThatText)
{
	std::vector<ui::DropDown::Option> choices;
	ui::DropDown *dropDown = AddDropDown({{"A", 1}, {"Twin", 2}, {"Twin", 3}});
	dropDown->SetActionCallback(new RecordChoices(choices));
	OpenList(*dropDown);
	// The third button.
	FakeHost::Click(150, 217 + 1 + 32 + 8);
	EXPECT_EQ(manager.GetCurrentWindow(), window);
	// The button clicked stands for the option with value 3, but the choice is looked up by its
	// text, and the first match has value 2.
	EXPECT_EQ(dropDown->GetOption(), (ui::DropDown::Option{"Twin", 2}));
	EXPECT_THAT(choices, ElementsAre(ui::DropDown::Option{"Twin", 2}));
}

TEST_F(PopUpTest, LeavingTheListChangesNothing)
{
	std::vector<ui::DropDown::Option> choices;
	ui::DropDown *dropDown = AddDropDown({{"A", 1}, {"B", 2}});
	dropDown->SetOptionByValue(2);
	dropDown->SetActionCallback(new RecordChoices(choices));
	OpenList(*dropDown);
	// Unlike a context menu, the list closes on Escape.
	FakeHost::PressKey(keyEscape);
	EXPECT_EQ(manager.GetCurrentWindow(), window);
	OpenList(*dropDown);
	// This point is outside both the list and the window beneath, yet only the list closes.
	FakeHost::Click(700, 700);
	EXPECT_EQ(manager.GetCurrentWindow(), window);
	EXPECT_EQ(dropDown->GetOption(), (ui::DropDown::Option{"B", 2}));
	EXPECT_THAT(choices, IsEmpty());
}

TEST_F(PopUpTest, ADropDownThatGoesWhileItsListIsOpenTakesTheListWithIt)
{
	std::vector<ui::DropDown::Option> choices;
	ui::DropDown *dropDown = AddDropDown({{"A", 1}, {"B", 2}});
	dropDown->SetActionCallback(new RecordChoices(choices));
	OpenList(*dropDown);
	ASSERT_NE(manager.GetCurrentWindow(), window);
	// The last component is the drop-down, and its list must leave the screen at once, without
	// waiting for a tick. The pointer to the drop-down is dangling from here on.
	window->DeleteComponent(window->GetComponentCount() - 1);
	EXPECT_EQ(manager.GetCurrentWindow(), window);
	// Where the first option was: nothing is chosen, and nothing touches the drop-down.
	FakeHost::Click(150, 217 + 8);
	EXPECT_EQ(manager.GetCurrentWindow(), window);
	EXPECT_EQ(manager.GetWindowCount(), 1u);
}

TEST_F(PopUpTest, AListLeftOffTheScreenIsForgottenWhenTheDropDownOpensAnother)
{
	ui::DropDown *dropDown = AddDropDown({{"A", 1}});
	OpenList(*dropDown);
	// A quit request takes the top window off the screen without answering it.
	manager.CloseWindow();
	// The first list is off the screen but never reported back, so the drop-down must not take it
	// for one still open.
	OpenList(*dropDown);
	FakeHost::Click(150, 217 + 8);
	EXPECT_EQ(dropDown->GetOption(), (ui::DropDown::Option{"A", 1}));
	window->DeleteComponent(window->GetComponentCount() - 1);
	manager.CloseAllWindows();
	// Puts the fixture's window back on the emptied screen, where TearDown expects to find it.
	manager.ShowWindow(window);
}

TEST_F(PopUpTest, TheOptionListKeepsItsSelectionValid)
{
	ui::DropDown *dropDown = AddDropDown({{"A", 1}, {"A", 1}, {"A", 2}, {"B", 3}, {"C", 4}});
	// Only an exact repeat of text and value is dropped: the second A with value 1 goes, while the
	// A with value 2 stays.
	EXPECT_EQ(dropDown->GetOptions().size(), 4u);
	EXPECT_EQ(dropDown->GetOption(), (ui::DropDown::Option{"", -1}));

	// Setting by text or value picks the first match and never reports.
	dropDown->SetOptionByText("A");
	EXPECT_EQ(dropDown->GetOption(), (ui::DropDown::Option{"A", 1}));
	dropDown->SetOptionByValue(4);
	// A text that matches no option leaves the selection as it was.
	dropDown->SetOptionByText("missing");
	EXPECT_EQ(dropDown->GetOption(), (ui::DropDown::Option{"C", 4}));

	// Options before the selected one may go; the selection follows its option.
	dropDown->RemoveOption("A");
	EXPECT_EQ(dropDown->GetOption(), (ui::DropDown::Option{"C", 4}));
	dropDown->RemoveOption("C");
	EXPECT_EQ(dropDown->GetOption(), (ui::DropDown::Option{"", -1}));

	dropDown->SetOptions({{"X", 9}, {"Y", 8}});
	dropDown->SetOptionByValue(8);
	// Y was at index 1 and the new list has only index 0, so a selection kept by index would point
	// past the end.
	dropDown->SetOptions({{"Z", 7}});
	EXPECT_EQ(dropDown->GetOption(), (ui::DropDown::Option{"", -1}));
}

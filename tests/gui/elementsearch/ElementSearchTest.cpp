/*
 * Opens the element search on a list of tools, types and clicks as a player would, and checks
 * which results show and where a chosen tool ends up. The search reaches the game through a
 * ToolSelection; the one here writes to a Slots struct owned by the fixture, which stays readable
 * after the search has closed. Choosing a tool takes effect at once, but the window leaves only on
 * the manager's next tick, so tests check the slots first and tick before expecting it gone.
 * Favourites are kept in a shared instance and removed after each test.
 */
#include "game/Favorite.h"
#include "game/Tool.h"
#include "gui/elementsearch/ElementSearchActivity.h"
#include "gui/elementsearch/ToolMatching.h"
#include "gui/elementsearch/ToolSelection.h"
#include "gui/interface/WindowManager.h"
#include "gui/widgets/ToolButton.h"
#include "support/FakeHost.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int KeyReturn = 13;
constexpr int KeyEscape = 27;
constexpr int KeyShift = 304;
constexpr int KeyCtrl = 306;
constexpr int KeyAlt = 308;
// Mouse button numbers, which differ from slot numbers: left is slot 0, right slot 1 and middle
// slot 2. Slot 3 holds the replace element.
constexpr unsigned Left = 1;
constexpr unsigned Middle = 2;
constexpr unsigned Right = 3;

// The game screen's slots as the search sees them, shared with the test, which keeps
// them after the search has gone.
struct Slots
{
	std::array<Tool *, 4> active{};
	int setCalls = 0;
	int favouriteRebuilds = 0;
};

class FakeSelection : public ToolSelection
{
public:
	explicit FakeSelection(Slots &slots) : slots(slots) {}
	void SetActiveTool(int slot, Tool *tool) override
	{
		slots.active[std::size_t(slot)] = tool;
		// Counts calls even when the slot already held the tool, so zero proves that nothing was
		// chosen.
		slots.setCalls++;
	}
	Tool *GetActiveTool(int slot) override { return slots.active[std::size_t(slot)]; }
	void RebuildFavoritesMenu() override { slots.favouriteRebuilds++; }

private:
	Slots &slots;
};

class ElementSearchTest : public ::testing::Test
{
protected:
	ui::WindowManager &manager = ui::WindowManager::Instance();
	FakeHost host;
	std::vector<std::unique_ptr<Tool>> owned;
	Slots slots;
	ElementSearchActivity *search = nullptr;

	void TearDown() override
	{
		// Favourites would otherwise carry over into the next test, and some expect an empty list.
		for (const std::string &identifier : Favorite::Ref().GetFavoritesList())
			Favorite::Ref().RemoveFavorite(identifier);
	}

	Tool *Make(const std::string &name, const std::string &identifier)
	{
		owned.push_back(std::make_unique<Tool>(0, name, name + " tool", 10, 20, 30, identifier));
		// Stays valid as the list grows, since the vector moves the owning pointers and not the
		// tools.
		return owned.back().get();
	}
	// The identifier's prefix is what sets these apart from the walls, made with DEFAULT_WL_.
	Tool *Element(const std::string &name) { return Make(name, "DEFAULT_PT_" + name); }

	void Open(std::vector<Tool *> tools)
	{
		search = new ElementSearchActivity(std::make_unique<FakeSelection>(slots), std::move(tools));
	}
	void Type(const std::string &text)
	{
		for (char character : text)
			FakeHost::PressKey(character, char16_t(character));
	}
	// Unlike the overload that takes tools, this one opens nothing: it asks whether the search is
	// still on the screen.
	bool Open() const { return manager.IsOnScreen(search); }
	// Where the result button's middle is on the screen.
	ui::Point Centre(ToolButton *button) const { return search->Position + button->Position + ui::Point{15, 9}; }
	void ClickResult(int index, unsigned button = Left)
	{
		const ui::Point at = Centre(search->GetResultButtons()[std::size_t(index)]);
		FakeHost::Click(at.X, at.Y, button);
	}
	std::vector<std::string> ResultNames() const
	{
		// Tooltips serve as names here; Make() builds them as the name followed by " tool".
		std::vector<std::string> names;
		for (ToolButton *button : search->GetResultButtons())
			names.push_back(button->GetToolTip());
		return names;
	}
};
} // namespace

TEST(ToolMatchingTest, ExactNamesComeFirstThenPrefixesThenContainingNamesIgnoringCase)
{
	Tool swat(0, "SWAT", "", 0, 0, 0, "A"), watr(0, "WATR", "", 0, 0, 0, "B"), wat(0, "wat", "", 0, 0, 0, "C"),
	    sand(0, "SAND", "", 0, 0, 0, "D");
	const std::vector<Tool *> tools{&swat, &watr, &wat, &sand};
	// "wat" is the exact match, WATR begins with it and SWAT merely contains it, so SWAT moves
	// from first place to last.
	EXPECT_EQ(MatchTools(tools, "wat"), (std::vector<Tool *>{&wat, &watr, &swat}));
	EXPECT_EQ(MatchTools(tools, "WAT"), MatchTools(tools, "wat"));
	EXPECT_EQ(MatchTools(tools, "sand"), (std::vector<Tool *>{&sand}));
	// An empty search keeps the tools in the order they were given.
	EXPECT_EQ(MatchTools(tools, ""), tools);
	EXPECT_TRUE(MatchTools(tools, "DEFAULT").empty()) << "identifiers are not searched";
}

TEST_F(ElementSearchTest, OpeningShowsTheFirst84ToolsInRowsOfSeven)
{
	std::vector<Tool *> tools;
	tools.reserve(100);
	for (int i = 0; i < 100; i++)
		tools.push_back(Element("E" + std::to_string(i)));
	Open(tools);

	ASSERT_EQ(search->GetResultButtons().size(), 84u);
	EXPECT_EQ(search->GetFirstResult(), tools[0]);
	EXPECT_EQ(search->GetResultButtons()[6]->Position, (ui::Point{10 + 6 * 31, 50}));
	EXPECT_EQ(search->GetResultButtons()[7]->Position, (ui::Point{10, 69}));
	// 83 = 11 * 7 + 6, the last column of the twelfth row: x is 10 + 186 and y is 50 + 209.
	EXPECT_EQ(search->GetResultButtons()[83]->Position, (ui::Point{10 + 6 * 31, 50 + 11 * 19}));
	EXPECT_EQ(search->GetResultButtons()[83]->GetToolIdentifier(), "DEFAULT_PT_E83");
	EXPECT_EQ(search->GetResultButtons()[0]->ButtonText, "E0") << "a tool without an icon shows its name";
}

TEST_F(ElementSearchTest, TypingFiltersAfterEveryKeyAndAFavouriteShowsTwice)
{
	Tool *water = Element("WATR");
	Tool *sand = Element("SAND");
	// Water is passed twice, as a favourite would be. For "wa" the three names beginning with it
	// keep their order, SWAT follows because it contains it, and SAND drops out; the "t" then
	// removes Wall.
	Open({Element("SWAT"), water, sand, Make("Wall", "DEFAULT_WL_WALL"), water});

	Type("wa");
	EXPECT_EQ(ResultNames(), (std::vector<std::string>{"WATR tool", "Wall tool", "WATR tool", "SWAT tool"}));
	Type("t");
	EXPECT_EQ(ResultNames(), (std::vector<std::string>{"WATR tool", "WATR tool", "SWAT tool"}));
	Type("x");
	EXPECT_TRUE(search->GetResultButtons().empty());
	// With no results there is no first one, and the search answers null.
	EXPECT_EQ(search->GetFirstResult(), nullptr);
}

TEST_F(ElementSearchTest, ReturnPutsTheFirstResultInTheLeftSlotWhateverModifiersAreHeld)
{
	Tool *water = Element("WATR");
	Open({water, Element("SAND")});
	// The flags are shift, ctrl and alt, and include the key just pressed. Held during a click
	// these two would mark a favourite; Return must choose the tool all the same.
	manager.InputKeyPress(KeyCtrl, 0, false, true, false);
	manager.InputKeyPress(KeyShift, 0, true, true, false);
	FakeHost::PressKey(KeyReturn);
	EXPECT_EQ(slots.active[0], water);
	EXPECT_TRUE(Favorite::Ref().IsEmpty());
	EXPECT_TRUE(Open()) << "the window closes on the next tick, not inside the key";
	manager.Tick();
	EXPECT_FALSE(Open());
}

TEST_F(ElementSearchTest, ReturnWithoutResultsOnlyClosesAndOKWithoutResultsDoesNothing)
{
	Open({Element("WATR")});
	Type("zzz");
	// Three quarters across the window's bottom row is the OK button.
	const ui::Point ok = search->Position + ui::Point{ElementSearchActivity::Width * 3 / 4, 294};
	FakeHost::Click(ok.X, ok.Y);
	manager.Tick();
	EXPECT_TRUE(Open());
	FakeHost::PressKey(KeyReturn);
	manager.Tick();
	EXPECT_FALSE(Open());
	EXPECT_EQ(slots.setCalls, 0);
}

TEST_F(ElementSearchTest, EscapeAndCloseCloseWithoutChoosing)
{
	for (bool byEscape : {true, false}) {
		Open({Element("WATR")});
		if (byEscape) {
			FakeHost::PressKey(KeyEscape);
		} else {
			const ui::Point close = search->Position + ui::Point{40, 294};
			FakeHost::Click(close.X, close.Y);
		}
		manager.Tick();
		EXPECT_FALSE(Open()) << byEscape;
	}
	EXPECT_EQ(slots.setCalls, 0);
}

TEST_F(ElementSearchTest, EachMouseButtonFillsItsOwnSlot)
{
	for (auto [button, slot] : {std::pair{Left, 0}, {Right, 1}, {Middle, 2}}) {
		Tool *sand = Element("SAND");
		Open({sand});
		ClickResult(0, button);
		// Checked before the tick, as the click itself fills the slot.
		EXPECT_EQ(slots.active[std::size_t(slot)], sand) << "button " << button;
		manager.Tick();
		EXPECT_FALSE(Open());
	}
}

TEST_F(ElementSearchTest, CtrlShiftClickMarksAFavouriteOnceWithoutSelecting)
{
	// The second round marks a tool that is already a favourite. It is a new Tool with the same
	// identifier, and the list still holds one entry, though the menu is rebuilt both times.
	for (int round = 0; round < 2; round++) {
		Open({Element("SAND")});
		manager.InputKeyPress(KeyCtrl, 0, false, true, false);
		manager.InputKeyPress(KeyShift, 0, true, true, false);
		ClickResult(0);
		manager.Tick();
		EXPECT_FALSE(Open());
	}
	EXPECT_EQ(Favorite::Ref().GetFavoritesList(), std::vector<std::string>{"DEFAULT_PT_SAND"});
	EXPECT_EQ(slots.favouriteRebuilds, 2);
	EXPECT_EQ(slots.setCalls, 0);
}

TEST_F(ElementSearchTest, CtrlAltClickSetsTheReplaceElementButSelectsAWallAsUsual)
{
	Tool *sand = Element("SAND");
	Tool *wall = Make("WALL", "DEFAULT_WL_WALL");
	// With the same right click, the element goes to slot 3 while the wall goes to slot 1, where a
	// plain right click would put it.
	for (auto [tool, button, slot] : {std::tuple{sand, Right, 3}, {wall, Right, 1}}) {
		Open({tool});
		manager.InputKeyPress(KeyCtrl, 0, false, true, false);
		manager.InputKeyPress(KeyAlt, 0, false, true, true);
		ClickResult(0, button);
		EXPECT_EQ(slots.active[std::size_t(slot)], tool) << tool->GetName();
		manager.Tick();
	}
}

TEST_F(ElementSearchTest, ReleasedModifiersNoLongerCount)
{
	Tool *sand = Element("SAND");
	Open({sand});
	manager.InputKeyPress(KeyCtrl, 0, false, true, false);
	manager.InputKeyPress(KeyShift, 0, true, true, false);
	// Ctrl is still held, but alone it changes nothing, so the click selects as usual.
	manager.InputKeyRelease(KeyShift, 0, false, true, false);
	ClickResult(0);
	EXPECT_EQ(slots.active[0], sand);
	EXPECT_TRUE(Favorite::Ref().IsEmpty());
}

TEST_F(ElementSearchTest, ToolsInTheMouseSlotsShowTheirFramesButNotTheReplaceElement)
{
	Tool *a = Element("AAAA"), *b = Element("BBBB"), *c = Element("CCCC"), *d = Element("DDDD");
	// Set before opening, so that the search finds the slots filled. The first three buttons carry
	// their slot number as state; the fourth tool, in slot 3, gets no frame.
	slots.active = {a, b, c, d};
	Open({a, b, c, d});
	std::vector<int> states;
	for (ToolButton *button : search->GetResultButtons())
		states.push_back(button->GetSelectionState());
	EXPECT_EQ(states, (std::vector<int>{0, 1, 2, ToolButton::NotSelected}));
}

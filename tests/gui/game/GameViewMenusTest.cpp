/*
 * Tests the column of menu buttons, the row of tool buttons and the decoration menu of the game
 * view. The fixture finds buttons by type, identifier or computed position among the view's
 * components, and clicks them through the normal mouse path. Opening a menu or clicking a button
 * can rebuild the row, so the tests look a button up again after such a step. Favourites are kept
 * in one shared object, and the fixture empties it after each test.
 */
#include "gui/game/GameViewTest.h"

#include "game/Favorite.h"
#include "game/Menu.h"
#include "graphics/PixelImage.h"
#include "gui/interface/Button.h"
#include "gui/widgets/ToolButton.h"
#include "simulation/elements/ElementList.h"

namespace
{
// Both are indices into the model's menu list, which the column test expects to hold 16 menus.
constexpr int FavouritesMenu = 14;
constexpr int DecorationMenu = 15;

// Adds lookups for the buttons that the view builds for itself, which have no names that a test
// could use.
class ViewMenusTest : public GameViewTest
{
protected:
	// Goes by the dynamic type, so classes derived from T are found as well. The pointers are only
	// borrowed and go stale when the view deletes its buttons.
	template<class T> std::vector<T *> ComponentsOf() const
	{
		std::vector<T *> found;
		for (unsigned i = 0; i < view->GetComponentCount(); i++)
			if (auto *component = dynamic_cast<T *>(view->GetComponent(i)))
				found.push_back(component);
		return found;
	}
	// The tool row's buttons in the order of the active menu's tools.
	std::vector<ToolButton *> ToolRow() const
	{
		std::vector<ToolButton *> row;
		for (ToolButton *button : ComponentsOf<ToolButton>())
			if (!button->GetToolIdentifier().empty())
				row.push_back(button);
		return row;
	}
	// Searches only the row on show, so the tool's menu has to be open first; otherwise the result
	// is null.
	ToolButton *ToolButtonFor(const std::string &identifier) const
	{
		for (ToolButton *button : ToolRow())
			if (button->GetToolIdentifier() == identifier)
				return button;
		return nullptr;
	}
	// Works out where the button must stand and then looks for one exactly there. The lowest
	// visible menu is at y 892 and each visible one before it 16 higher; a hidden menu takes up no
	// place. With menus 15 and 14 both visible, 14 is at 876. A hidden menu gives null.
	ui::Button *MenuButton(int menu) const
	{
		int y = 892;
		const std::vector<Menu *> menus = model->GetMenuList();
		for (int i = int(menus.size()) - 1; i >= 0; i--) {
			if (!menus[size_t(i)]->GetVisible())
				continue;
			if (i == menu)
				for (ui::Button *button : ComponentsOf<ui::Button>())
					if (button->Position == ui::Point{1601, y})
						return button;
			y -= 16;
		}
		return nullptr;
	}
	// The frame runs before the position is read, so the click lands where the button is after it.
	// The button therefore has to survive that frame.
	void ClickButton(const ui::Component &button, unsigned mouse = Left)
	{
		Frame();
		Click(button.Position.X + 5, button.Position.Y + 5, mouse);
	}
	// The frame afterwards lets the view settle before a test looks for buttons in the new row.
	void OpenMenu(int menu)
	{
		controller->SetActiveMenu(menu);
		Frame();
	}
	// The first menu that holds an element and a wall, for the slot tests.
	void OpenMenuWith(const std::string &identifier)
	{
		const std::vector<Menu *> menus = model->GetMenuList();
		for (size_t i = 0; i < menus.size(); i++)
			for (Tool *tool : menus[i]->GetToolList())
				if (tool->GetIdentifier() == identifier) {
					OpenMenu(int(i));
					return;
				}
		// FAIL only leaves this function, and it needs one that returns void; the calling test
		// goes on.
		FAIL() << identifier << " is in no menu";
	}

	// The favourites would otherwise outlive the fixture and change the menus and tips that the
	// next test sees.
	void TearDown() override
	{
		for (const std::string &favourite : Favorite::Ref().GetFavoritesList())
			Favorite::Ref().RemoveFavorite(favourite);
		GameViewTest::TearDown();
	}
};

TEST_F(ViewMenusTest, TheMenusStandInAColumnFromTheBottomUp)
{
	const std::vector<Menu *> menus = model->GetMenuList();
	// The loop below indexes from 15 down, so a shorter list must stop the test here.
	ASSERT_EQ(menus.size(), 16u);
	int y = 892;
	for (int i = 15; i >= 0; i--) {
		if (!menus[size_t(i)]->GetVisible())
			continue;
		ui::Button *button = MenuButton(i);
		ASSERT_NE(button, nullptr) << "menu " << i;
		EXPECT_EQ(button->Position, (ui::Point{1601, y}));
		EXPECT_EQ(button->ButtonText, std::string(1, char(menus[size_t(i)]->GetIcon())));
		EXPECT_EQ(button->GetToggleState(), i == model->GetActiveMenu()) << "menu " << i;
		y -= 16;
	}
	// The hint about ctrl+shift+click is shown while there are no favourites; the favourites test
	// checks that it goes away.
	EXPECT_EQ(MenuButton(FavouritesMenu)->GetToolTip(),
	          menus[FavouritesMenu]->GetDescription() + " (Use ctrl+shift+click to favorite an element)");
}

TEST_F(ViewMenusTest, HoveringOpensAMenuAtTheNextMoveButTheDecorationMenuWantsAClick)
{
	const int start = model->GetActiveMenu();
	// Picks a menu that is not open yet, or the hover would have nothing to change.
	const int other = start == 0 ? 1 : 0;
	ui::Button &button = *MenuButton(other);
	Move(button.Position.X + 5, button.Position.Y + 5);
	// The first move only brings the mouse onto the button; the second one, still inside, opens
	// the menu.
	Move(button.Position.X + 6, button.Position.Y + 6);
	EXPECT_EQ(model->GetActiveMenu(), other);

	// Not while a button is held.
	OpenMenu(start);
	Press(400, 400);
	Move(button.Position.X + 5, button.Position.Y + 5);
	Move(button.Position.X + 6, button.Position.Y + 6);
	// The press was in the world, so letting go over the menu button is no click on it either.
	Release(button.Position.X + 6, button.Position.Y + 6);
	EXPECT_EQ(model->GetActiveMenu(), start);

	ui::Button &decoration = *MenuButton(DecorationMenu);
	Move(decoration.Position.X + 5, decoration.Position.Y + 5);
	Move(decoration.Position.X + 6, decoration.Position.Y + 6);
	EXPECT_EQ(model->GetActiveMenu(), start);
	ClickButton(decoration);
	EXPECT_EQ(model->GetActiveMenu(), DecorationMenu);
}

TEST_F(ViewMenusTest, AToolGoesToTheSlotOfTheMouseButtonThatClickedIt)
{
	OpenMenuWith("DEFAULT_PT_WATR");
	ClickButton(*ToolButtonFor("DEFAULT_PT_WATR"), Right);
	EXPECT_EQ(SlotTool(1), "DEFAULT_PT_WATR");
	// The selection state is the number of the slot, 1 for the right button. The button is looked
	// up again because selecting a tool may have rebuilt the row.
	EXPECT_EQ(ToolButtonFor("DEFAULT_PT_WATR")->GetSelectionState(), 1) << "framed blue";
	ClickButton(*ToolButtonFor("DEFAULT_PT_WATR"), Middle);
	EXPECT_EQ(SlotTool(2), "DEFAULT_PT_WATR");
}

TEST_F(ViewMenusTest, CtrlAltClickPutsAnElementIntoTheReplaceSlot)
{
	OpenMenuWith("DEFAULT_PT_WATR");
	KeyDown(KeyCtrl, false, true);
	KeyDown(KeyAlt, false, true, true);
	// A plain left click would fill slot 0; with ctrl and alt held the element goes to slot 3, and
	// the simulation's replace type follows.
	ClickButton(*ToolButtonFor("DEFAULT_PT_WATR"));
	EXPECT_EQ(SlotTool(3), "DEFAULT_PT_WATR");
	EXPECT_EQ(sim->replaceType, PT_WATR);

	OpenMenuWith("DEFAULT_WL_FAN");
	// Ctrl and alt are still held, so the only difference from the click on water is that the tool
	// is a wall.
	ClickButton(*ToolButtonFor("DEFAULT_WL_FAN"));
	KeyUp(KeyAlt, false, true);
	KeyUp(KeyCtrl);
	EXPECT_EQ(SlotTool(0), "DEFAULT_WL_FAN") << "a wall is no element: it stays in its slot";
}

TEST_F(ViewMenusTest, CtrlShiftClickMarksAndUnmarksFavourites)
{
	OpenMenuWith("DEFAULT_PT_WATR");
	KeyDown(KeyCtrl, false, true);
	KeyDown(KeyShift, true, true);
	ClickButton(*ToolButtonFor("DEFAULT_PT_WATR"), Right);
	EXPECT_FALSE(Favorite::Ref().IsFavorite("DEFAULT_PT_WATR")) << "right removes; there is nothing to remove";
	ClickButton(*ToolButtonFor("DEFAULT_PT_WATR"));
	EXPECT_TRUE(Favorite::Ref().IsFavorite("DEFAULT_PT_WATR"));
	EXPECT_EQ(SlotTool(0), "DEFAULT_PT_DUST") << "marking a favourite selects nothing";
	EXPECT_EQ(MenuButton(FavouritesMenu)->GetToolTip(), model->GetMenuList()[FavouritesMenu]->GetDescription());

	// With the same keys held, the middle button opens the favourites menu instead of changing a
	// mark.
	ClickButton(*ToolButtonFor("DEFAULT_PT_WATR"), Middle);
	EXPECT_EQ(model->GetActiveMenu(), FavouritesMenu);
	// The row now belongs to the favourites menu, so this removes the mark from inside the list it
	// is shown in.
	ClickButton(*ToolButtonFor("DEFAULT_PT_WATR"), Right);
	EXPECT_FALSE(Favorite::Ref().IsFavorite("DEFAULT_PT_WATR"));
	KeyUp(KeyShift, false, true);
	KeyUp(KeyCtrl);
}

TEST_F(ViewMenusTest, ALongToolRowSlidesWithTheMouseAndHoverFollowsEachButton)
{
	// No menu of the game is that long, but the favourites can be.
	for (Menu *menu : model->GetMenuList())
		for (Tool *tool : menu->GetToolList())
			if (Favorite::Ref().GetFavoritesList().size() < 52 && tool->GetIdentifier().starts_with("DEFAULT_PT_"))
				Favorite::Ref().AddFavorite(tool->GetIdentifier());
	// The marks above were set directly in the favourites object, so the menu has to be told to
	// take them up.
	controller->RebuildFavoritesMenu();
	OpenMenu(FavouritesMenu);
	const int n = int(ToolRow().size());
	// The slide depends on the number of tools, so the positions below hold for exactly 52.
	ASSERT_EQ(n, 52);

	Move(1598, 950);
	EXPECT_EQ(ToolRow().front()->Position.X, 1561) << "home";
	Move(0, 950);
	// 29 · 1598 / 1597 is just over 29, so the row moves 29 pixels from its home at 1561.
	EXPECT_EQ(ToolRow().front()->Position.X, 1590) << "trunc(29 · 1598 / 1597 + 1561)";
	EXPECT_TRUE(ToolRow().back()->Visible) << "the last tool shows at the left end";

	// The mouse stays at x 300 in the row while the row slides under it.
	Move(300, 910);
	Frame();
	int underMouse = 0;
	for (ToolButton *button : ToolRow()) {
		const bool under = button->Position.X < 300 && 300 < button->Position.X + button->Size.X;
		// A button whose tool is in a slot shows its selection instead of the hover frame, so only
		// unselected buttons can be tested for red.
		if (!under || button->GetSelectionState() != ToolButton::NotSelected)
			continue;
		underMouse++;
		// Draws this button alone on an empty canvas, so the pixel read below cannot come from a
		// neighbour.
		canvas.Clear();
		button->Draw(button->Position);
		// Pixels are stored row by row, so the index is x + y · WINDOWW; the point is 29 right of
		// and 17 below the button's corner.
		EXPECT_EQ(canvas.Pixels()[button->Position.X + 29 + (button->Position.Y + 17) * WINDOWW], 0xFF0000u)
		    << "the button under the mouse has the red hover frame";
	}
	// Without this count the test would pass when no button at all was found under the mouse.
	EXPECT_EQ(underMouse, 1);
}

TEST_F(ViewMenusTest, TheDecorationMenuShowsTheColourPresetsAndThePicker)
{
	Key('b');
	EXPECT_EQ(model->GetActiveMenu(), DecorationMenu);
	EXPECT_TRUE(model->GetPaused());
	EXPECT_TRUE(model->GetDecoration());
	std::vector<ToolButton *> presets;
	for (ToolButton *button : ComponentsOf<ToolButton>())
		if (button->GetToolTip() == "Decoration Presets.")
			presets.push_back(button);
	ASSERT_EQ(presets.size(), 8u);
	// The presets start at x 5 and stand 31 apart, so the eighth is at 5 + 7 · 31 = 222.
	for (size_t i = 0; i < presets.size(); i++)
		EXPECT_EQ(presets[i]->Position, (ui::Point{5 + 31 * int(i), 901}));

	// Cyan, the second preset, becomes the decoration colour; the click deletes the
	// button it runs in.
	ClickButton(*presets[1]);
	// The pointers in the vector must not be used from here on, as the click has deleted at least
	// the one it went through.
	Frame();
	EXPECT_EQ(model->GetColourSelectorColour(), (ui::Colour{0, 255, 255, 255}));
	EXPECT_EQ(model->GetActiveColourPreset(), 1);

	Key('b');
	EXPECT_NE(model->GetActiveMenu(), DecorationMenu) << "b again goes back to the last menu";
	for (ToolButton *button : ComponentsOf<ToolButton>())
		EXPECT_NE(button->GetToolTip(), "Decoration Presets.");
}

// A script may put an element into the decoration menu: there it is drawn as the
// decoration mode of its id, in the decoration colour, without its name.
TEST_F(ViewMenusTest, AnElementInTheDecorationMenuShowsTheIconOfItsIdAsAMode)
{
	for (int element : {PT_DUST, PT_GUNP}) {
		sim->elements[element].MenuSection = DecorationMenu;
		sim->elements[element].MenuVisible = 1;
	}
	// The menus are built from the elements' menu fields, so the changes above show only after
	// this.
	model->BuildMenus();
	model->SetColourSelectorColour({200, 100, 50, 255});
	OpenMenu(DecorationMenu);
	ToolButton *dust = ToolButtonFor("DEFAULT_PT_DUST");
	ToolButton *gunpowder = ToolButtonFor("DEFAULT_PT_GUNP");
	// Both pointers are dereferenced below, so a missing button has to end the test here.
	ASSERT_NE(dust, nullptr);
	ASSERT_NE(gunpowder, nullptr);
	for (ToolButton *button : {dust, gunpowder}) {
		EXPECT_EQ(button->GetText(), "") << button->GetToolIdentifier();
		ASSERT_NE(button->Appearance.GetTexture(), nullptr) << button->GetToolIdentifier();
	}

	// Dust is id 1, the clear mode: the decoration colour premultiplied by its alpha and
	// crossed out in its contrast colour.
	const PixelImage &dustIcon = *dust->Appearance.GetTexture();
	// The shift comes after the multiplication and cuts the fraction off: 200 becomes 199, 100
	// becomes 99 and 50 becomes 49, even at full alpha.
	EXPECT_EQ(dustIcon.At(0, 0), Pixel((200 * 255 >> 8) << 16 | (100 * 255 >> 8) << 8 | 50 * 255 >> 8));
	// For example 200 gives (327 mod 256) · 255 >> 8 = 70, and 100 gives 227 · 255 >> 8 = 226.
	const auto contrast = [](unsigned c) { return ((c + 127) % 256) * 255 >> 8; };
	EXPECT_EQ(dustIcon.At(9, 3), Pixel(contrast(200) << 16 | contrast(100) << 8 | contrast(50)));
	// Gunpowder, id 7, is no mode of its own: the plain grey.
	EXPECT_EQ(gunpowder->Appearance.GetTexture()->At(0, 0), 0x313131u);
	// A second point shows that no sign is drawn there, unlike on the icon of a blending mode.
	EXPECT_EQ(gunpowder->Appearance.GetTexture()->At(13, 7), 0x313131u);
}

TEST_F(ViewMenusTest, DecorationIconsShowTheColourAndTheMode)
{
	// Set and clear: the colour premultiplied by its alpha.
	std::unique_ptr<PixelImage> set = GameView::MakeDecorationIcon(0, 200, 100, 50, 128);
	// Half alpha halves the colour: 200, 100 and 50 become 100, 50 and 25.
	EXPECT_EQ(set->At(0, 0), Pixel((200 * 128 >> 8) << 16 | (100 * 128 >> 8) << 8 | 50 * 128 >> 8));
	// Clear crosses it out in the contrasting colour: (c + 127) mod 256 · 255 >> 8.
	std::unique_ptr<PixelImage> clear = GameView::MakeDecorationIcon(1, 0, 0, 0, 255);
	// Black gives (0 + 127) · 255 >> 8 = 126 in all three channels; the next point lies on the
	// cross as well.
	EXPECT_EQ(clear->At(9, 3), Pixel(126 << 16 | 126 << 8 | 126));
	EXPECT_EQ(clear->At(16, 3), Pixel(126 << 16 | 126 << 8 | 126));
	EXPECT_EQ(clear->At(0, 0), 0u);
	// Smudge is a gradient; the blending modes are grey under their sign.
	std::unique_ptr<PixelImage> smudge = GameView::MakeDecorationIcon(6, 0, 0, 0, 255);
	// 65025 is 255 · 255; without its low byte it is 254 in the green channel, so the left edge
	// has green and blue at 254 and no red.
	EXPECT_EQ(smudge->At(0, 5), Pixel(254 | (65025 & ~255)));
	EXPECT_EQ(GameView::MakeDecorationIcon(4, 255, 255, 255, 255)->At(0, 0), 0x313131u);
}
} // namespace

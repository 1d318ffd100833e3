/*
 * Tests how the model turns the world's elements and the favourites into menus, and how tools are
 * looked up, chosen and kept when the menus are rebuilt. Most tests change an element's section,
 * visibility or Enabled flag, or the favourites, then call BuildMenus and look at the menus, the
 * active slots and the observer's counts. Element changes show in the menus only after such a
 * rebuild.
 */
#include "GameFixture.h"

#include "game/DecorationTool.h"
#include "game/ElementTool.h"
#include "game/Menu.h"
#include "game/QuickOption.h"
#include "game/Tool.h"
#include "game/WallTool.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

namespace
{
class MenusTest : public GameTest
{
protected:
	void SetUp() override
	{
		// Has to run first: it empties the preferences and favourites that the model reads.
		// MakeModel then clears the observer's record, so the tests count from zero.
		GameTest::SetUp();
		MakeModel();
	}

	// The index is not checked, so callers must stay within the menu list, 0 to 15.
	Menu &MenuAt(int index) { return *model->GetMenuList()[std::size_t(index)]; }
};

TEST_F(MenusTest, SixteenMenusFollowTheWorldsSectionsWithTheirFixedTools)
{
	ASSERT_EQ(model->GetMenuList().size(), 16u);
	EXPECT_EQ(MenuAt(0).GetIcon(), 0xC1);
	EXPECT_EQ(MenuAt(0).GetDescription(), "Walls");
	EXPECT_EQ(MenuAt(15).GetDescription(), "Decoration tools");
	EXPECT_EQ(MenuAt(0).GetToolList().size(), 18u);
	for (Tool *wall : MenuAt(0).GetToolList()) {
		EXPECT_TRUE(wall->GetBlocky());
		EXPECT_EQ(wall->GetName(), "");
		EXPECT_NE(wall->GetTextureGen(), nullptr);
	}
	const auto decoration = MenuAt(15).GetToolList();
	ASSERT_EQ(decoration.size(), 7u);
	// The list is compared by pointer: the menu and the lookup by identifier must give the same
	// Tool object.
	EXPECT_EQ(decoration.back(), Find("DEFAULT_DECOR_SET"));
	EXPECT_EQ(decoration.front()->GetIdentifier(), "DEFAULT_DECOR_ADD");
	const auto tools = MenuAt(13).GetToolList();
	// The lines below index back from the end; with fewer than four tools the unsigned subtraction
	// would wrap to a huge index.
	ASSERT_GE(tools.size(), 4u);
	EXPECT_EQ(tools[tools.size() - 4]->GetIdentifier(), "DEFAULT_UI_WIND");
	EXPECT_EQ(tools[tools.size() - 3]->GetIdentifier(), "DEFAULT_UI_PROPERTY");
	EXPECT_EQ(tools[tools.size() - 2]->GetIdentifier(), "DEFAULT_UI_SIGN");
	EXPECT_EQ(tools.back()->GetIdentifier(), "DEFAULT_UI_SAMPLE");
	EXPECT_EQ(model->GetToolList(), MenuAt(8).GetToolList());
}

TEST_F(MenusTest, ToolsAreFoundByIdentifierAndByElement)
{
	const std::string firstLife = std::string("DEFAULT_PT_LIFE_") + World().lifeTypes[0].name;
	ASSERT_NE(Find(firstLife), nullptr);
	EXPECT_EQ(Find(firstLife)->GetToolID(), 78);
	// The tool ID carries the life type above the low eight bits: type 3 gives 78 + 3 * 256 = 846,
	// and type 0 gives plain 78.
	EXPECT_EQ(Find(std::string("DEFAULT_PT_LIFE_") + World().lifeTypes[3].name)->GetToolID(), 78 + 3 * 256);
	EXPECT_EQ(Find(""), nullptr);
	EXPECT_EQ(model->GetElementTool(PT_DUST), Find("DEFAULT_PT_DUST"));
	EXPECT_EQ(model->GetElementTool(PT_DUST)->GetToolID(), PT_DUST);
	EXPECT_EQ(model->GetElementTool(250), nullptr) << "a slot no element uses";
	// The lookup returns a plain Tool pointer, so the casts check that these elements got their
	// own tool classes.
	EXPECT_NE(dynamic_cast<PlopTool *>(model->GetElementTool(PT_STKM)), nullptr);
	EXPECT_NE(dynamic_cast<PlopTool *>(model->GetElementTool(PT_FIGH)), nullptr);
	EXPECT_NE(dynamic_cast<Element_LIGH_Tool *>(model->GetElementTool(PT_LIGH)), nullptr);
	EXPECT_NE(dynamic_cast<Element_TESC_Tool *>(model->GetElementTool(PT_TESC)), nullptr);
}

TEST_F(MenusTest, ElementsOutsideTheMenusAreStillFound)
{
	// Three ways to be in no menu: a section just past the last one (15), a negative section, and
	// a valid section with the element hidden.
	for (auto [section, visible] : {std::pair{16, 1}, {-1, 1}, {9, 0}}) {
		World().elements[PT_DUST].MenuSection = section;
		World().elements[PT_DUST].MenuVisible = visible;
		model->BuildMenus();
		Tool *dust = Find("DEFAULT_PT_DUST");
		ASSERT_NE(dust, nullptr) << "section " << section;
		const auto unlisted = model->GetUnlistedTools();
		EXPECT_NE(std::find(unlisted.begin(), unlisted.end(), dust), unlisted.end());
		EXPECT_EQ(model->GetElementTool(PT_DUST), dust);
	}
	World().elements[PT_DUST].MenuSection = 8;
	World().elements[PT_DUST].MenuVisible = 1;
}

// The favourites menu lists the favourites and nothing else, even an element a script
// placed in its section.
TEST_F(MenusTest, AnElementOfTheFavouritesSectionIsDroppedFromThatMenu)
{
	Favorite::Ref().AddFavorite("DEFAULT_PT_WATR");
	World().elements[PT_DUST].MenuSection = GameModel::MenuFavourites;
	model->BuildMenus();
	const auto favourites = MenuAt(GameModel::MenuFavourites).GetToolList();
	// Only the favourite is left. DUST is dropped from this menu, but the lookup by element below
	// must still find its tool.
	ASSERT_EQ(favourites.size(), 1u);
	EXPECT_EQ(favourites[0]->GetIdentifier(), "DEFAULT_PT_WATR");
	ASSERT_NE(model->GetElementTool(PT_DUST), nullptr);
	EXPECT_EQ(model->GetElementTool(PT_DUST)->GetIdentifier(), "DEFAULT_PT_DUST");
	World().elements[PT_DUST].MenuSection = 8;
}

TEST_F(MenusTest, ARebuildRestoresTheChosenToolsAndEmptiesSlotsOfRemovedElements)
{
	model->SetActiveTool(1, Find("DEFAULT_PT_WATR"));
	model->SetActiveTool(3, Find("DEFAULT_PT_GAS"));
	// A disabled element gets no tool at the next build, so slot 3, which holds it, has nothing to
	// return to.
	World().elements[PT_GAS].Enabled = 0;
	// Choosing the tools above is not part of what is counted; only the rebuild is.
	observer.heard.clear();
	model->BuildMenus();
	EXPECT_EQ(ActiveIdentifiers(),
	          (std::vector<std::string>{"DEFAULT_PT_DUST", "DEFAULT_PT_WATR", "DEFAULT_UI_SAMPLE", ""}));
	EXPECT_EQ(model->GetElementTool(PT_GAS), nullptr);
	EXPECT_EQ(Find("DEFAULT_PT_GAS"), nullptr);
	EXPECT_EQ(observer.Count("MenuList"), 2) << "the build and its favourites rebuild";
	EXPECT_EQ(observer.Count("ActiveTools"), 2);
	World().elements[PT_GAS].Enabled = 1;
}

TEST_F(MenusTest, TheDecorationMenuHasItsOwnToolSet)
{
	model->SetActiveMenu(15);
	// Choosing the open menu again announces its tool list once more, but the tool set has already
	// been switched, so ActiveTools is heard only once.
	model->SetActiveMenu(15);
	EXPECT_EQ(observer.Count("ToolList"), 2);
	EXPECT_EQ(observer.Count("ActiveTools"), 1);
	EXPECT_EQ(ActiveIdentifiers(), (std::vector<std::string>{"DEFAULT_DECOR_SET", "DEFAULT_DECOR_CLR",
	                                                         "DEFAULT_UI_SAMPLE", "DEFAULT_PT_NONE"}));

	// Replaces the default in slot 0, so that the rebuild has a choice to discard. The normal tool
	// set, in contrast, keeps its choices through a rebuild.
	model->SetActiveTool(0, Find("DEFAULT_DECOR_ADD"));
	model->BuildMenus();
	EXPECT_TRUE(model->DecorationToolsActive());
	EXPECT_EQ(ActiveIdentifiers()[0], "DEFAULT_DECOR_SET") << "the decoration set starts afresh";
	// Leaving the decoration menu brings back the normal set, with DUST still in slot 0.
	model->SetActiveMenu(9);
	EXPECT_EQ(ActiveIdentifiers()[0], "DEFAULT_PT_DUST");
	EXPECT_EQ(model->GetToolList(), MenuAt(9).GetToolList());
}

TEST_F(MenusTest, TheLastToolIsAnnouncedOnlyWhenItChanges)
{
	model->SetLastTool(model->GetLastTool());
	EXPECT_EQ(observer.Count("LastTool"), 0);
	model->SetLastTool(Find("DEFAULT_PT_WATR"));
	EXPECT_EQ(observer.Count("LastTool"), 1);
}

TEST_F(MenusTest, TheFavouritesMenuBorrowsTheToolsOfTheFavourites)
{
	Favorite::Ref().AddFavorite("DEFAULT_PT_WATR");
	// No tool has this identifier. The menu has to pass over it without a gap or a null entry.
	Favorite::Ref().AddFavorite("DEFAULT_PT_GONE");
	Favorite::Ref().AddFavorite("DEFAULT_WL_FAN");
	model->SetActiveMenu(14);
	model->BuildFavoriteMenu();
	// The tools stand in the order in which the favourites were added.
	EXPECT_EQ(MenuAt(14).GetToolList(), (std::vector<Tool *>{Find("DEFAULT_PT_WATR"), Find("DEFAULT_WL_FAN")}));
	EXPECT_EQ(model->GetToolList(), MenuAt(14).GetToolList());
	EXPECT_TRUE(Favorite::Ref().IsFavorite("DEFAULT_PT_GONE")) << "kept for when the element comes back";
	// The same object sits in two menus, so a menu of favourites must not delete its tools: they
	// belong elsewhere and would be freed twice.
	const auto liquids = MenuAt(7).GetToolList();
	EXPECT_NE(std::find(liquids.begin(), liquids.end(), Find("DEFAULT_PT_WATR")), liquids.end())
	    << "the favourite is the liquid menu's own tool";
	// A full build also fills the favourites menu, without a separate call to BuildFavoriteMenu.
	model->BuildMenus();
	EXPECT_EQ(MenuAt(14).GetToolList().size(), 2u);
}

TEST_F(MenusTest, OnlyDecorationToolsTakeTheDecorationColour)
{
	// Puts an element tool among the decoration tools, so that the menu holds one tool that has no
	// decoration colour.
	World().elements[PT_DUST].MenuSection = 15;
	model->BuildMenus();
	model->SetColourSelectorColour({10, 20, 30, 40});
	// The cast yields null for DUST, so the count stays at the seven decoration tools. It also
	// proves that the check in the loop ran at all.
	int coloured = 0;
	for (Tool *tool : MenuAt(15).GetToolList())
		if (auto *decoration = dynamic_cast<DecorationTool *>(tool)) {
			EXPECT_EQ(decoration->GetDecorationColour(), ui::Colour(10, 20, 30, 40));
			coloured++;
		}
	EXPECT_EQ(coloured, 7);
	EXPECT_EQ(MenuAt(15).GetToolList().front(), Find("DEFAULT_PT_DUST"));
	World().elements[PT_DUST].MenuSection = 8;
}

TEST_F(MenusTest, TheSixQuickOptionsReplaceTheirPredecessors)
{
	model->BuildQuickOptionMenu({});
	// The second build shows that the options are replaced: adding to the old ones would give
	// twelve instead of six.
	model->BuildQuickOptionMenu({});
	const auto options = model->GetQuickOptions();
	ASSERT_EQ(options.size(), 6u);
	std::string icons;
	for (QuickOption *option : options)
		icons += option->GetIcon();
	// One letter per option, joined in list order, checks both the icons and their order at once.
	EXPECT_EQ(icons, "PGDNAC");
	EXPECT_EQ(options[1]->GetDescription(), "Draw gravity field \x08g(ctrl+g)");
	EXPECT_EQ(observer.Count("QuickOptions"), 2);
}
} // namespace

/*
 * Fills the menus with tools made from the world's elements, Life variants, walls and simulation
 * tools plus a few fixed ones, and answers lookups over them. BuildMenus destroys the old tools
 * first, so the regular tool set crosses the rebuild as identifiers and is looked up again once
 * the new tools exist. The menus and unlistedTools own the tools; the tool sets, toolList,
 * elementTools and the favourites menu hold plain pointers that must be cleared or refilled with
 * them. Favourites come last because they borrow from the finished menus.
 */
#include "client/Client.h"
#include "game/BorrowedList.h"
#include "game/DecorationTool.h"
#include "game/ElementTool.h"
#include "game/Favorite.h"
#include "game/GameModel.h"
#include "game/Menu.h"
#include "game/PropertyTool.h"
#include "game/QuickOptions.h"
#include "game/SampleTool.h"
#include "game/SignTool.h"
#include "game/WallTool.h"
#include "game/WindTool.h"
#include "render/Renderer.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"
#include "simulation/simtools/SimTool.h"

namespace
{
struct DecorationMode
{
	int mode;
	const char *name;
	const char *description;
	const char *identifier;
};

// In menu order. The modes are the world's decoration operations.
const DecorationMode decorationModes[] = {
    {2, "ADD", "Colour blending: Add.", "DEFAULT_DECOR_ADD"},
    {3, "SUB", "Colour blending: Subtract.", "DEFAULT_DECOR_SUB"},
    {4, "MUL", "Colour blending: Multiply.", "DEFAULT_DECOR_MUL"},
    {5, "DIV", "Colour blending: Divide.", "DEFAULT_DECOR_DIV"},
    {6, "SMDG", "Smudge tool, blends surrounding deco together.", "DEFAULT_DECOR_SMDG"},
    {1, "CLR", "Erase any set decoration.", "DEFAULT_DECOR_CLR"},
    {0, "SET", "Draw decoration (No blending).", "DEFAULT_DECOR_SET"},
};

// Identifiers rather than pointers, since each rebuild makes new tools; the order is that of the
// tool slots.
const std::array<std::string, GameModel::ToolSlots> defaultDecorationTools{"DEFAULT_DECOR_SET", "DEFAULT_DECOR_CLR",
                                                                           "DEFAULT_UI_SAMPLE", "DEFAULT_PT_NONE"};
const std::array<std::string, GameModel::ToolSlots> defaultRegularTools{"DEFAULT_PT_DUST", "DEFAULT_PT_NONE",
                                                                        "DEFAULT_UI_SAMPLE", "DEFAULT_PT_NONE"};

// A Life variant rides above the LIFE element in the type value.
constexpr int lifeVariantShift = 256;

// Splits a packed colour into red, green and blue: 0xFFD010 gives 255, 208, 16, and bits above the
// low 24 are dropped. Extra arguments go to the constructor after the identifier.
template<class ToolClass, class... Arguments>
std::unique_ptr<Tool> MakeColouredTool(int id, std::string name, std::string description, unsigned int colour,
                                       std::string identifier, Arguments... arguments)
{
	return std::make_unique<ToolClass>(id, std::move(name), std::move(description), int((colour >> 16) & 0xFF),
	                                   int((colour >> 8) & 0xFF), int(colour & 0xFF), std::move(identifier),
	                                   arguments...);
}

std::unique_ptr<Tool> MakeElementTool(int id, const Element &element)
{
	// No parameter lets the compiler deduce ToolClass, so the calls below must name it through
	// operator().
	auto make = [&]<class ToolClass>() {
		return MakeColouredTool<ToolClass>(id, element.Name, element.Description, element.Colour, element.Identifier,
		                                   element.IconGenerator);
	};
	switch (id) {
	case PT_STKM:
	case PT_STKM2:
	case PT_FIGH:
		return make.operator()<PlopTool>();
	case PT_LIGH:
		return make.operator()<Element_LIGH_Tool>();
	case PT_TESC:
		return make.operator()<Element_TESC_Tool>();
	default:
		return make.operator()<ElementTool>();
	}
}
} // namespace

void GameModel::BuildMenus()
{
	// Copied as strings because DeleteMenus destroys the tools. An empty slot leaves an empty
	// string, which ResetToolSets takes as a request for the default.
	std::array<std::string, ToolSlots> remembered;
	for (int slot = 0; slot < ToolSlots; slot++)
		if (regularToolset[std::size_t(slot)])
			remembered[std::size_t(slot)] = regularToolset[std::size_t(slot)]->GetIdentifier();
	const int rememberedMenu = activeMenu;

	DeleteMenus();
	for (int section = 0; section < MenuCount; section++) {
		// A null icon becomes 0 and a null name an empty tip; the cast keeps glyphs above 127 from
		// turning negative.
		const MenuSectionInfo &info = sim->menuSections[section];
		menuList.push_back(std::make_unique<Menu>(info.icon ? (unsigned char)info.icon[0] : 0,
		                                          info.name ? info.name : "", info.doshow != 0));
	}
	AddElementTools();
	AddLifeTools();
	AddWallTools();
	AddSimulationTools();
	AddInterfaceTools();
	AddDecorationTools();
	SetColourSelectorColour(colour);
	// Must follow all the Add calls, as it searches the filled menus and unlistedTools.
	ResetToolSets(remembered);
	// activeTools survives the rebuild, so this is the left-button tool of whichever set was in
	// force.
	lastTool = (*activeTools)[0];
	// -1 occurs only before the first build, which opens the powders; later builds keep the open
	// menu.
	activeMenu = rememberedMenu == -1 ? MenuPowders : rememberedMenu;
	toolList = menuList[std::size_t(activeMenu)]->GetToolList();

	BroadcastMenuListChanged();
	BroadcastToolListChanged();
	BroadcastActiveToolsChanged();
	BroadcastLastToolChanged();
	// Also retakes toolList when the favourites are open, because that menu was still empty when
	// it was copied above.
	BuildFavoriteMenu();
}

// The favourites menu only borrows, so the order of deletion does not matter.
void GameModel::DeleteMenus()
{
	// The plain pointers go before their owners, so none outlives its tool. activeTools and
	// activeMenu are left alone.
	decoToolset.fill(nullptr);
	regularToolset.fill(nullptr);
	lastTool = nullptr;
	toolList.clear();
	elementTools.clear();
	menuList.clear();
	unlistedTools.clear();
}

void GameModel::AddElementTools()
{
	for (int id = 0; id < PT_NUM; id++) {
		const Element &element = sim->elements[std::size_t(id)];
		if (!element.Enabled)
			continue;
		auto tool = MakeElementTool(id, element);
		// Taken before the move below; passing on ownership does not change the tool's address.
		elementTools.push_back(tool.get());
		// The unsigned comparison also rejects negative sections: -1 becomes a huge number. Such
		// tools and hidden ones stay reachable by identifier and through GetElementTool.
		if (unsigned(element.MenuSection) < unsigned(MenuCount) && element.MenuVisible)
			menuList[std::size_t(element.MenuSection)]->AddTool(std::move(tool));
		else
			unlistedTools.push_back(std::move(tool));
	}
}

void GameModel::AddLifeTools()
{
	for (int variant = 0; variant < NGOL; variant++) {
		const LifeTypeInfo &life = sim->lifeTypes[variant];
		// Variant 3 has the type value PT_LIFE + 768, variant 0 that of plain LIFE. These tools
		// are not in elementTools, so GetElementTool does not return them.
		menuList[MenuLife]->AddTool(MakeColouredTool<ElementTool>(PT_LIFE + lifeVariantShift * variant, life.name,
		                                                          life.description, life.colour,
		                                                          std::string("DEFAULT_PT_LIFE_") + life.name));
	}
}

void GameModel::AddWallTools()
{
	for (int wall = 0; wall < UI_WALLCOUNT; wall++) {
		const WallTypeInfo &info = sim->wallTypes[wall];
		menuList[MenuWalls]->AddTool(
		    MakeColouredTool<WallTool>(wall, "", info.descs, info.colour, info.identifier, &Renderer::MakeWallIcon));
	}
}

void GameModel::AddSimulationTools()
{
	// The tool's id is its index in sim->tools, so it depends on the order there.
	for (std::size_t index = 0; index < sim->tools.size(); index++) {
		const SimTool &tool = *sim->tools[index];
		menuList[MenuTools]->AddTool(
		    MakeColouredTool<Tool>(int(index), tool.Name, tool.Description, tool.Colour, tool.Identifier));
	}
}

void GameModel::AddInterfaceTools()
{
	Menu &tools = *menuList[MenuTools];
	tools.AddTool(std::make_unique<WindTool>(0, "WIND", "Creates air movement.", 64, 64, 64, "DEFAULT_UI_WIND"));
	tools.AddTool(std::make_unique<PropertyTool>(this));
	tools.AddTool(std::make_unique<SignTool>(this));
	tools.AddTool(std::make_unique<SampleTool>(this));
}

void GameModel::AddDecorationTools()
{
	for (const DecorationMode &mode : decorationModes)
		menuList[MenuDecoration]->AddTool(std::make_unique<DecorationTool>(ren.get(), mode.mode, mode.name,
		                                                                   mode.description, 0, 0, 0, mode.identifier));
}

// The decoration set always starts afresh; the regular set gets back the tools it held,
// by identifier, where they still exist.
void GameModel::ResetToolSets(const std::array<std::string, ToolSlots> &regularIdentifiers)
{
	for (std::size_t slot = 0; slot < ToolSlots; slot++) {
		decoToolset[slot] = GetToolFromIdentifier(defaultDecorationTools[slot]);
		regularToolset[slot] = GetToolFromIdentifier(defaultRegularTools[slot]);
		// A remembered identifier that matches no tool leaves the slot null, not at its default.
		if (!regularIdentifiers[slot].empty())
			regularToolset[slot] = GetToolFromIdentifier(regularIdentifiers[slot]);
	}
}

void GameModel::BuildFavoriteMenu()
{
	Menu &favourites = *menuList[MenuFavourites];
	favourites.ClearTools();
	// Favourites without a tool are skipped here but stay in the stored list.
	for (const std::string &identifier : Favorite::Ref().GetFavoritesList())
		if (Tool *tool = GetToolFromIdentifier(identifier))
			favourites.AddBorrowedTool(tool);
	if (activeMenu == MenuFavourites)
		toolList = favourites.GetToolList();
	BroadcastMenuListChanged();
	BroadcastToolListChanged();
	BroadcastActiveToolsChanged();
	BroadcastLastToolChanged();
}

void GameModel::BuildQuickOptionMenu(std::function<void()> showConsole)
{
	// Deletes the old options, so pointers from an earlier GetQuickOptions are no longer valid.
	quickOptions.clear();
	quickOptions.push_back(std::make_unique<SandEffectOption>(this));
	quickOptions.push_back(std::make_unique<DrawGravOption>(this));
	quickOptions.push_back(std::make_unique<DecorationsOption>(this));
	quickOptions.push_back(std::make_unique<NGravityOption>(this));
	quickOptions.push_back(std::make_unique<AHeatOption>(this));
	quickOptions.push_back(std::make_unique<ConsoleShowOption>(this, std::move(showConsole)));
	BroadcastQuickOptionsChanged();
	UpdateQuickOptions();
}

std::vector<Menu *> GameModel::GetMenuList() const
{
	return BorrowedList(menuList);
}

std::vector<Tool *> GameModel::GetUnlistedTools() const
{
	return BorrowedList(unlistedTools);
}

std::vector<QuickOption *> GameModel::GetQuickOptions() const
{
	return BorrowedList(quickOptions);
}

void GameModel::SetActiveMenu(int menu)
{
	// The index is not checked: it must be from 0 to MenuCount - 1, so -1 is not allowed.
	activeMenu = menu;
	toolList = menuList[std::size_t(menu)]->GetToolList();
	BroadcastToolListChanged();
	// Each set keeps its own slots while the other is in use. Going from menu 8 to 15 switches
	// sets and notifies; going from 8 to 12 does neither.
	ToolSet *wanted = menu == MenuDecoration ? &decoToolset : &regularToolset;
	if (activeTools != wanted) {
		activeTools = wanted;
		BroadcastActiveToolsChanged();
	}
}

Tool *GameModel::GetToolFromIdentifier(const std::string &identifier) const
{
	for (auto &menu : menuList)
		for (Tool *tool : menu->GetToolList())
			if (tool->GetIdentifier() == identifier)
				return tool;
	for (auto &tool : unlistedTools)
		if (tool->GetIdentifier() == identifier)
			return tool.get();
	return nullptr;
}

Tool *GameModel::GetElementTool(int element) const
{
	// A disabled element has no entry, so the result is null.
	for (Tool *tool : elementTools)
		if (tool->GetToolID() == element)
			return tool;
	return nullptr;
}

// Changes only the set in use, and notifies even when the tool is the same; slot must be from 0 to
// 3.
void GameModel::SetActiveTool(int slot, Tool *tool)
{
	(*activeTools)[std::size_t(slot)] = tool;
	BroadcastActiveToolsChanged();
}

void GameModel::SetLastTool(Tool *tool)
{
	if (tool == lastTool)
		return;
	lastTool = tool;
	BroadcastLastToolChanged();
}

/*
 * Keeps listing order and ownership in separate vectors, so a borrowed tool can be shown without
 * being deleted with the menu.
 */
#include "game/Menu.h"

#include "game/Tool.h"

Menu::Menu(unsigned char icon, std::string description, bool visible)
    : icon(icon), description(std::move(description)), visible(visible)
{}

Menu::~Menu() = default;

void Menu::AddTool(std::unique_ptr<Tool> tool)
{
	tools.push_back(tool.get());
	ownedTools.push_back(std::move(tool));
}

void Menu::AddBorrowedTool(Tool *tool)
{
	tools.push_back(tool);
}

void Menu::ClearTools()
{
	tools.clear();
}

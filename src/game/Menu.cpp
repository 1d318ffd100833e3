#include "game/Menu.h"

#include "game/Tool.h"

#include <algorithm>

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
	std::erase_if(tools, [this](Tool *tool) {
		return std::none_of(ownedTools.begin(), ownedTools.end(), [tool](auto &owned) { return owned.get() == tool; });
	});
}

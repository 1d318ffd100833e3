#pragma once

#include <memory>
#include <string>
#include <vector>

class Tool;

// One tool menu: the glyph of its button, the tip naming it, its tools in order, and
// whether it is shown. A menu owns the tools it was given; the favourites menu only
// borrows tools that other menus own.
class Menu
{
public:
	Menu(unsigned char icon, std::string description, bool visible);
	virtual ~Menu();
	Menu(const Menu &) = delete;
	Menu &operator=(const Menu &) = delete;

	unsigned char GetIcon() const { return icon; }
	std::string GetDescription() const { return description; }
	bool GetVisible() const { return visible; }
	std::vector<Tool *> GetToolList() const { return tools; }

	void AddTool(std::unique_ptr<Tool> tool);
	// Lists a tool that another menu or list owns.
	void AddBorrowedTool(Tool *tool);
	// Empties the list without deleting a tool: the owned ones live on with the menu,
	// unlisted.
	void ClearTools();

private:
	unsigned char icon;
	std::string description;
	std::vector<Tool *> tools;
	std::vector<std::unique_ptr<Tool>> ownedTools;
	bool visible;
};

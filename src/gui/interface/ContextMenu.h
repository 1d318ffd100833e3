#pragma once

#include "gui/interface/Button.h"
#include "gui/interface/Style.h"
#include "gui/interface/Window.h"

#include <string>
#include <vector>

namespace ui
{
// One entry of a context menu: the number reported back to the component, its text,
// and whether it can be chosen.
struct ContextMenuItem
{
	int ID = 0;
	std::string Text;
	bool Enabled = true;
};

// The menu a component owns and opens at the mouse on a right click. The choice goes
// back to the component's OnContextMenuItemSelected; a press anywhere outside closes it.
class ContextMenu : public Window
{
public:
	// The menu takes a copy of the source's look.
	explicit ContextMenu(Component *source);

	void OnDraw() override;
	void OnMouseDown(int x, int y, unsigned button) override;

	// Closes the menu, stops the running dispatch and tells the source.
	virtual void OnItemSelected(Button *sender, int id);
	// No check for a duplicate id. Changes to the entries show at the next Show.
	virtual void AddItem(const ContextMenuItem &item);
	// The first entry with that id; nothing when there is none.
	virtual void RemoveItem(int id);
	virtual void SetItem(int id, std::string text);
	// Opens at a screen position, moved left or up when it would leave the screen.
	virtual void Show(Point position);

	const std::vector<ContextMenuItem> &GetItems() const { return Items; }

	// Runs the menu's choice when its entry button is clicked.
	class ItemSelectedAction : public ButtonAction
	{
	public:
		ItemSelectedAction(ContextMenu *menu, int item) : OwnerMenu(menu), Item(item) {}
		void Clicked(Button *sender) override;

	private:
		ContextMenu *OwnerMenu;
		int Item;
	};

	Style Appearance;

private:
	void RemoveButtons();

	// The entry buttons of the last Show; the window's components own them.
	std::vector<Button *> Buttons;
	std::vector<ContextMenuItem> Items;
	Component *Source;
};
} // namespace ui

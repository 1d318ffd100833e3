#include "gui/interface/ContextMenu.h"

#include "common/Geometry.h"
#include "graphics/Canvas.h"
#include "gui/interface/WindowManager.h"

#include <algorithm>

namespace ui
{
namespace
{
constexpr int menuWidth = 100;
// Entry buttons are 16 high and 15 apart, so neighbours share their border line.
constexpr int entryHeight = 16;
constexpr int entrySpacing = 15;
} // namespace

ContextMenu::ContextMenu(Component *source)
    : Window(Point(0, 0), Point(0, 0)), Appearance(source->Appearance), Source(source)
{}

void ContextMenu::AddItem(const ContextMenuItem &item)
{
	Items.push_back(item);
}

void ContextMenu::RemoveItem(int id)
{
	auto found = std::find_if(Items.begin(), Items.end(), [id](const ContextMenuItem &item) { return item.ID == id; });
	if (found != Items.end())
		Items.erase(found);
}

void ContextMenu::SetItem(int id, std::string text)
{
	auto found = std::find_if(Items.begin(), Items.end(), [id](const ContextMenuItem &item) { return item.ID == id; });
	if (found != Items.end())
		found->Text = std::move(text);
}

// The buttons may be in the middle of their own dispatch (an entry's choice can open
// the menu again), so they go once it is over.
void ContextMenu::RemoveButtons()
{
	for (Button *button : Buttons) {
		RemoveComponent(button);
		WindowManager::Instance().DeleteLater(button);
	}
	Buttons.clear();
}

void ContextMenu::Show(Point position)
{
	RemoveButtons();
	const int count = int(Items.size());
	Size = Point(menuWidth, entryHeight * count - 1);
	// Opens left of the point near the right edge, and above it near the bottom, but
	// never above the top of the screen.
	Position.X = position.X > WINDOWW - menuWidth ? position.X - menuWidth : position.X;
	Position.Y = position.Y + Size.Y > WINDOWH ? position.Y - std::min(Size.Y, position.Y) : position.Y;

	for (int i = 0; i < count; i++) {
		const ContextMenuItem &item = Items[size_t(i)];
		auto *button = new Button(Point(1, 1 + entrySpacing * i), Point(Size.X - 2, entryHeight), item.Text, "");
		button->Appearance = Appearance;
		button->Enabled = item.Enabled;
		button->SetActionCallback(new ItemSelectedAction(this, item.ID));
		Buttons.push_back(button);
		AddComponent(button);
	}
	ShowOnTop();
}

void ContextMenu::OnItemSelected(Button *, int id)
{
	CloseIfTop();
	HaltDispatch();
	Source->OnContextMenuItemSelected(id);
}

// Any press outside closes the menu; the left and top edge pixels count as outside.
void ContextMenu::OnMouseDown(int x, int y, unsigned)
{
	const bool inside = Position.X < x && x < Position.X + Size.X && Position.Y < y && y < Position.Y + Size.Y;
	if (!inside)
		CloseIfTop();
}

void ContextMenu::OnDraw()
{
	Canvas &canvas = *GetCanvas();
	canvas.FillRect(Position.X, Position.Y, Size.X, Size.Y, 100, 100, 100, 255);
	const Colour &edge = Appearance.BackgroundInactive;
	canvas.DrawRect(Position.X, Position.Y, Size.X, Size.Y, edge.Red, edge.Green, edge.Blue, edge.Alpha);
}

void ContextMenu::ItemSelectedAction::Clicked(Button *sender)
{
	OwnerMenu->OnItemSelected(sender, Item);
}
} // namespace ui

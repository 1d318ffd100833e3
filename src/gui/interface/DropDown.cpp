/*
 * Draws the selected option and, on a press, opens a window with one button per option. A click on
 * such a button looks its text up again in the drop-down, selects the first match and then tells
 * the action. Drop-down and list point at each other through OpenList and Source without owning
 * one another, and each clears the other's pointer when it goes, so either can be destroyed first.
 */
#include "gui/interface/DropDown.h"

#include "graphics/Canvas.h"

#include <algorithm>

namespace ui
{
namespace
{
constexpr int optionHeight = 16;
// The list opens this far left of and above the drop-down, and this much wider.
constexpr int listLeft = 5;
constexpr int listUp = 3;
constexpr int listExtraWidth = 10;

// A window at (100, 50) with the drop-down at (20, 30) gives (115, 77).
Point ListPosition(const DropDown &dropDown)
{
	const Point windowPosition = dropDown.GetParentWindow() ? dropDown.GetParentWindow()->Position : Point();
	return windowPosition + dropDown.Position - Point(listLeft, listUp);
}

Point ListSize(const DropDown &dropDown)
{
	// The extra pixel makes room for the buttons starting at 1: three options give 49, and the
	// last button covers 33 to 48.
	return Point(dropDown.Size.X + listExtraWidth, optionHeight * int(dropDown.GetOptions().size()) + 1);
}
} // namespace

DropDown::DropDown(Point position, Point size) : Component(position, size) {}

DropDown::~DropDown()
{
	if (OpenList)
		OpenList->LoseSource();
}

void DropDown::AddOption(Option option)
{
	if (std::find(Options.begin(), Options.end(), option) == Options.end())
		Options.push_back(std::move(option));
}

// The selection follows its option when others before it go.
void DropDown::RemoveOption(const std::string &text)
{
	// Goes from the back, so that an erase moves only entries already looked at. With A, B, A, C
	// and C selected, removing A takes the index from 3 to 2 and then to 1, where C now is.
	int selected = OptionIndex;
	for (int i = int(Options.size()) - 1; i >= 0; i--) {
		if (Options[size_t(i)].first != text)
			continue;
		Options.erase(Options.begin() + i);
		if (i == selected)
			selected = -1;
		else if (i < selected)
			selected--;
	}
	OptionIndex = selected;
}

void DropDown::SetOptions(std::vector<Option> options)
{
	Options = std::move(options);
	if (OptionIndex >= int(Options.size()))
		OptionIndex = -1;
}

DropDown::Option DropDown::GetOption() const
{
	if (OptionIndex < 0 || OptionIndex >= int(Options.size()))
		return {"", -1};
	return Options[size_t(OptionIndex)];
}

// The index must be valid; both callers pass the position of a match. Draw lays the text out only
// while LaidOut is false, so a new choice is laid out here.
void DropDown::Select(int index)
{
	OptionIndex = index;
	LayoutText(Options[size_t(index)].first);
}

void DropDown::SetOptionByText(const std::string &text)
{
	auto found =
	    std::find_if(Options.begin(), Options.end(), [&](const Option &option) { return option.first == text; });
	if (found != Options.end())
		Select(int(found - Options.begin()));
}

void DropDown::SetOptionByValue(int value)
{
	auto found =
	    std::find_if(Options.begin(), Options.end(), [&](const Option &option) { return option.second == value; });
	if (found != Options.end())
		Select(int(found - Options.begin()));
}

void DropDown::OnMouseEnter(int, int)
{
	IsMouseInside = true;
}

void DropDown::OnMouseLeave(int, int)
{
	IsMouseInside = false;
}

void DropDown::OnMouseDownInside(int, int, unsigned)
{
	// A list that a quit request took off the screen unanswered is done with.
	if (OpenList)
		OpenList->LoseSource();
	OpenList = new DropDownWindow(this);
	OpenList->ShowOnTop();
}

void DropDown::Draw(const Point &screenPosition)
{
	const Option selected = GetOption();
	const bool hasSelection = OptionIndex >= 0 && OptionIndex < int(Options.size());
	if (!LaidOut) {
		if (hasSelection)
			LayoutText(selected.first);
		LaidOut = true;
	}
	const Colour &background = IsMouseInside ? Appearance.BackgroundHover : Appearance.BackgroundInactive;
	const Colour &text = IsMouseInside ? Appearance.TextHover : Appearance.TextInactive;
	const Colour &border = IsMouseInside ? Appearance.BorderHover : Appearance.BorderInactive;
	Canvas &canvas = *GetCanvas();
	const int x = screenPosition.X, y = screenPosition.Y;
	canvas.FillRect(x - 1, y - 1, Size.X + 2, Size.Y + 2, background.Red, background.Green, background.Blue,
	                background.Alpha);
	canvas.DrawRect(x, y, Size.X, Size.Y, border.Red, border.Green, border.Blue, border.Alpha);
	if (hasSelection)
		canvas.DrawText(x + TextPosition.X, y + TextPosition.Y, selected.first, text.Red, text.Green, text.Blue,
		                text.Alpha);
}

DropDownWindow::DropDownWindow(DropDown *dropDown)
    : Window(ListPosition(*dropDown), ListSize(*dropDown)), Appearance(dropDown->Appearance), Source(dropDown)
{
	MakeSelfOwned();
	const auto &options = dropDown->GetOptions();
	for (size_t i = 0; i < options.size(); i++) {
		auto *button = new Button(Point(1, 1 + optionHeight * int(i)),
		                          Point(dropDown->Size.X + listExtraWidth - 2, optionHeight), options[i].first, "");
		button->Appearance = Appearance;
		// A single line between neighbours: every button but the first has no top edge.
		if (i > 0)
			button->Appearance.Border = Sides{0, 1, 1, 1};
		// The action keeps the text instead of the index, so the choice still finds its option if
		// others were added or removed while the list was open.
		button->SetActionCallback(new ItemSelectedAction(this, options[i].first));
		AddComponent(button);
	}
}

DropDownWindow::~DropDownWindow()
{
	if (Source)
		Source->OpenList = nullptr;
}

void DropDownWindow::LoseSource()
{
	// Cleared first, so that the destructor, which runs later, leaves OpenList alone: by then the
	// drop-down may be gone or hold a newer list.
	Source = nullptr;
	CloseIfTop();
	ScheduleDelete();
}

void DropDownWindow::OnDraw()
{
	GetCanvas()->ClearRect(Position.X, Position.Y, Size.X, Size.Y);
}

void DropDownWindow::OnTryExit(int)
{
	CloseIfTop();
	ScheduleDelete();
}

void DropDownWindow::ItemSelectedAction::Clicked(Button *)
{
	Window->CloseIfTop();
	if (!Window->Source) {
		Window->ScheduleDelete();
		return;
	}
	DropDown &dropDown = *Window->Source;
	dropDown.SetOptionByText(Option);
	const auto &options = dropDown.GetOptions();
	auto chosen =
	    std::find_if(options.begin(), options.end(), [&](const auto &option) { return option.first == Option; });
	// Both lookups take the first match, so the action hears of the option just selected; when the
	// text has been removed meanwhile, it hears nothing.
	if (dropDown.GetActionCallback() && chosen != options.end())
		dropDown.GetActionCallback()->OptionChanged(&dropDown, *chosen);
	// Uses nothing of the drop-down, which the action may have destroyed.
	Window->ScheduleDelete();
}
} // namespace ui

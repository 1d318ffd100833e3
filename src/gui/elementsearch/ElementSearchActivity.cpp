/*
 * Filters the tools by the typed text, shows the matches as a grid of buttons and passes the
 * chosen one to the game through ToolSelection. A change in the box runs SearchTools, which
 * replaces the old buttons and remembers the first match for Return and OK. A click on a result or
 * on OK goes through SetActiveTool, where the modifier flags kept by the key handlers decide the
 * effect; Return goes past them. These paths set exitRequested, and OnTick does the closing.
 */
#include "gui/elementsearch/ElementSearchActivity.h"

#include "game/Favorite.h"
#include "game/Tool.h"
#include "graphics/Canvas.h"
#include "graphics/PixelImage.h"
#include "gui/dialogues/DialogueParts.h"
#include "gui/elementsearch/ToolMatching.h"
#include "gui/elementsearch/ToolSelection.h"
#include "gui/interface/Button.h"
#include "gui/interface/Keys.h"
#include "gui/interface/Label.h"
#include "gui/interface/Textbox.h"
#include "gui/interface/WindowManager.h"
#include "gui/widgets/ToolButton.h"

namespace
{
const ui::Point SearchBoxPosition{8, 23};
const ui::Point SearchBoxSize{ElementSearchActivity::Width - 16, 17};
// Result buttons and the gaps between them; a row holds seven.
const ui::Point ResultSize{30, 18};
constexpr int ColumnStep = 31;
constexpr int RowStep = 19;
const ui::Point IconSize{26, 14};
// Element tools are the ones replace mode can act on.
constexpr char ElementPrefix[] = "DEFAULT_PT_";

class OKAction : public ui::ButtonAction
{
public:
	explicit OKAction(ElementSearchActivity *search) : search(search) {}
	void Clicked(ui::Button *) override
	{
		// With no match the click does nothing and the search stays open.
		if (Tool *first = search->GetFirstResult())
			search->SetActiveTool(ToolButton::LeftSlot, first);
	}

private:
	ElementSearchActivity *search;
};

class CloseAction : public ui::ButtonAction
{
public:
	explicit CloseAction(ElementSearchActivity *search) : search(search) {}
	void Clicked(ui::Button *) override { search->RequestExit(); }

private:
	ElementSearchActivity *search;
};

class SearchAction : public ui::TextboxAction
{
public:
	explicit SearchAction(ElementSearchActivity *search) : search(search) {}
	void TextChanged(ui::Textbox *sender) override { search->SearchTools(sender->GetText()); }

private:
	ElementSearchActivity *search;
};
} // namespace

class ElementSearchActivity::ToolAction : public ui::ButtonAction
{
public:
	ToolAction(ElementSearchActivity *search, Tool *tool) : search(search), tool(tool) {}
	// The tool button has just set its state to the slot of the mouse button released.
	void Clicked(ui::Button *sender) override
	{
		const int slot = static_cast<ToolButton *>(sender)->GetSelectionState();
		if (slot == ToolButton::LeftSlot || slot == ToolButton::RightSlot || slot == ToolButton::MiddleSlot)
			search->SetActiveTool(slot, tool);
	}

private:
	ElementSearchActivity *search;
	Tool *tool;
};

ElementSearchActivity::ElementSearchActivity(std::unique_ptr<ToolSelection> game, std::vector<Tool *> tools)
    : WindowActivity({-1, -1}, {Width, Height}), game(std::move(game)), tools(std::move(tools))
{
	dialogue::AddTitle(*this, "Element Search", 15, ui::StyleColour::InformationTitle);

	searchBox = new ui::Textbox(SearchBoxPosition, SearchBoxSize, "", "");
	searchBox->Appearance.HorizontalAlign = ui::Style::AlignLeft;
	searchBox->SetActionCallback(new SearchAction(this));
	AddComponent(searchBox);
	FocusComponent(searchBox);

	auto *okButton = new ui::Button({Width / 2, Height - 15}, {Width / 2, 15}, "OK");
	okButton->SetActionCallback(new OKAction(this));
	AddComponent(okButton);
	auto *closeButton = new ui::Button({0, Height - 15}, {Width / 2 + 1, 15}, "Close");
	closeButton->SetActionCallback(new CloseAction(this));
	AddComponent(closeButton);

	// The empty query matches the whole list, so the window opens with as many tools as fit.
	SearchTools("");
}

// Defined here because the header only declares ToolSelection, and deleting game needs the full
// type.
ElementSearchActivity::~ElementSearchActivity() = default;

void ElementSearchActivity::ClearResults()
{
	// Without this, a query that matches nothing would leave OK and Return with a tool from the
	// old results.
	firstResult = nullptr;
	for (ToolButton *button : resultButtons) {
		RemoveComponent(button);
		ui::WindowManager::Instance().DeleteLater(button);
	}
	resultButtons.clear();
}

void ElementSearchActivity::SearchTools(const std::string &query)
{
	ClearResults();
	const ui::Point origin{SearchBoxPosition.X + 2, SearchBoxPosition.Y + SearchBoxSize.Y + 10};
	// The last row must end above the buttons at the bottom.
	const int lowestRowEnd = Height - 23;
	ui::Point offset{0, 0};
	for (Tool *tool : MatchTools(tools, query)) {
		if (!firstResult)
			firstResult = tool;
		AddResultButton(tool, origin + offset);
		// The next button must end within the search box's width.
		if (offset.X + ColumnStep + ResultSize.X - 1 < SearchBoxSize.X) {
			offset.X += ColumnStep;
		} else {
			offset.X = 0;
			offset.Y += RowStep;
		}
		// Rows start at y = 50. The twelfth ends at 50 + 209 + 17 = 276, above 279; a thirteenth
		// would end at 295, so at most 84 buttons are made.
		if (origin.Y + offset.Y + ResultSize.Y - 1 >= lowestRowEnd)
			break;
	}
}

void ElementSearchActivity::AddResultButton(Tool *tool, ui::Point position)
{
	const std::unique_ptr<PixelImage> icon = tool->GetTexture(IconSize.X, IconSize.Y);
	// The name becomes the button's text only when the tool has no icon.
	auto *button = new ToolButton(position, ResultSize, icon ? "" : tool->GetName(), tool->GetIdentifier(),
	                              tool->GetDescription());
	button->Appearance.SetTexture(icon.get());
	const ui::Colour colour = tool->GetColour();
	button->Appearance.BackgroundInactive = {colour.Red, colour.Green, colour.Blue, 255};
	button->SetActionCallback(new ToolAction(this, tool));
	// The first match wins: a tool in both the left and the right slot is marked as left. The
	// replace slot is not looked at.
	for (int slot : {ToolButton::LeftSlot, ToolButton::RightSlot, ToolButton::MiddleSlot})
		if (game->GetActiveTool(slot) == tool) {
			button->SetSelectionState(slot);
			break;
		}
	resultButtons.push_back(button);
	AddComponent(button);
}

void ElementSearchActivity::SetActiveTool(int slot, Tool *tool)
{
	// Ctrl+Shift marks a favourite and Ctrl+Alt fills the replace slot; both ignore the slot
	// clicked. With all three held, or with Ctrl+Alt on a tool that is no element, the tool goes
	// into the clicked slot as usual.
	if (ctrlHeld && shiftHeld && !altHeld) {
		Favorite::Ref().AddFavorite(tool->GetIdentifier());
		game->RebuildFavoritesMenu();
	} else if (ctrlHeld && altHeld && !shiftHeld && tool->GetIdentifier().find(ElementPrefix) != std::string::npos) {
		game->SetActiveTool(ToolButton::ReplaceSlot, tool);
	} else {
		game->SetActiveTool(slot, tool);
	}
	exitRequested = true;
}

void ElementSearchActivity::ChooseFirstResult()
{
	// Return closes the search even without a match, unlike the OK button.
	if (firstResult)
		game->SetActiveTool(ToolButton::LeftSlot, firstResult);
	exitRequested = true;
}

void ElementSearchActivity::OnKeyPress(int key, char16_t, bool, bool, bool)
{
	switch (key) {
	case ui::Key::Return:
	case ui::Key::KeypadEnter:
		ChooseFirstResult();
		break;
	case ui::Key::Escape:
		exitRequested = true;
		break;
	case ui::Key::RightShift:
	case ui::Key::LeftShift:
		shiftHeld = true;
		break;
	case ui::Key::RightCtrl:
	case ui::Key::LeftCtrl:
		ctrlHeld = true;
		break;
	case ui::Key::RightAlt:
	case ui::Key::LeftAlt:
		altHeld = true;
		break;
	default:
		break;
	}
}

void ElementSearchActivity::OnKeyRelease(int key, char16_t, bool, bool, bool)
{
	switch (key) {
	case ui::Key::RightShift:
	case ui::Key::LeftShift:
		shiftHeld = false;
		break;
	case ui::Key::RightCtrl:
	case ui::Key::LeftCtrl:
		ctrlHeld = false;
		break;
	case ui::Key::RightAlt:
	case ui::Key::LeftAlt:
		altHeld = false;
		break;
	default:
		break;
	}
}

void ElementSearchActivity::OnTick(float)
{
	if (exitRequested)
		Exit();
}

void ElementSearchActivity::OnDraw()
{
	Canvas *canvas = GetCanvas();
	if (!canvas)
		return;
	const int x = Position.X;
	const int y = Position.Y;
	dialogue::DrawFrame(*this, {255, 255, 255, 255});
	// The results frame starts two pixels above the first row. Its height of 302 - 23 - 17 - 31 =
	// 231 takes it from 48 to 279, the limit SearchTools uses for the last row.
	const int resultsTop = SearchBoxPosition.Y + SearchBoxSize.Y + 8;
	canvas->DrawRect(x + SearchBoxPosition.X, y + resultsTop, SearchBoxSize.X,
	                 Size.Y - SearchBoxPosition.Y - SearchBoxSize.Y - 31, 255, 255, 255, 180);
}

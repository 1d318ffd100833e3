/*
 * Builds the right column of menus and quick options, the scrolling tool row and the decoration
 * colour presets, and keeps their selection marks current. Notifications from the model drive it:
 * the button lists are thrown away and rebuilt whole from the model's present state. Clicks travel
 * the other way, from a button's action object to the controller, the view or a quick option. New
 * tool buttons get only relative positions, so the scroll step has to follow each rebuild of the
 * row. Menu and tool actions are cast back to their concrete types, so each of those lists may
 * hold only buttons that carry its own kind of action.
 */
#include "game/DecorationTool.h"
#include "game/Favorite.h"
#include "game/GameModel.h"
#include "game/Menu.h"
#include "game/QuickOption.h"
#include "game/Tool.h"
#include "graphics/PixelImage.h"
#include "gui/game/GameController.h"
#include "gui/game/GameView.h"
#include "gui/interface/Button.h"
#include "gui/interface/WindowManager.h"
#include "gui/widgets/ToolButton.h"
#include "render/Renderer.h"

#include <algorithm>

namespace
{
constexpr int FavouritesMenu = 14;
constexpr int DecorationMenu = 15;

// The right column: menus from the bottom up, quick options from the top down.
constexpr int ColumnX = 1601;
constexpr int LowestMenuY = 892;
// Column buttons are 15 pixels high, so this pitch keeps neighbours one pixel apart.
constexpr int ColumnPitch = 16;

// The tool row: the first tool at the right, the others leftwards.
constexpr int ToolRowY = 901;
constexpr ui::Point ToolButtonSize{30, 18};
constexpr int ToolPitch = 31;
constexpr int ToolRowHome = 1561;
constexpr ui::Point IconSize{26, 14};

// Decoration modes as tool ids.
constexpr int DecoSet = 0;
constexpr int DecoClear = 1;
constexpr int DecoAdd = 2;
constexpr int DecoSubtract = 3;
constexpr int DecoMultiply = 4;
constexpr int DecoDivide = 5;
constexpr int DecoSmudge = 6;
// The icon of a decoration mode that shows no colour of its own.
constexpr Pixel DecoIconGrey = PixelRGB(49, 49, 49);

bool HasIdentifierPart(const Tool *tool, const char *part)
{
	// Matches the part anywhere in the identifier, not just at its start. A null tool counts as no
	// match, so a caller may read the tool after a true answer.
	return tool && tool->GetIdentifier().find(part) != std::string::npos;
}

int SlotHolding(const Tool *tool, GameModel &model)
{
	// Slots are tried upwards, so a tool held in slots 1 and 3 reports 1. NotifyActiveToolsChanged
	// gives the lower slot the same precedence.
	for (int slot = 0; slot < 4; slot++)
		if (model.GetActiveTool(slot) == tool)
			return slot;
	return ToolButton::NotSelected;
}

// The colour a tool of the decoration menu paints with. Scripts may put elements into that
// menu too; they hold no colour of their own and show the one the menu's tools are given.
ui::Colour DecorationColourOf(const Tool *tool, const GameModel &model)
{
	if (auto *decoration = dynamic_cast<const DecorationTool *>(tool))
		return decoration->GetDecorationColour();
	return model.GetColourSelectorColour();
}

// In the decoration menu every button gets the icon of its tool id as a decoration mode,
// whatever the tool.
std::unique_ptr<PixelImage> IconFor(Tool *tool, int activeMenu, const GameModel &model)
{
	if (activeMenu == DecorationMenu) {
		const ui::Colour colour = DecorationColourOf(tool, model);
		return GameView::MakeDecorationIcon(tool->GetToolID(), colour.Red, colour.Green, colour.Blue, colour.Alpha);
	}
	// A null result is allowed here: AddToolButton then shows the tool's name instead.
	return tool->GetTexture(IconSize.X, IconSize.Y);
}
} // namespace

// Opens its menu when hovered, or, for the decoration menu, when clicked.
class GameView::MenuAction : public ui::ButtonAction
{
public:
	MenuAction(GameView &view, int menu, bool needsClick) : view(view), menu(menu), needsClick(needsClick) {}
	void Clicked(ui::Button *sender) override
	{
		// A click menu goes straight to the controller. For the others a click counts as a hover
		// and only leaves the menu in pendingMenu.
		if (needsClick)
			view.controller->SetActiveMenu(menu);
		else
			MouseEntered(sender);
	}
	// Opened at the next mouse move, and never while a button is held.
	void MouseEntered(ui::Button *) override
	{
		if (!needsClick && !view.mouseDown)
			view.pendingMenu = menu;
	}
	int GetMenu() const { return menu; }

private:
	GameView &view;
	int menu;
	bool needsClick;
};

class GameView::ToolAction : public ui::ButtonAction
{
public:
	ToolAction(GameView &view, Tool *tool) : view(view), tool(tool) {}
	// The cast holds only while this action sits on a ToolButton, which is how AddToolButton
	// attaches it.
	void Clicked(ui::Button *sender) override { view.ClickTool(*static_cast<ToolButton *>(sender), tool); }
	Tool *GetTool() const { return tool; }

private:
	GameView &view;
	Tool *tool;
};

class GameView::OptionAction : public ui::ButtonAction
{
public:
	explicit OptionAction(QuickOption *option) : option(option) {}
	void Clicked(ui::Button *) override
	{
		option->Perform();
		option->Update();
	}

private:
	QuickOption *option;
};

class GameView::OptionListener : public QuickOptionListener
{
public:
	explicit OptionListener(ui::Button *button) : button(button) {}
	void OnValueChanged(QuickOption *option) override
	{
		// Only a toggle has an on or off state to show; other kinds leave the button as it is.
		if (option->GetType() != QuickOption::Toggle)
			return;
		button->SetTogglable(true);
		button->SetToggleState(option->GetToggle());
	}

private:
	ui::Button *button;
};

namespace
{
class ColourPresetAction : public ui::ButtonAction
{
public:
	ColourPresetAction(GameController *controller, int preset) : controller(controller), preset(preset) {}
	void Clicked(ui::Button *sender) override
	{
		// The model's answer rebuilds the presets, this button among them.
		const ui::Colour colour = sender->Appearance.BackgroundInactive;
		controller->SetActiveColourPreset(preset);
		controller->SetColour(colour);
	}

private:
	GameController *controller;
	int preset;
};
} // namespace

void GameView::RemoveAndDelete(ui::Component *component)
{
	// The button may be the one whose click runs now: it goes once the click is over.
	RemoveComponent(component);
	ui::WindowManager::Instance().DeleteLater(component);
}

void GameView::ClearMenuButtons()
{
	for (ui::Button *button : menuButtons)
		RemoveAndDelete(button);
	menuButtons.clear();
}

void GameView::ClearToolButtons()
{
	for (ToolButton *button : toolButtons)
		RemoveAndDelete(button);
	toolButtons.clear();
}

void GameView::NotifyMenuListChanged(GameModel *sender)
{
	ClearMenuButtons();
	// The tool row goes too and stays empty until NotifyToolListChanged fills it again.
	ClearToolButtons();
	const std::vector<Menu *> menus = sender->GetMenuList();
	int y = LowestMenuY;
	// i stays the index in the model's full list even when hidden menus are skipped, because
	// MenuAction hands it back as the menu number. With three menus and the middle one hidden,
	// menu 2 sits at y 892 and menu 0 at 876.
	for (int i = int(menus.size()) - 1; i >= 0; i--) {
		const Menu &menu = *menus[size_t(i)];
		// A hidden menu leaves no gap.
		if (!menu.GetVisible())
			continue;
		std::string tip = menu.GetDescription();
		if (i == FavouritesMenu && Favorite::Ref().IsEmpty())
			tip += " (Use ctrl+shift+click to favorite an element)";
		auto *button = new ui::Button({ColumnX, y}, {15, 15}, std::string(1, char(menu.GetIcon())), tip);
		button->Appearance.Margin = {0, 2, 3, 2};
		button->SetTogglable(true);
		button->SetActionCallback(new MenuAction(*this, i, i == DecorationMenu));
		AddComponent(button);
		menuButtons.push_back(button);
		y -= ColumnPitch;
	}
}

void GameView::NotifyQuickOptionsChanged(GameModel *sender)
{
	for (ui::Button *button : quickOptionButtons)
		RemoveAndDelete(button);
	quickOptionButtons.clear();
	int y = 1;
	for (QuickOption *option : sender->GetQuickOptions()) {
		auto *button = new ui::Button({ColumnX, y}, {15, 15}, option->GetIcon(), option->GetDescription());
		button->SetTogglable(true);
		button->SetActionCallback(new OptionAction(option));
		// Ownership of the listener passes to the option, which reports value changes to the
		// button through it.
		option->AddListener(std::make_unique<OptionListener>(button));
		AddComponent(button);
		quickOptionButtons.push_back(button);
		y += ColumnPitch;
	}
}

void GameView::NotifyToolListChanged(GameModel *sender)
{
	const int activeMenu = sender->GetActiveMenu();
	// Each entry of menuButtons got a MenuAction in NotifyMenuListChanged; a button with another
	// action in this list would break the cast.
	for (ui::Button *button : menuButtons)
		button->SetToggleState(static_cast<MenuAction *>(button->GetActionCallback())->GetMenu() == activeMenu);
	ClearToolButtons();
	int x = 0;
	for (Tool *tool : sender->GetToolList()) {
		// These positions are relative: 0, -31, -62 and so on. UpdateToolButtonScroll below moves
		// the whole row to its place on the screen.
		AddToolButton(tool, x, activeMenu, *sender);
		x -= ToolPitch;
	}
	// While the decoration menu is open this keeps the menu that was active before it.
	if (activeMenu != DecorationMenu)
		lastNonDecoMenu = activeMenu;
	UpdateToolButtonScroll();
}

void GameView::AddToolButton(Tool *tool, int x, int activeMenu, GameModel &model)
{
	const std::unique_ptr<PixelImage> icon = IconFor(tool, activeMenu, model);
	// The name is only the fallback label, for a tool without an icon.
	auto *button = new ToolButton({x, ToolRowY}, ToolButtonSize, icon ? "" : tool->GetName(), tool->GetIdentifier(),
	                              tool->GetDescription());
	button->SetActionCallback(new ToolAction(*this, tool));
	button->Appearance.SetTexture(icon.get());
	const ui::Colour colour = tool->GetColour();
	// The tool's own alpha is dropped so that the background is fully opaque.
	button->Appearance.BackgroundInactive = {colour.Red, colour.Green, colour.Blue, 255};
	// A new button starts without the current selection, so the slot is looked up here instead of
	// waiting for the next change of the active tools.
	if (const int slot = SlotHolding(tool, model); slot != ToolButton::NotSelected)
		button->SetSelectionState(slot);
	button->Appearance.HorizontalAlign = ui::Style::AlignCentre;
	button->Appearance.VerticalAlign = ui::Style::AlignMiddle;
	AddComponent(button);
	toolButtons.push_back(button);
}

// Fills the background by mode, then draws the mode's mark over it. IconFor passes the id of
// whatever tool is in the menu, so a mode outside the known ones can arrive; it gets plain grey
// and no mark.
std::unique_ptr<PixelImage> GameView::MakeDecorationIcon(int mode, int red, int green, int blue, int alpha)
{
	auto icon = std::make_unique<PixelImage>(IconSize.X, IconSize.Y);
	for (int y = 0; y < IconSize.Y; y++)
		for (int k = 0; k < IconSize.X; k++) {
			Pixel pixel;
			if (mode == DecoSmudge) {
				// A gradient across the icon.
				const int f = 65025 - 1275 * k;
				pixel = Pixel(((130050 - f) >> 8) | (f & ~255));
			} else if (mode == DecoSet || mode == DecoClear) {
				// Alpha darkens the colour towards black. The shift divides by 256, so a channel
				// of 255 at alpha 255 becomes 254, and alpha 0 gives black.
				pixel = Pixel(((blue * alpha) >> 8) | (((green * alpha) >> 8) << 8) | (((red * alpha) >> 8) << 16));
			} else {
				pixel = DecoIconGrey;
			}
			icon->At(k, y) = pixel;
		}
	switch (mode) {
	case DecoClear: {
		// A cross in a colour that stands out from the decoration colour.
		auto contrast = [](int c) { return Pixel(((c + 127) % 256) * 255 >> 8); };
		// Adding 127 modulo 256 moves each channel about half way round its range: 0 becomes 127
		// and 255 becomes 126, which the scaling turns into 126 and 125. Alpha plays no part in
		// the cross.
		const Pixel cross = (contrast(red) << 16) | (contrast(green) << 8) | contrast(blue);
		// Each pass paints one row, two pixels per stroke, mirrored about the middle. j = 9 sets
		// columns 9, 10, 16 and 17 of row 3; j = 16 sets the same columns of row 10.
		for (int j = 9; j <= 16; j++) {
			const int r = j - 6;
			icon->At(j, r) = icon->At(j + 1, r) = icon->At(25 - j, r) = icon->At(26 - j, r) = cross;
		}
		break;
	}
	case DecoAdd:
		icon->AddGlyph(11, 4, '+', red, green, blue, 255);
		break;
	case DecoSubtract:
		icon->AddGlyph(11, 4, '-', red, green, blue, 255);
		break;
	case DecoDivide:
		icon->AddGlyph(11, 4, '/', red, green, blue, 255);
		break;
	case DecoMultiply:
		icon->AddGlyph(11, 3, 'x', red, green, blue, 255);
		break;
	}
	return icon;
}

void GameView::UpdateToolButtonScroll()
{
	// An empty row has no first button, and its total of zero would be a divisor below.
	if (toolButtons.empty())
		return;
	const int n = int(toolButtons.size());
	const ToolButton &first = *toolButtons.front();
	// This has to agree with ToolPitch, which spaced the buttons: 30 + 1 = 31.
	const int total = (first.Size.X + 1) * n;
	// The bar shrinks as the row grows. 60 tools make a total of 1860 and a bar of 1347; 50 tools
	// make 1550 and would give 1616, so the cap of 1599 applies.
	const int barLength = std::min(int(2505889.0f / float(total)), 1599); // 2505889 = 1583²
	int barX = 1;
	int firstX = ToolRowHome;
	// 51 tools make 1581 and stay at home; 52 make 1612 and start to follow the mouse.
	if (total > 1585) {
		// A mouse beyond XRES counts as being at XRES, so the row stands still while the pointer
		// moves further right.
		const int mx = std::min(mouseWindowPos.X, XRES);
		barX = int(float(mx) * 0.000625f * float(XRES - barLength));
		// The further left the mouse, the further right the row slides, which brings the later
		// tools into view. With 60 tools and mx = 1, firstX is 277 + 1561 = 1838, and the last
		// button lands at 1838 - 59 * 31 = 9.
		firstX = int(float(total - 1583) / (1597.0f / float(1598 - mx)) + float(ToolRowHome));
	}
	toolScrollBar->Position.X = barX;
	toolScrollBar->Size.X = barLength;

	// Taken before the loop, because first refers to a button that the loop itself moves.
	const int shift = firstX - first.Position.X;
	const ui::Point mouse = mouseWindowPos;
	const bool mouseInRow = first.Position.Y < mouse.Y && mouse.Y < first.Position.Y + first.Size.Y;
	for (ToolButton *button : toolButtons) {
		button->Position.X += shift;
		const int right = button->Position.X + button->Size.X - 1;
		// One unsigned comparison tests both ends: a negative right edge wraps to a huge number,
		// so buttons wholly off the left are hidden along with those reaching past 1597.
		button->Visible = unsigned(right) <= 1597u;
		// Hover follows the buttons as they slide under a still mouse, each by its own x.
		if (!mouseInRow)
			continue;
		const ui::Point local = mouse - button->Position;
		if (button->Position.X < mouse.X && mouse.X < button->Position.X + button->Size.X)
			button->OnMouseEnter(local.X, local.Y);
		else
			button->OnMouseLeave(local.X, local.Y);
	}
}

// The button's selection state says which mouse button was used, and the held modifier keys decide
// what the click means.
void GameView::ClickTool(ToolButton &button, Tool *tool)
{
	const std::string identifier = tool ? tool->GetIdentifier() : "";
	if (shiftHeld && ctrlHeld && !altHeld) {
		// Ctrl+shift+click: left adds a favourite, right removes it, middle opens them.
		Favorite &favourites = Favorite::Ref();
		// A right click on a tool that is no favourite matches none of these branches, and the
		// menu is merely rebuilt.
		if (favourites.IsFavorite(identifier) && button.GetSelectionState() == ToolButton::RightSlot)
			favourites.RemoveFavorite(identifier);
		else if (button.GetSelectionState() == ToolButton::LeftSlot)
			favourites.AddFavorite(identifier);
		else if (button.GetSelectionState() == ToolButton::MiddleSlot)
			controller->SetActiveMenu(FavouritesMenu);
		controller->RebuildFavoritesMenu();
		// Leaves before SetActiveTool, so editing the favourites doesn't change the selected
		// tools.
		return;
	}
	// Ctrl+alt sends an element to the replace slot whichever mouse button was used; other tools
	// keep the slot of the click.
	if (!shiftHeld && ctrlHeld && altHeld && identifier.find("DEFAULT_PT_") != std::string::npos)
		button.SetSelectionState(ToolButton::ReplaceSlot);
	const int slot = button.GetSelectionState();
	if (slot >= 0 && slot <= 3)
		controller->SetActiveTool(slot, tool);
}

void GameView::NotifyActiveToolsChanged(GameModel *sender)
{
	Tool *slots[4];
	for (int slot = 0; slot < 4; slot++)
		slots[slot] = sender->GetActiveTool(slot);
	// Cleared first because the loop can only raise it, and only for a tool in slot 0 or 1 that
	// has a button in the row. windToolActive is not cleared: it keeps its value while the slot-0
	// tool has no button here.
	decoToolActive = false;
	for (ToolButton *button : toolButtons) {
		const Tool *tool = static_cast<ToolAction *>(button->GetActionCallback())->GetTool();
		if (tool == slots[0]) {
			button->SetSelectionState(0);
			windToolActive = HasIdentifierPart(slots[0], "DEFAULT_UI_WIND");
			decoToolActive = decoToolActive || HasIdentifierPart(slots[0], "DEFAULT_DECOR_");
		} else if (tool == slots[1]) {
			button->SetSelectionState(1);
			decoToolActive = decoToolActive || HasIdentifierPart(slots[1], "DEFAULT_DECOR_");
		} else if (tool == slots[2]) {
			button->SetSelectionState(2);
		} else if (tool == slots[3]) {
			button->SetSelectionState(3);
		} else {
			button->SetSelectionState(ToolButton::NotSelected);
		}
	}
	controller->ActiveToolChanged(0, slots[0]);
	// The find highlight follows the slot-0 element.
	if (ren && ren->highlightedElement)
		ren->highlightedElement = HasIdentifierPart(slots[0], "_PT_") ? slots[0]->GetToolID() % 256 : 0;
	for (int slot = 1; slot < 4; slot++)
		controller->ActiveToolChanged(slot, slots[slot]);
}

void GameView::NotifyLastToolChanged(GameModel *sender)
{
	// Without a last tool both flags keep their former values.
	if (const Tool *last = sender->GetLastTool()) {
		cellBrush = last->GetBlocky();
		simToolSelected = HasIdentifierPart(last, "DEFAULT_TOOL_");
	}
}

// Takes the buttons off the window but keeps them alive for the next showing. The null parent is
// what NotifyColourPresetsChanged reads to tell a detached button from an attached one.
void GameView::DetachColourSelector()
{
	for (ToolButton *button : colourPresetButtons) {
		RemoveComponent(button);
		button->SetParentWindow(nullptr);
	}
	RemoveComponent(colourPickerButton);
	colourPickerButton->SetParentWindow(nullptr);
}

void GameView::NotifyColourSelectorVisibilityChanged(GameModel *sender)
{
	// Detaching first keeps a button from being added twice when the selector is announced as
	// visible while it already shows.
	DetachColourSelector();
	if (!sender->GetColourSelectorVisibility())
		return;
	for (ToolButton *button : colourPresetButtons)
		AddComponent(button);
	AddComponent(colourPickerButton);
	// -1 equals no index in MarkColourPresets, so no preset is marked.
	controller->SetActiveColourPreset(-1);
}

void GameView::NotifyColourSelectorColourChanged(GameModel *sender)
{
	const ui::Colour colour = sender->GetColourSelectorColour();
	colourPickerButton->Appearance.BackgroundInactive = colour;
	colourPickerButton->Appearance.BackgroundHover = colour;
	// The decoration icons are painted in this colour, so the tool row has to be made again.
	NotifyToolListChanged(sender);
}

void GameView::NotifyColourPresetsChanged(GameModel *sender)
{
	for (ToolButton *button : colourPresetButtons) {
		// An attached button may be in the middle of its click and has to wait; a detached one is
		// deleted at once.
		if (button->GetParentWindow())
			RemoveAndDelete(button);
		else
			delete button;
	}
	colourPresetButtons.clear();
	// The presets are built even while hidden. They then stay without a window until
	// NotifyColourSelectorVisibilityChanged adds them.
	const bool shown = sender->GetColourSelectorVisibility();
	int x = 5;
	int preset = 0;
	for (const ui::Colour &colour : sender->GetColourPresets()) {
		auto *button = new ToolButton({x, ToolRowY}, ToolButtonSize, "", "", "Decoration Presets.");
		button->Appearance.BackgroundInactive = colour;
		button->SetActionCallback(new ColourPresetAction(controller, preset));
		if (shown)
			AddComponent(button);
		colourPresetButtons.push_back(button);
		x += ToolPitch;
		preset++;
	}
	MarkColourPresets(*sender);
}

void GameView::NotifyColourActivePresetChanged(GameModel *sender)
{
	MarkColourPresets(*sender);
}

void GameView::MarkColourPresets(GameModel &model)
{
	const int active = model.GetActiveColourPreset();
	// The position in the list is the preset number, so the buttons have to stay in the order of
	// the model's presets. The active one is marked like a slot-0 tool.
	for (size_t i = 0; i < colourPresetButtons.size(); i++)
		colourPresetButtons[i]->SetSelectionState(int(i) == active ? 0 : ToolButton::NotSelected);
}

/*
 * Draws one page of stamps and turns the player's input into calls on the controller. The model
 * calls the three Notify methods, which rebuild the tiles, place the page box and swap it with
 * "Delete", while buttons, wheel, keys and tiles call the controller. A typed page takes a longer
 * way: PageBoxEdited clamps it and sets a deadline, and OnTick hands it over once that has passed.
 * AttachController must come before the first tick or input, because those handlers use the
 * controller pointer directly.
 */
#include "gui/stamps/LocalBrowserView.h"

#include "client/SaveFile.h"
#include "common/Geometry.h"
#include "common/Text.h"
#include "graphics/Canvas.h"
#include "gui/interface/Button.h"
#include "gui/interface/Host.h"
#include "gui/interface/Label.h"
#include "gui/interface/Style.h"
#include "gui/interface/Textbox.h"
#include "gui/interface/WindowManager.h"
#include "gui/stamps/LocalBrowserController.h"
#include "gui/stamps/LocalBrowserModel.h"
#include "gui/widgets/SaveButton.h"

#include <memory>

namespace
{
constexpr int KeyEscape = 27;
constexpr int KeyRightCtrl = 305;
constexpr int KeyLeftCtrl = 306;
// The bottom row of the window, where every control sits.
constexpr int controlsTop = 922;
constexpr int controlHeight = 16;
// The tiles start below this and leave this much for the controls below them.
constexpr int tilesTop = 52;
constexpr int tilesReserved = 68;
// The page box and its labels are placed about the count's width around this point.
constexpr int pageLabelRight = 788;
constexpr int pageBoxRight = 819;
// Font glyphs of the page buttons' arrows.
const char nextArrow[] = "\x95";
const char previousArrow[] = "\x96";

uint32_t Now()
{
	return ui::WindowManager::Instance().GetHost().GetTicks();
}

ui::Button *AddButton(ui::Window &window, ui::Point position, ui::Point size, std::string text,
                      ui::ButtonAction *action)
{
	auto *button = new ui::Button(position, size, std::move(text));
	button->SetActionCallback(action);
	window.AddComponent(button);
	return button;
}

class ControllerButtonAction : public ui::ButtonAction
{
public:
	ControllerButtonAction(LocalBrowserController *&controller, void (LocalBrowserController::*call)())
	    : controller(controller), call(call)
	{}
	// Reads the pointer at the moment of the click, so a controller attached later is the one
	// called; the action must not outlive the view whose field it refers to.
	void Clicked(ui::Button *) override { (controller->*call)(); }

private:
	// The view's own field: the controller is attached after the buttons are made.
	LocalBrowserController *&controller;
	void (LocalBrowserController::*call)();
};
} // namespace

// It stays outside the unnamed namespace because the header's friend declaration names a class at
// global scope; moved inside, it would be another class and could not call the private
// PageBoxEdited.
class PageNumAction : public ui::TextboxAction
{
public:
	explicit PageNumAction(LocalBrowserView *view) : view(view) {}
	void TextChanged(ui::Textbox *) override { view->PageBoxEdited(); }

private:
	LocalBrowserView *view;
};

LocalBrowserView::LocalBrowserView() : ui::Window({0, 0}, {WINDOWW, WINDOWH})
{
	nextButton = AddButton(*this, {WINDOWW - 52, controlsTop}, {50, controlHeight}, std::string("Next ") + nextArrow,
	                       new ControllerButtonAction(controller, &LocalBrowserController::NextPage));
	nextButton->Appearance.HorizontalAlign = ui::Style::AlignRight;
	nextButton->Appearance.VerticalAlign = ui::Style::AlignMiddle;
	previousButton = AddButton(*this, {2, controlsTop}, {50, controlHeight}, std::string(previousArrow) + " Prev",
	                           new ControllerButtonAction(controller, &LocalBrowserController::PrevPage));
	previousButton->Appearance.HorizontalAlign = ui::Style::AlignLeft;
	previousButton->Appearance.VerticalAlign = ui::Style::AlignMiddle;
	undeleteButton = AddButton(*this, {WINDOWW - 122, controlsTop}, {60, controlHeight}, "Rescan",
	                           new ControllerButtonAction(controller, &LocalBrowserController::RescanStamps));

	// The X positions of this label and the box, and the box's width, hold only until
	// NotifyPageChanged first finds stamps to show and sets them from the count's width.
	pageLabel = new ui::Label({0, controlsTop}, {30, controlHeight}, "Page");
	pageLabel->Appearance.HorizontalAlign = ui::Style::AlignRight;
	AddComponent(pageLabel);
	pageCountLabel = new ui::Label({WINDOWW / 2 + 6, controlsTop}, {50, controlHeight}, "");
	pageCountLabel->Appearance.HorizontalAlign = ui::Style::AlignLeft;
	AddComponent(pageCountLabel);
	pageTextbox = new ui::Textbox({283, controlsTop}, {41, controlHeight}, "", "");
	pageTextbox->SetInputType(ui::Textbox::Digits);
	pageTextbox->SetActionCallback(new PageNumAction(this));
	AddComponent(pageTextbox);

	removeSelected = AddButton(*this, {WINDOWW / 2 - 50, controlsTop}, {100, controlHeight}, "Delete",
	                           new ControllerButtonAction(controller, &LocalBrowserController::RemoveSelected));
	removeSelected->Visible = false;
}

void LocalBrowserView::RemoveTiles()
{
	for (ui::SaveButton *tile : stampButtons) {
		// Detached before it is deleted, or the window would be left holding a pointer to a freed
		// tile.
		RemoveComponent(tile);
		delete tile;
	}
	stampButtons.clear();
}

void LocalBrowserView::NotifySavesListChanged(LocalBrowserModel *sender)
{
	class SaveOpenAction : public ui::SaveButtonAction
	{
	public:
		explicit SaveOpenAction(LocalBrowserView *view) : view(view) {}
		void Clicked(ui::SaveButton *sender) override
		{
			if (sender->GetSaveFile())
				view->controller->OpenSave(sender->GetSaveFile());
		}
		void SelectionChanged(ui::SaveButton *sender) override
		{
			if (sender->GetSaveFile())
				view->controller->Selected(sender->GetSaveFile()->GetName(), sender->GetSelected());
		}

	private:
		LocalBrowserView *view;
	};

	RemoveTiles();
	const int columnWidth = Size.X / Columns;
	const int rowHeight = (Size.Y - tilesReserved) / Rows;
	const std::vector<SaveFile *> records = sender->GetSavesList();
	// Stops at 20 tiles even if the model hands over more. Tiles fill row by row: k = 7 gives
	// column 7 % 5 = 2 and row 7 / 5 = 1, the third tile of the second row.
	for (size_t k = 0; k < records.size() && k < size_t(Columns) * size_t(Rows); k++) {
		const int column = int(k) % Columns, row = int(k) / Columns;
		// Each tile gets its own copy of the record, so it does not depend on how long the model
		// keeps its list.
		auto *tile = new ui::SaveButton({columnWidth * column + 2, rowHeight * row + tilesTop},
		                                {columnWidth - 4, rowHeight - 4}, std::make_unique<SaveFile>(*records[k]));
		tile->SetSelectable(true);
		// The selection outlives the page it was made on, so new tiles show it.
		tile->SetSelected(sender->IsSelected(records[k]->GetName()));
		tile->SetActionCallback(new SaveOpenAction(this));
		stampButtons.push_back(tile);
		AddComponent(tile);
	}
}

void LocalBrowserView::ShowPageWidgets(bool shown)
{
	pageLabel->Visible = shown;
	pageTextbox->Visible = shown;
	pageCountLabel->Visible = shown;
}

void LocalBrowserView::NotifyPageChanged(LocalBrowserModel *sender)
{
	// Kept for PageBoxEdited, which has no model at hand to ask for the limit.
	pageCount = sender->GetPageCount();
	if (sender->GetSavesList().empty()) {
		ShowPageWidgets(false);
	} else {
		const std::string countText = "of " + std::to_string(pageCount);
		pageCountLabel->SetText(countText);
		// The box starts at 819 - width and is width - 4 wide, so its right edge stays at 815 for
		// any count. With a count text 40 wide the label goes to 748 and, being 30 wide, ends at
		// 778, one short of the box at 779.
		const int width = Canvas::MeasureTextWidth(countText);
		pageLabel->Position.X = pageLabelRight - width;
		pageTextbox->Position.X = pageBoxRight - width;
		pageTextbox->Size.X = width - 4;
		// While stamps are selected "Delete" stands where the page box would.
		ShowPageWidgets(sender->GetSelected().empty());
		pageTextbox->SetText(std::to_string(sender->GetPageNum()));
	}
	previousButton->Visible = sender->GetPageNum() != 1;
	nextButton->Visible = sender->GetPageNum() != pageCount;
}

void LocalBrowserView::NotifySelectedChanged(LocalBrowserModel *sender)
{
	for (ui::SaveButton *tile : stampButtons)
		tile->SetSelected(tile->GetSaveFile() && sender->IsSelected(tile->GetSaveFile()->GetName()));
	if (!sender->GetSelected().empty()) {
		removeSelected->Visible = true;
		ShowPageWidgets(false);
	} else if (removeSelected->Visible) {
		// Only the change from some selected to none brings the page box back; with "Delete"
		// already hidden the widgets stay as NotifyPageChanged left them.
		removeSelected->Visible = false;
		ShowPageWidgets(!sender->GetSavesList().empty());
	}
}

void LocalBrowserView::PageBoxEdited()
{
	const int page = ParseInteger(pageTextbox->GetText());
	if (page < 0)
		pageTextbox->SetText("1");
	else if (page > pageCount)
		pageTextbox->SetText(std::to_string(pageCount));
	changed = true;
	// Each edit moves the deadline: edits at ticks 1000 and 1400 leave it at 2000, so the page is
	// requested once, at the first tick later than that.
	lastChanged = Now() + PageBoxDelay;
}

void LocalBrowserView::OnTick(float)
{
	controller->Update();
	if (changed && Now() > lastChanged) {
		// Cleared before SetPage, so an edit flagged while the page changes is not lost.
		changed = false;
		const int page = ParseInteger(pageTextbox->GetText());
		controller->SetPage(page < 0 ? 0 : page);
	}
}

void LocalBrowserView::OnMouseWheel(int, int, int delta)
{
	if (delta > 0)
		controller->PrevPage();
	else if (delta < 0)
		controller->NextPage();
}

void LocalBrowserView::OnKeyPress(int key, char16_t, bool, bool, bool)
{
	if (key == KeyEscape)
		controller->Exit();
	else if (key == KeyLeftCtrl || key == KeyRightCtrl)
		controller->SetMoveToFront(false);
}

void LocalBrowserView::OnKeyRelease(int key, char16_t, bool, bool, bool)
{
	if (key == KeyLeftCtrl || key == KeyRightCtrl)
		controller->SetMoveToFront(true);
}

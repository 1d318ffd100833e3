#pragma once

#include "gui/interface/Window.h"

#include <cstdint>
#include <vector>

class LocalBrowserController;
class LocalBrowserModel;

namespace ui
{
class Button;
class Label;
class SaveButton;
class Textbox;
} // namespace ui

// The stamp browser's full-window page: a grid of up to 20 stamp tiles, the page buttons
// and page box on the bottom row, "Rescan", and "Delete" while stamps are selected.
class LocalBrowserView : public ui::Window
{
public:
	static constexpr int Columns = 5;
	static constexpr int Rows = 4;
	// A typed page number is taken once the box has been left alone this long.
	static constexpr uint32_t PageBoxDelay = 600;

	LocalBrowserView();

	void AttachController(LocalBrowserController *newController) { controller = newController; }

	void NotifySavesListChanged(LocalBrowserModel *sender);
	void NotifyPageChanged(LocalBrowserModel *sender);
	void NotifySelectedChanged(LocalBrowserModel *sender);

	void OnTick(float dt) override;
	void OnMouseWheel(int x, int y, int delta) override;
	void OnKeyPress(int key, char16_t character, bool shift, bool ctrl, bool alt) override;
	void OnKeyRelease(int key, char16_t character, bool shift, bool ctrl, bool alt) override;

	const std::vector<ui::SaveButton *> &GetTiles() const { return stampButtons; }
	ui::Button *GetDeleteButton() const { return removeSelected; }
	ui::Button *GetRescanButton() const { return undeleteButton; }
	ui::Button *GetNextButton() const { return nextButton; }
	ui::Button *GetPreviousButton() const { return previousButton; }
	ui::Label *GetPageLabel() const { return pageLabel; }
	ui::Label *GetPageCountLabel() const { return pageCountLabel; }
	ui::Textbox *GetPageBox() const { return pageTextbox; }

private:
	void RemoveTiles();
	void ShowPageWidgets(bool shown);
	// The page box was edited: clamp it and wait for the player to stop typing.
	void PageBoxEdited();

	LocalBrowserController *controller = nullptr;
	std::vector<ui::SaveButton *> stampButtons;
	ui::Button *undeleteButton;
	ui::Button *previousButton;
	ui::Button *nextButton;
	ui::Label *pageLabel;
	ui::Label *pageCountLabel;
	ui::Textbox *pageTextbox;
	ui::Button *removeSelected;
	bool changed = false;
	// When the typed page is taken, on the host's GetTicks clock.
	uint32_t lastChanged = 0;
	int pageCount = 1;
	friend class PageNumAction;
};

#pragma once

#include "client/ClientListener.h"
#include "gui/interface/Window.h"

#include <cstdint>
#include <string>
#include <vector>

class SaveInfo;
class SearchController;
class SearchModel;

namespace ui
{
class Button;
class Label;
class RichLabel;
class SaveButton;
class Spinner;
class Textbox;
} // namespace ui

// The online save browser: a search box with the sort, "My Own" and favourites buttons
// along the top, a grid of save tiles, on the front page the message of the day and a
// cloud of popular tags above a smaller grid, and paging along the bottom that a bar of
// bulk actions replaces while saves are picked. It shows what the model holds, hands
// every action to the controller, and follows who is signed in.
class SearchView : public ui::Window, public ClientListener
{
public:
	SearchView();
	~SearchView() override;

	// Set once, right after construction.
	void AttachController(SearchController *controller);

	// Puts the text in the search box and searches for it at once.
	virtual void Search(std::string query);

	void NotifySaveListChanged(SearchModel *model);
	void NotifyTagListChanged(SearchModel *model);
	void NotifyPageChanged(SearchModel *model);
	void NotifySortChanged(SearchModel *model);
	void NotifyShowOwnChanged(SearchModel *model);
	void NotifyShowFavouriteChanged(SearchModel *model);
	void NotifySelectedChanged(SearchModel *model);

	void CheckAccess();
	void NotifyAuthUserChanged(Client &client) override;
	void NotifyMessageOfTheDay(Client &client) override;

	void OnTick(float dt) override;
	void OnTryOkay(int reason) override;
	void OnMouseWheel(int x, int y, int delta) override;
	void OnKeyPress(int key, char16_t character, bool shift, bool ctrl, bool alt) override;
	void OnKeyRelease(int key, char16_t character, bool shift, bool ctrl, bool alt) override;

	// What tests and the model's notifications read back.
	const std::vector<ui::SaveButton *> &GetSaveButtons() const { return saveButtons; }
	const std::vector<ui::Button *> &GetTagButtons() const { return tagButtons; }
	ui::Label *GetErrorLabel() const { return errorLabel; }
	ui::Textbox *GetSearchBox() const { return searchField; }
	ui::Textbox *GetPageBox() const { return pageTextbox; }
	ui::Label *GetPageCountLabel() const { return pageCountLabel; }
	ui::Button *GetNextButton() const { return nextButton; }
	ui::Button *GetPreviousButton() const { return previousButton; }
	ui::Button *GetSortButton() const { return sortButton; }
	ui::Button *GetOwnButton() const { return ownButton; }
	ui::Button *GetFavouriteFilterButton() const { return favButton; }
	ui::Button *GetDeleteButton() const { return removeSelected; }
	ui::Button *GetUnpublishButton() const { return unpublishSelected; }
	ui::Button *GetFavouriteButton() const { return favouriteSelected; }
	ui::Button *GetClearSelectionButton() const { return clearSelection; }
	ui::Spinner *GetSpinner() const { return loadingSpinner; }
	SearchController *GetController() const { return controller; }
	void ChangePageSoon(int page);

	class SaveOpenAction;
	class TagAction;

private:
	void MakeTopRow();
	void MakeBottomRow();
	void MakeSelectionBar();
	void EnableListControls(const SearchModel &model);
	void ShowErrorText(const SearchModel &model);
	void BuildGrid(const SearchModel &model, const std::vector<SaveInfo *> &saves);
	void TakeTilesOut();
	void DeleteTiles();
	void TakeTagCloudOut();
	void PlaceTag(int index, const std::string &tag, int count, int firstCount);
	void ShowPageControls(bool shown);
	void ApplyPublishingRights(const SearchModel &model);
	// The tiles' selection boxes follow who is signed in.
	void SetTilesSelectable(bool selectable);

	SearchController *controller = nullptr;
	// Owned by the window while in it; by the view while taken out.
	std::vector<ui::SaveButton *> saveButtons;
	bool saveButtonsInWindow = false;
	std::vector<ui::Button *> tagButtons;
	ui::Button *favButton;
	ui::Button *nextButton;
	ui::Button *previousButton;
	ui::Label *errorLabel = nullptr;
	ui::Textbox *searchField;
	ui::Textbox *pageTextbox;
	ui::Label *pageLabel;
	ui::Label *pageCountLabel;
	// Shown only on the front page; the view owns them while they are out of the window.
	ui::Label *tagsLabel;
	ui::RichLabel *motdLabel;
	bool frontPageLabelsInWindow = false;
	ui::Button *sortButton;
	ui::Button *ownButton;
	ui::Spinner *loadingSpinner;
	ui::Button *removeSelected;
	ui::Button *unpublishSelected;
	ui::Button *favouriteSelected;
	ui::Button *clearSelection;
	bool pageChangePending = true;
	// In the frame loop's tick count.
	uint32_t pageChangeTime = 0;
	int pageCount = 0;
	// The publish button reads "Publish".
	bool publishShown = false;
};

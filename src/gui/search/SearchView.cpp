/*
 * Lays out the browser window once, then rebuilds its changing parts whenever the model notifies
 * it. Buttons, boxes, tiles and keys call the controller, which changes the model, and the model's
 * notifications come back to set texts, visibility, tiles and tags. Tiles and front-page labels
 * are at times detached from the window, and two flags record whether the window or the view has
 * to delete them. The page controls and the selection buttons share the bottom row, so showing the
 * one hides the other.
 */
#include "gui/search/SearchView.h"

#include "client/Client.h"
#include "client/SaveInfo.h"
#include "graphics/Canvas.h"
#include "gui/interface/Button.h"
#include "gui/interface/Host.h"
#include "gui/interface/Label.h"
#include "gui/interface/RichLabel.h"
#include "gui/interface/Spinner.h"
#include "gui/interface/Textbox.h"
#include "gui/interface/WindowManager.h"
#include "gui/search/SearchController.h"
#include "gui/search/SearchModel.h"
#include "gui/widgets/SaveButton.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace
{
constexpr int Width = 1617;
constexpr int Height = 940;
constexpr int Columns = 5;
constexpr int TagColumns = 6;
constexpr int TagRows = 4;
constexpr int BottomRow = 922;
// Searches typed into a box, and pages typed, wait this long after the last key.
constexpr uint32_t PageDelay = 600;
// Shorter texts are still being typed: they start no search.
constexpr size_t ShortestQuery = 4;

constexpr int IconSearch = 16;
constexpr int IconVotes = 12;
constexpr int IconDate = 13;
constexpr int IconOwn = 14;
constexpr int IconFavourite = 15;
constexpr int IconClear = 22;

constexpr int KeyEscape = 27;
constexpr int KeyRightCtrl = 305;
constexpr int KeyLeftCtrl = 306;

constexpr ui::Colour filterBorder{170, 170, 170, 255};
const std::string orange = "\bo";
const std::string bestSort = "best";

bool IsStaff(const User &user)
{
	return user.UserID &&
	       (user.UserElevation == User::ElevationAdmin || user.UserElevation == User::ElevationModerator);
}

// A number too long for an int reads as the int's end, so that a page typed far past the
// last is still corrected to the last page rather than wrapping round to some other one.
int NumberIn(const std::string &text)
{
	// Text without digits reads as 0, which SetPage ignores.
	const long long number = std::strtoll(text.c_str(), nullptr, 10);
	return int(std::clamp<long long>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

uint32_t Ticks()
{
	return ui::WindowManager::Instance().GetHost().GetTicks();
}

ui::Label *MakeLabel(ui::Point position, ui::Point size, std::string text, int align)
{
	auto *label = new ui::Label(position, size, std::move(text));
	label->Appearance.HorizontalAlign = align;
	label->Appearance.VerticalAlign = ui::Style::AlignMiddle;
	return label;
}

ui::Button *MakeButton(ui::Point position, ui::Point size, std::string text, ui::ButtonAction *action)
{
	auto *button = new ui::Button(position, size, std::move(text), "");
	button->SetActionCallback(action);
	return button;
}

// Calls a controller operation from a button; the button owns it.
template<class Operation> class ControllerAction : public ui::ButtonAction
{
public:
	ControllerAction(SearchView *view, Operation operation) : view(view), operation(operation) {}
	// Looks the controller up at the click, because the buttons are made in the view's
	// constructor, before AttachController has run.
	void Clicked(ui::Button *sender) override { operation(*view->GetController(), *sender); }

private:
	SearchView *view;
	Operation operation;
};

template<class Operation> ui::ButtonAction *Calling(SearchView *view, Operation operation)
{
	return new ControllerAction<Operation>(view, operation);
}
} // namespace

// The four ways into a save from its tile.
class SearchView::SaveOpenAction : public ui::SaveButtonAction
{
public:
	explicit SaveOpenAction(SearchView *view) : view(view) {}
	void Clicked(ui::SaveButton *sender) override
	{
		// The version stands for the save's date.
		view->controller->OpenSave(sender->GetSave()->GetID(), sender->GetSave()->GetVersion());
	}
	void AltClicked(ui::SaveButton *sender) override
	{
		view->Search("history:" + std::to_string(sender->GetSave()->GetID()));
	}
	void AltClicked2(ui::SaveButton *sender) override { view->Search("user:" + sender->GetSave()->GetUserName()); }
	void SelectionChanged(ui::SaveButton *sender) override
	{
		view->controller->Selected(sender->GetSave()->GetID(), sender->GetSelected());
	}

private:
	SearchView *view;
};

class SearchView::TagAction : public ui::ButtonAction
{
public:
	TagAction(SearchView *view, std::string tag) : view(view), tag(std::move(tag)) {}
	void Clicked(ui::Button *) override { view->Search(tag); }

private:
	SearchView *view;
	// A copy of its own, since the list it was read from is a local of NotifyTagListChanged.
	std::string tag;
};

namespace
{
class SearchAction : public ui::TextboxAction
{
public:
	explicit SearchAction(SearchView *view) : view(view) {}
	void TextChanged(ui::Textbox *sender) override
	{
		const std::string text = sender->GetText();
		// An emptied box searches too, to list without a query again; "wat" starts nothing, "wate"
		// does.
		if (text.empty() || text.size() >= ShortestQuery)
			view->GetController()->DoSearch(text, false);
	}

private:
	SearchView *view;
};

class PageNumAction : public ui::TextboxAction
{
public:
	explicit PageNumAction(SearchView *view) : view(view) {}
	void TextChanged(ui::Textbox *sender) override { view->ChangePageSoon(NumberIn(sender->GetText())); }

private:
	SearchView *view;
};
} // namespace

SearchView::SearchView() : ui::Window({0, 0}, {Width, Height})
{
	Client::Ref().AddListener(this);
	MakeBottomRow();
	MakeTopRow();
	MakeSelectionBar();
	// Comes last, since it enables and disables buttons that the calls above create. The
	// controller is still null at this point.
	CheckAccess();
}

SearchView::~SearchView()
{
	Client::Ref().RemoveListener(this);
	// The window deletes the components it holds; tiles and labels that are detached at this
	// moment are left to the view.
	if (!saveButtonsInWindow)
		for (ui::SaveButton *tile : saveButtons)
			delete tile;
	if (!frontPageLabelsInWindow) {
		delete tagsLabel;
		delete motdLabel;
	}
}

void SearchView::MakeBottomRow()
{
	nextButton = MakeButton({Width - 52, BottomRow}, {50, 16}, "Next \x95",
	                        Calling(this, [](SearchController &c, ui::Button &) { c.NextPage(); }));
	nextButton->Appearance.HorizontalAlign = ui::Style::AlignRight;
	nextButton->Visible = false;
	AddComponent(nextButton);
	previousButton = MakeButton({2, BottomRow}, {50, 16}, "\x96 Prev",
	                            Calling(this, [](SearchController &c, ui::Button &) { c.PrevPage(); }));
	previousButton->Appearance.HorizontalAlign = ui::Style::AlignLeft;
	previousButton->Visible = false;
	AddComponent(previousButton);

	// These two labels are not added here: NotifyTagListChanged puts them into the window with the
	// tag cloud and moves them to the top.
	tagsLabel = MakeLabel({270, BottomRow}, {Width - 540, 16}, orange + "Popular Tags:", ui::Style::AlignCentre);
	motdLabel = new ui::RichLabel({51, BottomRow}, {Width - 102, 16}, Client::Ref().GetMessageOfTheDay());

	pageTextbox = new ui::Textbox({283, BottomRow}, {41, 16}, "");
	pageTextbox->SetActionCallback(new PageNumAction(this));
	pageTextbox->SetInputType(ui::Textbox::Digits);
	AddComponent(pageTextbox);
	pageLabel = MakeLabel({0, BottomRow}, {30, 16}, "Page", ui::Style::AlignRight);
	AddComponent(pageLabel);
	pageCountLabel = MakeLabel({Width / 2 + 6, BottomRow}, {50, 16}, "", ui::Style::AlignLeft);
	AddComponent(pageCountLabel);
}

void SearchView::MakeTopRow()
{
	searchField = new ui::Textbox({60, 10}, {Width - 238, 17}, "", "[search]");
	searchField->Appearance.Icon = IconSearch;
	searchField->Appearance.HorizontalAlign = ui::Style::AlignLeft;
	searchField->Appearance.VerticalAlign = ui::Style::AlignMiddle;
	searchField->SetActionCallback(new SearchAction(this));
	AddComponent(searchField);
	FocusComponent(searchField);

	sortButton = MakeButton({Width - 140, 10}, {61, 17}, "Sort",
	                        Calling(this, [](SearchController &c, ui::Button &) { c.ChangeSort(); }));
	sortButton->SetIcon(IconVotes);
	sortButton->SetTogglable(true);
	AddComponent(sortButton);
	ownButton = MakeButton({Width - 70, 10}, {61, 17}, "My Own",
	                       Calling(this, [](SearchController &c, ui::Button &b) { c.ShowOwn(b.GetToggleState()); }));
	ownButton->SetIcon(IconOwn);
	ownButton->SetTogglable(true);
	AddComponent(ownButton);

	// The box ends at 60 + 1379 = 1439. The clear button covers 1438 to 1454 and the favourites
	// button starts at 1454, so neighbouring borders share a pixel column.
	const int searchRight = searchField->Position.X + searchField->Size.X;
	favButton =
	    MakeButton({searchRight + 15, 10}, {17, 17}, "",
	               Calling(this, [](SearchController &c, ui::Button &b) { c.ShowFavourite(b.GetToggleState()); }));
	favButton->SetIcon(IconFavourite);
	favButton->SetTogglable(true);
	favButton->Appearance.Margin.Left += 2;
	favButton->Appearance.BorderInactive = filterBorder;
	AddComponent(favButton);

	auto *clearSearch = MakeButton({searchRight - 1, 10}, {17, 17}, "", nullptr);
	clearSearch->SetIcon(IconClear);
	clearSearch->Appearance.Margin.Left += 2;
	clearSearch->Appearance.Margin.Top += 2;
	clearSearch->Appearance.BorderInactive = filterBorder;
	clearSearch->SetActionCallback(Calling(this, [this](SearchController &c, ui::Button &) {
		searchField->SetText("");
		c.DoSearch(searchField->GetText(), true);
	}));
	AddComponent(clearSearch);

	loadingSpinner = new ui::Spinner({796, 482}, {24, 24});
	AddComponent(loadingSpinner);
	AddComponent(MakeLabel({10, 10}, {50, 16}, "Search:", ui::Style::AlignLeft));
}

void SearchView::MakeSelectionBar()
{
	const auto place = [this](int x, std::string text, ui::ButtonAction *action) {
		ui::Button *button = MakeButton({x, BottomRow}, {100, 16}, std::move(text), action);
		button->Visible = false;
		AddComponent(button);
		return button;
	};
	// The four buttons start at 601, 706, 811 and 916; being 100 wide, they leave gaps of 5.
	removeSelected =
	    place(Width / 2 - 207, "Delete", Calling(this, [](SearchController &c, ui::Button &) { c.RemoveSelected(); }));
	// Reads publishShown at the click, so the action matches the text that NotifySelectedChanged
	// last gave the button.
	unpublishSelected =
	    place(Width / 2 - 102, "Unpublish",
	          Calling(this, [this](SearchController &c, ui::Button &) { c.UnpublishSelected(publishShown); }));
	favouriteSelected = place(Width / 2 + 3, "Favourite",
	                          Calling(this, [](SearchController &c, ui::Button &) { c.FavouriteSelected(); }));
	clearSelection = place(Width / 2 + 108, "Clear selection",
	                       Calling(this, [](SearchController &c, ui::Button &) { c.ClearSelection(); }));
}

void SearchView::AttachController(SearchController *owner)
{
	controller = owner;
}

void SearchView::Search(std::string query)
{
	// Has to copy the query before the next line moves it away.
	searchField->SetText(query);
	controller->DoSearch(std::move(query), true);
}

void SearchView::ChangePageSoon(int page)
{
	// With 12 pages, 99 is corrected to 12. A 0 or an emptied box is left as it is, so the user
	// can go on typing.
	if (page < 0)
		pageTextbox->SetText("1");
	else if (page > pageCount)
		pageTextbox->SetText(std::to_string(pageCount));
	// Another change moves the deadline. OnTick reads the box again when it is due, so a corrected
	// number is the one that counts.
	pageChangePending = true;
	pageChangeTime = Ticks() + PageDelay;
}

void SearchView::TakeTilesOut()
{
	// Detached tiles stay in saveButtons and belong to the view until DeleteTiles or the
	// destructor gets to them; the flag keeps them from being removed from the window twice.
	if (!saveButtonsInWindow)
		return;
	for (ui::SaveButton *tile : saveButtons)
		RemoveComponent(tile);
	saveButtonsInWindow = false;
}

// A tile may be in the middle of its own click; it goes once that has returned.
void SearchView::DeleteTiles()
{
	// Expects TakeTilesOut to have run, or the window would still hold tiles that are due for
	// deletion.
	for (ui::SaveButton *tile : saveButtons)
		ui::WindowManager::Instance().DeleteLater(tile);
	saveButtons.clear();
}

void SearchView::EnableListControls(const SearchModel &model)
{
	const bool loaded = model.GetSavesLoaded();
	const bool signedIn = Client::Ref().GetAuthUser().UserID != 0;
	nextButton->Enabled = loaded;
	previousButton->Enabled = loaded;
	favButton->Enabled = loaded && signedIn;
	if (!loaded || favButton->GetToggleState()) {
		ownButton->Enabled = false;
		sortButton->Enabled = false;
	} else {
		sortButton->Enabled = true;
		// A signed-out user's button is not touched: it was disabled when the load began and stays
		// so.
		if (signedIn)
			ownButton->Enabled = true;
	}
}

void SearchView::NotifySaveListChanged(SearchModel *model)
{
	const std::vector<SaveInfo *> saves = model->GetSaveList();
	favouriteSelected->SetText(model->GetShowFavourite() ? "Unfavourite" : "Favourite");
	Client::Ref().ClearThumbnailRequests();
	TakeTilesOut();
	EnableListControls(*model);
	loadingSpinner->Visible = false;
	// An empty list, as at the start of a request, takes the old tiles out of the window but keeps
	// them until a page with saves arrives. NotifySelectedChanged may still walk over them in
	// between, so they must stay valid.
	if (!saves.empty()) {
		if (errorLabel) {
			RemoveComponent(errorLabel);
			ui::WindowManager::Instance().DeleteLater(errorLabel);
			errorLabel = nullptr;
		}
		DeleteTiles();
		BuildGrid(*model, saves);
		return;
	}
	ShowErrorText(*model);
}

void SearchView::ShowErrorText(const SearchModel &model)
{
	// One label serves for loading, errors and empty results, and goes when saves arrive.
	if (!errorLabel) {
		errorLabel = new ui::Label({(Width - 200) / 2, (Height - 12) / 2}, {200, 12}, "Error");
		AddComponent(errorLabel);
	}
	if (!model.GetSavesLoaded()) {
		errorLabel->SetText("Loading...");
		loadingSpinner->Visible = true;
		return;
	}
	const std::string error = model.GetLastError();
	// The model also leaves the error empty when a page failed without a stated reason, so that
	// case reads as no saves.
	errorLabel->SetText(orange + (error.empty() ? "No saves found" : error));
}

void SearchView::BuildGrid(const SearchModel &model, const std::vector<SaveInfo *> &saves)
{
	const int columnStep = Width / Columns;
	const int tileWidth = columnStep - 2;
	int rows = 4;
	int top = 28;
	// Without tags a row takes (940 - 46) / 4 = 223, and four rows of five hold a whole page of
	// 20.
	int rowStep = (Height - 46) / 4;
	if (model.GetShowTags()) {
		rows = 3;
		// With tags the grid starts at 223 + 26 = 249, and its three rows of (940 - 249 - 18) / 3
		// = 224 hold 15 tiles.
		top = (Height - 46) / 4 + 26;
		rowStep = (Height - top - 18) / 3;
	}
	const User user = Client::Ref().GetAuthUser();
	const size_t shown = std::min(saves.size(), size_t(rows * Columns));
	for (size_t i = 0; i < shown; i++) {
		// Tile 7 falls in column 2, row 1; without tags that is x = 2 * 323 + 2 = 648 and y = 28 +
		// 1 + 223 = 252.
		const int column = int(i) % Columns;
		const int row = int(i) / Columns;
		const ui::Point position{column * columnStep + 2, top + 1 + row * rowStep};
		// The tile gets its own copy, because the model frees its records at the next request
		// while the tile may live on.
		auto *tile = new ui::SaveButton(position, {tileWidth, rowStep - 2}, std::make_unique<SaveInfo>(*saves[i]));
		tile->AddContextMenu(0);
		tile->SetActionCallback(new SaveOpenAction(this));
		if (user.UserID)
			tile->SetSelectable(true);
		if (saves[i]->GetUserName() == user.Username || IsStaff(user))
			tile->SetShowVotes(true);
		saveButtons.push_back(tile);
		AddComponent(tile);
	}
	saveButtonsInWindow = true;
}

void SearchView::TakeTagCloudOut()
{
	if (frontPageLabelsInWindow) {
		// Detached, so that the window takes them again next time.
		for (ui::Component *label :
		     {static_cast<ui::Component *>(motdLabel), static_cast<ui::Component *>(tagsLabel)}) {
			RemoveComponent(label);
			label->SetParentWindow(nullptr);
		}
		frontPageLabelsInWindow = false;
	}
	// A tag button may be in the middle of its own click.
	for (ui::Button *button : tagButtons) {
		RemoveComponent(button);
		ui::WindowManager::Instance().DeleteLater(button);
	}
	// Forgets the buttons at once, so that a later call does not queue them for deletion again.
	tagButtons.clear();
}

void SearchView::NotifyTagListChanged(SearchModel *model)
{
	const std::vector<std::pair<std::string, int>> tags = model->GetTagList();
	// The notice comes when a request starts and again when tags arrive, so the old cloud goes
	// first; otherwise labels and buttons would be added a second time.
	TakeTagCloudOut();
	if (!model->GetShowTags())
		return;
	tagsLabel->Position.Y = 44;
	motdLabel->Position.Y = 30;
	AddComponent(tagsLabel);
	AddComponent(motdLabel);
	frontPageLabelsInWindow = true;
	// The first tag is read inside the loop, which an empty list never enters; the two labels then
	// stand alone.
	const size_t shown = std::min(tags.size(), size_t(TagColumns * TagRows));
	for (size_t i = 0; i < shown; i++)
		PlaceTag(int(i), tags[i].first, tags[i].second, tags.front().second);
}

// The more saves carry a tag, the brighter it is.
void SearchView::PlaceTag(int index, const std::string &tag, int count, int firstCount)
{
	const int tagWidth = Width / TagColumns - 2;
	// Repeats the arithmetic of BuildGrid so that the cloud ends above the tiles: (673 / 3 - 39) /
	// 4 - 2 = 44 high. The fourth row then ends at 61 + 3 * 46 + 44 = 243, short of the grid's
	// 249. A change to the grid's layout has to be made here too.
	const int tagHeight = ((Height - (Height - 46) / 4 - 44) / 3 - 39) / 4 - 2;
	const int x = 2 + (index % TagColumns) * (tagWidth + 2);
	const int y = 61 + (index / TagColumns) * (tagHeight + 2);
	auto *button = MakeButton({x, y}, {tagWidth, tagHeight}, tag, new TagAction(this, tag));
	const ui::Colour black = ui::StyleColour::Black;
	button->Appearance.BorderInactive = black;
	button->Appearance.BorderHover = black;
	button->Appearance.BorderActive = black;
	button->Appearance.BackgroundHover = black;
	// Grey from 127 up to 255, measured against the first tag: 10 saves against 40 give 127 + 32 =
	// 159. A first count of 0 would be a division by zero, so it gets a fixed grey.
	const int f = firstCount ? 127 + count * 128 / firstCount : 192;
	const auto channel = [](int value) { return uint8_t(value & 0xFF); };
	button->Appearance.TextInactive = ui::Colour{channel(f), channel(f), channel(f), 255};
	// Under the mouse, red and green drop to five sixths, a bluish tint: 255 turns into 212, 212,
	// 255.
	button->Appearance.TextHover = ui::Colour{channel(5 * f / 6), channel(5 * f / 6), channel(f), 255};
	AddComponent(button);
	tagButtons.push_back(button);
}

void SearchView::ShowPageControls(bool shown)
{
	pageTextbox->Visible = shown;
	pageLabel->Visible = shown;
	pageCountLabel->Visible = shown;
}

void SearchView::NotifyPageChanged(SearchModel *model)
{
	// Kept for ChangePageSoon, which corrects typed page numbers without asking the model.
	pageCount = model->GetPageCount();
	// The list is empty during a load too, so the page controls vanish until saves arrive.
	if (!model->GetSaveList().empty()) {
		const std::string countText = "of " + std::to_string(pageCount);
		pageCountLabel->SetText(countText);
		// Box and label move left as the count text grows, and the box widens with it to fit
		// longer page numbers. For a text 30 wide the label starts at 758 and the box runs from
		// 789 to 815, up against the count at 814.
		const int width = Canvas::MeasureTextWidth(countText);
		pageLabel->Position.X = Width / 2 - width - 20;
		pageTextbox->Position.X = Width / 2 - width + 11;
		pageTextbox->Size.X = width - 4;
		ShowPageControls(true);
		pageTextbox->SetText(std::to_string(model->GetPageNum()));
	} else {
		ShowPageControls(false);
	}
	previousButton->Visible = model->GetPageNum() != 1;
	nextButton->Visible = model->GetPageNum() < pageCount;
}

void SearchView::NotifySortChanged(SearchModel *model)
{
	const bool byVotes = model->GetSort() == bestSort;
	sortButton->SetToggleState(!byVotes);
	sortButton->SetText(byVotes ? "By votes" : "By date");
	sortButton->SetIcon(byVotes ? IconVotes : IconDate);
}

void SearchView::ApplyPublishingRights(const SearchModel &model)
{
	// Under the own filter the listed saves are the user's; in other listings the two buttons are
	// for staff.
	const bool allowed = model.GetShowOwn() || IsStaff(Client::Ref().GetAuthUser());
	removeSelected->Enabled = allowed;
	unpublishSelected->Enabled = allowed;
}

void SearchView::NotifyShowOwnChanged(SearchModel *model)
{
	ownButton->SetToggleState(model->GetShowOwn());
	ApplyPublishingRights(*model);
}

void SearchView::NotifyShowFavouriteChanged(SearchModel *model)
{
	favButton->SetToggleState(model->GetShowFavourite());
	if (model->GetShowFavourite()) {
		// Favourites may be other people's saves, so both buttons go off here, for staff as well.
		removeSelected->Enabled = false;
		unpublishSelected->Enabled = false;
	} else {
		ApplyPublishingRights(*model);
	}
}

void SearchView::NotifySelectedChanged(SearchModel *model)
{
	const std::vector<int> selected = model->GetSelected();
	size_t published = 0;
	for (ui::SaveButton *tile : saveButtons) {
		const int id = tile->GetSave()->GetID();
		const auto matches = std::count(selected.begin(), selected.end(), id);
		tile->SetSelected(matches > 0);
		if (tile->GetSave()->GetPublished())
			published += size_t(matches);
	}
	if (!selected.empty()) {
		for (ui::Button *button : {removeSelected, unpublishSelected, favouriteSelected, clearSelection})
			button->Visible = true;
		ShowPageControls(false);
		// Offers what the larger part still needs, and a tie goes to publishing: of 4 picked, 2
		// published give Publish and 3 give Unpublish. Half of an odd number is rounded down, so 2
		// published of 3 give Unpublish.
		publishShown = published <= selected.size() / 2;
		unpublishSelected->SetText(publishShown ? "Publish" : "Unpublish");
	} else if (removeSelected->Visible) {
		// Reached just when the bar was showing; otherwise the page controls stay as
		// NotifyPageChanged set them.
		for (ui::Button *button : {removeSelected, unpublishSelected, favouriteSelected, clearSelection})
			button->Visible = false;
		ShowPageControls(true);
	}
}

void SearchView::SetTilesSelectable(bool selectable)
{
	for (ui::SaveButton *tile : saveButtons) {
		tile->SetSelectable(selectable);
		if (!selectable)
			tile->SetSelected(false);
	}
}

void SearchView::CheckAccess()
{
	// Null during the constructor's call. After a change of user, the selection and filters stem
	// from the earlier one; the button's own action sends the filter through the controller, which
	// forces it off when nobody is signed in.
	if (controller) {
		controller->ClearSelection();
		if (ownButton->GetToggleState())
			ownButton->DoAction();
		if (favButton->GetToggleState())
			favButton->DoAction();
	}
	const User user = Client::Ref().GetAuthUser();
	if (!user.UserID) {
		for (ui::Button *button : {ownButton, favButton, favouriteSelected, unpublishSelected, removeSelected})
			button->Enabled = false;
		SetTilesSelectable(false);
		return;
	}
	for (ui::Button *button : {ownButton, favButton, favouriteSelected})
		button->Enabled = true;
	// Other users get these two buttons through ApplyPublishingRights, once the own filter is on.
	if (IsStaff(user)) {
		unpublishSelected->Enabled = true;
		removeSelected->Enabled = true;
		SetTilesSelectable(true);
	}
}

void SearchView::NotifyAuthUserChanged(Client &)
{
	CheckAccess();
}

void SearchView::NotifyMessageOfTheDay(Client &client)
{
	motdLabel->SetText(client.GetMessageOfTheDay());
}

void SearchView::OnTick(float)
{
	controller->Update();
	if (pageChangePending && pageChangeTime < Ticks()) {
		pageChangePending = false;
		// A negative number becomes 0, which SetPage ignores, as it does the current page and any
		// past the last.
		const int page = NumberIn(pageTextbox->GetText());
		controller->SetPage(std::max(page, 0));
	}
}

void SearchView::OnTryOkay(int)
{
	// Confirming skips both the delay and the shortest length, so "cat" can be searched this way.
	controller->DoSearch(searchField->GetText(), true);
}

void SearchView::OnMouseWheel(int, int, int delta)
{
	if (delta > 0)
		controller->PrevPage();
	else if (delta < 0)
		controller->NextPage();
}

void SearchView::OnKeyPress(int key, char16_t, bool, bool, bool)
{
	// A tile's click does not say whether Ctrl is down, so press and release are tracked here, and
	// the controller hands the state to the preview it opens next.
	if (key == KeyEscape)
		controller->Exit();
	else if (key == KeyRightCtrl || key == KeyLeftCtrl)
		controller->InstantOpen(true);
}

void SearchView::OnKeyRelease(int key, char16_t, bool, bool, bool)
{
	if (key == KeyRightCtrl || key == KeyLeftCtrl)
		controller->InstantOpen(false);
}

/*
 * Runs at most one page request and one tag request at a time, each on its own thread.
 * UpdateSaveList resets the page's state, tells the views and starts the threads, which leave
 * their answers in pageResult and tagResult. Update, on the main thread, joins a finished thread,
 * moves its answer into the fields the getters read and notifies again. The views therefore hear
 * of a page twice, first with an empty list that is not loaded and then with the answer.
 */
#include "gui/search/SearchModel.h"

#include "client/Client.h"
#include "client/SaveInfo.h"
#include "gui/search/SearchView.h"

#include <algorithm>
#include <cstdint>

namespace
{
const std::string bestSort = "best";
const std::string newSort = "new";
const std::string favouritesCategory = "Favourites";
// A page that fails without saying why is shown as one without saves.
const std::string unspecifiedError = "Unspecified Error";
} // namespace

SearchModel::SearchModel() = default;

SearchModel::~SearchModel()
{
	// A thread that was never started, or that TakePage has joined, is not joinable; destroying
	// one that still is would end the program.
	if (listThread.joinable())
		listThread.join();
	if (tagThread.joinable())
		tagThread.join();
}

bool SearchModel::IsDefaultListing() const
{
	return !showOwn && !showFavourite && currentSort == bestSort && lastQuery.empty();
}

// Whole pages of 20; the plain listing offers one more, for saves that arrive meanwhile.
// Worked out in 64 bits, as the service may claim as many saves as an int holds.
int SearchModel::GetPageCount() const
{
	// With 41 results this is (41 + 19) / 20 = 3 pages, or 4 in the plain listing; without results
	// the maximum below gives 1.
	const int filled = int((int64_t(resultCount) + PageSize - 1) / PageSize);
	return std::max(1, IsDefaultListing() ? filled + 1 : filled);
}

std::vector<SaveInfo *> SearchModel::GetSaveList() const
{
	// The pointers last until the next accepted request or the next page taken replaces the
	// records.
	std::vector<SaveInfo *> saves;
	for (const std::unique_ptr<SaveInfo> &save : saveList)
		saves.push_back(save.get());
	return saves;
}

bool SearchModel::UpdateSaveList(int page, std::string query)
{
	if (listRequestRunning)
		return false;
	lastQuery = std::move(query);
	lastError.clear();
	// Lets the views tell a page still loading from one that came back empty. resultCount, and
	// with it the page count, keeps the earlier answer until TakePage.
	saveListLoaded = false;
	currentPage = page;
	saveList.clear();
	showTags = page == 1 && IsDefaultListing();

	notifySaveListChanged();
	notifyTagListChanged();
	notifyPageChanged();
	selected.clear();
	notifySelectedChanged();

	// An empty tag answer leaves tagList empty, so the next plain first page asks again.
	if (showTags && tagList.empty() && !tagRequestRunning) {
		tagRequestFinished.store(false);
		tagRequestRunning = true;
		tagThread = std::thread(&SearchModel::FetchTags, this);
	}
	// Reset before the thread starts: done afterwards, it could wipe out the worker's true, and
	// the page would never be taken.
	listRequestFinished.store(false);
	listRequestRunning = true;
	listThread = std::thread(&SearchModel::FetchPage, this);
	return true;
}

// List thread. The page, query, sort and filters stay fixed while it runs.
void SearchModel::FetchPage()
{
	Client &client = Client::Ref();
	std::string category;
	if (showFavourite)
		category = favouritesCategory;
	// Comes second, so that with both filters set a signed-in user's own saves win over the
	// favourites.
	if (showOwn) {
		const User user = client.GetAuthUser();
		if (user.UserID)
			category = "by:" + user.Username;
	}
	const std::string sortWord = currentSort == newSort ? "date" : "votes";
	PageResult result;
	// Page 3 asks for 20 saves from offset 40.
	result.saves =
	    client.SearchSaves((currentPage - 1) * PageSize, PageSize, lastQuery, sortWord, category, result.count);
	result.error = Client::GetThreadLastError();
	pageResult = std::move(result);
	listRequestFinished.store(true, std::memory_order_release);
}

// Tag thread.
void SearchModel::FetchTags()
{
	int total = 0;
	TagResult result;
	result.tags = Client::Ref().GetTags(0, TagCount, "", total);
	tagResult = std::move(result);
	tagRequestFinished.store(true, std::memory_order_release);
}

void SearchModel::Update()
{
	if (listRequestRunning && listRequestFinished.load(std::memory_order_acquire))
		TakePage();
	if (tagRequestRunning && tagRequestFinished.load(std::memory_order_acquire))
		TakeTags();
}

void SearchModel::TakePage()
{
	listRequestRunning = false;
	listThread.join();
	lastError.clear();
	saveListLoaded = true;
	saveList = std::move(pageResult.saves);
	pageResult.saves.clear();
	if (saveList.empty() && pageResult.error != unspecifiedError)
		lastError = pageResult.error;
	resultCount = pageResult.count;
	// Both handlers read the new list, so it has to be in place before either is called.
	notifyPageChanged();
	notifySaveListChanged();
}

void SearchModel::TakeTags()
{
	tagRequestRunning = false;
	tagThread.join();
	tagList = std::move(tagResult.tags);
	tagResult.tags.clear();
	notifyTagListChanged();
}

void SearchModel::AddObserver(SearchView *view)
{
	// The view is borrowed and cannot be taken off the list again, so it must live through every
	// later notification; the destructor sends none.
	observers.push_back(view);
	view->NotifySaveListChanged(this);
	view->NotifyPageChanged(this);
	view->NotifySortChanged(this);
	view->NotifyShowOwnChanged(this);
	view->NotifyTagListChanged(this);
}

void SearchModel::SetSort(std::string sort)
{
	// A refused change is still announced, so that a toggled button goes back to the value kept.
	if (!listRequestRunning)
		currentSort = std::move(sort);
	notifySortChanged();
}

void SearchModel::SetShowOwn(bool show)
{
	if (!listRequestRunning)
		showOwn = show;
	notifyShowOwnChanged();
}

void SearchModel::SetShowFavourite(bool show)
{
	if (!listRequestRunning)
		showFavourite = show;
	notifyShowFavouriteChanged();
}

void SearchModel::SelectSave(int saveID)
{
	if (std::find(selected.begin(), selected.end(), saveID) != selected.end())
		return;
	selected.push_back(saveID);
	notifySelectedChanged();
}

void SearchModel::DeselectSave(int saveID)
{
	if (std::erase(selected, saveID))
		notifySelectedChanged();
}

void SearchModel::ClearSelected()
{
	selected.clear();
	notifySelectedChanged();
}

void SearchModel::SetLoadedSave(const SaveInfo *save)
{
	loadedSave = save ? std::make_unique<SaveInfo>(*save) : nullptr;
}

template<class Notify> void SearchModel::NotifyAll(Notify notify)
{
	for (SearchView *view : observers)
		(view->*notify)(this);
}

void SearchModel::notifySaveListChanged()
{
	NotifyAll(&SearchView::NotifySaveListChanged);
}

void SearchModel::notifyTagListChanged()
{
	NotifyAll(&SearchView::NotifyTagListChanged);
}

void SearchModel::notifyPageChanged()
{
	NotifyAll(&SearchView::NotifyPageChanged);
}

void SearchModel::notifySortChanged()
{
	NotifyAll(&SearchView::NotifySortChanged);
}

void SearchModel::notifyShowOwnChanged()
{
	NotifyAll(&SearchView::NotifyShowOwnChanged);
}

void SearchModel::notifyShowFavouriteChanged()
{
	NotifyAll(&SearchView::NotifyShowFavouriteChanged);
}

void SearchModel::notifySelectedChanged()
{
	NotifyAll(&SearchView::NotifySelectedChanged);
}

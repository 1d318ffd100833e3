#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class SaveInfo;
class SearchView;

// What the online save browser asks for (query, sort, page and the two filters) and what
// came back (a page of saves, the number of matches, the reason a page is empty, the
// popular tags), the saves picked for bulk actions and the save chosen to open. Pages and
// tags come from blocking calls of the client on threads of the model's own, which the
// main thread collects once a tick; the views hear of every change.
//
// While a page is being fetched the fields that request reads stay as they are: a new
// request is refused and the setters keep their values.
class SearchModel
{
public:
	static constexpr int PageSize = 20;
	static constexpr int TagCount = 24;

	SearchModel();
	// Waits for requests still under way: their threads write into the model.
	virtual ~SearchModel();
	SearchModel(const SearchModel &) = delete;
	SearchModel &operator=(const SearchModel &) = delete;

	// False, changing nothing, while a page is being fetched.
	bool UpdateSaveList(int page, std::string query);
	// Takes over finished requests; once a tick.
	void Update();

	void AddObserver(SearchView *view);

	void SetSort(std::string sort);
	void SetShowOwn(bool show);
	void SetShowFavourite(bool show);

	void SelectSave(int saveID);
	void DeselectSave(int saveID);
	void ClearSelected();
	std::vector<int> GetSelected() const { return selected; }

	// Keeps a copy of the record; null for none.
	void SetLoadedSave(const SaveInfo *save);
	SaveInfo *GetLoadedSave() const { return loadedSave.get(); }

	// The saves of the page, borrowed from the model.
	std::vector<SaveInfo *> GetSaveList() const;
	std::vector<std::pair<std::string, int>> GetTagList() const { return tagList; }

	int GetPageCount() const;
	int GetPageNum() const { return currentPage; }
	int GetResultCount() const { return resultCount; }
	std::string GetLastQuery() const { return lastQuery; }
	std::string GetLastError() const { return lastError; }
	std::string GetSort() const { return currentSort; }
	bool GetShowOwn() const { return showOwn; }
	bool GetShowFavourite() const { return showFavourite; }
	bool GetShowTags() const { return showTags; }
	bool GetSavesLoaded() const { return saveListLoaded; }
	// The plain listing everybody sees first: no query, no filter, best first.
	bool IsDefaultListing() const;

private:
	// What a page request brings back, filled on the list thread. The error is that of
	// the thread's own call: another thread's call can overwrite the client's shared one.
	struct PageResult
	{
		std::vector<std::unique_ptr<SaveInfo>> saves;
		int count = 0;
		std::string error;
	};
	struct TagResult
	{
		std::vector<std::pair<std::string, int>> tags;
	};

	void FetchPage();
	void FetchTags();
	void TakePage();
	void TakeTags();

	void notifySaveListChanged();
	void notifyTagListChanged();
	void notifyPageChanged();
	void notifySortChanged();
	void notifyShowOwnChanged();
	void notifyShowFavouriteChanged();
	void notifySelectedChanged();
	template<class Notify> void NotifyAll(Notify notify);

	std::unique_ptr<SaveInfo> loadedSave;
	std::string currentSort = "best";
	std::string lastQuery;
	std::string lastError;
	// Save ids in the order picked, each once.
	std::vector<int> selected;
	std::vector<SearchView *> observers;
	// The model owns the records; the tiles show copies.
	std::vector<std::unique_ptr<SaveInfo>> saveList;
	// (tag, how many saves carry it), fetched once for the model's whole life.
	std::vector<std::pair<std::string, int>> tagList;
	int currentPage = 1;
	int resultCount = 0;
	bool showOwn = false;
	bool showFavourite = false;
	bool showTags = true;
	bool saveListLoaded = false;

	// A request is running from its start until the main thread has taken its result;
	// finished is stored by the worker (release) just before it ends and read by the
	// main thread (acquire).
	bool listRequestRunning = false;
	std::atomic<bool> listRequestFinished = false;
	PageResult pageResult;
	std::thread listThread;
	bool tagRequestRunning = false;
	std::atomic<bool> tagRequestFinished = false;
	TagResult tagResult;
	std::thread tagThread;
};

#pragma once

#include <atomic>
#include <memory>
#include <string>

class ControllerCallback;
class PreviewController;
class SaveInfo;
class SearchModel;
class SearchView;

// Drives the online save browser: turns the view's requests into list requests of the
// model, waits 600 ms after typing before it searches, runs the bulk actions on the
// picked saves in progress windows, opens the preview of a clicked save and, once the
// preview has asked to open its save, closes the browser and tells its opener.
//
// The game keeps one for the whole run, so the browser keeps its query, page and results
// between openings; nothing here ever marks it exited.
class SearchController
{
public:
	static constexpr double SearchDelay = 600;

	// The callback may be null; the controller owns it.
	explicit SearchController(ControllerCallback *callback = nullptr);
	~SearchController();
	SearchController(const SearchController &) = delete;
	SearchController &operator=(const SearchController &) = delete;

	SearchView *GetView() const { return view.get(); }
	SearchModel *GetModel() const { return model.get(); }
	bool HasExited() const { return exited; }

	// Once a tick, from the view.
	void Update();
	// Leaves the browser, with or without a save to open.
	void Exit();
	void DoSearch(std::string query, bool now = false);
	void SetSearchQuery(std::string query);
	// Any thread: the next tick fetches the current page again.
	void Refresh();
	void PrevPage();
	void NextPage();
	void SetPage(int page);
	void ChangeSort();
	void ShowOwn(bool show);
	void ShowFavourite(bool show);
	void Selected(int saveID, bool selected);
	void ClearSelection();
	void InstantOpen(bool instant) { instantOpen = instant; }
	void OpenSave(int saveID, int saveDate);
	void OpenSave(int saveID);
	void RemoveSelected();
	void UnpublishSelected(bool publish);
	void FavouriteSelected();
	void removeSelectedC();
	void unpublishSelectedC(bool publish);

	// Still the model's.
	SaveInfo *GetLoadedSave() const;
	void ReleaseLoadedSave();

	// Whether the preview now open was asked for with Ctrl held.
	bool GetInstantOpen() const { return instantOpen; }
	PreviewController *GetPreview() const { return activePreview.get(); }

	class OpenCallback;

private:
	void RequestPage(int page);
	double Now() const;
	void CloseAndReport();
	void ClosePreview();
	void ShowPreview(std::unique_ptr<PreviewController> preview);
	// The preview has asked to open its save, or closed without.
	void PreviewClosed();

	std::unique_ptr<SearchModel> model;
	std::unique_ptr<SearchView> view;
	std::unique_ptr<PreviewController> activePreview;
	std::unique_ptr<ControllerCallback> callback;
	// Monotonic milliseconds after which the typed search runs.
	double nextQueryTime = 0;
	std::string nextQuery;
	bool nextQueryDone = true;
	bool instantOpen = false;
	// Written by the bulk tasks' threads.
	std::atomic<bool> refreshPending = false;
	bool exited = false;
};

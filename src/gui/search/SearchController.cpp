/*
 * Sits between the browser's view and its model: user actions become page requests, task windows
 * and previews, while Update, run once a tick, does what had to wait. A refresh asked for by a
 * bulk task, a typed search and the removal of an exited preview are all handled there. A request
 * that the busy model refuses in Update stays pending for the next tick, whereas a refused change
 * of page, sort or filter is dropped.
 */
#include "gui/search/SearchController.h"

#include "client/Client.h"
#include "client/SaveInfo.h"
#include "graphics/Canvas.h"
#include "gui/common/ControllerCallback.h"
#include "gui/dialogues/ConfirmPrompt.h"
#include "gui/interface/Host.h"
#include "gui/interface/WindowManager.h"
#include "gui/preview/PreviewController.h"
#include "gui/preview/PreviewView.h"
#include "gui/search/SavesTasks.h"
#include "gui/search/SearchModel.h"
#include "gui/search/SearchView.h"
#include "tasks/TaskWindow.h"

namespace
{
const std::string newSort = "new";
const std::string bestSort = "best";

// "1 save", "3 saves".
std::string CountOfSaves(size_t count)
{
	return std::to_string(count) + " save" + (count > 1 ? "s" : "");
}

bool SignedIn()
{
	return Client::Ref().GetAuthUser().UserID != 0;
}
} // namespace

// Handed to the preview, which owns it: hears that the preview has ended.
class SearchController::OpenCallback : public ControllerCallback
{
public:
	explicit OpenCallback(SearchController *controller) : controller(controller) {}
	void ControllerExit() override { controller->PreviewClosed(); }

private:
	SearchController *controller;
};

SearchController::SearchController(ControllerCallback *callback)
    : model(std::make_unique<SearchModel>()), view(std::make_unique<SearchView>()), callback(callback)
{
	// AddObserver calls the view's handlers at once, before the view has a controller, so those
	// handlers must not use it.
	model->AddObserver(view.get());
	view->AttachController(this);
	model->UpdateSaveList(1, "");
}

SearchController::~SearchController()
{
	// The preview holds a callback into this controller, and PreviewClosed writes to the model, so
	// the preview goes while the model still stands.
	activePreview.reset();
	view->CloseIfTop();
	// The view goes before the model it observes; the model waits for its requests.
	view.reset();
	model.reset();
}

double SearchController::Now() const
{
	return double(ui::WindowManager::Instance().GetHost().MonotonicMilliseconds());
}

void SearchController::RequestPage(int page)
{
	// Repeats the query of the last accepted request; text still waiting in nextQuery does not
	// count.
	model->UpdateSaveList(page, model->GetLastQuery());
}

void SearchController::Update()
{
	// A refresh comes before a typed search, and its flag is cleared once the model has accepted
	// the request.
	if (refreshPending.load()) {
		if (model->UpdateSaveList(model->GetPageNum(), model->GetLastQuery())) {
			nextQueryDone = true;
			refreshPending.store(false);
		}
	} else if (!nextQueryDone && Now() > nextQueryTime) {
		if (model->UpdateSaveList(1, nextQuery))
			nextQueryDone = true;
	}
	model->Update();
	// PreviewClosed is called by the preview itself, so it merely notes the save; the preview is
	// destroyed here, on a later step of the tick. Without a loaded save the browser stays open.
	if (activePreview && activePreview->HasExited()) {
		activePreview.reset();
		if (model->GetLoadedSave())
			CloseAndReport();
	}
}

void SearchController::CloseAndReport()
{
	// The controller is kept between openings, and a Ctrl released after closing may not reach
	// this view; the next save would then open as if Ctrl were held.
	instantOpen = false;
	view->CloseIfTop();
	if (callback)
		callback->ControllerExit();
}

void SearchController::Exit()
{
	CloseAndReport();
}

void SearchController::DoSearch(std::string query, bool now)
{
	nextQuery = std::move(query);
	if (now) {
		// If the model refuses, the search stays pending and Update tries it again once
		// nextQueryTime has passed.
		nextQueryDone = model->UpdateSaveList(1, nextQuery);
		return;
	}
	// Another key moves the deadline: typed at 1000 and 1300 ms, the search becomes due on the
	// first tick after 1900.
	nextQueryTime = Now() + SearchDelay;
	nextQueryDone = false;
}

void SearchController::SetSearchQuery(std::string query)
{
	// Goes through the view so that the search box shows the query too; the view then calls
	// DoSearch without the delay.
	view->Search(std::move(query));
}

void SearchController::Refresh()
{
	refreshPending.store(true);
}

void SearchController::PrevPage()
{
	if (model->GetPageNum() > 1)
		RequestPage(model->GetPageNum() - 1);
}

void SearchController::NextPage()
{
	if (model->GetPageNum() < model->GetPageCount())
		RequestPage(model->GetPageNum() + 1);
}

void SearchController::SetPage(int page)
{
	if (page == model->GetPageNum() || page <= 0)
		return;
	if (page <= model->GetPageCount())
		RequestPage(page);
}

void SearchController::ChangeSort()
{
	model->SetSort(model->GetSort() != newSort ? newSort : bestSort);
	RequestPage(1);
}

// Filters need somebody signed in; without, they are forced off.
void SearchController::ShowOwn(bool show)
{
	// The filters exclude each other: for a signed-in user, setting this one either way switches
	// the other off.
	if (SignedIn())
		model->SetShowFavourite(false);
	else
		show = false;
	model->SetShowOwn(show);
	RequestPage(1);
}

void SearchController::ShowFavourite(bool show)
{
	if (SignedIn())
		model->SetShowOwn(false);
	else
		show = false;
	model->SetShowFavourite(show);
	RequestPage(1);
}

void SearchController::Selected(int saveID, bool selected)
{
	if (!SignedIn())
		return;
	if (selected)
		model->SelectSave(saveID);
	else
		model->DeselectSave(saveID);
}

void SearchController::ClearSelection()
{
	model->ClearSelected();
}

void SearchController::OpenSave(int saveID, int saveDate)
{
	ClosePreview();
	ShowPreview(std::make_unique<PreviewController>(saveID, saveDate, instantOpen, new OpenCallback(this)));
}

void SearchController::OpenSave(int saveID)
{
	ClosePreview();
	ShowPreview(std::make_unique<PreviewController>(saveID, instantOpen, new OpenCallback(this)));
}

// The status bar darkens until the preview covers the browser.
void SearchController::ClosePreview()
{
	activePreview.reset();
	if (Canvas *canvas = view->GetCanvas())
		canvas->FillRect(533, 920, 533, 20, 0, 0, 0, 150);
}

void SearchController::ShowPreview(std::unique_ptr<PreviewController> preview)
{
	activePreview = std::move(preview);
	activePreview->GetView()->ShowOnTop();
}

// Only a record with its world: one without would become the game's current save, and
// the next quick upload would overwrite the author's save with an unrelated world.
void SearchController::PreviewClosed()
{
	// A null save clears the choice, which Update takes as staying in the browser.
	model->SetLoadedSave(activePreview ? activePreview->GetSaveToOpen() : nullptr);
}

SaveInfo *SearchController::GetLoadedSave() const
{
	return model->GetLoadedSave();
}

void SearchController::ReleaseLoadedSave()
{
	model->SetLoadedSave(nullptr);
}

void SearchController::RemoveSelected()
{
	class RemoveSelectedConfirmation : public ConfirmDialogueCallback
	{
	public:
		explicit RemoveSelectedConfirmation(SearchController *controller) : controller(controller) {}
		void ConfirmResult(int result) override
		{
			if (result == ResultOkay)
				controller->removeSelectedC();
		}

	private:
		SearchController *controller;
	};
	new ConfirmPrompt("Delete saves",
	                  "Are you sure you want to delete " + CountOfSaves(model->GetSelected().size()) + "?",
	                  new RemoveSelectedConfirmation(this));
}

void SearchController::removeSelectedC()
{
	// GetSelected returns a copy, so clearing the selection does not empty the task's list. It is
	// cleared explicitly because RequestPage may be refused and would then leave the ids picked.
	new TaskWindow("Removing saves", new RemoveSavesTask(this, model->GetSelected()));
	model->ClearSelected();
	RequestPage(model->GetPageNum());
}

void SearchController::UnpublishSelected(bool publish)
{
	class UnpublishSelectedConfirmation : public ConfirmDialogueCallback
	{
	public:
		UnpublishSelectedConfirmation(SearchController *controller, bool publish)
		    : controller(controller), publish(publish)
		{}
		void ConfirmResult(int result) override
		{
			if (result == ResultOkay)
				controller->unpublishSelectedC(publish);
		}

	private:
		SearchController *controller;
		bool publish;
	};
	const std::string count = CountOfSaves(model->GetSelected().size());
	new ConfirmPrompt(publish ? "Publish Saves" : "Unpublish Saves",
	                  std::string("Are you sure you want to ") + (publish ? "publish " : "unpublish ") + count + "?",
	                  new UnpublishSelectedConfirmation(this, publish));
}

void SearchController::unpublishSelectedC(bool publish)
{
	// The selection is left alone here; the refresh that follows the task starts a new request,
	// and that clears it.
	new TaskWindow(publish ? "Publishing Saves" : "Unpublishing Saves",
	               new UnpublishSavesTask(model->GetSelected(), this, publish));
}

void SearchController::FavouriteSelected()
{
	// Under the favourites filter the listed saves are favourites already, so the same button
	// takes them off. Neither task gets a controller, so no refresh follows.
	if (model->GetShowFavourite())
		new TaskWindow("Unfavouring saves", new UnfavouriteSavesTask(model->GetSelected()));
	else
		new TaskWindow("Favouring saves", new FavouriteSavesTask(model->GetSelected()));
	model->ClearSelected();
}

/*
 * Joins the stamp browser's view to its model: paging and selection calls go to the model, which
 * notifies the view of the result. Choosing a stamp only stores a copy in the model; Update
 * notices it and closes the browser. Deleting and rescanning wait for a confirmation, then act on
 * the model and reload the current page. Their callbacks and the delete task hold a plain pointer
 * to this controller, so it must outlive them.
 */
#include "gui/stamps/LocalBrowserController.h"

#include "client/Client.h"
#include "gui/common/ControllerCallback.h"
#include "gui/dialogues/ConfirmPrompt.h"
#include "gui/stamps/LocalBrowserModel.h"
#include "gui/stamps/LocalBrowserView.h"
#include "tasks/Task.h"
#include "tasks/TaskWindow.h"

#include <vector>

LocalBrowserController::LocalBrowserController(ControllerCallback *callback)
    : callback(callback), browserView(nullptr), browserModel(new LocalBrowserModel())
{
	browserView = new LocalBrowserView();
	browserView->AttachController(this);
	// AddObserver calls the view back at once, so the controller is attached before it. The first
	// page is loaded last, so that its notifications reach the view.
	browserModel->AddObserver(browserView);
	browserModel->UpdateSavesList(1);
}

LocalBrowserController::~LocalBrowserController()
{
	browserView->CloseIfTop();
	delete callback;
	// The model holds a plain pointer to the view, but its destructor notifies nobody, so it can
	// go first.
	delete browserModel;
	delete browserView;
}

SaveFile *LocalBrowserController::GetSave() const
{
	return browserModel->GetSave();
}

bool LocalBrowserController::GetMoveToFront() const
{
	return browserModel->GetMoveToFront();
}

void LocalBrowserController::SetMoveToFront(bool value)
{
	browserModel->SetMoveToFront(value);
}

void LocalBrowserController::OpenSave(SaveFile *file)
{
	// The pointer is dereferenced, so it must not be null.
	browserModel->SetSave(*file);
}

void LocalBrowserController::Selected(const std::string &name, bool selected)
{
	if (selected)
		browserModel->SelectSave(name);
	else
		browserModel->DeselectSave(name);
}

void LocalBrowserController::NextPage()
{
	if (browserModel->GetPageNum() < browserModel->GetPageCount())
		browserModel->UpdateSavesList(browserModel->GetPageNum() + 1);
}

void LocalBrowserController::PrevPage()
{
	if (browserModel->GetPageNum() > 1)
		browserModel->UpdateSavesList(browserModel->GetPageNum() - 1);
}

void LocalBrowserController::SetPage(int page)
{
	// The current page is ignored too, so this cannot serve as a reload; deleting and rescanning
	// call UpdateSavesList directly for that.
	if (page != browserModel->GetPageNum() && page > 0 && page <= browserModel->GetPageCount())
		browserModel->UpdateSavesList(page);
}

void LocalBrowserController::RemoveSelected()
{
	class RemoveSelectedConfirmation : public ConfirmDialogueCallback
	{
	public:
		explicit RemoveSelectedConfirmation(LocalBrowserController *controller) : controller(controller) {}
		void ConfirmResult(int result) override
		{
			if (result == ResultOkay)
				controller->removeSelectedC();
		}

	private:
		LocalBrowserController *controller;
	};

	const size_t count = browserModel->GetSelected().size();
	// One selected stamp gives "delete 1 stamp?", three give "delete 3 stamps?".
	const std::string message =
	    "Are you sure you want to delete " + std::to_string(count) + " stamp" + (count > 1 ? "s" : "") + "?";
	new ConfirmPrompt("Delete stamps", message, new RemoveSelectedConfirmation(this));
}

void LocalBrowserController::removeSelectedC()
{
	// The stamp files go on the task's thread; the index is written once, afterwards, on
	// the main thread. The task window is modal, so nothing else touches the stamp list
	// while the worker runs.
	class RemoveSavesTask : public Task
	{
	public:
		// Takes its own copy of the ids, so the worker never reads the model's selection.
		RemoveSavesTask(std::vector<std::string> stampIDs, LocalBrowserController *controller)
		    : stampIDs(std::move(stampIDs)), controller(controller)
		{}

	protected:
		bool Work() override
		{
			const size_t count = stampIDs.size();
			for (size_t i = 0; i < count; i++) {
				ReportStatus("Deleting stamp [" + stampIDs[i] + "] ...");
				Client::Ref().DeleteStamp(stampIDs[i]);
				// Counting from i + 1 makes the last report 100: four stamps give 25, 50, 75, 100.
				// An empty list skips the loop and so the division.
				ReportProgress(int(float(i + 1) / float(count) * 100.0f));
			}
			return true;
		}
		void OnAfterFinish() override
		{
			Client::Ref().WriteStamps();
			LocalBrowserModel *model = controller->GetModel();
			// The selection still names the stamps just deleted, so it is emptied before the page
			// is reloaded.
			model->ClearSelected();
			model->UpdateSavesList(model->GetPageNum());
		}

	private:
		std::vector<std::string> stampIDs;
		LocalBrowserController *controller;
	};

	new TaskWindow("Removing stamps", new RemoveSavesTask(browserModel->GetSelected(), this), true);
}

void LocalBrowserController::RescanStamps()
{
	class RescanConfirmation : public ConfirmDialogueCallback
	{
	public:
		explicit RescanConfirmation(LocalBrowserController *controller) : controller(controller) {}
		void ConfirmResult(int result) override
		{
			if (result != ResultOkay)
				return;
			LocalBrowserModel *model = controller->GetModel();
			model->RescanStamps();
			// The rescan works on the client's list only; the model keeps its old page records
			// until this reload.
			model->UpdateSavesList(model->GetPageNum());
		}

	private:
		LocalBrowserController *controller;
	};

	new ConfirmPrompt("Rescan",
	                  "Rescanning the stamps folder can find stamps added to the stamps folder or recover stamps when "
	                  "the stamps.def file has been lost or damaged. However, be warned that this will mess up the "
	                  "current sorting order",
	                  new RescanConfirmation(this));
}

void LocalBrowserController::Close()
{
	browserView->CloseIfTop();
	if (callback)
		callback->ControllerExit();
	// Written after the callback returns, so the callback must not delete this controller, and
	// HasExited still reads false while it runs.
	hasExited = true;
}

void LocalBrowserController::Update()
{
	if (browserModel->GetSave())
		Close();
}

void LocalBrowserController::Exit()
{
	Close();
}

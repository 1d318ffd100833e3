/*
 * Runs the preview of one online save between its window, its model and the client. The view's
 * ticks drive it: each Update() lets the model collect finished downloads and then checks whether
 * a save the player asked to open is ready. Closing the preview, reporting the save and opening it
 * all end in Finish(), which tells the opener a single time. Failed requests made here are shown
 * to the player as messages and leave the preview open.
 */
#include "gui/preview/PreviewController.h"

#include "client/Client.h"
#include "client/SaveInfo.h"
#include "common/Text.h"
#include "gui/common/ControllerCallback.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/dialogues/InformationMessage.h"
#include "gui/interface/Host.h"
#include "gui/interface/WindowManager.h"
#include "gui/login/LoginController.h"
#include "gui/login/LoginView.h"
#include "gui/preview/PreviewModel.h"
#include "gui/preview/PreviewModelException.h"
#include "gui/preview/PreviewView.h"

namespace
{
// Shorter comments are refused before they are sent.
constexpr size_t shortestComment = 4;

// A user id of 0 stands for nobody logged in.
bool SomeoneLoggedIn()
{
	return Client::Ref().GetAuthUser().UserID != 0;
}
} // namespace

PreviewController::PreviewController(int saveID, int saveDate, bool instant, ControllerCallback *callback)
    : saveID(saveID), model(std::make_unique<PreviewModel>()), view(std::make_unique<PreviewView>()), callback(callback)
{
	model->AddObserver(view.get());
	view->AttachController(this);
	// Must come before UpdateSave(), which looks at this flag to decide whether to fetch the
	// comments.
	model->SetDoOpen(instant);
	model->UpdateSave(saveID, saveDate);
	if (SomeoneLoggedIn())
		model->SetCommentBoxEnabled(true);
	// Registered last, when the model that NotifyAuthUserChanged() writes to is in place; the
	// destructor takes the registration back so that the client keeps no pointer to a deleted
	// object.
	Client::Ref().AddListener(this);
}

PreviewController::PreviewController(int saveID, bool instant, ControllerCallback *callback)
    : PreviewController(saveID, 0, instant, callback)
{}

PreviewController::~PreviewController()
{
	view->CloseIfTop();
	Client::Ref().RemoveListener(this);
}

void PreviewController::Update()
{
	model->Update();
	if (loginScreen && loginScreen->HasExited())
		loginScreen.reset();
	// A message the save brought (a newer version) may lie over the preview: the save
	// opens once the player has read it and the preview is on top again.
	const SaveInfo *save = model->GetSaveInfo();
	// Finish() closes the view only from the top, so ending the preview under a message would
	// leave its window behind.
	const bool onTop = ui::WindowManager::Instance().GetCurrentWindow() == view.get();
	if (model->GetDoOpen() && save && save->GetGameSave() && onTop)
		Finish();
}

void PreviewController::Finish()
{
	// Comes before the check of exited, so a second call can still close a view that was covered
	// during the first. The flag is set before the callback runs, and no member is touched after
	// it.
	view->CloseIfTop();
	if (exited)
		return;
	exited = true;
	if (callback)
		callback->ControllerExit();
}

void PreviewController::Exit()
{
	Finish();
}

void PreviewController::DoOpen()
{
	model->SetDoOpen(true);
}

bool PreviewController::GetDoOpen() const
{
	return model->GetDoOpen();
}

SaveInfo *PreviewController::GetSaveInfo() const
{
	return model->GetSaveInfo();
}

SaveInfo *PreviewController::GetSaveToOpen() const
{
	SaveInfo *save = model->GetSaveInfo();
	return model->GetDoOpen() && save && save->GetGameSave() ? save : nullptr;
}

bool PreviewController::SubmitComment(const std::string &comment)
{
	// Counted in bytes: "abc" is refused, "abcd" is sent.
	if (comment.size() < shortestComment) {
		new ErrorMessage("Error", "Comment is too short");
		return false;
	}
	if (Client::Ref().AddComment(saveID, comment) != Client::OK) {
		new ErrorMessage("Error submitting comment", Client::GetThreadLastError());
		return false;
	}
	// The count goes up first because UpdateComments() announces the page, and the views should
	// then find a page count that includes the new comment. While a page is still loading,
	// UpdateComments() does nothing.
	model->CommentAdded();
	model->UpdateComments(1);
	return true;
}

// The model ignores a request while a page is loading. Once the save is to be opened it starts no
// comment download, so turning the page then would leave the comments marked as loading for good.
bool PreviewController::CanTurnPage() const
{
	return model->GetCommentsLoaded() && !model->GetDoOpen();
}

bool PreviewController::NextCommentPage()
{
	// Pages count from 1, so the last page has the number of the page count itself.
	if (!CanTurnPage() || model->GetCommentsPageNum() >= model->GetCommentsPageCount())
		return false;
	model->UpdateComments(model->GetCommentsPageNum() + 1);
	return true;
}

bool PreviewController::PrevCommentPage()
{
	if (!CanTurnPage() || model->GetCommentsPageNum() <= 1)
		return false;
	model->UpdateComments(model->GetCommentsPageNum() - 1);
	return true;
}

void PreviewController::FavouriteSave()
{
	const SaveInfo *save = model->GetSaveInfo();
	if (!save || !SomeoneLoggedIn())
		return;
	try {
		// The model changes its record only after the service has agreed, so when this throws the
		// mark shown stays as it was.
		model->SetFavourite(!save->favourite);
	} catch (const PreviewModelException &error) {
		new ErrorMessage("Error", error.what());
	}
}

void PreviewController::Report(const std::string &reason)
{
	if (Client::Ref().ReportSave(saveID, reason) != Client::OK) {
		new ErrorMessage("Error", "Unable to file report: " + Client::GetThreadLastError());
		return;
	}
	// The preview is closed before the message opens; the other way round the message would be on
	// top and the preview's window would stay.
	Finish();
	new InformationMessage("Information", "Report submitted", false);
}

void PreviewController::OpenInBrowser()
{
	ui::WindowManager::Instance().GetHost().OpenLink("http://" + Client::Ref().ServiceHost() +
	                                                 "/Browse/View.html?ID=" + IntegerToString(saveID));
}

void PreviewController::ShowLogin()
{
	// No callback is needed: Update() notices when the login has exited, and the new user arrives
	// through NotifyAuthUserChanged().
	loginScreen = std::make_unique<LoginController>(nullptr);
	loginScreen->GetView()->ShowOnTop();
}

void PreviewController::NotifyAuthUserChanged(Client &client)
{
	model->SetCommentBoxEnabled(client.GetAuthUser().UserID != 0);
}

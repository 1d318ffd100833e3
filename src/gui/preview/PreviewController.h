#pragma once

#include "client/ClientListener.h"

#include <memory>
#include <string>

class ControllerCallback;
class LoginController;
class PreviewModel;
class PreviewView;
class SaveInfo;

// The preview of one online save: its picture, its record and its comments, with what
// the player can do there (open it, page and post comments, mark it a favourite, report
// it, see it in the browser, log in). The opener shows the view, hears through the
// callback when the preview has ended and then deletes it; whether the player asked to
// open the save, and the record with its world, can be read back until then.
class PreviewController : public ClientListener
{
public:
	// Owns the callback, which may be null. Opening at once fetches no comments and ends
	// the preview as soon as the save is ready.
	PreviewController(int saveID, int saveDate, bool instant, ControllerCallback *callback);
	PreviewController(int saveID, bool instant, ControllerCallback *callback);
	~PreviewController() override;
	PreviewController(const PreviewController &) = delete;
	PreviewController &operator=(const PreviewController &) = delete;

	PreviewView *GetView() const { return view.get(); }
	PreviewModel *GetModel() const { return model.get(); }
	int GetSaveID() const { return saveID; }
	bool HasExited() const { return exited; }

	// Every tick of the view: takes in the downloads, lets go of a finished login and
	// ends the preview once an asked-for save is ready.
	void Update();
	void Exit();
	// The preview ends once the save is ready.
	void DoOpen();
	bool GetDoOpen() const;
	// Null until the record has come. Its GameSave is attached only once the world has
	// come and decoded; an opener must check for it.
	SaveInfo *GetSaveInfo() const;
	// The record, when the player asked to open the save and its world has come; null
	// otherwise. This, and not the bare record, is what an opener takes: a record without
	// its world would become the current save with another world under it.
	SaveInfo *GetSaveToOpen() const;

	// False when the comment was refused, here or by the service; the player was told why.
	bool SubmitComment(const std::string &comment);
	// True when another page was asked for.
	bool NextCommentPage();
	bool PrevCommentPage();
	void FavouriteSave();
	void Report(const std::string &reason);
	void OpenInBrowser();
	void ShowLogin();

	// Logging in or out while the preview is open switches the comment box.
	void NotifyAuthUserChanged(Client &client) override;

private:
	// Closes the window and tells the opener, once.
	void Finish();
	bool CanTurnPage() const;

	int saveID;
	std::unique_ptr<PreviewModel> model;
	std::unique_ptr<PreviewView> view;
	// Open over the preview; let go of by the first update after it has exited.
	std::unique_ptr<LoginController> loginScreen;
	std::unique_ptr<ControllerCallback> callback;
	bool exited = false;
};

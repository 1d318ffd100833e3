// Worlds coming in (online saves, local files, the command line) and going out (uploads
// and local save files), and the vote on the open online save.
#include "gui/game/GameController.h"

#include "client/Client.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "game/GameModel.h"
#include "game/GameModelException.h"
#include "gui/common/ControllerCallback.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/filebrowser/FileBrowserActivity.h"
#include "gui/filebrowser/FileSelectedCallback.h"
#include "gui/game/GameControllerAuthors.h"
#include "gui/interface/WindowManager.h"
#include "gui/preview/PreviewController.h"
#include "gui/preview/PreviewView.h"
#include "gui/save/FileSavedCallback.h"
#include "gui/save/LocalSaveActivity.h"
#include "gui/save/SaveUploadedCallback.h"
#include "gui/save/ServerSaveActivity.h"
#include "gui/search/SearchController.h"
#include "gui/search/SearchView.h"
#include "save/GameSave.h"
#include "simulation/Simulation.h"

#include <utility>

namespace
{
const std::string savesDirectory = "Saves";
} // namespace

// No undo snapshot is taken and nothing is caught here: a GameModelException from the model
// reaches the caller, unlike in OpenChosenSave.
void GameController::LoadSave(SaveInfo *save)
{
	model->SetSave(save);
}

void GameController::LoadSaveFile(SaveFile *file)
{
	model->SetSaveFile(file);
}

// A save that does not decode leaves the world as it was; the player hears why.
bool GameController::ShowingLoadErrors(const std::function<void()> &load)
{
	// Only GameModelException is turned into a message; other exceptions pass through. The result
	// lets a caller make its next step depend on a successful load.
	try {
		load();
		return true;
	} catch (const GameModelException &error) {
		new ErrorMessage("Cannot open save", error.what());
		return false;
	}
}

void GameController::OpenChosenSave(SaveInfo &save)
{
	// Taken before the load, since afterwards the world to come back to would be gone. A load that
	// fails still leaves this step in the history.
	HistorySnapshot();
	ShowingLoadErrors([&] { model->SetSave(&save); });
}

void GameController::OpenChosenFile(SaveFile &file)
{
	HistorySnapshot();
	ShowingLoadErrors([&] { model->SetSaveFile(&file); });
}

void GameController::ClearSim()
{
	HistorySnapshot();
	// Lets go of the online save as well, so that SaveAsCurrent does not upload the emptied world
	// over it.
	model->SetSave(nullptr);
	model->ClearSimulation();
}

// The online save goes first, the local file second, and either counts only if it holds a world;
// with neither, nothing happens. The object got from the model is handed back to the model, so the
// setters must cope with the one they already hold.
void GameController::ReloadSim()
{
	if (SaveInfo *save = model->GetSave(); save && save->GetGameSave())
		OpenChosenSave(*save);
	else if (SaveFile *file = model->GetSaveFile(); file && file->GetGameSave())
		OpenChosenFile(*file);
}

void GameController::OpenSearch(const std::string &searchText)
{
	class SearchCallback : public ControllerCallback
	{
	public:
		explicit SearchCallback(GameController *controller) : controller(controller) {}
		void ControllerExit() override { controller->OpenSearchedSave(); }

	private:
		GameController *controller;
	};

	// The search screen is built once and kept, so reopening it with an empty text shows the
	// search as it was left. The callback that opens the chosen save is attached only at this
	// first building.
	if (!searchScreen)
		searchScreen = std::make_unique<SearchController>(new SearchCallback(this));
	if (!searchText.empty())
		searchScreen->SetSearchQuery(searchText);
	ui::WindowManager::Instance().ShowWindow(searchScreen->GetView());
}

// A save that does not load stays chosen in the browser, so that the player can try again.
void GameController::OpenSearchedSave()
{
	SaveInfo *save = searchScreen->GetLoadedSave();
	if (!save)
		return;
	HistorySnapshot();
	if (ShowingLoadErrors([&] { model->SetSave(save); }))
		searchScreen->ReleaseLoadedSave();
}

void GameController::OpenSavePreview(int saveID, int saveDate, bool instant)
{
	class SaveOpenCallback : public ControllerCallback
	{
	public:
		explicit SaveOpenCallback(GameController *controller) : controller(controller) {}
		void ControllerExit() override { controller->OpenPreviewedSave(); }

	private:
		GameController *controller;
	};

	// A new preview is built for each save, and assigning it destroys the controller of the one
	// before.
	previewScreen = std::make_unique<PreviewController>(saveID, saveDate, instant, new SaveOpenCallback(this));
	ui::WindowManager::Instance().ShowWindow(previewScreen->GetView());
}

// Previews the current online save; without one it does nothing.
void GameController::OpenSavePreview()
{
	if (model->GetSave())
		OpenSavePreview(model->GetSave()->GetID(), 0, false);
}

// Only a record with its world: one without would become the current save, and the next
// quick upload would replace the author's save with whatever world is open.
void GameController::OpenPreviewedSave()
{
	if (SaveInfo *save = previewScreen->GetSaveToOpen())
		OpenChosenSave(*save);
}

void GameController::OpenLocalBrowse()
{
	// The chosen file is opened as the current local save, so that saving goes back to it.
	class LocalSaveOpenCallback : public FileSelectedCallback
	{
	public:
		explicit LocalSaveOpenCallback(GameController *controller) : controller(controller) {}
		void FileSelected(SaveFile *file) override
		{
			// Takes over the browser's raw pointer and frees the file when this function ends, so
			// the model must not go on pointing at it after OpenChosenFile.
			std::unique_ptr<SaveFile> chosen(file);
			controller->OpenChosenFile(*chosen);
		}

	private:
		GameController *controller;
	};

	new FileBrowserActivity(savesDirectory + "/", new LocalSaveOpenCallback(this));
}

// A null result has already been reported to the player, so callers just return.
std::unique_ptr<GameSave> GameController::SaveWholeWorld()
{
	std::unique_ptr<GameSave> save = model->GetSimulation()->SaveAll(true);
	if (!save) {
		new ErrorMessage("Error", "Unable to build save.");
		return nullptr;
	}
	// The pause state is the model's, not the simulation's, so it has to be put into the save by
	// hand.
	save->paused = model->GetPaused();
	return save;
}

void GameController::OpenSaveWindow()
{
	const User user = model->GetUser();
	if (!user.UserID) {
		new ErrorMessage("Error", "You need to login to upload saves.");
		return;
	}
	std::unique_ptr<GameSave> world = SaveWholeWorld();
	if (!world)
		return;
	// Works on a copy of the current save, so that giving up the upload leaves the model's record
	// untouched; without a current save, the new record starts with just the user's name.
	SaveInfo save = model->GetSave() ? SaveInfo(*model->GetSave()) : SaveInfo(0, 0, 0, 0, 0, user.Username, "");
	save.SetGameSave(std::move(world));

	// The player's own upload counts as their vote for it.
	class SaveUploadedCallback : public ::SaveUploadedCallback
	{
	public:
		explicit SaveUploadedCallback(GameController *controller) : controller(controller) {}
		void SaveUploaded(SaveInfo &save) override
		{
			// The vote is set before the save is passed on, so that the model receives it along
			// with the save.
			save.SetVote(1);
			save.SetVotesUp(1);
			controller->TakeUploadedSave(save);
		}

	private:
		GameController *controller;
	};
	new ServerSaveActivity(save, new SaveUploadedCallback(this));
}

// No undo snapshot is taken, in contrast to OpenChosenSave.
void GameController::TakeUploadedSave(SaveInfo &save)
{
	ShowingLoadErrors([&] { model->SetSave(&save); });
}

void GameController::SaveAsCurrent()
{
	const User user = model->GetUser();
	SaveInfo *current = model->GetSave();
	// Only the user's own save is uploaded again directly. Someone else's save, or a world without
	// one, goes through OpenSaveWindow, and a user who is not logged in gets the error.
	if (current && user.UserID && current->GetUserName() == user.Username) {
		std::unique_ptr<GameSave> world = SaveWholeWorld();
		if (!world)
			return;
		SaveInfo save(*current);
		save.SetGameSave(std::move(world));

		// This local class hides the global one of the same name, so its base needs the leading
		// colons. Unlike the callback in OpenSaveWindow, it leaves the votes alone.
		class SaveUploadedCallback : public ::SaveUploadedCallback
		{
		public:
			explicit SaveUploadedCallback(GameController *controller) : controller(controller) {}
			void SaveUploaded(SaveInfo &save) override { controller->TakeUploadedSave(save); }

		private:
			GameController *controller;
		};
		new ServerSaveActivity(save, true, new SaveUploadedCallback(this));
	} else if (user.UserID) {
		OpenSaveWindow();
	} else {
		new ErrorMessage("Error", "You need to login to upload saves.");
	}
}

void GameController::OpenLocalSaveWindow(bool asCurrent)
{
	std::unique_ptr<GameSave> save = SaveWholeWorld();
	if (!save)
		return;
	auto file = std::make_unique<SaveFile>("");
	// The name is carried over from the current local file; without one, the file stays nameless
	// until the dialogue.
	if (SaveFile *current = model->GetSaveFile()) {
		file->SetFileName(current->GetName());
		file->SetDisplayName(current->GetDisplayName());
	}
	file->SetGameSave(std::move(save));
	// Asking to save as current without a current local file falls through to the dialogue,
	// because there is no name to write to.
	if (asCurrent && model->GetSaveFile()) {
		SaveOverCurrentFile(std::move(file));
		return;
	}
	// What the dialogue wrote becomes the current local save.
	class LocalSaveCallback : public FileSavedCallback
	{
	public:
		explicit LocalSaveCallback(GameController *controller) : controller(controller) {}
		void FileSaved(SaveFile *file) override
		{
			// A class local to a member function has that function's access, which lets it use the
			// controller's members directly.
			controller->ShowingLoadErrors([&] { controller->model->SetSaveFile(file); });
		}

	private:
		GameController *controller;
	};
	new LocalSaveActivity(*file, new LocalSaveCallback(this));
}

void GameController::SaveOverCurrentFile(std::unique_ptr<SaveFile> file)
{
	Json::Value authors = AuthorsRecord("localsave");
	authors["title"] = file->GetName();
	Client::Ref().SaveAuthorInfo(authors);
	// Must come before both the model's load and the encoding below, so that the open save and the
	// file on disk carry the same authors.
	file->GetGameSave()->authors = authors;
	// The model takes the file before the disk does; if it refuses, nothing is written and the
	// file on disk stays as it was.
	if (!ShowingLoadErrors([&] { model->SetSaveFile(file.get()); }))
		return;
	Client::MakeDirectory(savesDirectory);
	const std::vector<unsigned char> bytes = file->GetGameSave()->EncodeToVector();
	// No bytes means that encoding failed; stopping here keeps the existing file from being
	// overwritten with nothing.
	if (bytes.empty()) {
		new ErrorMessage("Error", "Unable to serialize game data.");
		return;
	}
	// WriteFile returns true on failure, so the success tip belongs to the else branch.
	if (Client::WriteFile(bytes, model->GetSaveFile()->GetName()))
		new ErrorMessage("Error", "Unable to write save file.");
	else
		model->SetInfoTip("Saved Successfully");
}

void GameController::Vote(int direction)
{
	SaveInfo *save = model->GetSave();
	// Voting needs an open online save with a non-zero ID, a logged-in user and no vote cast yet;
	// otherwise the call is silently ignored.
	if (!save || !model->GetUser().UserID || !save->GetID() || save->GetVote())
		return;
	try {
		model->SetVote(direction);
	} catch (const GameModelException &error) {
		new ErrorMessage("Error while voting", error.what());
	}
}

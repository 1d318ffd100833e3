// Worlds coming in (online saves, local files, the command line) and going out (uploads
// and local save files), and the vote on the open online save.
#include "gui/game/GameController.h"

#include "client/Client.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "game/GameModel.h"
#include "game/GameModelException.h"
#include "gui/dialogues/ConfirmPrompt.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/dialogues/TextPrompt.h"
#include "gui/game/GameControllerAuthors.h"
#include "save/GameSave.h"
#include "save/ParseException.h"
#include "simulation/Simulation.h"

#include <algorithm>
#include <utility>

namespace
{
const std::string savesDirectory = "Saves";
const std::string saveExtension = ".czv";

// A name typed for a local save stays a plain file name inside the saves directory.
bool IsPlainFileName(const std::string &name)
{
	return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

std::string LocalSavePath(const std::string &name)
{
	return savesDirectory + "/" + name + saveExtension;
}

// The name a player knows a save by: its path without the folder and the extension.
std::string SaveNameOf(std::string path)
{
	if (path.starts_with(savesDirectory + "/"))
		path.erase(0, savesDirectory.size() + 1);
	if (path.ends_with(saveExtension))
		path.erase(path.size() - saveExtension.size());
	return path;
}

// The names of the saves there are to choose from, in order, as far as a prompt has room.
std::string SavesToChooseFrom()
{
	constexpr std::size_t shown = 12;
	std::vector<std::string> paths = Client::DirectorySearch(savesDirectory, "", saveExtension);
	if (paths.empty())
		return "\nThere are no saves in the " + savesDirectory + " folder yet.";
	std::sort(paths.begin(), paths.end());
	std::string names;
	for (std::size_t i = 0; i < std::min(shown, paths.size()); i++)
		names += (i ? ", " : "\n") + SaveNameOf(paths[i]);
	return paths.size() > shown ? names + ", ..." : names;
}

// Runs a function with the text of an answered prompt.
class PromptAnswer : public TextDialogueCallback
{
public:
	explicit PromptAnswer(std::function<void(std::string)> answered) : answered(std::move(answered)) {}
	void TextResult(int result, std::string text) override
	{
		if (result == ResultOkay)
			answered(std::move(text));
	}

private:
	std::function<void(std::string)> answered;
};

class ConfirmAnswer : public ConfirmDialogueCallback
{
public:
	explicit ConfirmAnswer(std::function<void()> confirmed) : confirmed(std::move(confirmed)) {}
	void ConfirmResult(int result) override
	{
		if (result == ResultOkay)
			confirmed();
	}

private:
	std::function<void()> confirmed;
};
} // namespace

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
	model->SetSave(nullptr);
	model->ClearSimulation();
}

void GameController::ReloadSim()
{
	if (SaveInfo *save = model->GetSave(); save && save->GetGameSave())
		OpenChosenSave(*save);
	else if (SaveFile *file = model->GetSaveFile(); file && file->GetGameSave())
		OpenChosenFile(*file);
}

void GameController::OpenSearch(const std::string &)
{
	ShowUnavailable("Browsing online saves");
}

void GameController::OpenSavePreview(int, int, bool)
{
	ShowUnavailable("The save preview");
}

void GameController::OpenSavePreview()
{
	if (model->GetSave())
		OpenSavePreview(model->GetSave()->GetID(), 0, false);
}

// Until the file browser lists them, a local save is opened by its name in the saves
// directory.
void GameController::OpenLocalBrowse()
{
	new TextPrompt("Open a local save",
	               "The name of a save in the " + savesDirectory + " folder:" + SavesToChooseFrom(), "", "Save name",
	               false, new PromptAnswer([this](std::string name) {
		               if (IsPlainFileName(name))
			               OpenLocalFile(LocalSavePath(name));
		               else
			               new ErrorMessage("Error", "Could not open file");
	               }));
}

void GameController::OpenLocalFile(const std::string &path)
{
	if (!Client::FileExists(path)) {
		new ErrorMessage("Error", "Could not open file");
		return;
	}
	std::vector<unsigned char> bytes = Client::ReadFile(path);
	if (bytes.empty()) {
		new ErrorMessage("Error", "Could not read file");
		return;
	}
	auto file = std::make_unique<SaveFile>(path);
	file->SetDisplayName(SaveNameOf(path));
	try {
		file->SetGameSave(std::make_unique<GameSave>(std::move(bytes)));
	} catch (const ParseException &error) {
		new ErrorMessage("Error", std::string("Could not open save file:\n") + error.what());
		return;
	}
	OpenChosenFile(*file);
}

std::unique_ptr<GameSave> GameController::SaveWholeWorld()
{
	std::unique_ptr<GameSave> save = model->GetSimulation()->SaveAll(true);
	if (!save) {
		new ErrorMessage("Error", "Unable to build save.");
		return nullptr;
	}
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
	if (!SaveWholeWorld())
		return;
	ShowUnavailable("Uploading saves");
}

void GameController::SaveAsCurrent()
{
	const User user = model->GetUser();
	SaveInfo *current = model->GetSave();
	if (current && user.UserID && current->GetUserName() == user.Username) {
		if (!SaveWholeWorld())
			return;
		ShowUnavailable("Uploading saves");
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
	if (SaveFile *current = model->GetSaveFile()) {
		file->SetFileName(current->GetName());
		file->SetDisplayName(current->GetDisplayName());
	}
	file->SetGameSave(std::move(save));
	if (asCurrent && model->GetSaveFile()) {
		SaveOverCurrentFile(std::move(file));
		return;
	}
	// Until the save dialogue exists, the name is asked for here and the file written the
	// way the dialogue writes it.
	std::shared_ptr<SaveFile> pending(file.release());
	new TextPrompt(
	    "Save to a local file", "The name of the save in the " + savesDirectory + " folder:", pending->GetDisplayName(),
	    "Save name", false, new PromptAnswer([this, pending](std::string name) {
		    if (!IsPlainFileName(name)) {
			    new ErrorMessage("Error", "Unable to write save file.");
			    return;
		    }
		    pending->SetFileName(LocalSavePath(name));
		    pending->SetDisplayName(name);
		    if (Client::FileExists(pending->GetName()))
			    new ConfirmPrompt("A save with that name already exists", "Overwrite " + pending->GetName() + "?",
			                      "Overwrite", new ConfirmAnswer([this, pending] { WriteLocalSave(*pending); }));
		    else
			    WriteLocalSave(*pending);
	    }));
}

// What the local save dialogue does once it has its name.
void GameController::WriteLocalSave(SaveFile &file)
{
	GameSave *save = file.GetGameSave();
	Json::Value authors = AuthorsRecord("localsave");
	authors["title"] = file.GetName();
	Client::Ref().SaveAuthorInfo(authors);
	save->authors = authors;
	Client::MakeDirectory(savesDirectory);
	const std::vector<unsigned char> bytes = save->EncodeToVector();
	if (bytes.empty()) {
		new ErrorMessage("Error", "Unable to serialize game data.");
		return;
	}
	if (Client::WriteFile(bytes, file.GetName())) {
		new ErrorMessage("Error", "Unable to write save file.");
		return;
	}
	model->SetInfoTip("Saved Successfully");
	ShowingLoadErrors([&] { model->SetSaveFile(&file); });
}

void GameController::SaveOverCurrentFile(std::unique_ptr<SaveFile> file)
{
	Json::Value authors = AuthorsRecord("localsave");
	authors["title"] = file->GetName();
	Client::Ref().SaveAuthorInfo(authors);
	file->GetGameSave()->authors = authors;
	if (!ShowingLoadErrors([&] { model->SetSaveFile(file.get()); }))
		return;
	Client::MakeDirectory(savesDirectory);
	const std::vector<unsigned char> bytes = file->GetGameSave()->EncodeToVector();
	if (bytes.empty()) {
		new ErrorMessage("Error", "Unable to serialize game data.");
		return;
	}
	if (Client::WriteFile(bytes, model->GetSaveFile()->GetName()))
		new ErrorMessage("Error", "Unable to write save file.");
	else
		model->SetInfoTip("Saved Successfully");
}

void GameController::Vote(int direction)
{
	SaveInfo *save = model->GetSave();
	if (!save || !model->GetUser().UserID || !save->GetID() || save->GetVote())
		return;
	try {
		model->SetVote(direction);
	} catch (const GameModelException &error) {
		new ErrorMessage("Error while voting", error.what());
	}
}

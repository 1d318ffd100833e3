#include "gui/filebrowser/LoadFilesTask.h"

#include "client/Client.h"
#include "client/SaveFile.h"
#include "save/GameSave.h"

#include <exception>

LoadFilesTask::LoadFilesTask(std::string directory, std::string search)
    : directory(std::move(directory)), search(std::move(search))
{}

// The worker fills this task's own list, so it must have ended before the list goes; the
// browser holds the task by its own type, whose deleter does not wait for the worker.
LoadFilesTask::~LoadFilesTask()
{
	Join();
}

// Touches only its own copies and the client's file functions, which keep no state.
bool LoadFilesTask::Work()
{
	const std::vector<std::string> paths = Client::DirectorySearch(directory, search, SaveFileExtension);
	ReportProgress(-1);
	for (const std::string &path : paths) {
		if (abandoned)
			break;
		auto file = std::make_unique<SaveFile>(path);
		try {
			file->SetGameSave(std::make_unique<GameSave>(Client::ReadFile(path)));
		} catch (const std::exception &) {
			// Damaged, foreign or unreadable: not a save the browser can offer.
			continue;
		}
		file->SetDisplayName(SaveFileDisplayName(path));
		saveFiles.push_back(std::move(file));
	}
	return true;
}

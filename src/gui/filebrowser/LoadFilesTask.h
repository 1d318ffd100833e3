#pragma once

#include "tasks/Task.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

class SaveFile;

// Lists the save files of a folder whose path holds the search text, reading and checking
// each on the task's thread. What does not read or parse is left out.
class LoadFilesTask : public Task
{
public:
	LoadFilesTask(std::string directory, std::string search);
	~LoadFilesTask() override;

	// Main thread, once the task is done: the records, in the folder's order.
	std::vector<std::unique_ptr<SaveFile>> TakeSaveFiles() { return std::move(saveFiles); }

	// Main thread: the browser has closed, so the rest of the folder need not be read. The
	// worker stops before its next file, which keeps the wait for it on closing short.
	void Abandon() { abandoned = true; }

protected:
	bool Work() override;

private:
	std::string directory;
	std::string search;
	std::vector<std::unique_ptr<SaveFile>> saveFiles;
	std::atomic<bool> abandoned = false;
};

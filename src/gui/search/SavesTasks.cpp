/*
 * Runs one client call per save id and turns progress and failures into texts for the task's
 * window. Work drives the loop and leaves the wording and the call to the overrides of Status,
 * Call and Failure, so a further bulk action needs just those three. A controller given to the
 * task is told when the loop ends, whether it finished or stopped at a failure.
 */
#include "gui/search/SavesTasks.h"

#include "gui/search/SearchController.h"

namespace
{
std::string Bracketed(int saveID)
{
	return "[" + std::to_string(saveID) + "]";
}
} // namespace

SavesTask::SavesTask(std::vector<int> saveIDs, SearchController *controller)
    : saveIDs(std::move(saveIDs)), controller(controller)
{}

void SavesTask::AskForRefresh()
{
	// Refresh merely sets an atomic flag, so calling it from the task's thread starts no request
	// there.
	if (controller)
		controller->Refresh();
}

bool SavesTask::Work()
{
	for (size_t done = 0; done < saveIDs.size(); done++) {
		const int saveID = saveIDs[done];
		ReportStatus(Status(saveID));
		if (Call(saveID) != Client::OK) {
			ReportError(Failure(saveID, Client::GetThreadLastError()));
			AskForRefresh();
			return false;
		}
		// Divided as floats, since whole numbers would give 0 until the last save; with three
		// saves the steps are 33, 66 and 100.
		ReportProgress(int(float(done + 1) / float(saveIDs.size()) * 100));
	}
	AskForRefresh();
	return true;
}

std::string RemoveSavesTask::Status(int saveID) const
{
	return "Deleting save " + Bracketed(saveID) + " ...";
}

Client::CallResult RemoveSavesTask::Call(int saveID) const
{
	return Client::Ref().DeleteSave(saveID);
}

std::string RemoveSavesTask::Failure(int saveID, const std::string &reason) const
{
	return "Failed to delete " + Bracketed(saveID) + ": " + reason;
}

std::string UnpublishSavesTask::Status(int saveID) const
{
	return (publish ? "Publishing save " : "Unpublishing save ") + Bracketed(saveID);
}

Client::CallResult UnpublishSavesTask::Call(int saveID) const
{
	return publish ? Client::Ref().PublishSave(saveID) : Client::Ref().UnpublishSave(saveID);
}

std::string UnpublishSavesTask::Failure(int saveID, const std::string &reason) const
{
	if (publish)
		return "Failed to publish " + Bracketed(saveID) + ", is this save yours?";
	return "Failed to unpublish " + Bracketed(saveID) + ": " + reason;
}

std::string FavouriteSavesTask::Status(int saveID) const
{
	return (favourite ? "Favouring save " : "Unfavouring save ") + Bracketed(saveID);
}

Client::CallResult FavouriteSavesTask::Call(int saveID) const
{
	return Client::Ref().FavouriteSave(saveID, favourite);
}

std::string FavouriteSavesTask::Failure(int saveID, const std::string &reason) const
{
	return (favourite ? "Failed to favourite " : "Failed to unfavourite ") + Bracketed(saveID) + ": " + reason;
}

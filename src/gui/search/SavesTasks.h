#pragma once

#include "client/Client.h"
#include "tasks/Task.h"

#include <string>
#include <vector>

class SearchController;

// A bulk action of the save browser: one blocking call a picked save, in the order they
// were picked, stopping at the first that fails. Each task works on its own copy of the
// ids; those that change what the browser lists ask it to fetch the page again, on
// failure as well, so that it shows the state reached.
class SavesTask : public Task
{
protected:
	// A null controller asks for no refresh.
	SavesTask(std::vector<int> saveIDs, SearchController *controller);

	virtual std::string Status(int saveID) const = 0;
	virtual Client::CallResult Call(int saveID) const = 0;
	// Read right after the failed call on the task's own thread.
	virtual std::string Failure(int saveID, const std::string &reason) const = 0;

	bool Work() override;

private:
	void AskForRefresh();

	std::vector<int> saveIDs;
	SearchController *controller;
};

class RemoveSavesTask : public SavesTask
{
public:
	RemoveSavesTask(SearchController *controller, std::vector<int> saveIDs) : SavesTask(std::move(saveIDs), controller)
	{}

protected:
	std::string Status(int saveID) const override;
	Client::CallResult Call(int saveID) const override;
	std::string Failure(int saveID, const std::string &reason) const override;
};

class UnpublishSavesTask : public SavesTask
{
public:
	UnpublishSavesTask(std::vector<int> saveIDs, SearchController *controller, bool publish)
	    : SavesTask(std::move(saveIDs), controller), publish(publish)
	{}

protected:
	std::string Status(int saveID) const override;
	Client::CallResult Call(int saveID) const override;
	std::string Failure(int saveID, const std::string &reason) const override;

private:
	bool publish;
};

class FavouriteSavesTask : public SavesTask
{
public:
	explicit FavouriteSavesTask(std::vector<int> saveIDs, bool favourite = true)
	    : SavesTask(std::move(saveIDs), nullptr), favourite(favourite)
	{}

protected:
	std::string Status(int saveID) const override;
	Client::CallResult Call(int saveID) const override;
	std::string Failure(int saveID, const std::string &reason) const override;

private:
	bool favourite;
};

class UnfavouriteSavesTask : public FavouriteSavesTask
{
public:
	explicit UnfavouriteSavesTask(std::vector<int> saveIDs) : FavouriteSavesTask(std::move(saveIDs), false) {}
};

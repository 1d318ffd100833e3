#pragma once

#include <memory>
#include <string>
#include <vector>

class GameSave;

// A save on the online service, as the search, the preview and the upload see it.
class SaveInfo
{
public:
	// As a search page lists it.
	SaveInfo(int id, int created, int updated, int votesUp, int votesDown, std::string userName, std::string name);
	// As the save's own record gives it.
	SaveInfo(int id, int created, int updated, int votesUp, int votesDown, int vote, std::string userName,
	         std::string name, std::string description, bool published, std::vector<std::string> tags);
	// A copy is never marked a favourite: the mark belongs to the record the service sent.
	SaveInfo(const SaveInfo &other);
	SaveInfo &operator=(const SaveInfo &) = delete;
	~SaveInfo();

	// Seconds since 1970-01-01 UTC.
	int created = 0;
	int updated = 0;
	bool favourite = false;
	int comments = 0;
	int views = 0;

	void SetID(int value) { id = value; }
	int GetID() const { return id; }
	void SetName(std::string value) { name = std::move(value); }
	std::string GetName() const { return name; }
	void SetDescription(std::string value) { description = std::move(value); }
	std::string GetDescription() const { return description; }
	void SetPublished(bool value) { published = value; }
	bool GetPublished() const { return published; }
	// 1 up, -1 down, 0 none.
	void SetVote(int value) { vote = value; }
	int GetVote() const { return vote; }
	void SetUserName(std::string value) { userName = std::move(value); }
	std::string GetUserName() const { return userName; }
	void SetVotesUp(int value) { votesUp = value; }
	int GetVotesUp() const { return votesUp; }
	void SetVotesDown(int value) { votesDown = value; }
	int GetVotesDown() const { return votesDown; }
	void SetVersion(int value) { version = value; }
	int GetVersion() const { return version; }

	// Borrowed; null until the save's data has been loaded.
	GameSave *GetGameSave() const { return gameSave.get(); }
	void SetGameSave(std::unique_ptr<GameSave> save);

	std::vector<std::string> GetTags() const { return tags; }
	void SetTags(std::vector<std::string> newTags);

private:
	int id = 0;
	int votesUp = 0;
	int votesDown = 0;
	int vote = 0;
	int version = 0;
	std::string userName;
	std::string name;
	std::string description;
	bool published = false;
	// Always in ascending byte order; a tag given twice stays twice.
	std::vector<std::string> tags;
	std::unique_ptr<GameSave> gameSave;
};

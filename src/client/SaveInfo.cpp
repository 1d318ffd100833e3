/*
 * Builds, copies and fills the record of an online save. Tags enter through SetTags or from
 * another record's sorted list, and that keeps them in order. The game data is attached separately
 * and is owned by the record.
 */
#include "client/SaveInfo.h"

#include "save/GameSave.h"

#include <algorithm>

SaveInfo::SaveInfo(int id, int created, int updated, int votesUp, int votesDown, std::string userName, std::string name)
    : created(created), updated(updated), id(id), votesUp(votesUp), votesDown(votesDown), userName(std::move(userName)),
      name(std::move(name))
{}

// The tags go through SetTags instead of the initialiser list, so that they are sorted.
SaveInfo::SaveInfo(int id, int created, int updated, int votesUp, int votesDown, int vote, std::string userName,
                   std::string name, std::string description, bool published, std::vector<std::string> tags)
    : created(created), updated(updated), id(id), votesUp(votesUp), votesDown(votesDown), vote(vote),
      userName(std::move(userName)), name(std::move(name)), description(std::move(description)), published(published)
{
	SetTags(std::move(tags));
}

// The game data is duplicated, and a record without any gives a copy without any.
SaveInfo::SaveInfo(const SaveInfo &other)
    : created(other.created), updated(other.updated), favourite(false), comments(other.comments), views(other.views),
      id(other.id), votesUp(other.votesUp), votesDown(other.votesDown), vote(other.vote), version(other.version),
      userName(other.userName), name(other.name), description(other.description), published(other.published),
      tags(other.tags), gameSave(other.gameSave ? std::make_unique<GameSave>(*other.gameSave) : nullptr)
{}

SaveInfo::~SaveInfo() = default;

// The save held before is destroyed, which ends any pointer taken earlier from GetGameSave.
void SaveInfo::SetGameSave(std::unique_ptr<GameSave> save)
{
	gameSave = std::move(save);
}

void SaveInfo::SetTags(std::vector<std::string> newTags)
{
	// std::string compares its bytes as unsigned characters, the shorter of two first
	// when one begins the other: the order the service lists tags in.
	std::sort(newTags.begin(), newTags.end());
	// For example, "b", "a", "B" is kept as "B", "a", "b".
	tags = std::move(newTags);
}

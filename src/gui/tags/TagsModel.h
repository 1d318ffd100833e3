#pragma once

#include <optional>
#include <string>
#include <vector>

class SaveInfo;
class TagsView;

// The tags of the world open in the game. Edits go to the service at once, and the list
// it answers with replaces the save's own, so the game's record is up to date the moment
// the service is.
class TagsModel
{
public:
	virtual ~TagsModel() = default;

	// The game's record, borrowed; null for none.
	void SetSave(SaveInfo *save);
	SaveInfo *GetSave() const { return save; }
	// Appends the view and draws the list in it.
	void AddObserver(TagsView *observer);

	// Both block until the service answers, and throw TagsModelException with the
	// client's reason when it refuses; the save is then as it was.
	void AddTag(const std::string &tag);
	void RemoveTag(const std::string &tag);

private:
	void ApplyServiceTags(const std::optional<std::vector<std::string>> &tags);
	void notifyTagsChanged();

	SaveInfo *save = nullptr;
	std::vector<TagsView *> observers;
};

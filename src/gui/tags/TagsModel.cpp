/*
 * Sends each tag edit for the current save to the service, stores the list that comes back and
 * tells the observers to redraw; without a save, edits do nothing.
 */
#include "gui/tags/TagsModel.h"

#include "client/Client.h"
#include "client/SaveInfo.h"
#include "gui/tags/TagsModelException.h"
#include "gui/tags/TagsView.h"

void TagsModel::SetSave(SaveInfo *newSave)
{
	save = newSave;
	notifyTagsChanged();
}

void TagsModel::AddObserver(TagsView *observer)
{
	observers.push_back(observer);
	observer->NotifyTagsChanged(this);
}

void TagsModel::AddTag(const std::string &tag)
{
	if (save)
		ApplyServiceTags(Client::Ref().AddTag(save->GetID(), tag));
}

void TagsModel::RemoveTag(const std::string &tag)
{
	if (save)
		ApplyServiceTags(Client::Ref().RemoveTag(save->GetID(), tag));
}

// The service's list, not our own edit: someone else may have changed the tags meanwhile.
void TagsModel::ApplyServiceTags(const std::optional<std::vector<std::string>> &tags)
{
	if (!tags)
		throw TagsModelException(Client::GetThreadLastError());
	// Reached only after the refusal check, so a throw leaves both the save and the rows on screen
	// untouched.
	save->SetTags(*tags);
	notifyTagsChanged();
}

void TagsModel::notifyTagsChanged()
{
	for (TagsView *observer : observers)
		observer->NotifyTagsChanged(this);
}

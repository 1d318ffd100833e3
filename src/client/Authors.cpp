/*
 * Keeps the author record of the work being edited in step with the records of works merged into
 * it, and carries it into a save's record. Works by another username become entries of "links";
 * for the same username only the links are taken over. Merging skips links already present.
 */
#include "client/Client.h"

#include <algorithm>

namespace
{
// Records come from saves, which anyone can write: a member of a record that is no
// object, or links that are no array, read as null and as no links.
Json::Value Member(const Json::Value &record, const char *name)
{
	return record.isObject() ? record.get(name, Json::nullValue) : Json::Value();
}

Json::Value Links(const Json::Value &record)
{
	Json::Value links = Member(record, "links");
	return links.isArray() ? links : Json::Value(Json::arrayValue);
}

bool Contains(const Json::Value &list, const Json::Value &record)
{
	return std::find(list.begin(), list.end(), record) != list.end();
}
} // namespace

void Client::MergeAuthorInfo(const Json::Value &record)
{
	if (record.empty())
		return;
	if (authors.empty()) {
		authors = record;
		return;
	}
	const Json::Value links = Links(record);
	// The record was built from the present work alone, so it brings no new author.
	if (links.size() == 1 && links[0] == authors)
		return;
	// Two records that both lack a username compare equal here, null against null, and take the
	// links branch.
	if (Member(record, "username") != Member(authors, "username")) {
		Json::Value whole(Json::arrayValue);
		whole.append(record);
		MergeAuthorLinks(whole);
	} else if (!links.empty()) {
		MergeAuthorLinks(links);
	}
}

void Client::MergeAuthorLinks(const Json::Value &links)
{
	Json::Value merged = Links(authors);
	const Json::ArrayIndex before = merged.size();
	for (const Json::Value &link : links) {
		// Stops the whole walk: links listed after the current record are not merged.
		if (link == authors)
			break;
		if (!Contains(merged, link))
			merged.append(link);
	}
	// The list only grows, so an equal size means nothing was added, and no empty "links" is
	// created.
	if (merged.size() == before)
		return;
	if (!authors.isObject())
		authors = Json::objectValue;
	authors["links"] = merged;
}

void Client::SaveAuthorInfo(Json::Value &saveRecord) const
{
	if (authors.empty())
		return;
	if (!saveRecord.isObject())
		saveRecord = Json::objectValue;
	if (Member(saveRecord, "username") != Member(authors, "username")) {
		Json::Value links = Links(saveRecord);
		links.append(authors);
		saveRecord["links"] = links;
	} else if (!Links(authors).empty()) {
		saveRecord["links"] = Links(authors);
	}
}

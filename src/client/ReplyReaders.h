#pragma once

#include "client/SaveComment.h"
#include "client/SaveInfo.h"
#include "client/UserInfo.h"

#include <json/json.h>
#include <memory>
#include <vector>

// The records of the service's replies. Each throws Json::Exception where a member has
// the wrong kind; a missing member reads as 0, false or "".

// The member "User" of a profile reply.
UserInfo ReadUserProfile(const Json::Value &root);
// A save's own record, as "/Browse/View.json" gives it.
std::unique_ptr<SaveInfo> ReadSaveRecord(const Json::Value &root);
// One element of a search page's "Saves".
std::unique_ptr<SaveInfo> ReadSearchRecord(const Json::Value &element);
// A comment page: an array of comments, in the order the service sent them.
std::vector<std::unique_ptr<SaveComment>> ReadComments(const Json::Value &root);
// A list of texts, such as a save's tags.
std::vector<std::string> ReadTextList(const Json::Value &list);

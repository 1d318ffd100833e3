#pragma once

#include "client/Client.h"

#include <ctime>
#include <json/json.h>
#include <string>

// The start of the authors record that a clip or a local save carries: what kind of work
// it is, who was logged in and when, in whole seconds since the epoch. The client then
// adds the links of the work it was built from.
inline Json::Value AuthorsRecord(const std::string &type)
{
	Json::Value record(Json::objectValue);
	record["type"] = type;
	record["username"] = Client::Ref().GetAuthUser().Username;
	record["date"] = Json::UInt64(std::time(nullptr));
	return record;
}

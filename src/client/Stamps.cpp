#include "client/Client.h"

#include "client/SaveFile.h"
#include "common/SafeFile.h"
#include "save/GameSave.h"
#include "save/ParseException.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace
{
const char *const stampsDirectory = "stamps";
const char *const stampsIndex = "stamps/stamps.def";
// An id is the second it was made in, 8 hex digits, and a counter within that second, 2.
constexpr size_t stampIDLength = 10;
constexpr int lastCounterOfASecond = 0xff;

std::string StampPath(const std::string &stampID)
{
	return std::string(stampsDirectory) + "/" + stampID + ".stm";
}

std::string FormatStampID(unsigned int second, int counter)
{
	char text[stampIDLength + 1];
	std::snprintf(text, sizeof(text), "%08x%02x", second, unsigned(counter));
	return text;
}

void RemoveFirst(std::vector<std::string> &list, const std::string &item)
{
	auto found = std::find(list.begin(), list.end(), item);
	if (found != list.end())
		list.erase(found);
}
} // namespace

void Client::ReadStamps()
{
	stampIDs.clear();
	std::ifstream index(stampsIndex, std::ios::binary);
	while (index) {
		char record[stampIDLength + 1] = {};
		index.read(record, stampIDLength);
		if (record[0] == 0)
			break;
		stampIDs.push_back(record);
	}
}

bool Client::WriteStamps()
{
	MakeDirectory(stampsDirectory);
	std::string index;
	for (const std::string &stampID : stampIDs) {
		// An empty id would read back as the end of the list.
		if (stampID.empty())
			continue;
		// A short id from a damaged index keeps its 10 bytes, padded with the bytes that
		// end it when read.
		std::string record = stampID.substr(0, stampIDLength);
		record.resize(stampIDLength, '\0');
		index += record;
	}
	index += '\0';
	return WriteFileSafely(stampsIndex, index);
}

// A stamp never takes an id that is listed or on disk: stamps made by an earlier run,
// or by another copy of the game, within the same second would otherwise be overwritten.
std::string Client::MakeStampID()
{
	const auto now = static_cast<unsigned int>(std::time(nullptr));
	if (now == lastStampTime) {
		lastStampName++;
	} else {
		lastStampTime = now;
		lastStampName = 0;
	}
	for (;;) {
		if (lastStampName > lastCounterOfASecond) {
			lastStampTime++;
			lastStampName = 0;
		}
		std::string stampID = FormatStampID(lastStampTime, lastStampName);
		const bool taken =
		    FileExists(StampPath(stampID)) || std::find(stampIDs.begin(), stampIDs.end(), stampID) != stampIDs.end();
		if (!taken)
			return stampID;
		lastStampName++;
	}
}

std::string Client::AddStamp(GameSave &save)
{
	std::string stampID = MakeStampID();
	const std::string path = StampPath(stampID);
	MakeDirectory(stampsDirectory);

	Json::Value record;
	record["type"] = "stamp";
	record["username"] = GetAuthUser().Username;
	record["name"] = path;
	record["date"] = Json::UInt64(std::time(nullptr));
	if (!authors.empty())
		record["links"].append(authors);
	save.authors = record;

	const std::vector<unsigned char> encoded = save.EncodeToVector();
	if (encoded.empty() || WriteFile(encoded, path) != 0)
		return "";
	stampIDs.insert(stampIDs.begin(), stampID);
	// A stamp missing from the index would be lost to the next run: without the index
	// written, there is no stamp.
	if (!WriteStamps()) {
		stampIDs.erase(stampIDs.begin());
		std::remove(path.c_str());
		return "";
	}
	return stampID;
}

std::unique_ptr<SaveFile> Client::GetStamp(const std::string &stampID)
{
	auto stamp = std::make_unique<SaveFile>(stampID);
	std::string path = StampPath(stampID);
	if (!FileExists(path))
		path = stampID;
	if (!FileExists(path))
		return stamp;
	try {
		stamp->SetGameSave(std::make_unique<GameSave>(ReadFile(path)));
	} catch (const ParseException &error) {
		std::cerr << "Client: Invalid stamp file, " << stampID << " " << error.what() << std::endl;
		stamp->SetLoadingError(error.what());
	}
	return stamp;
}

std::vector<std::string> Client::GetStamps(int start, int count) const
{
	const int size = int(stampIDs.size());
	if (start < 0 || count <= 0 || start >= size)
		return {};
	count = std::min(count, size - start);
	return std::vector<std::string>(stampIDs.begin() + start, stampIDs.begin() + start + count);
}

void Client::MoveStampToFront(const std::string &stampID)
{
	RemoveFirst(stampIDs, stampID);
	stampIDs.insert(stampIDs.begin(), stampID);
	WriteStamps();
}

void Client::DeleteStamp(const std::string &stampID)
{
	if (std::find(stampIDs.begin(), stampIDs.end(), stampID) == stampIDs.end()) {
		WriteStamps();
		return;
	}
	std::remove(StampPath(stampID).c_str());
	RemoveFirst(stampIDs, stampID);
}

void Client::RescanStamps()
{
	std::error_code error;
	if (!std::filesystem::is_directory(stampsDirectory, error))
		return;
	const std::string prefix = std::string(stampsDirectory) + "/";
	stampIDs.clear();
	for (const std::string &path : DirectorySearch(stampsDirectory, "", std::vector<std::string>())) {
		const std::string name = path.substr(prefix.size());
		if (name.size() == stampIDLength + 4 && name.find(".stm") != std::string::npos)
			stampIDs.insert(stampIDs.begin(), name.substr(0, stampIDLength));
	}
	WriteStamps();
}

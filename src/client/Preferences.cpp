#include "client/Client.h"

#include "common/SafeFile.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace
{
const char *const preferencesFile = "quazel.pref";

// The library's conversions throw where a value cannot take the type asked for.
template<class T, class Convert> T ConvertOr(const Json::Value &value, T defaultValue, Convert convert)
{
	try {
		return convert(value);
	} catch (const std::exception &) {
		return defaultValue;
	}
}

std::string AsString(const Json::Value &value)
{
	return value.asString();
}
double AsDouble(const Json::Value &value)
{
	return value.asDouble();
}
int AsInt(const Json::Value &value)
{
	return value.asInt();
}
unsigned int AsUInt(const Json::Value &value)
{
	return value.asUInt();
}
bool AsBool(const Json::Value &value)
{
	return value.asBool();
}

std::pair<std::string, std::string> SplitAtFirstDot(const std::string &key)
{
	const size_t dot = key.find('.');
	return {key.substr(0, dot), key.substr(dot + 1)};
}
} // namespace

Client::Client()
{
	ReadPreferences();
	serviceHost = GetPrefString("ServiceHost", "");
	staticHost = GetPrefString("StaticHost", "");
	updateHost = GetPrefString("UpdateHost", "");
}

Client::~Client() = default;

namespace
{
// The reader throws, rather than reports, a document nested past its depth limit.
bool ParsePreferences(Json::CharReaderBuilder &reader, std::istream &file, Json::Value &document, std::string &errors)
{
	try {
		return Json::parseFromStream(reader, file, &document, &errors);
	} catch (const Json::Exception &error) {
		errors = error.what();
		return false;
	}
}

// A link counts as there even when it leads nowhere.
bool IsThere(const std::filesystem::path &path)
{
	std::error_code error;
	return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

// The first of "quazel.pref.bad", "quazel.pref.bad.1", ... that is free, so that an
// unreadable file kept in an earlier run is never replaced by a later one.
std::filesystem::path FreeNameBeside(const std::string &path)
{
	std::filesystem::path name = path + ".bad";
	for (int number = 1; IsThere(name); number++)
		name = path + ".bad." + std::to_string(number);
	return name;
}

// Moves the file out of the way with its bytes and its access rights as they are; false,
// said on standard error, when it cannot be moved.
bool KeepAside(const std::string &path)
{
	const std::filesystem::path kept = FreeNameBeside(path);
	std::error_code error;
	std::filesystem::rename(path, kept, error);
	if (error) {
		std::cerr << "Client: " << path << " could not be read and cannot be kept aside (" << error.message()
		          << "); the preferences are not written over it" << std::endl;
		return false;
	}
	std::cerr << "Client: " << path << " could not be read; it is kept as " << kept.string() << std::endl;
	return true;
}
} // namespace

void Client::ReadPreferences()
{
	std::ifstream file(preferencesFile, std::ios::binary);
	if (!file) {
		firstRun = true;
		// Not there at all, or a link to nothing, is a first run; anything else has
		// bytes this run could not read.
		std::error_code error;
		keepUnreadableFile = std::filesystem::exists(preferencesFile, error);
		return;
	}
	firstRun = false;
	Json::CharReaderBuilder reader;
	Json::Value document;
	std::string errors;
	if (!ParsePreferences(reader, file, document, errors)) {
		std::cerr << "Error from reader: " << errors << std::endl;
		keepUnreadableFile = true;
		return;
	}
	// Anything but an object holds no preferences; the game starts from the defaults.
	if (!document.isObject()) {
		keepUnreadableFile = true;
		return;
	}
	preferences = std::move(document);
	ReadUser();
}

void Client::ReadUser()
{
	try {
		const Json::Value stored = GetPref(preferences, "User", Json::nullValue);
		if (stored.isNull())
			return;
		User user(GetPref(stored, "ID", Json::nullValue).asInt(),
		          GetPref(stored, "Username", Json::nullValue).asString());
		user.SessionID = GetPref(stored, "SessionID", Json::nullValue).asString();
		user.SessionKey = GetPref(stored, "SessionKey", Json::nullValue).asString();
		user.UserElevation = User::ElevationFromName(GetPref(stored, "Elevation", Json::nullValue).asString());
		authUser = user;
	} catch (const std::exception &) {
		// A user record that does not read logs nobody in; the rest of the file stands.
	}
}

Json::Value Client::GetPref(const Json::Value &document, const std::string &key, const Json::Value &defaultValue)
{
	if (!document.isObject())
		return defaultValue;
	if (key.find('.') == std::string::npos) {
		const Json::Value *member = document.find(key.data(), key.data() + key.size());
		return member ? *member : defaultValue;
	}
	const auto [first, rest] = SplitAtFirstDot(key);
	const Json::Value *member = document.find(first.data(), first.data() + first.size());
	return member ? GetPref(*member, rest, defaultValue) : defaultValue;
}

Json::Value Client::GetPref(const std::string &key, const Json::Value &defaultValue) const
{
	std::lock_guard lock(preferencesMutex);
	return GetPref(preferences, key, defaultValue);
}

std::string Client::GetPrefString(const std::string &key, const std::string &defaultValue) const
{
	return ConvertOr(GetPref(key, defaultValue), defaultValue, AsString);
}

double Client::GetPrefNumber(const std::string &key, double defaultValue) const
{
	return ConvertOr(GetPref(key, defaultValue), defaultValue, AsDouble);
}

int Client::GetPrefInteger(const std::string &key, int defaultValue) const
{
	return ConvertOr(GetPref(key, defaultValue), defaultValue, AsInt);
}

unsigned int Client::GetPrefUInteger(const std::string &key, unsigned int defaultValue) const
{
	return ConvertOr(GetPref(key, defaultValue), defaultValue, AsUInt);
}

bool Client::GetPrefBool(const std::string &key, bool defaultValue) const
{
	return ConvertOr(GetPref(key, defaultValue), defaultValue, AsBool);
}

template<class T, class Convert> std::vector<T> Client::GetPrefArray(const std::string &key, Convert convert) const
{
	const Json::Value value = GetPref(key, Json::nullValue);
	std::vector<T> result;
	if (!value.isArray())
		return result;
	try {
		for (const Json::Value &element : value)
			result.push_back(convert(element));
	} catch (const std::exception &) {
		result.clear();
	}
	return result;
}

std::vector<std::string> Client::GetPrefStringArray(const std::string &key) const
{
	return GetPrefArray<std::string>(key, AsString);
}

std::vector<double> Client::GetPrefNumberArray(const std::string &key) const
{
	return GetPrefArray<double>(key, AsDouble);
}

std::vector<int> Client::GetPrefIntegerArray(const std::string &key) const
{
	return GetPrefArray<int>(key, AsInt);
}

std::vector<unsigned int> Client::GetPrefUIntegerArray(const std::string &key) const
{
	return GetPrefArray<unsigned int>(key, AsUInt);
}

std::vector<bool> Client::GetPrefBoolArray(const std::string &key) const
{
	return GetPrefArray<bool>(key, AsBool);
}

Json::Value Client::SetPrefInValue(const Json::Value &document, const std::string &key, const Json::Value &value)
{
	Json::Value result = document;
	if (key.find('.') == std::string::npos) {
		result[key] = value;
		return result;
	}
	const auto [first, rest] = SplitAtFirstDot(key);
	if (!result.isNull() && !result.isObject())
		throw Json::LogicError("a preference level is no object");
	result[first] = SetPrefInValue(GetPref(result, first, Json::nullValue), rest, value);
	return result;
}

void Client::SetPref(const std::string &key, const Json::Value &value)
{
	std::lock_guard lock(preferencesMutex);
	try {
		preferences = SetPrefInValue(preferences, key, value);
	} catch (const std::exception &) {
		// A set through a level that is no object changes nothing.
	}
}

void Client::SetPref(const std::string &key, const std::vector<Json::Value> &values)
{
	Json::Value list;
	for (const Json::Value &value : values)
		list.append(value);
	SetPref(key, list);
}

void Client::WritePrefs()
{
	const User user = GetAuthUser();
	std::lock_guard lock(preferencesMutex);
	if (user.UserID) {
		Json::Value &stored = preferences["User"];
		stored = Json::objectValue;
		stored["ID"] = user.UserID;
		stored["SessionID"] = user.SessionID;
		stored["SessionKey"] = user.SessionKey;
		stored["Username"] = user.Username;
		stored["Elevation"] = User::ElevationName(user.UserElevation);
	} else {
		preferences["User"] = Json::nullValue;
	}

	Json::StreamWriterBuilder writer;
	// Without this the writer escapes every byte beyond ASCII, mangling names in UTF-8.
	writer["emitUTF8"] = true;
	const std::string text = Json::writeString(writer, preferences) + "\n";
	if (keepUnreadableFile) {
		if (!KeepAside(preferencesFile))
			return;
		keepUnreadableFile = false;
	}
	// The file holds the session's key: it is the player's alone.
	if (!WriteFileSafely(preferencesFile, text, FileAccess::Private))
		std::cerr << "Client: could not write the preferences to " << preferencesFile << std::endl;
}

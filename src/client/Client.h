#pragma once

#include "client/User.h"
#include "common/Singleton.h"

#include <json/json.h>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

class ClientListener;
class GameSave;
class SaveFile;

// The process-wide client: the player's preferences, the stamps, the local files, the
// logged-in user and those who listen for changes to it.
class Client : public Singleton<Client>
{
public:
	// Reads the preferences from the working directory. The game has one, made by Ref;
	// tests make their own in a directory of their own.
	Client();
	~Client();

	// The preferences file could not be opened when the client was made.
	bool IsFirstRun() const { return firstRun; }

	// Hosts of the online service, of its static files and of updates, as host or
	// host:port. Read once when the client is made and never written; empty means that
	// the game plays offline.
	const std::string &ServiceHost() const { return serviceHost; }
	const std::string &StaticHost() const { return staticHost; }
	const std::string &UpdateHost() const { return updateHost; }

	// Preferences, addressed by dotted keys: "Renderer.ColourMode" is the member
	// "ColourMode" of the object "Renderer". A missing key, or a value the getter's type
	// cannot take, gives the default; a null reads as 0, false or "".
	static Json::Value GetPref(const Json::Value &document, const std::string &key, const Json::Value &defaultValue);
	std::string GetPrefString(const std::string &key, const std::string &defaultValue) const;
	double GetPrefNumber(const std::string &key, double defaultValue) const;
	int GetPrefInteger(const std::string &key, int defaultValue) const;
	unsigned int GetPrefUInteger(const std::string &key, unsigned int defaultValue) const;
	bool GetPrefBool(const std::string &key, bool defaultValue) const;
	// Empty unless the key holds an array whose every element converts.
	std::vector<std::string> GetPrefStringArray(const std::string &key) const;
	std::vector<double> GetPrefNumberArray(const std::string &key) const;
	std::vector<int> GetPrefIntegerArray(const std::string &key) const;
	std::vector<unsigned int> GetPrefUIntegerArray(const std::string &key) const;
	std::vector<bool> GetPrefBoolArray(const std::string &key) const;
	// In memory only. Missing levels become objects; a level that is there but no object
	// makes the set fail, leaving the preferences as they were.
	void SetPref(const std::string &key, const Json::Value &value);
	// An empty list is stored as null.
	void SetPref(const std::string &key, const std::vector<Json::Value> &values);
	// A copy of the document with the value at the key; throws Json::LogicError when a
	// level on the way is no object.
	static Json::Value SetPrefInValue(const Json::Value &document, const std::string &key, const Json::Value &value);
	// Stores the preferences and the logged-in user in the preferences file, readable by
	// the player alone. A failure is reported on standard error.
	void WritePrefs();

	// Listeners are told in the order they were added; the client owns none of them.
	void AddListener(ClientListener *listener);
	void RemoveListener(ClientListener *listener);
	void SetAuthUser(const User &user);
	User GetAuthUser() const;
	void SetMessageOfTheDay(std::string message);
	std::string GetMessageOfTheDay() const { return messageOfTheDay; }
	// (text, link)
	void AddServerNotification(std::pair<std::string, std::string> notification);
	std::vector<std::pair<std::string, std::string>> GetServerNotifications() const { return serverNotifications; }
	void notifyUpdateAvailable();
	void notifyAuthUserChanged();
	void notifyMessageOfTheDay();
	void notifyNewNotification(std::pair<std::string, std::string> notification);

	// Stamps: "stamps/<id>.stm" files, listed newest first in "stamps/stamps.def".
	void ReadStamps();
	// The new stamp's id, or "" when it could not be encoded or stored; replaces the
	// clip's authors record by the stamp's own.
	std::string AddStamp(GameSave &save);
	// By id, or by the path of any save or stamp file when no stamp has that id.
	std::unique_ptr<SaveFile> GetStamp(const std::string &stampID);
	std::vector<std::string> GetStamps(int start, int count) const;
	int GetStampsCount() const { return int(stampIDs.size()); }
	void MoveStampToFront(const std::string &stampID);
	// Leaves the index as it was for a listed stamp: who deletes several rewrites it
	// once, with WriteStamps.
	void DeleteStamp(const std::string &stampID);
	void RescanStamps();
	void WriteStamps();

	// The whole file; empty for anything but a regular file read whole.
	static std::vector<unsigned char> ReadFile(const std::string &filename);
	// 0 when stored, 1 when not; a failure leaves the old file as it was.
	static int WriteFile(const std::vector<unsigned char> &data, const std::string &filename);
	static bool FileExists(const std::string &filename);
	// The system call's result: 0 when made, -1 otherwise (also when it exists).
	static int MakeDirectory(const std::string &path);
	// Paths in the directory whose name is longer than 4 characters and ends in one of
	// the extensions, and whose upper-cased path without it holds the search text.
	static std::vector<std::string> DirectorySearch(std::string directory, const std::string &search,
	                                                const std::vector<std::string> &extensions);
	// Ignores the search text's case.
	static std::vector<std::string> DirectorySearch(const std::string &directory, const std::string &search,
	                                                const std::string &extension);

	// Author records: who made the work being edited and whose works it was built from.
	void MergeAuthorInfo(const Json::Value &record);
	void MergeAuthorLinks(const Json::Value &links);
	void SaveAuthorInfo(Json::Value &saveRecord) const;

	// The author record of the world being edited; null or an object. Main thread only.
	Json::Value authors;

private:
	std::string messageOfTheDay;
	std::vector<std::pair<std::string, std::string>> serverNotifications;
	bool firstRun = false;
	std::vector<std::string> stampIDs; // newest first
	unsigned int lastStampTime = 0;    // second of the last stamp id made in this run
	int lastStampName = 0;             // how many stamps were made before it in that second
	// Task threads and the request workers read the user while the main thread logs in.
	mutable std::mutex userMutex;
	User authUser{0, ""};
	// The update task writes the preferences while the main thread runs.
	mutable std::mutex preferencesMutex;
	Json::Value preferences;
	std::vector<ClientListener *> listeners;
	std::string serviceHost;
	std::string staticHost;
	std::string updateHost;

	void ReadPreferences();
	void ReadUser();
	Json::Value GetPref(const std::string &key, const Json::Value &defaultValue) const;
	template<class T, class Convert> std::vector<T> GetPrefArray(const std::string &key, Convert convert) const;
	std::string MakeStampID();
	void NotifyListeners(void (ClientListener::*notify)(Client &));
};

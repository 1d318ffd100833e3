#pragma once

#include "client/StartupRequest.h"
#include "client/UpdateInfo.h"
#include "client/User.h"
#include "client/requestbroker/RequestBroker.h"
#include "common/Singleton.h"

#include <cstddef>
#include <json/json.h>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class ClientListener;
struct FormPart;
class GameSave;
class SaveComment;
class SaveFile;
class SaveInfo;
class UserInfo;

// The process-wide client: the player's preferences, the stamps, the local files, the
// logged-in user and those who listen for changes to it, the start-up check for news and
// updates, the desktop integration and the calls of the online service.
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
	void AddServerNotification(const std::pair<std::string, std::string> &notification);
	std::vector<std::pair<std::string, std::string>> GetServerNotifications() const { return serverNotifications; }
	void notifyUpdateAvailable();
	void notifyAuthUserChanged();
	void notifyMessageOfTheDay();
	void notifyNewNotification(const std::pair<std::string, std::string> &notification);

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
	// False when the index could not be written; the one on disk is then as it was.
	bool WriteStamps();

	// The whole file; empty for anything but a regular file read whole, and for one of
	// more than `largest` bytes, which is then not read at all.
	static std::vector<unsigned char> ReadFile(const std::string &filename,
	                                           std::size_t largest = std::numeric_limits<std::size_t>::max());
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

	// Start-up, before the window opens: finishes an update that was just installed,
	// starts the HTTP layer with the proxy (host with an optional port; empty for none),
	// reads the stamps and sends the two start-up requests.
	void Initialise(const std::string &proxy);
	// About once a second, from the frame loop: hands finished broker results to their
	// listeners and collects the start-up replies. Never waits for the network.
	void Tick();
	// Whether the start-up request has finished; a finished one has been read and may be
	// dropped. The primary one goes to the main service, the other to the update server.
	bool CheckStartupResponse(StartupRequest &request, bool primary);
	UpdateInfo GetUpdateInfo() const { return updateInfo; }
	// Both start-up replies have been read, or given up.
	bool StartupCheckDone() const { return !versionCheckRequest && !alternateVersionCheckRequest; }
	// At the very end, after the game screen is gone: stops the broker, gives up the
	// start-up requests still under way, stops the HTTP layer, writes the preferences.
	void Shutdown();
	void SetProxy(const std::string &proxy);

	// Registers the save file type, the save link scheme, a menu entry and icons with
	// the desktop through its own tools. True unless every tool failed; false at once
	// when a file cannot be written in the working directory.
	bool InstallDesktopIntegration();

	// The web API. Calls that return a code give OK or Failed; those that return objects
	// give none or an empty list on failure. Either way the reason is left in the last
	// error, which the screens show. Blocking calls may run on any thread.
	enum CallResult
	{
		OK = 0,
		Failed = 1,
	};
	// The text of the latest failure of any thread's call; "" after a success.
	std::string GetLastError() const;
	// The same for the latest call made on the calling thread alone, which no other
	// thread's call can overwrite: what a worker reports with its own result.
	static std::string GetThreadLastError();
	// Judges a reply: its status and, in JSON mode, its "Status" and "Error", or in text
	// mode whether it begins "OK". The body may be null; it is not freed.
	CallResult CheckServerResponse(const char *body, int status, bool json);
	// "HTTP Error " and the status with its text, as the check reports a failed status.
	static std::string StatusErrorText(long status);

	// Fills the user with the session the service grants; the client's own user is left
	// to the caller. Only a hash of the password is sent.
	CallResult Login(const std::string &username, const std::string &password, User &user);
	std::unique_ptr<RequestBroker::Request> GetUserInfoAsync(const std::string &username);
	std::unique_ptr<RequestBroker::Request> SaveUserInfoAsync(UserInfo info);

	// direction 1 is up, anything else down.
	CallResult Vote(int saveID, int direction);
	CallResult DeleteSave(int saveID);
	CallResult UnpublishSave(int saveID);
	CallResult PublishSave(int saveID);
	CallResult FavouriteSave(int saveID, bool favourite);
	CallResult ReportSave(int saveID, const std::string &reason);
	CallResult AddComment(int saveID, const std::string &comment);
	// The save's tags after the change, or none.
	std::optional<std::vector<std::string>> AddTag(int saveID, const std::string &tag);
	std::optional<std::vector<std::string>> RemoveTag(int saveID, const std::string &tag);

	// Stores the save's title, description, published flag and world online, and
	// writes the id the service gives it into the record.
	CallResult UploadSave(SaveInfo &save);

	// One page of the save browser; resultCount gets the number of matches there are.
	std::vector<std::unique_ptr<SaveInfo>> SearchSaves(int start, int count, const std::string &query,
	                                                   const std::string &sort, const std::string &category,
	                                                   int &resultCount);
	// (tag, how many saves carry it)
	std::vector<std::pair<std::string, int>> GetTags(int start, int count, const std::string &query, int &resultCount);
	// Date 0 is the latest version.
	std::unique_ptr<SaveInfo> GetSave(int saveID, int saveDate);
	std::vector<unsigned char> GetSaveData(int saveID, int saveDate);
	// Requests to hand to the broker; they deliver a SaveInfo, a list of comments
	// (std::vector<std::unique_ptr<SaveComment>>) and the save file's bytes.
	std::unique_ptr<RequestBroker::Request> GetSaveAsync(int saveID, int saveDate);
	std::unique_ptr<RequestBroker::Request> GetCommentsAsync(int saveID, int start, int count);
	std::unique_ptr<RequestBroker::Request> GetSaveDataAsync(int saveID, int saveDate);
	// The save browser calls this whenever its list changes; there is nothing to do.
	void ClearThumbnailRequests() {}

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
	// A preferences file was there at start but gave none: it is moved aside, not
	// lost, before the first write puts the defaults and this run's settings in its place.
	bool keepUnreadableFile = false;
	std::vector<ClientListener *> listeners;
	std::string serviceHost;
	std::string staticHost;
	std::string updateHost;
	// Every web call on every thread writes it.
	mutable std::mutex lastErrorMutex;
	std::string lastError;
	// The start-up requests to the main service and to the update server; null once read.
	std::unique_ptr<StartupRequest> versionCheckRequest;
	std::unique_ptr<StartupRequest> alternateVersionCheckRequest;
	// Set at start: the news and the offers then come from the update server alone.
	bool usingAltUpdateServer = false;
	// Only ever turns true; updateInfo is the last offer taken.
	bool updateAvailable = false;
	UpdateInfo updateInfo;

	void ReadPreferences();
	void ReadUser();
	Json::Value GetPref(const std::string &key, const Json::Value &defaultValue) const;
	template<class T, class Convert> std::vector<T> GetPrefArray(const std::string &key, Convert convert) const;
	std::string MakeStampID();
	void NotifyListeners(void (ClientListener::*notify)(Client &));
	void ReadStartupReply(const StartupRequest &request, bool primary);
	void ReadNotifications(const Json::Value &list);
	void ReadUpdateOffers(const Json::Value &updates);
	void SetLastError(std::string error);
	// The logged-in user, or "Not authenticated" in the last error when nobody is.
	std::optional<User> RequireUser();
	// Requests of the main service signed for the user, their replies judged in the
	// given mode.
	CallResult SignedGet(const User &user, const std::string &path, bool json);
	CallResult SignedPost(const User &user, const std::string &path, const std::vector<FormPart> &parts, bool json);
	std::optional<std::vector<std::string>> EditTag(const char *operation, int saveID, const std::string &tag);
};

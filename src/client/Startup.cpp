#include "client/Client.h"
#include "client/ClientListener.h"
#include "client/JsonReply.h"
#include "client/http/HTTP.h"
#include "common/Text.h"
#include "common/Update.h"
#include "save/BinaryFormat.h"

#include <iostream>

void Client::Initialise(const std::string &proxy)
{
	if (GetPrefBool("version.update", false)) {
		SetPref("version.update", false);
		FinishUpdate();
	}
	http_init(proxy);
	ReadStamps();

	const User user = GetAuthUser();
	const bool loggedIn = user.UserID != 0;
	versionCheckRequest =
	    std::make_unique<StartupRequest>("http://" + serviceHost + "/Startup.json",
	                                     loggedIn ? IntegerToString(user.UserID) : "", loggedIn ? user.SessionID : "");
	alternateVersionCheckRequest = std::make_unique<StartupRequest>("http://" + updateHost + "/QZB/Startup.json",
	                                                                loggedIn ? user.Username : "", "");
	usingAltUpdateServer = true;
}

void Client::Tick()
{
	RequestBroker::Ref().DeliverCompleted();
	if (versionCheckRequest && CheckStartupResponse(*versionCheckRequest, true))
		versionCheckRequest.reset();
	if (alternateVersionCheckRequest && CheckStartupResponse(*alternateVersionCheckRequest, false))
		alternateVersionCheckRequest.reset();
}

bool Client::CheckStartupResponse(StartupRequest &request, bool primary)
{
	if (!request.Finished())
		return false;
	// Nothing is retried: a failed check is simply not heard of again this run.
	if (request.Status() != 200 || !request.Body())
		return true;
	ReadStartupReply(request, primary);
	return true;
}

// A member of the wrong kind, a notification list that is no list among them, ends the
// reading there; what was applied before it stays applied.
void Client::ReadStartupReply(const StartupRequest &request, bool primary)
{
	Json::Value root;
	try {
		root = ParseReply(request.Body());
	} catch (const ReplyParseError &error) {
		std::cerr << "Error from reader: " << error.what() << std::endl;
		return;
	}
	try {
		// A reply to a check sent before the player signed in again says nothing of the new session.
		if (primary && !root["Session"].asBool() && GetAuthUser().SessionID == request.SentSession())
			SetAuthUser(User(0, ""));
		const Json::Value &notifications = root["Notifications"];
		if (!notifications.isNull() && !notifications.isArray())
			return;
		ReadNotifications(notifications);
		if (!usingAltUpdateServer || !primary) {
			SetMessageOfTheDay(root["MessageOfTheDay"].asString());
			ReadUpdateOffers(root["Updates"]);
		}
	} catch (const std::exception &) {
		// A reply of the wrong shape tells the player nothing more.
	}
}

void Client::ReadNotifications(const Json::Value &list)
{
	ForEachElement(list, [&](const Json::Value &notification) {
		std::string link = notification["Link"].asString();
		std::string text = notification["Text"].asString();
		AddServerNotification({std::move(text), std::move(link)});
	});
}

namespace
{
// A stable or beta offer: a version and a build number.
UpdateInfo ReadVersionOffer(const Json::Value &offer, UpdateInfo::BuildType type)
{
	UpdateInfo info(0, offer["File"].asString(), offer["Changelog"].asString(), type);
	info.Major = offer["Major"].asInt();
	info.Minor = offer["Minor"].asInt();
	info.Build = offer["Build"].asInt();
	return info;
}
} // namespace

// A snapshot offer, read last, replaces a stable or beta one of the same reply.
void Client::ReadUpdateOffers(const Json::Value &updates)
{
	const UpdateInfo stable = ReadVersionOffer(updates["Stable"], UpdateInfo::Stable);
	if (stable.Build > save_format::BUILD_NUMBER) {
		updateAvailable = true;
		updateInfo = stable;
	}
	if (!updateAvailable) {
		const UpdateInfo beta = ReadVersionOffer(updates["Beta"], UpdateInfo::Beta);
		if (beta.Build > save_format::BUILD_NUMBER) {
			updateAvailable = true;
			updateInfo = beta;
		}
	}
	const Json::Value &snapshot = updates["Snapshot"];
	const UpdateInfo offered(snapshot["Snapshot"].asInt(), snapshot["File"].asString(),
	                         snapshot["Changelog"].asString(), UpdateInfo::Snapshot);
	if (offered.Time > save_format::SNAPSHOT_ID) {
		updateAvailable = true;
		updateInfo = offered;
	}
	if (updateAvailable)
		notifyUpdateAvailable();
}

void Client::Shutdown()
{
	RequestBroker::Ref().Shutdown();
	// A start-up request still under way is given up, not waited for.
	versionCheckRequest.reset();
	alternateVersionCheckRequest.reset();
	http_shutdown();
	WritePrefs();
}

void Client::SetProxy(const std::string &proxy)
{
	http_shutdown();
	http_init(proxy);
}

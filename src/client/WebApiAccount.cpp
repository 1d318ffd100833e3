/*
 * Logs a player in and reads or writes profiles on the main service host. Login waits for its
 * reply, checks it, parses it and fills the caller's User, recording the last error when it fails.
 * The two profile calls only build a request that carries its own parser; that parser turns an
 * unreadable reply into an empty result.
 */
#include "client/Client.h"
#include "client/JsonReply.h"
#include "client/ReplyReaders.h"
#include "client/UserInfo.h"
#include "client/WebExchange.h"
#include "client/http/MD5.h"
#include "client/requestbroker/APIRequest.h"

namespace
{
std::string Md5Hex(const std::string &bytes)
{
	// 32 hex digits of an MD5 digest and the closing zero.
	char hex[33];
	md5_hex(hex, bytes.data(), std::uint32_t(bytes.size()));
	return hex;
}

// The service keeps a digest of the name and of the password's digest; the password
// itself never leaves the game.
std::string LoginHash(const std::string &username, const std::string &password)
{
	// The inner digest goes in as hex text, so the outer one covers the name, a dash and 32
	// characters.
	return Md5Hex(username + "-" + Md5Hex(password));
}
} // namespace

Client::CallResult Client::Login(const std::string &username, const std::string &password, User &user)
{
	SetLastError("");
	// Cleared before anything can fail, so a failed login leaves id 0, nobody, and not an earlier
	// session.
	user.UserID = 0;
	user.Username.clear();
	user.SessionID.clear();
	user.SessionKey.clear();

	const WebReply reply = WebPost("http://" + serviceHost + "/Login.json",
	                               {{"Username", username}, {"Hash", LoginHash(username, password)}}, std::nullopt);
	if (CheckServerResponse(reply.Body(), reply.status, true) != OK)
		return Failed;
	try {
		const Json::Value root = ParseReply(ReplyText(reply.Body()));
		// The members are read into locals first: one of the wrong kind throws before user is
		// touched.
		const int userID = root["UserID"].asInt();
		std::string sessionID = root["SessionID"].asString();
		std::string sessionKey = root["SessionKey"].asString();
		const User::Elevation elevation = User::ElevationFromName(root["Elevation"].asString());
		// Runs ahead of the session test, so the notifications are added even when the reply then
		// turns out to grant no session.
		ReadNotifications(root["Notifications"]);
		// A reply that grants no session is no login, whatever its status says.
		if (userID == 0 || sessionID.empty())
			throw ReplyParseError("the reply grants no session");
		user.Username = username;
		user.UserID = userID;
		user.SessionID = std::move(sessionID);
		user.SessionKey = std::move(sessionKey);
		user.UserElevation = elevation;
		return OK;
	} catch (const std::exception &error) {
		SetLastError(std::string("Could not read response: ") + error.what());
		return Failed;
	}
}

std::unique_ptr<RequestBroker::Request> Client::GetUserInfoAsync(const std::string &username)
{
	class UserInfoParser : public APIResultParser
	{
	public:
		RequestResult ProcessResponse(const unsigned char *body, int) override
		{
			try {
				const Json::Value root = ParseReply(ReplyText(reinterpret_cast<const char *>(body)));
				return RequestResult::Of(std::make_unique<UserInfo>(ReadUserProfile(root)));
			} catch (const std::exception &) {
				return {};
			}
		}
	};
	return std::make_unique<APIRequest>("http://" + serviceHost + "/User.json?Name=" + UrlEncode(username),
	                                    std::make_unique<UserInfoParser>());
}

std::unique_ptr<RequestBroker::Request> Client::SaveUserInfoAsync(UserInfo info)
{
	// Success is a reply whose "Status" is 1; it delivers a mark, no object.
	class StatusParser : public APIResultParser
	{
	public:
		RequestResult ProcessResponse(const unsigned char *body, int) override
		{
			try {
				const Json::Value root = ParseReply(ReplyText(reinterpret_cast<const char *>(body)));
				// A missing "Status" reads as 0 and fails here, whereas CheckServerResponse takes
				// a missing one as 1.
				return root["Status"].asInt() == 1 ? RequestResult::Mark() : RequestResult();
			} catch (const std::exception &) {
				return {};
			}
		}
	};
	return std::make_unique<APIRequest>("http://" + serviceHost + "/Profile.json",
	                                    HTTPForm{{"Biography", info.Biography}, {"Location", info.Location}},
	                                    std::make_unique<StatusParser>());
}

/*
 * Carries out what a logged-in player does to a save: voting, publishing, deleting, reporting,
 * commenting and tagging. Each action first asks RequireUser for the user and stops there when
 * nobody is logged in, so nothing is sent. It then sends one request with that user's credentials,
 * and CheckServerResponse judges the reply and records the error. The tag edits go one step
 * further and read the new tag list from the reply.
 */
#include "client/Client.h"
#include "client/JsonReply.h"
#include "client/ReplyReaders.h"
#include "client/WebExchange.h"

namespace
{
// Opens the query string, so whatever callers add after it must begin with "&".
std::string SaveQuery(int saveID)
{
	return "?ID=" + IntegerToString(saveID);
}
} // namespace

std::optional<User> Client::RequireUser()
{
	SetLastError("");
	// Handing back a copy means the credentials and the session key of one request come from the
	// same login.
	User user = GetAuthUser();
	if (user.UserID == 0) {
		SetLastError("Not authenticated");
		return std::nullopt;
	}
	return user;
}

Client::CallResult Client::SignedGet(const User &user, const std::string &path, bool json)
{
	const WebReply reply = WebGet("http://" + serviceHost + path, Credentials(user));
	// The json flag picks how a 200 reply is judged: by its "Status" member, or as plain text that
	// must begin with "OK".
	return CheckServerResponse(reply.Body(), reply.status, json);
}

Client::CallResult Client::SignedPost(const User &user, const std::string &path, const std::vector<FormPart> &parts,
                                      bool json)
{
	const WebReply reply = WebPost("http://" + serviceHost + path, parts, Credentials(user));
	return CheckServerResponse(reply.Body(), reply.status, json);
}

Client::CallResult Client::Vote(int saveID, int direction)
{
	const std::optional<User> user = RequireUser();
	if (!user)
		return Failed;
	// Only 1 votes up; every other direction, 0 included, is sent as "Down". This reply is plain
	// text, hence the false.
	return SignedPost(*user, "/Vote.api", {{"ID", IntegerToString(saveID)}, {"Action", direction == 1 ? "Up" : "Down"}},
	                  false);
}

Client::CallResult Client::DeleteSave(int saveID)
{
	const std::optional<User> user = RequireUser();
	if (!user)
		return Failed;
	// Shares its address with UnpublishSave; the Mode parameter alone decides whether the save is
	// deleted or unpublished.
	return SignedGet(*user, "/Browse/Delete.json" + SaveQuery(saveID) + "&Mode=Delete&Key=" + user->SessionKey, true);
}

Client::CallResult Client::UnpublishSave(int saveID)
{
	const std::optional<User> user = RequireUser();
	if (!user)
		return Failed;
	return SignedGet(*user, "/Browse/Delete.json" + SaveQuery(saveID) + "&Mode=Unpublish&Key=" + user->SessionKey,
	                 true);
}

Client::CallResult Client::PublishSave(int saveID)
{
	const std::optional<User> user = RequireUser();
	if (!user)
		return Failed;
	// The service looks only for the part's presence: one zero byte.
	return SignedPost(*user, "/Browse/View.json" + SaveQuery(saveID) + "&Key=" + user->SessionKey,
	                  {{"ActionPublish", std::string(1, '\0')}}, true);
}

Client::CallResult Client::FavouriteSave(int saveID, bool favourite)
{
	const std::optional<User> user = RequireUser();
	if (!user)
		return Failed;
	// Adding is the request without a Mode; only removal names one.
	return SignedGet(*user,
	                 "/Browse/Favourite.json" + SaveQuery(saveID) + "&Key=" + user->SessionKey +
	                     (favourite ? "" : "&Mode=Remove"),
	                 true);
}

Client::CallResult Client::ReportSave(int saveID, const std::string &reason)
{
	const std::optional<User> user = RequireUser();
	if (!user)
		return Failed;
	// The reason travels as a form part and not in the address, so it is not URL-encoded here.
	return SignedPost(*user, "/Browse/Report.json" + SaveQuery(saveID) + "&Key=" + user->SessionKey,
	                  {{"Reason", reason}}, true);
}

Client::CallResult Client::AddComment(int saveID, const std::string &comment)
{
	const std::optional<User> user = RequireUser();
	if (!user)
		return Failed;
	return SignedPost(*user, "/Browse/Comments.json" + SaveQuery(saveID), {{"Comment", comment}}, true);
}

std::optional<std::vector<std::string>> Client::AddTag(int saveID, const std::string &tag)
{
	return EditTag("add", saveID, tag);
}

std::optional<std::vector<std::string>> Client::RemoveTag(int saveID, const std::string &tag)
{
	return EditTag("delete", saveID, tag);
}

// No value means the edit failed or its reply could not be read; an empty list is still a success.
std::optional<std::vector<std::string>> Client::EditTag(const char *operation, int saveID, const std::string &tag)
{
	const std::optional<User> user = RequireUser();
	if (!user)
		return std::nullopt;
	// The tag is part of the query, so it must be encoded: a raw "&" in it would start another
	// parameter.
	const WebReply reply =
	    WebGet("http://" + serviceHost + "/Browse/EditTag.json?Op=" + operation + "&ID=" + IntegerToString(saveID) +
	               "&Tag=" + UrlEncode(tag) + "&Key=" + user->SessionKey,
	           Credentials(*user));
	if (CheckServerResponse(reply.Body(), reply.status, true) != OK)
		return std::nullopt;
	try {
		// The check above hands back only a verdict, so the body is parsed a second time for its
		// list.
		const Json::Value root = ParseReply(ReplyText(reply.Body()));
		return ReadTextList(root["Tags"]);
	} catch (const std::exception &error) {
		SetLastError(std::string("Could not read response: ") + error.what());
		return std::nullopt;
	}
}

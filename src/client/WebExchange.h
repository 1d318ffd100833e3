#pragma once

#include "client/User.h"
#include "common/Text.h"

#include <optional>
#include <string>
#include <vector>

// The web API's blocking exchanges with the service, on the calling thread.

// One finished exchange: its status and its body, null when no body byte came.
struct WebReply
{
	int status = 0;
	MallocString body;
	int length = 0;

	const char *Body() const { return body.get(); }
};

// One part of a multipart form. A name "field:file" sends the part as a file.
struct FormPart
{
	std::string name;
	std::string data;
};

// Who asks: the decimal user id and the session id. They go only to the main service,
// so only calls of the main service pass them.
struct Credentials
{
	explicit Credentials(const User &user) : userID(IntegerToString(user.UserID)), session(user.SessionID) {}

	std::string userID;
	std::string session;
};

// A GET, signed when credentials are given.
WebReply WebGet(const std::string &url, const std::optional<Credentials> &credentials);
// A multipart POST of the parts in order, signed when credentials are given. Without
// them no header says who asks.
WebReply WebPost(const std::string &url, const std::vector<FormPart> &parts,
                 const std::optional<Credentials> &credentials);

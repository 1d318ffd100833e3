/*
 * Runs one HTTP exchange in steps, so that the broker's worker can serve other requests in
 * between. The first call of Process opens the connection, later calls poll it, and once it is
 * complete the reply goes to Finish, where the derived class decides the outcome. The login is
 * looked up when the exchange begins.
 */
#include "client/requestbroker/ServiceRequest.h"

#include "client/Client.h"

#include <vector>

namespace
{
// The session identifies the player: any other host that saw it could act in their name.
bool GoesToTheService(const std::string &url)
{
	const std::string &service = Client::Ref().ServiceHost();
	std::string host, path;
	return !service.empty() && http_split_uri(url, host, path) == 0 && host == service;
}

std::unique_ptr<HTTPConnection> BeginPost(const std::string &url, const HTTPForm &form, const char *user,
                                          const char *session)
{
	std::vector<const char *> names, values;
	std::vector<int> lengths;
	for (const auto &[name, value] : form) {
		names.push_back(name.c_str());
		values.push_back(value.c_str());
		// size() also counts zero bytes inside a value, which a length measured from the pointer
		// would cut short.
		lengths.push_back(int(value.size()));
	}
	names.push_back(nullptr);
	return http_multipart_post_begin(url, names.data(), values.data(), lengths.data(), user, nullptr, session);
}

// Null when the form holds every boundary.
std::unique_ptr<HTTPConnection> BeginExchange(const std::string &url, bool post, const HTTPForm &form)
{
	// Read when the worker starts the request, not when it was submitted; the local copy keeps the
	// session text alive for the pointers below.
	const User user = Client::Ref().GetAuthUser();
	// User 0 means nobody is logged in. For user 7 and a URL on another host, both pointers below
	// stay null.
	const bool authenticated = user.UserID != 0 && GoesToTheService(url);
	const std::string userID = std::to_string(user.UserID);
	const char *userText = authenticated ? userID.c_str() : nullptr;
	const char *session = authenticated ? user.SessionID.c_str() : nullptr;
	if (post)
		return BeginPost(url, form, userText, session);
	auto connection = http_request_begin(nullptr, url, nullptr, 0, false);
	if (authenticated)
		http_set_auth_headers(*connection, userText, nullptr, session);
	return connection;
}
} // namespace

ServiceRequest::ServiceRequest(std::string url, bool post, HTTPForm postData)
    : Request(RequestBroker::Http), Post(post), URL(std::move(url)), PostData(std::move(postData))
{}

ServiceRequest::~ServiceRequest() = default;

RequestBroker::ProcessResult ServiceRequest::Process(RequestBroker &)
{
	if (!Connection) {
		Connection = BeginExchange(URL, Post, PostData);
		// A null connection fails at once, since there is nothing to poll.
		return Connection ? RequestBroker::Processing : RequestBroker::Failed;
	}
	if (!http_request_poll(*Connection))
		return RequestBroker::Processing;
	int status = 0, length = 0;
	const MallocString body = http_request_finish(Connection, &status, &length);
	// The body is freed on return, so Finish must copy or parse what it wants to keep.
	return Finish(body, status, length);
}

/*
 * Starts a GET or a multipart POST and decides whether the login goes with it, leaving the polling
 * to the caller.
 */
#include "client/requestbroker/ServiceExchange.h"

#include "client/Client.h"

#include <vector>

namespace
{
bool GoesToTheService(const std::string &url)
{
	const std::string &service = Client::Ref().ServiceHost();
	std::string host, path;
	// The host must match exactly; while the service host is empty, no URL matches.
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
		lengths.push_back(int(value.size()));
	}
	// The null ends the list of names; values and lengths have no such entry, so an empty form
	// gives a lone null.
	names.push_back(nullptr);
	return http_multipart_post_begin(url, names.data(), values.data(), lengths.data(), user, nullptr, session);
}
} // namespace

std::unique_ptr<HTTPConnection> BeginServiceExchange(const std::string &url, bool post, const HTTPForm &form)
{
	const User user = Client::Ref().GetAuthUser();
	const bool authenticated = user.UserID != 0 && GoesToTheService(url);
	// A named string, because userText points into it until the exchange has begun.
	const std::string userID = std::to_string(user.UserID);
	const char *userText = authenticated ? userID.c_str() : nullptr;
	const char *session = authenticated ? user.SessionID.c_str() : nullptr;
	if (post)
		return BeginPost(url, form, userText, session);
	auto connection = http_request_begin(nullptr, url, nullptr, 0, false);
	// A POST is given the login as it begins, a GET only here.
	if (authenticated)
		http_set_auth_headers(*connection, userText, nullptr, session);
	return connection;
}

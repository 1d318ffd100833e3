/*
 * Runs one HTTP exchange on a worker thread, polling until it completes or the destructor raises
 * the stop flag.
 */
#include "client/StartupRequest.h"

#include "client/http/HTTP.h"
#include "common/Platform.h"

namespace
{
// The exchange sleeps this long only after a poll that made no progress.
constexpr long idleMilliseconds = 5;
} // namespace

StartupRequest::StartupRequest(std::string url, std::string user, std::string session)
    : url(std::move(url)), user(std::move(user)), session(std::move(session))
{
	// Started in the body, once the members Run reads are set.
	worker = std::thread(&StartupRequest::Run, this);
}

StartupRequest::~StartupRequest()
{
	// Must come before the join, which would otherwise wait for the whole exchange.
	stopping = true;
	worker.join();
}

void StartupRequest::Run()
{
	std::unique_ptr<HTTPConnection> connection = http_request_begin(nullptr, url, nullptr, 0, false);
	if (!user.empty())
		http_set_auth_headers(*connection, user.c_str(), nullptr, session.empty() ? nullptr : session.c_str());
	while (!http_request_advance(*connection)) {
		if (stopping) {
			http_request_abort(*connection);
			break;
		}
		Platform::SleepMilliseconds(idleMilliseconds);
	}
	int length = 0;
	body = http_request_finish(connection, &status, &length);
	// Stored last with release order: whoever sees it set also sees status and body.
	finished.store(true, std::memory_order_release);
}

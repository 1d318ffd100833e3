#pragma once

#include "common/Text.h"

#include <atomic>
#include <string>
#include <thread>

// One of the two requests the client sends when the game starts. The whole exchange runs
// on a thread of its own: looking a host name up can take seconds, and the frame loop
// must never wait for the network. The main thread only asks whether it has finished.
class StartupRequest
{
public:
	// user is the id with a session, the name without one; an empty user sends no
	// header of who asks.
	StartupRequest(std::string url, std::string user, std::string session);
	// Gives up on an exchange still under way.
	~StartupRequest();
	StartupRequest(const StartupRequest &) = delete;
	StartupRequest &operator=(const StartupRequest &) = delete;

	bool Finished() const { return finished.load(std::memory_order_acquire); }
	// Only once Finished: the HTTP status and the body, null when no body byte came.
	int Status() const { return status; }
	const char *Body() const { return body.get(); }
	// The session this request checks: the user it was sent for is still the one logged
	// in while the client holds this session id.
	const std::string &SentSession() const { return session; }

private:
	void Run();

	const std::string url;
	const std::string user;
	const std::string session;
	std::atomic<bool> finished{false};
	std::atomic<bool> stopping{false};
	int status = 0;
	MallocString body;
	std::thread worker;
};

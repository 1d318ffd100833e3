#pragma once

#include <string>
#include <utility>

class Client;

// What a screen hears from the client. Each call comes on the main thread, after the
// client already holds the new state.
class ClientListener
{
public:
	virtual ~ClientListener() = default;
	virtual void NotifyUpdateAvailable(Client &) {}
	// Also when the same user is set again.
	virtual void NotifyAuthUserChanged(Client &) {}
	virtual void NotifyMessageOfTheDay(Client &) {}
	// (text, link)
	virtual void NotifyNewNotification(Client &, const std::pair<std::string, std::string> &) {}
};

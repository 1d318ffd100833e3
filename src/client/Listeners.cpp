/*
 * Keeps the list of listeners and tells them of changes to the client's state. Each setter stores
 * its value before it notifies, so a listener that asks the client back sees the new one.
 * Listeners are called one after another, in the order they were added, on the thread that made
 * the change.
 */
#include "client/Client.h"
#include "client/ClientListener.h"

#include <algorithm>

void Client::AddListener(ClientListener *listener)
{
	// The pointer is borrowed. A listener added twice is told twice, and RemoveListener takes out
	// one entry a call.
	listeners.push_back(listener);
}

void Client::RemoveListener(ClientListener *listener)
{
	auto found = std::find(listeners.begin(), listeners.end(), listener);
	if (found != listeners.end())
		listeners.erase(found);
}

void Client::SetAuthUser(const User &user)
{
	{
		// The lock ends with this block, before the listeners are told, because they may call
		// GetAuthUser, which takes the same mutex.
		std::lock_guard lock(userMutex);
		authUser = user;
	}
	notifyAuthUserChanged();
}

User Client::GetAuthUser() const
{
	std::lock_guard lock(userMutex);
	return authUser;
}

void Client::SetMessageOfTheDay(std::string message)
{
	messageOfTheDay = std::move(message);
	notifyMessageOfTheDay();
}

void Client::AddServerNotification(const std::pair<std::string, std::string> &notification)
{
	serverNotifications.push_back(notification);
	notifyNewNotification(notification);
}

// A listener that registers or leaves while being told would disturb the walk over the
// list, so the walk goes over a copy taken before the first call.
void Client::NotifyListeners(void (ClientListener::*notify)(Client &))
{
	// A listener removed during the walk is still called from the copy, so it must live until the
	// walk ends.
	const std::vector<ClientListener *> told = listeners;
	for (ClientListener *listener : told)
		(listener->*notify)(*this);
}

void Client::notifyUpdateAvailable()
{
	NotifyListeners(&ClientListener::NotifyUpdateAvailable);
}

void Client::notifyAuthUserChanged()
{
	NotifyListeners(&ClientListener::NotifyAuthUserChanged);
}

void Client::notifyMessageOfTheDay()
{
	NotifyListeners(&ClientListener::NotifyMessageOfTheDay);
}

void Client::notifyNewNotification(const std::pair<std::string, std::string> &notification)
{
	const std::vector<ClientListener *> told = listeners;
	for (ClientListener *listener : told)
		listener->NotifyNewNotification(*this, notification);
}

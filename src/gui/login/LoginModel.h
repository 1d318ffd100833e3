#pragma once

#include "client/User.h"

#include <string>
#include <vector>

class LoginView;

// What the login screen knows: the line it shows under the boxes, whether the last try
// succeeded, and the session that try produced.
class LoginModel
{
public:
	virtual ~LoginModel() = default;

	// Asks the service and waits for its answer. A name with '@' is an e-mail address,
	// which the service never takes: the player is told so and nothing is sent.
	void Login(const std::string &username, const std::string &password);
	// Sends nothing; the view reads the model when it is next told.
	void AddObserver(LoginView *observer) { observers.push_back(observer); }

	const std::string &GetStatusText() const { return statusText; }
	bool GetStatus() const { return loggedIn; }
	User GetUser() const { return currentUser; }

private:
	void SetStatus(std::string text, bool success);
	void notifyStatusChanged();

	std::vector<LoginView *> observers;
	std::string statusText;
	bool loggedIn = false;
	// Nobody until a login succeeds.
	User currentUser{0, ""};
};

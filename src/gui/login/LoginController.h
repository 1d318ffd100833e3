#pragma once

#include "client/User.h"

#include <memory>
#include <string>

class ControllerCallback;
class LoginModel;
class LoginView;

// The small window in which the player signs in to the online service, or out of it.
// The opener shows the view and deletes the controller once it has exited. Escape or a
// click outside only closes the window: the controller has not exited then, and its
// opener deletes it when it opens another or goes itself.
class LoginController
{
public:
	// The callback is borrowed and may be null.
	explicit LoginController(ControllerCallback *callback = nullptr);
	virtual ~LoginController();
	LoginController(const LoginController &) = delete;
	LoginController &operator=(const LoginController &) = delete;

	LoginView *GetView() const { return view.get(); }
	bool HasExited() const { return exited; }

	// Blocks until the service has answered.
	void Login(const std::string &username, const std::string &password);
	// Closes the window and makes the model's user the client's: the new session after a
	// login, nobody otherwise, which signs the player out.
	void Exit();
	User GetUser() const;

private:
	std::unique_ptr<LoginView> view;
	std::unique_ptr<LoginModel> model;
	ControllerCallback *callback;
	bool exited = false;
};

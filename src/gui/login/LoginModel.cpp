#include "gui/login/LoginModel.h"

#include "client/Client.h"
#include "gui/login/LoginView.h"

void LoginModel::Login(const std::string &username, const std::string &password)
{
	if (username.find('@') != std::string::npos) {
		SetStatus("Use your Quazelbox account to log in, not your email. If you don't have a Quazelbox account, you "
		          "can create one at https://" +
		              Client::Ref().ServiceHost() + "/Register.html",
		          false);
		return;
	}
	SetStatus("Logging in...", false);
	if (Client::Ref().Login(username, password, currentUser) == Client::OK)
		SetStatus("Logged in", true);
	else
		SetStatus(Client::GetThreadLastError(), false);
}

void LoginModel::SetStatus(std::string text, bool success)
{
	statusText = std::move(text);
	loggedIn = success;
	notifyStatusChanged();
}

void LoginModel::notifyStatusChanged()
{
	for (LoginView *observer : observers)
		observer->NotifyStatusChanged(this);
}

#include "gui/login/LoginController.h"

#include "client/Client.h"
#include "gui/common/ControllerCallback.h"
#include "gui/login/LoginModel.h"
#include "gui/login/LoginView.h"

LoginController::LoginController(ControllerCallback *callback) : callback(callback)
{
	view = std::make_unique<LoginView>();
	model = std::make_unique<LoginModel>();
	view->AttachController(this);
	model->AddObserver(view.get());
}

LoginController::~LoginController()
{
	view->CloseIfTop();
}

void LoginController::Login(const std::string &username, const std::string &password)
{
	model->Login(username, password);
}

void LoginController::Exit()
{
	view->CloseIfTop();
	Client::Ref().SetAuthUser(model->GetUser());
	if (callback)
		callback->ControllerExit();
	exited = true;
}

User LoginController::GetUser() const
{
	return model->GetUser();
}

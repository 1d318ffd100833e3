// The client's news as the game screen shows it: update offers and server messages in the
// notification list, the logged-in user, and the offer to install the game on the desktop.
#include "gui/game/GameController.h"

#include "client/Client.h"
#include "game/GameModel.h"
#include "game/Notification.h"
#include "gui/dialogues/ConfirmPrompt.h"
#include "gui/dialogues/InformationMessage.h"
#include "gui/game/GameView.h"
#include "gui/interface/Host.h"
#include "gui/interface/WindowManager.h"

namespace
{
class LinkNotification : public Notification
{
public:
	LinkNotification(std::string message, std::string link) : Notification(std::move(message)), link(std::move(link)) {}
	void Action() override { ui::WindowManager::Instance().GetHost().OpenLink(link); }

private:
	std::string link;
};

class InstallConfirmation : public ConfirmDialogueCallback
{
public:
	void ConfirmResult(int result) override
	{
		if (result != ResultOkay)
			return;
		new InformationMessage("Not available",
		                       "Installing on the desktop is not part of this version of the game yet.", false);
	}
};
} // namespace

void GameController::NotifyAuthUserChanged(Client &client)
{
	model->SetUser(client.GetAuthUser());
}

void GameController::NotifyNewNotification(Client &, std::pair<std::string, std::string> notification)
{
	model->AddNotification(std::make_unique<LinkNotification>(notification.first, notification.second));
}

void GameController::RemoveNotification(Notification *notification)
{
	model->RemoveNotification(notification);
}

void GameController::RunUpdater()
{
	// Until the updater has a window of its own the game screen stays open; closing it
	// would leave the player without any.
	ShowUnavailable("The updater");
}

void GameController::Install()
{
	new ConfirmPrompt("Install Quazelbox",
	                  "Do you wish to install Quazelbox on this computer?\nThis allows you to open save files and "
	                  "saves directly from the website.",
	                  new InstallConfirmation);
}

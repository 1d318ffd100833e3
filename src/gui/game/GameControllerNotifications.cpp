// The client's news as the game screen shows it: update offers and server messages in the
// notification list, the logged-in user, and the offer to install the game on the desktop.
#include "gui/game/GameController.h"

#include "client/Client.h"
#include "client/UpdateInfo.h"
#include "game/GameModel.h"
#include "game/Notification.h"
#include "gui/dialogues/ConfirmPrompt.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/dialogues/InformationMessage.h"
#include "gui/game/GameControllerUpdateText.h"
#include "gui/game/GameView.h"
#include "gui/interface/Host.h"
#include "gui/interface/WindowManager.h"
#include "gui/update/UpdateActivity.h"
#include "save/BinaryFormat.h"

namespace
{
// An answer other than ResultOkay leaves the program running and the notification's offer without
// effect.
class UpdateConfirmation : public ConfirmDialogueCallback
{
public:
	explicit UpdateConfirmation(GameController *controller) : controller(controller) {}
	void ConfirmResult(int result) override
	{
		if (result == ResultOkay)
			controller->RunUpdater();
	}

private:
	// Borrowed, not owned: the controller has to outlive the open prompt.
	GameController *controller;
};

class UpdateNotification : public Notification
{
public:
	UpdateNotification(std::string message, GameController *controller)
	    : Notification(std::move(message)), controller(controller)
	{}
	void Action() override
	{
		// The update details are read when the notification is clicked, not when it was added, so
		// the prompt shows what the client knows at that moment.
		new ConfirmPrompt("Run Updater", UpdateConfirmationText(Client::Ref().GetUpdateInfo()),
		                  new UpdateConfirmation(controller));
	}

private:
	GameController *controller;
};

class LinkNotification : public Notification
{
public:
	LinkNotification(std::string message, std::string link) : Notification(std::move(message)), link(std::move(link)) {}
	void Action() override { ui::WindowManager::Instance().GetHost().OpenLink(link); }

private:
	// The notification keeps its own string, because it stays in the list after the pair it was
	// made from may be gone.
	std::string link;
};

class InstallConfirmation : public ConfirmDialogueCallback
{
public:
	void ConfirmResult(int result) override
	{
		if (result != ResultOkay)
			return;
		// This runs only after the player agreed; the result picks which of the two messages
		// follows.
		if (Client::Ref().InstallDesktopIntegration())
			new InformationMessage("Success", "Installation completed", false);
		else
			new ErrorMessage("Could not install", "The installation did not complete due to an error");
	}
};
} // namespace

std::string UpdateOfferText(int type)
{
	switch (type) {
	case UpdateInfo::Stable:
		return "A new version is available - click here to update";
	case UpdateInfo::Beta:
		return "A new beta is available - click here to update";
	case UpdateInfo::Snapshot:
		return "A new snapshot is available - click here to update";
	}
	// Empty for any other type, which NotifyUpdateAvailable takes as nothing to offer.
	return "";
}

// Major 3, minor 2 and build 45 of a beta give "3 2 Beta, Build 45". A snapshot is named by its
// time alone, and its major and minor numbers are not shown.
std::string UpdateVersionText(const UpdateInfo &info)
{
	const std::string release = std::to_string(info.Major) + " " + std::to_string(info.Minor);
	switch (info.Type) {
	case UpdateInfo::Stable:
		return release + " Stable, Build " + std::to_string(info.Build);
	case UpdateInfo::Beta:
		return release + " Beta, Build " + std::to_string(info.Build);
	case UpdateInfo::Snapshot:
		return "Snapshot " + std::to_string(info.Time);
	}
	return "";
}

std::string UpdateConfirmationText(const UpdateInfo &info)
{
	// The running version is labelled a snapshot whatever type the new one has; only the new
	// version's text depends on the type.
	std::string text = "Are you sure you want to run the updater? Please save any changes before updating.\n\n"
	                   "Current version:\n Snapshot " +
	                   std::to_string(save_format::SNAPSHOT_ID) + "\nNew version:\n " + UpdateVersionText(info);
	// Without a changelog the heading is left out too.
	if (!info.Changelog.empty())
		text += "\n\nChangelog:\n" + info.Changelog;
	return text;
}

void GameController::NotifyUpdateAvailable(Client &client)
{
	const std::string text = UpdateOfferText(client.GetUpdateInfo().Type);
	if (!text.empty())
		model->AddNotification(std::make_unique<UpdateNotification>(text, this));
}

void GameController::NotifyAuthUserChanged(Client &client)
{
	model->SetUser(client.GetAuthUser());
}

// The first string is the message shown, the second the link opened on a click.
void GameController::NotifyNewNotification(Client &, const std::pair<std::string, std::string> &notification)
{
	model->AddNotification(std::make_unique<LinkNotification>(notification.first, notification.second));
}

void GameController::RemoveNotification(Notification *notification)
{
	model->RemoveNotification(notification);
}

// The updater owns itself and ends the program, whichever way the update goes.
void GameController::RunUpdater()
{
	// The updater's activity is given no controller, so it does not lean on the screen being left
	// here.
	Exit();
	new UpdateActivity();
}

// This only asks; InstallConfirmation does the work once the player agrees.
void GameController::Install()
{
	new ConfirmPrompt("Install Quazelbox",
	                  "Do you wish to install Quazelbox on this computer?\nThis allows you to open save files and "
	                  "saves directly from the website.",
	                  new InstallConfirmation);
}

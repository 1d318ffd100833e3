// The screens the game screen opens that are not about opening or saving worlds. Those
// that this version of the game does not have yet say so rather than doing nothing.
#include "gui/game/GameController.h"

#include "client/Client.h"
#include "client/SaveInfo.h"
#include "game/GameModel.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/dialogues/InformationMessage.h"

void GameController::ShowUnavailable(const std::string &screen)
{
	new InformationMessage("Not available", screen + " is not part of this version of the game yet.", false);
}

void GameController::OpenLogin()
{
	ShowUnavailable("Logging in");
}

void GameController::OpenProfile()
{
	if (!Client::Ref().GetAuthUser().UserID) {
		OpenLogin();
		return;
	}
	ShowUnavailable("The profile screen");
}

void GameController::OpenElementSearch()
{
	ShowUnavailable("The element search");
}

void GameController::OpenColourPicker()
{
	ShowUnavailable("The colour picker");
}

void GameController::OpenTags()
{
	SaveInfo *save = model->GetSave();
	if (!save || !save->GetID()) {
		new ErrorMessage("Error", "No save open");
		return;
	}
	ShowUnavailable("The tag editor");
}

void GameController::OpenOptions()
{
	ShowUnavailable("The simulation options");
}

void GameController::ShowConsole()
{
	ShowUnavailable("The script console");
}

void GameController::HideConsole() {}

void GameController::OpenRenderOptions()
{
	ShowUnavailable("The render options");
}

// The screens the game screen opens that are not about opening or saving worlds.
#include "gui/game/GameController.h"

#include "client/Client.h"
#include "client/SaveInfo.h"
#include "game/GameModel.h"
#include "game/Menu.h"
#include "gui/colourpicker/ColourPickedCallback.h"
#include "gui/colourpicker/ColourPickerActivity.h"
#include "gui/common/ControllerCallback.h"
#include "gui/console/ConsoleController.h"
#include "gui/console/ConsoleView.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/elementsearch/ElementSearchActivity.h"
#include "gui/elementsearch/ToolSelection.h"
#include "gui/interface/WindowManager.h"
#include "gui/login/LoginController.h"
#include "gui/login/LoginView.h"
#include "gui/options/OptionsController.h"
#include "gui/options/OptionsView.h"
#include "gui/profile/ProfileActivity.h"
#include "gui/renderoptions/RenderController.h"
#include "gui/renderoptions/RenderView.h"
#include "gui/tags/TagsController.h"
#include "gui/tags/TagsView.h"

namespace
{
// The element search fills this controller's tool slots.
class ControllerToolSelection : public ToolSelection
{
public:
	// The pointer is kept plain and not owned. OpenElementSearch passes the controller itself, so
	// the controller has to outlive the search that holds this object.
	explicit ControllerToolSelection(GameController *controller) : controller(controller) {}
	void SetActiveTool(int slot, Tool *tool) override { controller->SetActiveTool(slot, tool); }
	Tool *GetActiveTool(int slot) override { return controller->GetActiveTool(slot); }
	void RebuildFavoritesMenu() override { controller->RebuildFavoritesMenu(); }

private:
	GameController *controller;
};

// A picked colour becomes the decoration colour and that of the chosen preset.
class ColourPickerCallback : public ColourPickedCallback
{
public:
	explicit ColourPickerCallback(GameModel *model) : model(model) {}
	void ColourPicked(ui::Colour colour) override
	{
		model->SetColourSelectorColour(colour);
		model->SetPresetColour(colour);
	}

private:
	GameModel *model;
};

// The quick options show what the options screen changed.
class OptionsCallback : public ControllerCallback
{
public:
	explicit OptionsCallback(GameModel *model) : model(model) {}
	// The options screen is given this same model and works on it directly, so nothing has to be
	// carried back here; the call only makes the model renew its quick options.
	void ControllerExit() override { model->UpdateQuickOptions(); }

private:
	GameModel *model;
};

// The tags the editor changed are already in the game's save; the title bar shows them.
class TagsCallback : public ControllerCallback
{
public:
	explicit TagsCallback(GameModel *model) : model(model) {}
	void ControllerExit() override { model->BroadcastSaveChanged(); }

private:
	GameModel *model;
};
} // namespace

void GameController::OpenLogin()
{
	// The controller is kept in a member because its view is on show after this method returns. A
	// second call replaces it, which destroys the earlier controller.
	loginScreen = std::make_unique<LoginController>();
	ui::WindowManager::Instance().ShowWindow(loginScreen->GetView());
}

void GameController::OpenProfile()
{
	// User ID 0 means nobody is signed in. The login screen then opens instead, and the profile
	// does not follow by itself: the player has to ask for it again.
	if (!Client::Ref().GetAuthUser().UserID) {
		OpenLogin();
		return;
	}
	new ProfileActivity(Client::Ref().GetAuthUser().Username);
}

// Every menu's tools in menu order, then those of no menu: a favourite is listed twice.
void GameController::OpenElementSearch()
{
	std::vector<Tool *> tools;
	for (Menu *menu : model->GetMenuList()) {
		// The list is held in a named vector so that begin() and end() below surely belong to the
		// same one, even if GetToolList builds a new list at each call.
		const std::vector<Tool *> menuTools = menu->GetToolList();
		tools.insert(tools.end(), menuTools.begin(), menuTools.end());
	}
	const std::vector<Tool *> unlisted = model->GetUnlistedTools();
	tools.insert(tools.end(), unlisted.begin(), unlisted.end());
	new ElementSearchActivity(std::make_unique<ControllerToolSelection>(this), std::move(tools));
}

void GameController::OpenColourPicker()
{
	// The picker starts from the selector's present colour; its answer comes back through the
	// callback.
	new ColourPickerActivity(model->GetColourSelectorColour(), new ColourPickerCallback(model.get()));
}

void GameController::OpenTags()
{
	SaveInfo *save = model->GetSave();
	// A save with ID 0 is refused just like a null one, so a save must have an ID before its tags
	// can be edited.
	if (!save || !save->GetID()) {
		new ErrorMessage("Error", "No save open");
		return;
	}
	// make_unique builds the new object before the assignment destroys the old one. The reset ends
	// the old controller first, so two tag editors never exist at once.
	tagsScreen.reset();
	tagsScreen = std::make_unique<TagsController>(new TagsCallback(model.get()), save);
	ui::WindowManager::Instance().ShowWindow(tagsScreen->GetView());
}

void GameController::OpenOptions()
{
	optionsScreen = std::make_unique<OptionsController>(model.get(), new OptionsCallback(model.get()));
	ui::WindowManager::Instance().ShowWindow(optionsScreen->GetView());
}

void GameController::ShowConsole()
{
	// Made at the first showing and then reused, unlike the other screens held here, so the same
	// controller serves each later showing.
	if (!consoleScreen)
		consoleScreen = std::make_unique<ConsoleController>(nullptr, scriptInterface.get());
	consoleScreen->GetView()->ShowOnTop();
}

void GameController::HideConsole()
{
	// Hiding a console that was never shown does nothing.
	if (consoleScreen)
		consoleScreen->GetView()->CloseIfTop();
}

void GameController::OpenRenderOptions()
{
	// The null callback means that nothing in the game screen is told when this screen closes,
	// whereas the options and tags screens each report back.
	renderOptionsScreen = std::make_unique<RenderController>(model->GetRenderer(), nullptr);
	ui::WindowManager::Instance().ShowWindow(renderOptionsScreen->GetView());
}

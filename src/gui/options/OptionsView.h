#pragma once

#include "gui/interface/Window.h"

#include <string>
#include <utility>
#include <vector>

class OptionsController;
class OptionsModel;

namespace ui
{
class Checkbox;
class DropDown;
class Textbox;
} // namespace ui

// The options window: the world's modes above a line, the program's settings below it.
// Every control passes its change straight to the controller; the model's notification
// then sets every control again, which runs no action.
class OptionsView : public ui::Window
{
public:
	static constexpr int Width = 300;
	static constexpr int Height = 348;

	OptionsView();

	void AttachController(OptionsController *controller) { this->controller = controller; }
	OptionsController *GetController() const { return controller; }
	void NotifySettingsChanged(OptionsModel *model);

	void OnDraw() override;
	void OnTryExit(int reason) override;

	// What a checkbox and a drop-down hand their new state to.
	using Toggle = void (OptionsController::*)(bool);
	using Choice = void (OptionsController::*)(int);

private:
	// A mode of the world, with a note under it.
	ui::Checkbox *AddWorldSwitch(int y, const char *text, const char *note, Toggle toggle);
	ui::DropDown *AddModeChoice(int y, const char *label, std::vector<std::pair<std::string, int>> options,
	                            Choice choice);
	// A setting of the program, with its explanation to the right of its text.
	ui::Checkbox *AddSetting(int y, const char *text, const char *explanation, Toggle toggle);
	void AddDepthBox();
	void AddDataFolderButton();
	void AddNote(ui::Point position, const char *text);

	OptionsController *controller = nullptr;
	ui::Checkbox *heatSimulation = nullptr;
	ui::Checkbox *ambientHeatSimulation = nullptr;
	ui::Checkbox *newtonianGravity = nullptr;
	ui::Checkbox *waterEqualisation = nullptr;
	ui::DropDown *airMode = nullptr;
	ui::DropDown *gravityMode = nullptr;
	ui::DropDown *edgeMode = nullptr;
	ui::Checkbox *scale = nullptr;
	ui::Checkbox *fullscreen = nullptr;
	ui::Checkbox *fastQuit = nullptr;
	ui::Checkbox *showAvatars = nullptr;
	ui::Textbox *depth = nullptr;
};

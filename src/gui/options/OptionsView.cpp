/*
 * Builds the options window and links its controls to the controller. Small action objects hold
 * the view and, for switches and modes, a pointer to the controller method to call, so one class
 * serves many controls. A change runs from the control through its action to the controller and
 * the model, and comes back as a notification that sets the controls from the model. The 3D depth
 * is outside that loop: its box is filled once, and later edits go to the controller only.
 */
#include "gui/options/OptionsView.h"

#include "common/Text.h"
#include "graphics/Canvas.h"
#include "gui/dialogues/DialogueParts.h"
#include "gui/interface/Button.h"
#include "gui/interface/Checkbox.h"
#include "gui/interface/DropDown.h"
#include "gui/interface/Host.h"
#include "gui/interface/Label.h"
#include "gui/interface/Textbox.h"
#include "gui/interface/WindowManager.h"
#include "gui/options/OptionsController.h"
#include "gui/options/OptionsModel.h"

#include <filesystem>

namespace
{
// The simulation's modes lie above this row, the program's settings below it.
constexpr int SettingsTop = 210;
constexpr int RowHeight = 16;
constexpr int ChoiceWidth = 80;

// Calls the given controller method with the box's new state. The controller is looked up at the
// moment of the click, since these actions are created in the view's constructor, before
// AttachController() has run.
class OptionToggle : public ui::CheckboxAction
{
public:
	OptionToggle(OptionsView *view, OptionsView::Toggle toggle) : view(view), toggle(toggle) {}
	void Toggled(ui::Checkbox *sender) override { (view->GetController()->*toggle)(sender->GetChecked()); }

private:
	OptionsView *view;
	OptionsView::Toggle toggle;
};

// Passes on the number paired with the chosen option, not its position in the list, so the numbers
// given to AddModeChoice() must be the ones the model stores.
class ModeChoice : public ui::DropDownAction
{
public:
	ModeChoice(OptionsView *view, OptionsView::Choice choice) : view(view), choice(choice) {}
	void OptionChanged(ui::DropDown *, const std::pair<std::string, int> &option) override
	{
		(view->GetController()->*choice)(option.second);
	}

private:
	OptionsView *view;
	OptionsView::Choice choice;
};

class DepthAction : public ui::TextboxAction
{
public:
	explicit DepthAction(OptionsView *view) : view(view) {}
	void TextChanged(ui::Textbox *sender) override
	{
		// Runs at each edit of the text, so half-typed numbers arrive too; this does no harm to
		// the picture, as the controller applies just the last value, on closing.
		view->GetController()->Set3DDepth(ParseInteger(sender->GetText()));
	}

private:
	OptionsView *view;
};

// The folder that holds the preferences, the saves and the stamps.
class DataFolderAction : public ui::ButtonAction
{
public:
	void Clicked(ui::Button *) override
	{
		// The error code form of current_path() reports failure without throwing; in that case the
		// click does nothing.
		std::error_code error;
		const std::filesystem::path folder = std::filesystem::current_path(error);
		if (!error)
			ui::WindowManager::Instance().GetHost().OpenLink(folder.string());
	}
};

class CloseAction : public ui::ButtonAction
{
public:
	explicit CloseAction(OptionsView *view) : view(view) {}
	void Clicked(ui::Button *) override { view->GetController()->Exit(); }

private:
	OptionsView *view;
};
} // namespace

// Creates every control that NotifySettingsChanged() writes to, without a null check there, so a
// new setting must be built here before the view is added to a model. The values shown come with
// that first notification; the depth box alone fills itself.
OptionsView::OptionsView() : ui::Window({-1, -1}, {Width, Height})
{
	dialogue::AddTitle(*this, "Simulation Options", 14, ui::StyleColour::InformationTitle);

	heatSimulation = AddWorldSwitch(23, "Heat simulation \bgIntroduced in version 34",
	                                "\bgCan cause odd behaviour when disabled", &OptionsController::SetHeatSimulation);
	ambientHeatSimulation = AddWorldSwitch(53, "Ambient heat simulation \bgIntroduced in version 50",
	                                       "\bgCan cause odd / broken behaviour with many saves",
	                                       &OptionsController::SetAmbientHeatSimulation);
	newtonianGravity =
	    AddWorldSwitch(83, "Newtonian gravity \bgIntroduced in version 48",
	                   "\bgMay cause poor performance on older computers", &OptionsController::SetNewtonianGravity);
	waterEqualisation =
	    AddWorldSwitch(113, "Water equalisation \bgIntroduced in version 61",
	                   "\bgMay cause poor performance with a lot of water", &OptionsController::SetWaterEqualisation);

	airMode = AddModeChoice(146, "Air Simulation Mode",
	                        {{"On", 0}, {"Pressure off", 1}, {"Velocity off", 2}, {"Off", 3}, {"No Update", 4}},
	                        &OptionsController::SetAirMode);
	gravityMode = AddModeChoice(166, "Gravity Simulation Mode", {{"Vertical", 0}, {"Off", 1}, {"Radial", 2}},
	                            &OptionsController::SetGravityMode);
	edgeMode =
	    AddModeChoice(186, "Edge Mode", {{"Void", 0}, {"Solid", 1}, {"Loop", 2}}, &OptionsController::SetEdgeMode);

	// The four program settings stand 20 apart, at 210, 230, 250 and 270, all measured from
	// SettingsTop so that they move together with the dividing line.
	scale = AddSetting(SettingsTop, "Large screen", "\bg- Double window size for larger screens",
	                   &OptionsController::SetScale);
	fullscreen =
	    AddSetting(SettingsTop + 20, "Fullscreen", "\bg- Fill the entire screen", &OptionsController::SetFullscreen);
	fastQuit = AddSetting(SettingsTop + 40, "Fast Quit", "\bg- Always exit completely when hitting close",
	                      &OptionsController::SetFastQuit);
	showAvatars = AddSetting(SettingsTop + 60, "Show Avatars", "\bg- Disable if you have a slow connection",
	                         &OptionsController::SetShowAvatars);

	AddDepthBox();
	AddDataFolderButton();

	auto *ok = new ui::Button({0, Height - 16}, {Width, 16}, "OK");
	ok->SetActionCallback(new CloseAction(this));
	AddComponent(ok);
	// One button fills both roles: the changes are already in force, so there is nothing for a
	// separate cancel to undo.
	OkayButton = ok;
	CancelButton = ok;
}

// The width of 272 fits a note that starts at x 24 and leaves 4 at the right edge; notes placed
// further right reach past the window's side with their box, though not necessarily with their
// text.
void OptionsView::AddNote(ui::Point position, const char *text)
{
	auto *note = new ui::Label(position, {Width - 28, RowHeight}, text);
	dialogue::AlignLeftMiddle(*note);
	AddComponent(note);
}

// Box and note together take 30 rows, which is the spacing the constructor uses: a box at 23 has
// its note from 37 to 53, where the next box begins.
ui::Checkbox *OptionsView::AddWorldSwitch(int y, const char *text, const char *note, Toggle toggle)
{
	auto *box = new ui::Checkbox({8, y}, {Width - 6, RowHeight}, text, "");
	box->SetActionCallback(new OptionToggle(this, toggle));
	AddComponent(box);
	AddNote({24, y + 14}, note);
	return box;
}

// The list spans x 212 to 292, leaving a margin of 8 on the right. The label starts at 8 and is
// 204 wide, so it ends exactly where the list begins; a change to ChoiceWidth needs a matching
// change to the 96 below.
ui::DropDown *OptionsView::AddModeChoice(int y, const char *label, std::vector<std::pair<std::string, int>> options,
                                         Choice choice)
{
	auto *dropDown = new ui::DropDown({Width - ChoiceWidth - 8, y}, {ChoiceWidth, RowHeight});
	dropDown->SetOptions(std::move(options));
	dropDown->SetActionCallback(new ModeChoice(this, choice));
	AddComponent(dropDown);
	auto *name = new ui::Label({8, y}, {Width - 96, RowHeight}, label);
	dialogue::AlignLeftMiddle(*name);
	AddComponent(name);
	return dropDown;
}

ui::Checkbox *OptionsView::AddSetting(int y, const char *text, const char *explanation, Toggle toggle)
{
	// The explanation starts after the measured text, with 20 for the tick box and a gap: a text
	// 60 wide puts it at x 88.
	AddNote({8 + Canvas::MeasureTextWidth(text) + 20, y}, explanation);
	auto *box = new ui::Checkbox({8, y}, {Width - 6, RowHeight}, text, "");
	box->SetActionCallback(new OptionToggle(this, toggle));
	AddComponent(box);
	return box;
}

void OptionsView::AddDepthBox()
{
	const ui::Point position{8, Height - 58};
	const ui::Point size{25, RowHeight};
	// Read from the window manager directly, as the model has no depth. The controller's pending
	// depth starts from the same value, so box and controller agree from the beginning.
	depth = new ui::Textbox(position, size, std::to_string(ui::WindowManager::Instance().Depth3d), "");
	depth->SetInputType(ui::Textbox::Number);
	depth->SetActionCallback(new DepthAction(this));
	AddComponent(depth);
	AddNote({position.X + size.X + 3, position.Y}, "\bg- Change the depth of the 3D anaglyph effect");
}

void OptionsView::AddDataFolderButton()
{
	// The button covers y 310 to 326, between the depth box, which ends at 306, and the OK button,
	// which starts at 332.
	const ui::Point position{8, Height - 38};
	const ui::Point size{90, RowHeight};
	auto *button = new ui::Button(position, size, "Open Data Folder");
	button->SetActionCallback(new DataFolderAction);
	AddComponent(button);
	AddNote({position.X + size.X + 3, position.Y}, "\bg- Open the data and preferences folder");
}

// Sets all the controls whichever setting changed, so a control whose change was refused goes back
// to what the model holds.
void OptionsView::NotifySettingsChanged(OptionsModel *model)
{
	heatSimulation->SetChecked(model->GetHeatSimulation());
	ambientHeatSimulation->SetChecked(model->GetAmbientHeatSimulation());
	newtonianGravity->SetChecked(model->GetNewtonianGravity());
	waterEqualisation->SetChecked(model->GetWaterEqualisation());
	airMode->SetOptionByValue(model->GetAirMode());
	gravityMode->SetOptionByValue(model->GetGravityMode());
	edgeMode->SetOptionByValue(model->GetEdgeMode());
	scale->SetChecked(model->GetScale());
	fullscreen->SetChecked(model->GetFullscreen());
	fastQuit->SetChecked(model->GetFastQuit());
	showAvatars->SetChecked(model->GetShowAvatars());
}

// Whatever the reason, leaving takes the same way as the OK button; closing the window directly
// would lose the pending depth and leave the opener uninformed.
void OptionsView::OnTryExit(int)
{
	controller->Exit();
}

void OptionsView::OnDraw()
{
	Canvas *canvas = GetCanvas();
	if (!canvas)
		return;
	const int x = Position.X;
	const int y = Position.Y;
	dialogue::DrawFrame(*this, {255, 255, 255, 255});
	// Drawn at row 206, midway between the end of the last mode at 202 and the first setting at
	// 210.
	canvas->DrawLine(x + 1, y + SettingsTop - 4, x + Size.X - 1, y + SettingsTop - 4, 255, 255, 255, 180);
}

/*
 * Carries each change from the options window to the model, which applies it and refreshes the
 * view. Two settings take another path: the larger scale is first checked against the desktop, and
 * the 3D depth is held here until the screen closes. Closing goes through Exit(), which hands over
 * the depth and then tells the opener.
 */
#include "gui/options/OptionsController.h"

#include "gui/common/ControllerCallback.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/interface/Host.h"
#include "gui/interface/WindowManager.h"
#include "gui/options/OptionsModel.h"
#include "gui/options/OptionsView.h"

// AddObserver() fills the controls before the view has its controller, which works because setting
// a control from code runs no action. The pending depth starts at the current one, so closing
// without an edit writes the same value back.
OptionsController::OptionsController(GameModel *gameModel, ControllerCallback *callback)
    : callback(callback), pendingDepth(ui::WindowManager::Instance().Depth3d)
{
	view = std::make_unique<OptionsView>();
	model = std::make_unique<OptionsModel>(gameModel);
	model->AddObserver(view.get());
	view->AttachController(this);
}

OptionsController::~OptionsController()
{
	view->CloseIfTop();
}

void OptionsController::SetHeatSimulation(bool on)
{
	model->SetHeatSimulation(on);
}

void OptionsController::SetAmbientHeatSimulation(bool on)
{
	model->SetAmbientHeatSimulation(on);
}

void OptionsController::SetNewtonianGravity(bool on)
{
	model->SetNewtonianGravity(on);
}

void OptionsController::SetWaterEqualisation(bool on)
{
	model->SetWaterEqualisation(on);
}

void OptionsController::SetAirMode(int mode)
{
	model->SetAirMode(mode);
}

void OptionsController::SetGravityMode(int mode)
{
	model->SetGravityMode(mode);
}

void OptionsController::SetEdgeMode(int mode)
{
	model->SetEdgeMode(mode);
}

void OptionsController::SetScale(bool large)
{
	const ui::WindowManager &manager = ui::WindowManager::Instance();
	// With Width 600 and Height 400 the desktop must offer at least 1200 by 800; both sides have
	// to pass.
	const bool fits = manager.MaxWidth >= 2 * manager.Width && manager.MaxHeight >= 2 * manager.Height;
	if (large && !fits) {
		new ErrorMessage("Screen resolution error", "Your screen size is too small to use this scale mode.");
		// The refusal still reaches the model, as false: its notification clears the box the
		// player has just ticked.
		large = false;
	}
	model->SetScale(large);
}

void OptionsController::SetFullscreen(bool fullscreen)
{
	model->SetFullscreen(fullscreen);
}

void OptionsController::SetFastQuit(bool fastQuit)
{
	model->SetFastQuit(fastQuit);
}

void OptionsController::SetShowAvatars(bool show)
{
	model->SetShowAvatars(show);
}

void OptionsController::Set3DDepth(int depth)
{
	pendingDepth = depth;
}

void OptionsController::Exit()
{
	view->CloseIfTop();
	ui::WindowManager &manager = ui::WindowManager::Instance();
	manager.Depth3d = pendingDepth;
	// With a depth the shell draws the anaglyph picture and a pointer of its own.
	manager.GetHost().SetCursorVisible(pendingDepth == 0);
	if (callback)
		callback->ControllerExit();
	// Set after the callback returns, so the callback still sees HasExited() as false and must
	// leave this object alive.
	exited = true;
}

/*
 * Reads and writes each option where it takes effect: in the simulation, the window manager or the
 * client's preferences. No setting is copied into this class, so a getter reports what its target
 * holds now. A setter writes first and notifies last, because the views read the new state back
 * through the getters. It notifies even when the value is unchanged, and the controller relies on
 * that to clear the tick of a refused scale.
 */
#include "gui/options/OptionsModel.h"

#include "client/Client.h"
#include "game/GameModel.h"
#include "gui/interface/WindowManager.h"
#include "gui/options/OptionsView.h"
#include "simulation/Air.h"
#include "simulation/Gravity.h"
#include "simulation/Simulation.h"

namespace
{
ui::WindowManager &Manager()
{
	return ui::WindowManager::Instance();
}
} // namespace

// The simulation is looked up once, here, so gameModel must not be null and that simulation must
// stay alive as long as this object is used.
OptionsModel::OptionsModel(GameModel *gameModel) : gameModel(gameModel), sim(gameModel->GetSimulation()) {}

void OptionsModel::AddObserver(OptionsView *view)
{
	// The pointer is not owned: the view has to outlive the last change made through this model.
	observers.push_back(view);
	view->NotifySettingsChanged(this);
}

void OptionsModel::NotifySettingsChanged()
{
	for (OptionsView *view : observers)
		view->NotifySettingsChanged(this);
}

bool OptionsModel::GetHeatSimulation() const
{
	// The simulation stores the opposite sense: legacyHeat is 1 when heat simulation is off.
	return !sim->legacyHeat;
}

void OptionsModel::SetHeatSimulation(bool on)
{
	sim->legacyHeat = on ? 0 : 1;
	NotifySettingsChanged();
}

bool OptionsModel::GetAmbientHeatSimulation() const
{
	return sim->ambientHeatEnabled;
}

void OptionsModel::SetAmbientHeatSimulation(bool on)
{
	sim->ambientHeatEnabled = on ? 1 : 0;
	NotifySettingsChanged();
}

bool OptionsModel::GetNewtonianGravity() const
{
	return sim->newtonianGravity->Enabled();
}

void OptionsModel::SetNewtonianGravity(bool on)
{
	if (on)
		sim->newtonianGravity->StartWorker();
	else
		sim->newtonianGravity->StopWorker();
	NotifySettingsChanged();
}

bool OptionsModel::GetWaterEqualisation() const
{
	return sim->waterEqualisation;
}

void OptionsModel::SetWaterEqualisation(bool on)
{
	sim->waterEqualisation = on ? 1 : 0;
	NotifySettingsChanged();
}

int OptionsModel::GetAirMode() const
{
	return sim->airField->airMode;
}

void OptionsModel::SetAirMode(int mode)
{
	sim->airField->airMode = mode;
	NotifySettingsChanged();
}

int OptionsModel::GetGravityMode() const
{
	return sim->gravityMode;
}

void OptionsModel::SetGravityMode(int mode)
{
	sim->gravityMode = mode;
	NotifySettingsChanged();
}

int OptionsModel::GetEdgeMode() const
{
	return sim->edgeMode;
}

void OptionsModel::SetEdgeMode(int mode)
{
	// Goes through the game model, unlike the other modes, because a new edge mode may also change
	// the border walls; writing sim->edgeMode directly would leave them as they were.
	gameModel->SetEdgeMode(mode);
	NotifySettingsChanged();
}

bool OptionsModel::GetScale() const
{
	// A scale other than 2 shows as an unticked box.
	return Manager().Scale == 2;
}

// The frame loop switches the video mode as soon as it sees the new scale.
void OptionsModel::SetScale(bool large)
{
	const int scale = large ? 2 : 1;
	Manager().Scale = scale;
	Client::Ref().SetPref("Scale", scale);
	NotifySettingsChanged();
}

bool OptionsModel::GetFullscreen() const
{
	return Manager().Fullscreen;
}

void OptionsModel::SetFullscreen(bool fullscreen)
{
	Manager().Fullscreen = fullscreen;
	Client::Ref().SetPref("Fullscreen", fullscreen);
	NotifySettingsChanged();
}

bool OptionsModel::GetFastQuit() const
{
	return Manager().FastQuit;
}

void OptionsModel::SetFastQuit(bool fastQuit)
{
	Manager().FastQuit = fastQuit;
	Client::Ref().SetPref("FastQuit", fastQuit);
	NotifySettingsChanged();
}

bool OptionsModel::GetShowAvatars() const
{
	// Kept in the preferences alone; while none is stored, avatars count as shown.
	return Client::Ref().GetPrefBool("ShowAvatars", true);
}

void OptionsModel::SetShowAvatars(bool show)
{
	Client::Ref().SetPref("ShowAvatars", show);
	NotifySettingsChanged();
}

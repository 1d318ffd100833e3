// Commands that change the running world from keys, buttons and scripts, and the names
// the HUD shows for elements and walls.
#include "gui/game/GameController.h"

#include "game/GameModel.h"
#include "simulation/Air.h"
#include "simulation/Gravity.h"
#include "simulation/Helpers.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace
{
constexpr std::array<const char *, 3> gravityModeTips = {"Gravity: Vertical", "Gravity: Off", "Gravity: Radial"};
constexpr std::array<const char *, 5> airModeTips = {"Air: On", "Air: Pressure Off", "Air: Velocity Off", "Air: Off",
                                                     "Air: No Update"};

// The mode after this one. A save or a script may have left a mode past the end of the
// table; it steps on into the cycle like any other, in 64 bits so that the largest int
// does not overflow. Only a negative mode starts the cycle again.
int NextMode(int mode, int count)
{
	return mode >= 0 ? int((std::int64_t(mode) + 1) % count) : 0;
}

// Elements that remember the last pressure they felt, and would take a cleared field for
// a sudden jump.
bool RemembersPressure(int type)
{
	return type == PT_GLAS || type == PT_QRTZ || type == PT_TUNG;
}
} // namespace

void GameController::SetPaused(bool paused)
{
	model->SetPaused(paused);
}

void GameController::TogglePaused()
{
	model->SetPaused(!model->GetPaused());
}

void GameController::FrameStep()
{
	model->FrameStep(1);
	model->SetPaused(true);
}

void GameController::SwitchGravity()
{
	Simulation *sim = model->GetSimulation();
	sim->gravityMode = NextMode(sim->gravityMode, int(gravityModeTips.size()));
	model->SetInfoTip(gravityModeTips[std::size_t(sim->gravityMode)]);
}

void GameController::SwitchAir()
{
	AirField &air = *model->GetSimulation()->airField;
	air.airMode = NextMode(air.airMode, int(airModeTips.size()));
	model->SetInfoTip(airModeTips[std::size_t(air.airMode)]);
}

void GameController::ToggleAHeat()
{
	model->SetAHeatEnable(!model->GetAHeatEnable());
}

bool GameController::GetAHeatEnable()
{
	return model->GetAHeatEnable();
}

void GameController::ToggleNewtonianGravity()
{
	NewtonianGravity &gravity = *model->GetSimulation()->newtonianGravity;
	if (gravity.Enabled())
		gravity.StopWorker();
	else
		gravity.StartWorker();
	model->UpdateQuickOptions();
}

void GameController::ResetAir()
{
	Simulation *sim = model->GetSimulation();
	sim->airField->ClearFlow();
	for (Particle &part : sim->parts)
		if (RemembersPressure(part.type)) {
			part.pavg0 = 0;
			part.pavg1 = 0;
		}
}

// Every spark goes back to the conductor it sparked; one that remembers none is removed.
void GameController::ResetSpark()
{
	Simulation *sim = model->GetSimulation();
	for (int i = 0; i < NPART; i++) {
		Particle &part = sim->parts[i];
		if (part.type != PT_SPRK)
			continue;
		const int conductor = part.ctype;
		if (!IsElementId(conductor) || !sim->elements[conductor].Enabled) {
			sim->KillParticle(i);
			continue;
		}
		// Through the world's own type change, so that the counts stay right and a
		// second stickman is never made.
		sim->ChangeParticleType(i, PixelOf(part.x), PixelOf(part.y), conductor);
		if (part.type == conductor) {
			part.life = 0;
			part.ctype = 0;
		}
	}
	std::memset(sim->wirelessData, 0, sizeof(sim->wirelessData));
}

void GameController::InvertAirSim()
{
	model->GetSimulation()->airField->InvertFlow();
}

std::string GameController::GetElementName(int type, int ctype)
{
	if (!model || !model->GetSimulation())
		return "";
	Simulation *sim = model->GetSimulation();
	if (type == PT_LIFE && ctype >= 0 && ctype < NGOL)
		return sim->lifeTypes[ctype].name;
	if (unsigned(type) >= unsigned(PT_NUM))
		return "";
	return sim->elements[type].Name;
}

bool GameController::IsValidElement(int type)
{
	if (!model || !model->GetSimulation() || type == 0 || unsigned(type) >= unsigned(PT_NUM))
		return false;
	return model->GetSimulation()->elements[type].Enabled;
}

std::string GameController::GetWallName(int type)
{
	if (!model || !model->GetSimulation() || unsigned(type) >= unsigned(UI_WALLCOUNT))
		return "";
	return model->GetSimulation()->wallTypes[type].name;
}

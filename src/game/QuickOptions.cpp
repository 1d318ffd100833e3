/*
 * Connects the quick option buttons to the switches they control. The toggles keep no copy of
 * their state: GetToggle reads it from the simulation or renderer through the model, and Perform
 * changes it in the same place, so a change made elsewhere shows at the next read. The console
 * option differs in that it runs a callback.
 */
#include "game/QuickOptions.h"

#include "game/GameModel.h"
#include "render/Renderer.h"
#include "simulation/Gravity.h"
#include "simulation/Simulation.h"

namespace
{
// The key hints of the tips are coloured with the font's escape byte.
const std::string keyHint = "\bg";
} // namespace

SandEffectOption::SandEffectOption(GameModel *model) : QuickOption("P", "Sand effect", model, Toggle) {}

bool SandEffectOption::GetToggle()
{
	// The flag is an int, and any nonzero value counts as on; Perform writes back only 0 or 1.
	return model->GetSimulation()->tintNewParticles != 0;
}

void SandEffectOption::Perform()
{
	// The reference lets the next line change the simulation's own flag rather than a copy.
	int &flag = model->GetSimulation()->tintNewParticles;
	flag = flag == 0 ? 1 : 0;
}

DrawGravOption::DrawGravOption(GameModel *model)
    : QuickOption("G", "Draw gravity field " + keyHint + "(ctrl+g)", model, Toggle)
{}

bool DrawGravOption::GetToggle()
{
	return model->GetRenderer()->gravityField;
}

void DrawGravOption::Perform()
{
	bool &flag = model->GetRenderer()->gravityField;
	flag = !flag;
	// The flag has already been flipped, so the tip names the new state.
	model->SetInfoTip(flag ? "Gravity Grid: On" : "Gravity Grid: Off");
}

DecorationsOption::DecorationsOption(GameModel *model)
    : QuickOption("D", "Draw decorations " + keyHint + "(ctrl+b)", model, Toggle)
{}

bool DecorationsOption::GetToggle()
{
	return model->GetRenderer()->decorations != 0;
}

void DecorationsOption::Perform()
{
	int &flag = model->GetRenderer()->decorations;
	flag = flag ? 0 : 1;
	// The flag is written before this call, so whatever reads GetToggle from here on sees the new
	// state.
	model->UpdateQuickOptions();
	model->SetInfoTip(flag ? "Decorations Layer: On" : "Decorations Layer: Off");
}

NGravityOption::NGravityOption(GameModel *model)
    : QuickOption("N", "Newtonian Gravity " + keyHint + "(n)", model, Toggle)
{}

bool NGravityOption::GetToggle()
{
	return model->GetSimulation()->newtonianGravity->Enabled();
}

void NGravityOption::Perform()
{
	// There is no flag to flip: being on means that Enabled() holds, and the switch is made by
	// starting or stopping the worker.
	NewtonianGravity &gravity = *model->GetSimulation()->newtonianGravity;
	if (gravity.Enabled()) {
		gravity.StopWorker();
		model->SetInfoTip("Newtonian Gravity: Off");
	} else {
		gravity.StartWorker();
		model->SetInfoTip("Newtonian Gravity: On");
	}
}

AHeatOption::AHeatOption(GameModel *model) : QuickOption("A", "Ambient heat " + keyHint + "(u)", model, Toggle) {}

bool AHeatOption::GetToggle()
{
	return model->GetSimulation()->ambientHeatEnabled != 0;
}

void AHeatOption::Perform()
{
	int &flag = model->GetSimulation()->ambientHeatEnabled;
	flag = flag == 0 ? 1 : 0;
	// As with decorations, the new value must be in place before the options are refreshed.
	model->UpdateQuickOptions();
	model->SetInfoTip(flag ? "Ambient Heat: On" : "Ambient Heat: Off");
}

ConsoleShowOption::ConsoleShowOption(GameModel *model, std::function<void()> showConsole)
    : QuickOption("C", "Show Console " + keyHint + "(~)", model, Toggle), showConsole(std::move(showConsole))
{}

void ConsoleShowOption::Perform()
{
	// Calling an empty std::function would throw, so an option built without a callback does
	// nothing.
	if (showConsole)
		showConsole();
}

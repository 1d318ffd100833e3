#include "client/Client.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "game/GameModel.h"
#include "game/GameModelException.h"
#include "render/Renderer.h"
#include "save/GameSave.h"
#include "save/ParseException.h"
#include "simulation/Air.h"
#include "simulation/Gravity.h"
#include "simulation/Simulation.h"

namespace
{
// An authors record whose id says the save had none yet when it was written.
bool HasPlaceholderID(const Json::Value &authors)
{
	const Json::Value id = authors.get("id", -1);
	return id.isIntegral() && (id.asInt64() == 0 || id.asInt64() == -1);
}

// Decodes the save before anything is touched, so that a bad save leaves the world, the
// modes and the open save as they were.
void DecodeOrThrow(GameSave *data)
{
	if (!data)
		return;
	try {
		data->Decode();
	} catch (const ParseException &exception) {
		throw GameModelException(exception.what());
	}
}
// The held record becomes a copy of the given one (or stays, when it is the one given),
// its save decoded first.
template<class Record> void TakeRecord(const Record *given, std::unique_ptr<Record> &held)
{
	if (given == held.get()) {
		DecodeOrThrow(held ? held->GetGameSave() : nullptr);
		return;
	}
	auto copy = given ? std::make_unique<Record>(*given) : nullptr;
	DecodeOrThrow(copy ? copy->GetGameSave() : nullptr);
	held = std::move(copy);
}
} // namespace

void GameModel::SetSave(const SaveInfo *save)
{
	TakeRecord(save, currentSave);
	currentFile.reset();
	if (currentSave && currentSave->GetGameSave()) {
		GameSave &data = *currentSave->GetGameSave();
		LoadSaveData(data, true);
		if (!sim->LoadSave(&data, true)) {
			if (data.authors.empty())
				FillAuthors(data.authors, *currentSave);
			else if (HasPlaceholderID(data.authors))
				data.authors["id"] = currentSave->GetID();
			Client::Ref().authors = data.authors;
		}
	}
	BroadcastSaveChanged();
	UpdateQuickOptions();
}

void GameModel::SetSaveFile(const SaveFile *file)
{
	TakeRecord(file, currentFile);
	currentSave.reset();
	if (currentFile && currentFile->GetGameSave()) {
		GameSave &data = *currentFile->GetGameSave();
		LoadSaveData(data, false);
		if (!sim->LoadSave(&data, true))
			Client::Ref().authors = data.authors;
	}
	BroadcastSaveChanged();
	UpdateQuickOptions();
}

// The save's modes, then an empty world with the border of its edge mode. An online save
// always restarts the gravity solver it asks for; a local one keeps a running one.
void GameModel::LoadSaveData(GameSave &data, bool restartGravity)
{
	SetPaused(sim->paused || data.paused);
	sim->gravityMode = data.gravityMode;
	sim->airField->airMode = data.airMode;
	sim->edgeMode = data.edgeMode;
	sim->legacyHeat = data.legacyEnable;
	sim->waterEqualisation = data.waterEEnabled;
	sim->ambientHeatEnabled = data.aheatEnable;
	NewtonianGravity &gravity = *sim->newtonianGravity;
	if (data.gravityEnable && (restartGravity || !gravity.Enabled()))
		gravity.StartWorker();
	else if (!data.gravityEnable)
		gravity.StopWorker();
	sim->Clear();
	ren->ClearAccumulation();
}

void GameModel::FillAuthors(Json::Value &authors, const SaveInfo &save)
{
	authors["type"] = "save";
	authors["id"] = save.GetID();
	authors["username"] = save.GetUserName();
	authors["title"] = save.GetName();
	authors["description"] = save.GetDescription();
	authors["published"] = save.GetPublished() ? 1 : 0;
	authors["date"] = save.updated;
}

void GameModel::ClearSimulation()
{
	sim->gravityMode = 0;
	sim->airField->airMode = 0;
	sim->legacyHeat = 0;
	sim->waterEqualisation = 0;
	sim->ApplyEdgeMode(edgeMode);
	sim->Clear();
	ren->ClearAccumulation();
	Client::Ref().authors.clear();
	BroadcastSaveChanged();
	UpdateQuickOptions();
}

// A debug overlay may have stepped part of a frame; resuming finishes it first.
void GameModel::SetPaused(bool pause)
{
	if (!pause && sim->debugStepSlot > 0) {
		const std::string message =
		    "Updated particles from #" + std::to_string(sim->debugStepSlot) + " to end due to unpause";
		sim->StepParticles(sim->debugStepSlot, NPART);
		sim->EndFrame();
		sim->debugStepSlot = 0;
		Log(message, false);
	}
	sim->paused = pause ? 1 : 0;
	BroadcastPausedChanged();
}

bool GameModel::GetPaused() const
{
	return sim->paused != 0;
}

void GameModel::FrameStep(int frames)
{
	sim->framerender += frames;
}

void GameModel::SetVote(int direction)
{
	if (!currentSave)
		return;
	std::string error;
	if (!voteSender || voteSender(currentSave->GetID(), direction, error) != 0)
		throw GameModelException("Could not vote: " + error);
	currentSave->SetVote(direction);
	BroadcastSaveChanged();
}

void GameModel::SetEdgeMode(int mode)
{
	edgeMode = mode;
	sim->ApplyEdgeMode(mode);
}

void GameModel::SetDecoration(bool on)
{
	if ((ren->decorations != 0) == on)
		return;
	ren->decorations = on ? 1 : 0;
	UpdateQuickOptions();
	SetInfoTip(on ? "Decorations Layer: On" : "Decorations Layer: Off");
}

bool GameModel::GetDecoration() const
{
	return ren->decorations != 0;
}

void GameModel::SetAHeatEnable(bool on)
{
	sim->ambientHeatEnabled = on ? 1 : 0;
	UpdateQuickOptions();
	SetInfoTip(on ? "Ambient Heat: On" : "Ambient Heat: Off");
}

bool GameModel::GetAHeatEnable() const
{
	return sim->ambientHeatEnabled != 0;
}

void GameModel::ShowGravityGrid(bool on)
{
	ren->gravityField = on;
	SetInfoTip(on ? "Gravity Grid: On" : "Gravity Grid: Off");
}

bool GameModel::GetGravityGrid() const
{
	return ren->gravityField;
}

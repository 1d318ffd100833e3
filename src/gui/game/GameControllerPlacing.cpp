// Cutting rectangles of the world into saves of their own, as stamps on disk or as the
// one clip in memory, and putting such a save back anywhere.
#include "gui/game/GameController.h"

#include "client/Client.h"
#include "client/SaveFile.h"
#include "game/GameModel.h"
#include "gui/common/ControllerCallback.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/game/GameControllerAuthors.h"
#include "gui/interface/WindowManager.h"
#include "gui/stamps/LocalBrowserController.h"
#include "gui/stamps/LocalBrowserView.h"
#include "save/GameSave.h"
#include "simulation/Simulation.h"

#include <utility>

std::string GameController::MakeStamp(ui::Point corner1, ui::Point corner2, bool includePressure)
{
	std::unique_ptr<GameSave> stamp =
	    model->GetSimulation()->SaveArea(corner1.X, corner1.Y, corner2.X, corner2.Y, includePressure);
	if (!stamp) {
		new ErrorMessage("Could not create stamp", "Error generating save file");
		return "";
	}
	stamp->paused = model->GetPaused();
	std::string stampID = Client::Ref().AddStamp(*stamp);
	if (stampID.empty())
		new ErrorMessage("Could not create stamp", "Error serializing save file");
	return stampID;
}

bool GameController::CopyRegion(ui::Point corner1, ui::Point corner2, bool includePressure)
{
	std::unique_ptr<GameSave> clip =
	    model->GetSimulation()->SaveArea(corner1.X, corner1.Y, corner2.X, corner2.Y, includePressure);
	if (!clip)
		return false;
	Json::Value authors = AuthorsRecord("clipboard");
	Client::Ref().SaveAuthorInfo(authors);
	clip->authors = authors;
	clip->paused = model->GetPaused();
	model->SetClipboard(std::move(clip));
	return true;
}

// Only what made it into the clipboard leaves the world.
void GameController::CutRegion(ui::Point corner1, ui::Point corner2, bool includePressure)
{
	if (CopyRegion(corner1, corner2, includePressure))
		model->GetSimulation()->ClearRect(corner1.X, corner1.Y, corner2.X - corner1.X, corner2.Y - corner1.Y);
}

bool GameController::LoadClipboard()
{
	GameSave *clip = model->GetClipboard();
	if (!clip)
		return false;
	LoadStamp(clip);
	return true;
}

void GameController::LoadStamp(GameSave *stamp)
{
	model->SetPlaceSave(stamp);
	if (GameSave *placed = model->GetPlaceSave(); placed && placed->IsEncodedOnly())
		placed->Decode();
}

void GameController::TranslateSave(ui::Point offset)
{
	GameSave *placed = model->GetPlaceSave();
	if (!placed)
		return;
	placed->ApplyTransform(MakeMatrix2(1, 0, 0, 1), MakeVector2(float(offset.X), float(offset.Y)));
	model->SetPlaceSave(placed);
}

void GameController::TransformSave(Matrix2 transform)
{
	GameSave *placed = model->GetPlaceSave();
	if (!placed)
		return;
	placed->ApplyTransform(transform, MakeVector2(0, 0));
	model->SetPlaceSave(placed);
}

void GameController::PlaceSave(ui::Point position, bool includePressure)
{
	GameSave *placed = model->GetPlaceSave();
	if (!placed)
		return;
	HistorySnapshot();
	if (model->GetSimulation()->LoadSaveAt(position.X, position.Y, placed, includePressure))
		return;
	// Placing a paused clip pauses the world; placing never unpauses it.
	model->SetPaused(placed->paused || model->GetPaused());
	Client::Ref().MergeAuthorInfo(placed->authors);
}

void GameController::OpenStamps()
{
	// The chosen stamp goes to the front of the list, unless the player held Ctrl, and
	// is then carried for placing; a stamp that did not load says why.
	class StampsCallback : public ControllerCallback
	{
	public:
		explicit StampsCallback(GameController *controller) : controller(controller) {}
		void ControllerExit() override
		{
			SaveFile *file = controller->stampBrowserScreen->GetSave();
			if (!file)
				return;
			if (!file->GetError().empty())
				new ErrorMessage("Error loading stamp", file->GetError());
			else if (controller->stampBrowserScreen->GetMoveToFront())
				Client::Ref().MoveStampToFront(file->GetName());
			controller->LoadStamp(file->GetGameSave());
		}

	private:
		GameController *controller;
	};

	stampBrowserScreen = std::make_unique<LocalBrowserController>(new StampsCallback(this));
	ui::WindowManager::Instance().ShowWindow(stampBrowserScreen->GetView());
}

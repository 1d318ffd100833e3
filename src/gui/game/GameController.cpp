// The game controller's life and its frame: building and tearing down the screen, one
// world step a frame, and the per-frame script and overlay hooks.
#include "gui/game/GameController.h"

#include "client/Client.h"
#include "common/Geometry.h"
#include "game/CommandInterface.h"
#include "game/GameModel.h"
#include "game/Tool.h"
#include "gui/console/ConsoleController.h"
#include "gui/game/GameView.h"
#include "gui/game/debug/DebugInfo.h"
#include "gui/game/debug/DebugLines.h"
#include "gui/game/debug/DebugParts.h"
#include "gui/game/debug/ElementPopulationDebug.h"
#include "gui/game/debug/ParticleDebug.h"
#include "gui/interface/WindowManager.h"
#include "gui/login/LoginController.h"
#include "gui/options/OptionsController.h"
#include "gui/preview/PreviewController.h"
#include "gui/renderoptions/RenderController.h"
#include "gui/search/SearchController.h"
#include "gui/stamps/LocalBrowserController.h"
#include "gui/tags/TagsController.h"
#include "render/Renderer.h"
#include "simulation/Cursor.h"
#include "simulation/Simulation.h"
#include "simulation/elements/stickmen/STKM.h"

#include <algorithm>

namespace
{
// The world's default ammunition for a stickman whose right button holds no element.
constexpr int defaultAmmunition = 1;

// Votes go to the online service; a refusal comes back with the service's reason, as this
// thread's own call left it, whatever another thread has failed at since.
int SendVote(int saveID, int direction, std::string &error)
{
	if (Client::Ref().Vote(saveID, direction) == Client::OK)
		return 0;
	error = Client::GetThreadLastError();
	return 1;
}
} // namespace

GameController::GameController(ScriptHostFactory scriptHost) : scriptHostFactory(std::move(scriptHost))
{
	view = new GameView();
	model = std::make_unique<GameModel>(ui::WindowManager::Instance().DrawingCanvas);
	model->BuildQuickOptionMenu([this] { ShowConsole(); });
	model->SetVoteSender(SendVote);
	view->SetController(this);
	model->AddObserver(view);
	view->SetDebugHUD(Client::Ref().GetPrefBool("Renderer.DebugMode", false));

	if (scriptHostFactory.create)
		scriptInterface = scriptHostFactory.create(this, model.get(), view);
	else
		scriptInterface = std::make_unique<CommandInterface>(this, model.get());
	for (int slot = 0; slot < 4; slot++)
		scriptInterface->OnActiveToolChanged(slot, model->GetActiveTool(slot));

	Client::Ref().AddListener(this);

	Simulation *sim = model->GetSimulation();
	overlays.push_back(std::make_unique<DebugParts>(0x1, sim));
	overlays.push_back(std::make_unique<ElementPopulationDebug>(0x2, sim));
	overlays.push_back(std::make_unique<DebugLines>(0x4, view, this));
	overlays.push_back(std::make_unique<ParticleDebug>(0x8, sim, model.get()));
}

GameController::~GameController()
{
	Client::Ref().RemoveListener(this);
	previewScreen.reset();
	searchScreen.reset();
	// The tag editor borrows the model's save.
	tagsScreen.reset();
	loginScreen.reset();
	renderOptionsScreen.reset();
	optionsScreen.reset();
	consoleScreen.reset();
	overlays.clear();
	// Scripts may still hold the model and the controller; they go before the model does.
	scriptInterface.reset();
	// The model owns its history, quick options and notifications, and writes the game
	// screen's preferences as it goes.
	model.reset();
	// A view under other windows stays on the stack; it is deleted only once it is off,
	// and the window manager never deletes it, since the controller owns it.
	if (ui::WindowManager::Existing() && ui::WindowManager::Existing()->IsOnScreen(view))
		view->CloseIfTop();
	if (!ui::WindowManager::Existing() || !ui::WindowManager::Existing()->IsOnScreen(view))
		delete view;
}

void GameController::Update()
{
	if (stampBrowserScreen && stampBrowserScreen->HasExited())
		stampBrowserScreen.reset();
	if (previewScreen && previewScreen->HasExited())
		previewScreen.reset();
	const ui::Point mouse = view->GetMousePosition();
	const ui::Point world = PointTranslate(mouse);
	Renderer *renderer = model->GetRenderer();
	renderer->cursorX = world.X;
	renderer->cursorY = world.Y;

	Simulation *sim = model->GetSimulation();
	const bool overWorld = mouse.X < XRES && mouse.Y < YRES;
	view->SetSample(overWorld ? SampleAt(*sim, world.X, world.Y) : SampleAt(*sim, mouse.X, mouse.Y));

	StepWorld();
	ArmStickmen();
	if (renderOptionsScreen && renderOptionsScreen->HasExited())
		renderOptionsScreen.reset();
	if (loginScreen && loginScreen->HasExited())
		loginScreen.reset();
}

void GameController::StepWorld()
{
	Simulation *sim = model->GetSimulation();
	sim->BeginFrame();
	if (!sim->paused || sim->framerender) {
		sim->StepParticles(0, NPART);
		sim->EndFrame();
	}
}

// A stickman that waits to respawn picks up what the right mouse button holds, when that
// is an element still in the world's table.
void GameController::ArmStickmen()
{
	Simulation *sim = model->GetSimulation();
	if (sim->player.spawned && sim->player2.spawned)
		return;
	int element = defaultAmmunition;
	if (Tool *tool = model->GetActiveTool(1); tool && tool->GetIdentifier().find("DEFAULT_PT_") != std::string::npos) {
		const int id = tool->GetToolID();
		if (id > 0 && id < PT_NUM && sim->elements[id].Enabled)
			element = id;
	}
	if (!sim->player.spawned)
		Element_STKM::ChooseElement(*sim, sim->player, element);
	if (!sim->player2.spawned)
		Element_STKM::ChooseElement(*sim, sim->player2, element);
}

void GameController::Tick()
{
	if (firstTickPending) {
		firstTickPending = false;
		if (scriptHostFactory.start)
			scriptHostFactory.start(*scriptInterface);
		if (Client::Ref().IsFirstRun())
			Install();
	}
	for (auto &overlay : overlays)
		if (overlay->ID & overlayMask)
			overlay->Draw();
	scriptInterface->OnTick();
}

void GameController::Exit()
{
	view->CloseIfTop();
	exited = true;
}

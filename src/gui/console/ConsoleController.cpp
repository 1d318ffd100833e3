/*
 * Stands between the view, which reports keys, and the model and interpreter. An entered line goes
 * to the command interface and its answer to the model, which then tells the view to rebuild its
 * rows. Closing leaves history and cursor as they are; Exit also notifies the opener.
 */
#include "gui/console/ConsoleController.h"

#include "game/CommandInterface.h"
#include "gui/common/ControllerCallback.h"
#include "gui/console/ConsoleModel.h"
#include "gui/console/ConsoleView.h"

namespace
{
// The command language's load replaces the world: the console makes way for it first.
bool LoadsAWorld(const std::string &command)
{
	// The trailing space counts: "!load 12" matches, a bare "!load" does not.
	return command.starts_with("!load ");
}
} // namespace

ConsoleController::ConsoleController(ControllerCallback *callback, CommandInterface *commandInterface)
    : callback(callback), commandInterface(commandInterface)
{
	model = std::make_unique<ConsoleModel>();
	view = std::make_unique<ConsoleView>();
	view->AttachController(this);
	model->AddObserver(view.get());
}

ConsoleController::~ConsoleController()
{
	view->CloseIfTop();
}

void ConsoleController::EvaluateCommand(const std::string &command)
{
	if (command.empty()) {
		CloseConsole();
		return;
	}
	if (LoadsAWorld(command))
		CloseConsole();
	// GetLastError must be read after the command has run, since it holds this line's answer, not
	// only errors.
	const int status = commandInterface->Command(command);
	model->AddLastCommand(ConsoleCommand{command, status, commandInterface->GetLastError()});
}

std::string ConsoleController::FormatCommand(std::string command)
{
	return commandInterface->FormatCommand(std::move(command));
}

void ConsoleController::CloseConsole()
{
	view->CloseIfTop();
}

void ConsoleController::PreviousCommand()
{
	const std::size_t index = model->GetCurrentCommandIndex();
	// The index is unsigned, so stepping back from 0 would wrap round to a huge number.
	if (index > 0)
		model->SetCurrentCommandIndex(index - 1);
}

void ConsoleController::NextCommand()
{
	const std::size_t index = model->GetCurrentCommandIndex();
	if (index < model->GetPreviousCommands().size())
		model->SetCurrentCommandIndex(index + 1);
}

void ConsoleController::Exit()
{
	view->CloseIfTop();
	if (callback)
		callback->ControllerExit();
	exited = true;
}

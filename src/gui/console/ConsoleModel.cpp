/*
 * Loads the command history when made and saves it when destroyed. Observers hear separately of a
 * moved cursor and of a changed list. They are plain pointers that are never removed, so a view
 * must outlive the last change.
 */
#include "gui/console/ConsoleModel.h"

#include "client/Client.h"
#include "gui/console/ConsoleView.h"

#include <json/json.h>

namespace
{
constexpr const char *historyPreference = "Console.History";
} // namespace

ConsoleModel::ConsoleModel()
{
	const std::vector<std::string> stored = Client::Ref().GetPrefStringArray(historyPreference);
	// With 30 stored commands the first 5 are skipped; the comparison keeps the unsigned
	// subtraction from wrapping when fewer are stored.
	const std::size_t skipped = stored.size() > HistoryLength ? stored.size() - HistoryLength : 0;
	for (std::size_t i = skipped; i < stored.size(); i++)
		history.push_back(ConsoleCommand{stored[i], 0, ""});
	cursor = history.size();
}

ConsoleModel::~ConsoleModel()
{
	std::vector<Json::Value> commands;
	for (const ConsoleCommand &command : history)
		commands.emplace_back(command.Command);
	Client::Ref().SetPref(historyPreference, commands);
}

void ConsoleModel::AddObserver(ConsoleView *view)
{
	observers.push_back(view);
	view->NotifyPreviousCommandsChanged(this);
}

void ConsoleModel::SetCurrentCommandIndex(std::size_t index)
{
	cursor = index;
	for (ConsoleView *view : observers)
		view->NotifyCurrentCommandChanged(this);
}

ConsoleCommand ConsoleModel::GetCurrentCommand() const
{
	return cursor < history.size() ? history[cursor] : ConsoleCommand{};
}

void ConsoleModel::AddLastCommand(ConsoleCommand command)
{
	history.push_back(std::move(command));
	if (history.size() > HistoryLength)
		history.pop_front();
	// Set after the trim, so that it equals the final length: a 26th command leaves 25 records and
	// the cursor at 25.
	cursor = history.size();
	for (ConsoleView *view : observers)
		view->NotifyPreviousCommandsChanged(this);
}

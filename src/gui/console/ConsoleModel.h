#pragma once

#include "gui/console/ConsoleCommand.h"

#include <cstddef>
#include <deque>
#include <vector>

class ConsoleView;

// The console's history, oldest first, and a cursor into it for browsing with the arrow
// keys. The cursor equals the history's length when it points at the new, empty line.
// The commands (not their answers) are kept in the preferences between runs.
class ConsoleModel
{
public:
	static constexpr std::size_t HistoryLength = 25;

	// Reads the last HistoryLength commands of the preferences.
	ConsoleModel();
	// Stores the commands in the preferences, which are written at shutdown.
	virtual ~ConsoleModel();
	ConsoleModel(const ConsoleModel &) = delete;
	ConsoleModel &operator=(const ConsoleModel &) = delete;

	// Appends the view and shows it the history at once.
	void AddObserver(ConsoleView *view);
	std::size_t GetCurrentCommandIndex() const { return cursor; }
	void SetCurrentCommandIndex(std::size_t index);
	// The command under the cursor; an empty one past the newest.
	ConsoleCommand GetCurrentCommand() const;
	// Appends a command, forgetting the oldest beyond HistoryLength, and puts the cursor
	// on the new line.
	void AddLastCommand(ConsoleCommand command);
	const std::deque<ConsoleCommand> &GetPreviousCommands() const { return history; }

private:
	std::size_t cursor = 0;
	std::vector<ConsoleView *> observers;
	std::deque<ConsoleCommand> history;
};

#pragma once

#include <memory>
#include <string>

class CommandInterface;
class ConsoleModel;
class ConsoleView;
class ControllerCallback;

// The script console: a strip across the top of the program window where the player
// types commands for the script host and sees the last ones with their answers. Closing
// it only takes the strip off the screen; the history, and the line being typed, stay
// for the next opening.
class ConsoleController
{
public:
	// Takes the callback, which may be null; borrows the interpreter.
	ConsoleController(ControllerCallback *callback, CommandInterface *commandInterface);
	virtual ~ConsoleController();
	ConsoleController(const ConsoleController &) = delete;
	ConsoleController &operator=(const ConsoleController &) = delete;

	// Runs the line and records it with its answer; an empty line closes the console.
	void EvaluateCommand(const std::string &command);
	// The line coloured as the interpreter colours it.
	std::string FormatCommand(std::string command);
	void CloseConsole();
	// Browse the history: back to older lines, forward to the empty new line.
	void PreviousCommand();
	void NextCommand();
	void Exit();
	ConsoleView *GetView() const { return view.get(); }
	bool HasExited() const { return exited; }

private:
	// Destroyed in reverse: the callback, then the model, which holds the view as an
	// observer, and the view last.
	std::unique_ptr<ConsoleView> view;
	std::unique_ptr<ConsoleModel> model;
	std::unique_ptr<ControllerCallback> callback;
	CommandInterface *commandInterface;
	bool exited = false;
};

#pragma once

#include <string>

class GameController;
class GameModel;
class Tool;

// What both interpreters share: hooks that see every input event of the game screen
// before it does (true lets an event go on, false swallows it), the command entry point
// of the console, the last command's answer, the game screen's log, and the names
// scripts give the particle fields. On its own it interprets nothing and lets every
// event through.
class CommandInterface
{
public:
	// Value formats of GetPropertyOffset.
	static constexpr int FormatInt = 0;
	static constexpr int FormatFloat = 3;
	// An element id: a write must change the particle's type through the world.
	static constexpr int FormatElement = 4;

	// Kinds of Log.
	static constexpr int LogError = 0;
	static constexpr int LogNotice = 1;
	static constexpr int LogOutput = 2;

	CommandInterface(GameController *controller, GameModel *model);
	virtual ~CommandInterface();
	CommandInterface(const CommandInterface &) = delete;
	CommandInterface &operator=(const CommandInterface &) = delete;

	// slot 0 left, 1 right, 2 middle, 3 replace; the tool may be null.
	virtual bool OnActiveToolChanged(int slot, Tool *tool);
	virtual bool OnMouseMove(int x, int y, int dx, int dy);
	virtual bool OnMouseDown(int x, int y, unsigned button);
	// kind: 0 an ordinary release, 1 the window lost the focus, 2 a stroke was cut short
	// at the edge of the zoom window.
	virtual bool OnMouseUp(int x, int y, unsigned button, char kind);
	virtual bool OnMouseWheel(int x, int y, int steps);
	virtual bool OnKeyPress(int key, char16_t character, bool shift, bool ctrl, bool alt);
	virtual bool OnKeyRelease(int key, char16_t character, bool shift, bool ctrl, bool alt);
	// Once a frame before the view's tick; false ends the drawing a held button is doing.
	virtual bool OnMouseTick();
	virtual void OnTick();
	// A status for the console; the answer is in GetLastError.
	virtual int Command(const std::string &command);
	// The command as the console shows it while it is typed.
	virtual std::string FormatCommand(std::string command);

	std::string GetLastError() const { return lastError; }
	// Into the game screen's log; errors and script output also go to standard output.
	void Log(int kind, const std::string &message);
	// The byte offset of the named particle field, with its value format in `format`;
	// -1, with `format` untouched, for a name it does not know.
	int GetPropertyOffset(const std::string &name, int &format) const;

protected:
	std::string lastError;
	GameModel *model;
	GameController *controller;
};

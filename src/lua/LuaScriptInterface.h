#pragma once

#include "game/CommandInterface.h"

#include <array>
#include <memory>
#include <string>

struct lua_State;
class QZBScriptInterface;

namespace ui
{
class Window;
}

// The Lua interpreter the game embeds. Making it builds the whole script world: the
// standard libraries with the game's own random stream, "bit" and "socket", the API
// namespaces and the older flat table, and the guard against scripts that never return.
// It sees every input event and frame of the game screen before the screen does.
// Main thread only.
class LuaScriptInterface : public CommandInterface
{
public:
	LuaScriptInterface(GameController *controller, GameModel *model);
	~LuaScriptInterface() override;

	bool OnActiveToolChanged(int slot, Tool *tool) override;
	bool OnMouseMove(int x, int y, int dx, int dy) override;
	bool OnMouseDown(int x, int y, unsigned button) override;
	bool OnMouseUp(int x, int y, unsigned button, char kind) override;
	bool OnMouseWheel(int x, int y, int steps) override;
	bool OnKeyPress(int key, char16_t character, bool shift, bool ctrl, bool alt) override;
	bool OnKeyRelease(int key, char16_t character, bool shift, bool ctrl, bool alt) override;
	bool OnMouseTick() override;
	void OnTick() override;
	// A console line: "!" hands the rest to the command language, anything else is Lua,
	// answered with the values of an expression and gathered over several lines until it
	// forms a whole chunk.
	int Command(const std::string &command) override;
	// The line with colour escapes, as the console shows it while it is typed.
	std::string FormatCommand(std::string command) override;

	// Runs "autorun.lua" from the working directory, when there is one; once, on the
	// game screen's first frame.
	virtual void Init();
	virtual void SetWindow(ui::Window *window);

	lua_State *State() const { return state.get(); }
	ui::Window *GetWindow() const { return window; }
	// The identifier of the tool in a selection slot, "" for none.
	const std::string &ToolIdentifier(int slot) const { return toolIdentifiers[slot]; }
	// While the console runs Lua, print adds to the answer instead of the log.
	bool ConsoleCommandRunning() const { return consoleCommandRunning; }
	// What print writes: into the console's answer or the message log.
	void WriteScriptOutput(const std::string &text);

private:
	struct StateCloser
	{
		void operator()(lua_State *L) const;
	};

	// Window pixels of the last mouse event the hooks saw.
	int mouseX = 0;
	int mouseY = 0;
	// The held button as scripts see it (the right button is 4), 0 none.
	int mouseButton = 0;
	std::array<std::string, 4> toolIdentifiers;
	// A press on the game screen that has not been released yet.
	bool mouseHeld = false;
	bool consoleCommandRunning = false;
	// Runs the console's "!" lines; it outlives the Lua state.
	std::unique_ptr<QZBScriptInterface> commands;
	ui::Window *window = nullptr;
	std::unique_ptr<lua_State, StateCloser> state;

	void FillScriptState();
	void OpenLibraries();
	void RegisterNamespaces();
	void RegisterLegacyTable();
	// Runs a registry list of mouse or key handlers; false when one swallowed the event.
	bool RunMouseHandlers(int x, int y, int button, int event, int wheel);
	bool RunKeyHandlers(const std::string &character, int key, int modifiers, int event);
	void RunStepHandlers();
	int RunConsoleLua(const std::string &line);
};

// The game screen's input and frames as scripts see them: three handler lists in the
// registry, run in order, any of which may swallow an event.
#include "game/Tool.h"
#include "gui/interface/Host.h"
#include "gui/interface/WindowManager.h"
#include "lua/HandlerLists.h"
#include "lua/LuaArguments.h"
#include "lua/LuaScriptInterface.h"
#include "lua/ScriptElements.h"
#include "lua/ScriptState.h"
#include "lua/ScriptText.h"
#include "lua/ScriptTimeout.h"
#include "simulation/Simulation.h"

#include <functional>
#include <string>

namespace
{
// Mouse handler events.
constexpr int eventWheel = 0;
constexpr int eventPress = 1;
constexpr int eventRelease = 2;
constexpr int eventHeld = 3;
constexpr int eventFocusLost = 4;
constexpr int eventCutShort = 5;
// Key handler events.
constexpr int eventKeyPress = 1;
constexpr int eventKeyRelease = 2;

// Release kinds the game screen reports.
constexpr char releaseFocusLost = 1;
constexpr char releaseCutShort = 2;

// Scripts have always seen the right button as 4.
constexpr unsigned rightButton = 3;
constexpr int scriptRightButton = 4;

// Modifier bits, as the platform reports them.
constexpr int modShift = 0x1;
constexpr int modControl = 0x40 | 0x80;
constexpr int modLeftControl = 0x40;
constexpr int modAlt = 0x100;

int ScriptButton(unsigned button)
{
	return button == rightButton ? scriptRightButton : int(button);
}

// Takes the entry out of the list at the index; those after it move down a place.
void RemoveHandler(lua_State *L, int list, int index)
{
	const int length = int(lua_objlen(L, list));
	for (int i = index; i < length; i++) {
		lua_rawgeti(L, list, i + 1);
		lua_rawseti(L, list, i);
	}
	lua_pushnil(L);
	lua_rawseti(L, list, length);
}

// Whether what the handlers of a list return decides the event: mouse and key handlers
// may swallow theirs, while a frame has nothing to swallow and every step handler runs.
enum class Answers
{
	Decide,
	Ignored,
};

// Calls every handler of the list with the arguments that pushArguments pushes. When the
// answers decide, a handler's result, unless nil, becomes the verdict, and a false
// verdict ends the walk. A failing handler is logged and leaves the verdict as it was;
// one the player stopped leaves the list. The list is re-read before each call, as
// handlers may change it.
bool RunHandlerList(LuaScriptInterface &host, const char *key, Answers answers, int argumentCount,
                    const std::function<void(lua_State *)> &pushArguments)
{
	lua_State *L = host.State();
	const int results = answers == Answers::Decide ? 1 : 0;
	StampScriptClock();
	PushHandlerList(L, key);
	const int list = lua_gettop(L);
	bool verdict = true;
	for (int index = 1; verdict && index <= int(lua_objlen(L, list));) {
		lua_rawgeti(L, list, index);
		pushArguments(L);
		if (lua_pcall(L, argumentCount, results, 0) != 0) {
			const std::string error = LastScriptError(L);
			lua_pop(L, 1);
			host.Log(CommandInterface::LogError, error);
			if (StoppedForNotResponding(error)) {
				StampScriptClock();
				RemoveHandler(L, list, index);
				continue;
			}
		} else if (results) {
			if (!lua_isnil(L, -1))
				verdict = lua_toboolean(L, -1);
			lua_pop(L, 1);
		}
		index++;
	}
	lua_pop(L, 1);
	lua::CatchUpElementChanges();
	return verdict;
}

// The character a key handler is given: the typed character's low byte, or, while a
// control key turns a letter into something unprintable, the key's own byte.
std::string PressedCharacter(int key, char16_t character, int modifiers)
{
	const bool printable = character >= 32 && character <= 126;
	if ((modifiers & modControl) && !printable && key < 256)
		return std::string(1, char(key));
	return std::string(1, char(character & 0xFF));
}
} // namespace

void PushHandlerList(lua_State *L, const char *key)
{
	lua_getfield(L, LUA_REGISTRYINDEX, key);
	if (lua_istable(L, -1))
		return;
	lua_pop(L, 1);
	lua_newtable(L);
	lua_pushvalue(L, -1);
	lua_setfield(L, LUA_REGISTRYINDEX, key);
}

bool LuaScriptInterface::RunMouseHandlers(int x, int y, int button, int event, int wheel)
{
	return RunHandlerList(*this, mouseHandlersKey, Answers::Decide, 5, [=](lua_State *L) {
		lua_pushinteger(L, x);
		lua_pushinteger(L, y);
		lua_pushinteger(L, button);
		lua_pushinteger(L, event);
		lua_pushinteger(L, wheel);
	});
}

bool LuaScriptInterface::RunKeyHandlers(const std::string &character, int key, int modifiers, int event)
{
	PushHandlerList(State(), keyHandlersKey);
	const bool empty = lua_objlen(State(), -1) == 0;
	lua_pop(State(), 1);
	if (empty)
		return Script().shortcuts;
	const bool verdict = RunHandlerList(*this, keyHandlersKey, Answers::Decide, 4, [&](lua_State *L) {
		lua::PushText(L, character);
		lua_pushinteger(L, key);
		lua_pushinteger(L, modifiers);
		lua_pushinteger(L, event);
	});
	return verdict && Script().shortcuts;
}

void LuaScriptInterface::RunStepHandlers()
{
	RunHandlerList(*this, stepHandlersKey, Answers::Ignored, 0, [](lua_State *) {});
}

bool LuaScriptInterface::OnActiveToolChanged(int slot, Tool *tool)
{
	if (slot >= 0 && slot < int(toolIdentifiers.size()))
		toolIdentifiers[slot] = tool ? tool->GetIdentifier() : "";
	return true;
}

bool LuaScriptInterface::OnMouseMove(int x, int y, int, int)
{
	mouseX = x;
	mouseY = y;
	return true;
}

bool LuaScriptInterface::OnMouseDown(int x, int y, unsigned button)
{
	mouseHeld = true;
	mouseX = x;
	mouseY = y;
	mouseButton = ScriptButton(button);
	return RunMouseHandlers(x, y, mouseButton, eventPress, 0);
}

bool LuaScriptInterface::OnMouseUp(int x, int y, unsigned button, char kind)
{
	mouseButton = 0;
	if (kind != releaseFocusLost) {
		mouseX = x;
		mouseY = y;
	}
	if (!mouseHeld)
		return true;
	int event = eventRelease;
	if (kind == releaseCutShort)
		event = eventCutShort;
	else {
		mouseHeld = false;
		if (kind == releaseFocusLost)
			event = eventFocusLost;
	}
	return RunMouseHandlers(x, y, ScriptButton(button), event, 0);
}

bool LuaScriptInterface::OnMouseWheel(int x, int y, int steps)
{
	return RunMouseHandlers(x, y, mouseHeld ? mouseButton : 0, eventWheel, steps);
}

bool LuaScriptInterface::OnKeyPress(int key, char16_t character, bool, bool, bool)
{
	const int modifiers = ui::WindowManager::Instance().GetHost().GetModifierState();
	return RunKeyHandlers(PressedCharacter(key, character, modifiers), key, modifiers, eventKeyPress);
}

bool LuaScriptInterface::OnKeyRelease(int key, char16_t, bool shift, bool ctrl, bool alt)
{
	const int modifiers = (shift ? modShift : 0) | (ctrl ? modLeftControl : 0) | (alt ? modAlt : 0);
	const std::string character(1, key < 256 ? char(key) : '\0');
	return RunKeyHandlers(character, key, modifiers, eventKeyRelease);
}

bool LuaScriptInterface::OnMouseTick()
{
	if (!mouseHeld)
		return true;
	return RunMouseHandlers(mouseX, mouseY, mouseButton, eventHeld, 0);
}

void LuaScriptInterface::OnTick()
{
	lua_State *L = State();
	lua_getglobal(L, "simulation");
	if (lua_istable(L, -1)) {
		lua_pushinteger(L, World().particleCount);
		lua_setfield(L, -2, "NUM_PARTS");
	}
	lua_pop(L, 1);
	StampScriptClock();
	lua_pushinteger(L, mouseX);
	lua_setfield(L, Script().legacyTable, "mousex");
	lua_pushinteger(L, mouseY);
	lua_setfield(L, Script().legacyTable, "mousey");
	RunStepHandlers();
}

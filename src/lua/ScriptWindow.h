#pragma once

#include "lua/LuaBinding.h"

#include <array>

class LuaScriptInterface;

namespace ui
{
class Window;
}

// The script class Window: a modal window of the script's own, a black box in a white
// frame that holds script widgets and hands each of its events to a script function.
// It is shown and closed through the interface namespace; it never closes itself, so a
// script decides what Escape, Return and a click outside mean.
//
// The wrapper owns the window. When the state is closed the window leaves the screen
// from wherever it is on the window stack, the windows above it keeping their places,
// and is deleted once; widgets still in it are deleted with it.
class LuaWindow
{
public:
	static constexpr const char *className = "Window";
	static const LuaMethod<LuaWindow> methods[];

	// The window's events, in the order of their setters.
	enum Event
	{
		Initialized,
		Exit,
		Tick,
		Draw,
		Focus,
		Blur,
		TryExit,
		TryOkay,
		MouseMove,
		MouseDown,
		MouseUp,
		MouseWheel,
		KeyPress,
		KeyRelease,
		EventCount
	};

	explicit LuaWindow(lua_State *L);
	~LuaWindow();
	LuaWindow(const LuaWindow &) = delete;
	LuaWindow &operator=(const LuaWindow &) = delete;

	ui::Window *GetWindow() const { return window; }
	bool Usable() const { return true; }

	int position(lua_State *L);
	int size(lua_State *L);
	int addComponent(lua_State *L);
	int removeComponent(lua_State *L);
	template<Event event> int SetHandler(lua_State *L);

	// Pushes the handler of the event; false, with nothing pushed, when none is set.
	bool PushHandler(Event event);
	// Calls the handler pushed by PushHandler with the values above it.
	void FinishHandler(int argumentCount);
	lua_State *MainState() const;

	// The registry reference to the object's own userdata.
	int selfRef = LUA_NOREF;

private:
	// Registry references of the event handlers; 0 none.
	std::array<int, EventCount> handlerRefs{};
	ui::Window *window = nullptr;
	LuaScriptInterface &owner;
};

namespace lua
{
void RegisterScriptWindow(lua_State *L);
} // namespace lua

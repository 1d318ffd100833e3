/*
 * Gives scripts the interface / ui table, through which they show and close their own windows and
 * put widgets on the game screen's window. The window calls act on the window object passed in,
 * while the component calls look up the host's window afresh each time. Registration also sets up
 * the script window and widget types.
 */
#include "gui/interface/Window.h"
#include "gui/interface/WindowManager.h"
#include "lua/LuaArguments.h"
#include "lua/LuaScriptInterface.h"
#include "lua/Namespaces.h"
#include "lua/ScriptCallbacks.h"
#include "lua/ScriptWidgets.h"
#include "lua/ScriptWindow.h"

namespace
{
// The game screen's own window, the one script widgets join through this namespace;
// null before the host was given one.
ui::Window *GameWindow(lua_State *L)
{
	return lua::HostOf(L).GetWindow();
}

int ShowWindow(lua_State *L)
{
	ui::Window *window = LuaBinding<LuaWindow>::CheckObject(L, 1)->GetWindow();
	window->ShowOnTop();
	return 0;
}

int CloseWindow(lua_State *L)
{
	LuaBinding<LuaWindow>::CheckObject(L, 1)->GetWindow()->CloseIfTop();
	return 0;
}

int AddComponent(lua_State *L)
{
	LuaComponent &component = lua::CheckComponent(L, 1);
	// The argument is checked before the window is looked up; with no game window yet, the call
	// does nothing.
	if (ui::Window *window = GameWindow(L))
		window->AddComponent(component.GetComponent());
	return 0;
}

int RemoveComponent(lua_State *L)
{
	LuaComponent &component = lua::CheckComponent(L, 1);
	if (ui::Window *window = GameWindow(L))
		lua::RemoveFromWindow(*window, component);
	return 0;
}

const luaL_Reg interfaceFunctions[] = {
    {"showWindow", ShowWindow},           {"closeWindow", CloseWindow}, {"addComponent", AddComponent},
    {"removeComponent", RemoveComponent}, {nullptr, nullptr},
};
} // namespace

void lua::RegisterInterface(lua_State *L)
{
	RegisterNamespace(L, "interface", "ui", interfaceFunctions);
	// RegisterNamespace leaves its table on the stack, so it is popped to keep the stack balanced.
	lua_pop(L, 1);
	RegisterScriptWindow(L);
	RegisterScriptWidgets(L);
}

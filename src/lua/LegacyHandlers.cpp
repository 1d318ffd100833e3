// The legacy API's way of hooking frames, the mouse and the keyboard: functions added to
// and removed from the registry lists that the game screen's events run.
#include "lua/HandlerLists.h"
#include "lua/LegacyLists.h"

namespace
{
// Appends argument 1 to the list when it is a function; the same function may be in a
// list twice, and then runs twice.
void AddHandler(lua_State *L, const char *key)
{
	if (!lua_isfunction(L, 1))
		return;
	PushHandlerList(L, key);
	const int length = int(lua_objlen(L, -1));
	lua_pushvalue(L, 1);
	lua_rawseti(L, -2, length + 1);
	lua_pop(L, 1);
}

// Takes every entry equal to argument 1 out of the list and closes the gaps, so the
// list stays an array from index 1.
void RemoveHandler(lua_State *L, const char *key)
{
	if (!lua_isfunction(L, 1))
		return;
	PushHandlerList(L, key);
	const int list = lua_gettop(L);
	const int length = int(lua_objlen(L, list));
	int kept = 0;
	for (int index = 1; index <= length; index++) {
		lua_rawgeti(L, list, index);
		if (lua_rawequal(L, -1, 1))
			lua_pop(L, 1);
		else
			lua_rawseti(L, list, ++kept);
	}
	for (int index = kept + 1; index <= length; index++) {
		lua_pushnil(L);
		lua_rawseti(L, list, index);
	}
	lua_pop(L, 1);
}

int RegisterStep(lua_State *L)
{
	AddHandler(L, stepHandlersKey);
	return 0;
}

int UnregisterStep(lua_State *L)
{
	RemoveHandler(L, stepHandlersKey);
	return 0;
}

int RegisterMouse(lua_State *L)
{
	AddHandler(L, mouseHandlersKey);
	return 0;
}

int UnregisterMouse(lua_State *L)
{
	RemoveHandler(L, mouseHandlersKey);
	return 0;
}

int RegisterKey(lua_State *L)
{
	AddHandler(L, keyHandlersKey);
	return 0;
}

int UnregisterKey(lua_State *L)
{
	RemoveHandler(L, keyHandlersKey);
	return 0;
}
} // namespace

const luaL_Reg lua::legacy::handlerFunctions[] = {
    {"register_step", RegisterStep},
    {"unregister_step", UnregisterStep},
    {"register_mouseclick", RegisterMouse},
    {"unregister_mouseclick", UnregisterMouse},
    {"register_keypress", RegisterKey},
    {"unregister_keypress", UnregisterKey},
    {nullptr, nullptr},
};

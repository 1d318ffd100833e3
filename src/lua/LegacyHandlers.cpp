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

template<const char *const &key> int Register(lua_State *L)
{
	AddHandler(L, key);
	return 0;
}

template<const char *const &key> int Unregister(lua_State *L)
{
	RemoveHandler(L, key);
	return 0;
}
} // namespace

const luaL_Reg lua::legacy::handlerFunctions[] = {
    {"register_step", Register<stepHandlersKey>},
    {"unregister_step", Unregister<stepHandlersKey>},
    {"register_mouseclick", Register<mouseHandlersKey>},
    {"unregister_mouseclick", Unregister<mouseHandlersKey>},
    {"register_keypress", Register<keyHandlersKey>},
    {"unregister_keypress", Unregister<keyHandlersKey>},
    {nullptr, nullptr},
};

/*
 * Keeps script functions alive as registry references and calls them back in protected mode.
 * PushCallback comes first, then the caller pushes the arguments, then FinishCallback consumes
 * both.
 */
#include "lua/ScriptCallbacks.h"

#include "lua/LuaScriptInterface.h"
#include "lua/ScriptElements.h"
#include "lua/ScriptText.h"

namespace lua
{
int CallbackReference(lua_State *L, int index)
{
	if (lua_type(L, index) == LUA_TNIL)
		return 0;
	luaL_checktype(L, index, LUA_TFUNCTION);
	// luaL_ref pops what it stores, so a copy is pushed to keep the argument in place.
	lua_pushvalue(L, index);
	return luaL_ref(L, LUA_REGISTRYINDEX);
}

bool PushCallback(lua_State *L, int reference)
{
	// No state: the host is closing it, and no script runs any more.
	if (!reference || !L)
		return false;
	lua_rawgeti(L, LUA_REGISTRYINDEX, reference);
	return true;
}

void FinishCallback(LuaScriptInterface &host, int argumentCount)
{
	lua_State *L = host.State();
	if (lua_pcall(L, argumentCount, 0, 0) != 0) {
		host.Log(CommandInterface::LogError, LastScriptError(L));
		lua_pop(L, 1);
	}
	// Runs after a failure too, since the function may have changed elements before its error.
	CatchUpElementChanges();
}

LuaScriptInterface &HostOf(lua_State *L)
{
	lua_getfield(L, LUA_REGISTRYINDEX, "script_host");
	auto *host = static_cast<LuaScriptInterface *>(lua_touserdata(L, -1));
	lua_pop(L, 1);
	return *host;
}
} // namespace lua

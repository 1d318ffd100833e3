#include "lua/ScriptLibraries.h"

#include <lua.hpp>

// The socket library's own header does not compile here; this is its one entry point.
extern "C" int luaopen_socket_core(lua_State *L);

// The module's Lua half, embedded from the installed package when the game is built.
extern const char socketModuleSource[];
extern const unsigned long socketModuleSourceLength;

void OpenSocket(lua_State *L)
{
	lua_pushcfunction(L, luaopen_socket_core);
	lua_pushliteral(L, "socket.core");
	lua_call(L, 1, 1);

	lua_getglobal(L, "package");
	lua_getfield(L, -1, "loaded");
	lua_pushvalue(L, -3);
	lua_setfield(L, -2, "socket.core");
	lua_pushvalue(L, -3);
	lua_setfield(L, -2, "socket");
	lua_pop(L, 2);
	lua_setglobal(L, "socket");

	// A failure here is a broken build, not a player's mistake: it is left to the panic
	// handler.
	if (luaL_loadbuffer(L, socketModuleSource, socketModuleSourceLength, "@builtin socket.lua") != 0)
		lua_error(L);
	lua_call(L, 0, 0);
}

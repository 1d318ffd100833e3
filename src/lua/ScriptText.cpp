/*
 * Renders Lua values as text: LastScriptError and JoinScriptValues have ScriptValueToString push a
 * string, copy its bytes out and pop it, leaving the stack as they found it.
 */
#include "lua/ScriptText.h"

int ScriptValueToString(lua_State *L, int index)
{
	luaL_checkany(L, index);
	switch (lua_type(L, index)) {
	case LUA_TNIL:
		lua_pushliteral(L, "nil");
		break;
	case LUA_TBOOLEAN:
		lua_pushstring(L, lua_toboolean(L, index) ? "true" : "false");
		break;
	case LUA_TNUMBER:
	case LUA_TSTRING:
		lua_pushvalue(L, index);
		// Converts the copy, never the caller's value.
		lua_tostring(L, -1);
		break;
	default:
		lua_pushfstring(L, "%s: %p", luaL_typename(L, index), lua_topointer(L, index));
		break;
	}
	return 1;
}

std::string LastScriptError(lua_State *L)
{
	ScriptValueToString(L, -1);
	size_t length = 0;
	// The explicit length keeps zero bytes inside a message, where a plain C string would end.
	const char *text = lua_tolstring(L, -1, &length);
	std::string error(text, length);
	lua_pop(L, 1);
	return error;
}

std::string JoinScriptValues(lua_State *L, int first, int last)
{
	std::string joined;
	for (int index = first; index <= last; index++) {
		if (index > first)
			joined += ", ";
		ScriptValueToString(L, index);
		size_t length = 0;
		const char *text = lua_tolstring(L, -1, &length);
		joined.append(text, length);
		// Popping inside the loop keeps the stack from growing with the number of values.
		lua_pop(L, 1);
	}
	return joined;
}

/*
 * Replaces random and randomseed in Lua's math table with versions built on the game's Random and
 * SeedRandom.
 */
#include "common/Random.h"
#include "lua/LuaArguments.h"
#include "lua/ScriptLibraries.h"

#include <cmath>

namespace
{
int MathRandom(lua_State *L)
{
	// Never quite 1, so the integer forms stay inside their range.
	const lua_Number fraction = lua_Number(Random() % RandomMax) / lua_Number(RandomMax);
	switch (lua_gettop(L)) {
	case 0:
		lua_pushnumber(L, fraction);
		return 1;
	case 1: {
		const int upper = luaL_checkint(L, 1);
		luaL_argcheck(L, 1 <= upper, 1, "interval is empty");
		lua_pushnumber(L, std::floor(fraction * upper) + 1);
		return 1;
	}
	case 2: {
		const int lower = luaL_checkint(L, 1);
		const int upper = luaL_checkint(L, 2);
		luaL_argcheck(L, lower <= upper, 2, "interval is empty");
		// The width is computed as lua_Number, since upper - lower + 1 can overflow an int. For 3
		// and 5 it is 3, so a fraction of 0.9 gives floor(2.7) + 3 = 5.
		lua_pushnumber(L, std::floor(fraction * (lua_Number(upper) - lower + 1)) + lower);
		return 1;
	}
	default:
		return luaL_error(L, "wrong number of arguments");
	}
}

int MathRandomSeed(lua_State *L)
{
	SeedRandom(unsigned(luaL_checkint(L, 1)));
	return 0;
}
} // namespace

void OpenGameRandom(lua_State *L)
{
	// The math library must already be open: setting a field on nil raises an error.
	lua_getglobal(L, "math");
	lua_pushcfunction(L, MathRandom);
	lua_setfield(L, -2, "random");
	lua_pushcfunction(L, MathRandomSeed);
	lua_setfield(L, -2, "randomseed");
	lua_pop(L, 1);
}

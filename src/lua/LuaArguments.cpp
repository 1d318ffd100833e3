/*
 * Moves values between the Lua stack and C++ for the script functions. Integers go through one of
 * two conversions: one clamps to the int range, the other wraps to 32 bits. The optional readers
 * test for a missing or nil argument first and then use the strict readers, so a wrong type still
 * raises an error instead of yielding the fallback.
 */
#include "lua/LuaArguments.h"

#include "simulation/Helpers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace lua
{
int CheckInt(lua_State *L, int index)
{
	return SaturateToInt(luaL_checknumber(L, index));
}

int LooseInt(lua_State *L, int index)
{
	return SaturateToInt(lua_tonumber(L, index));
}

int OptionalInt(lua_State *L, int index, int fallback)
{
	return Present(L, index) ? CheckInt(L, index) : fallback;
}

int OptionalMagnitude(lua_State *L, int index, int fallback)
{
	const int value = OptionalInt(L, index, fallback);
	// INT_MIN has no positive int counterpart, so std::abs must not see it. The fallback loses its
	// sign too: -5 gives 5 from either source.
	return value == INT_MIN ? INT_MAX : std::abs(value);
}

lua_Number OptionalNumber(lua_State *L, int index, lua_Number fallback)
{
	return Present(L, index) ? luaL_checknumber(L, index) : fallback;
}

std::string CheckText(lua_State *L, int index)
{
	size_t length = 0;
	const char *text = luaL_checklstring(L, index, &length);
	return std::string(text, length);
}

std::string OptionalText(lua_State *L, int index, const std::string &fallback)
{
	return Present(L, index) ? CheckText(L, index) : fallback;
}

namespace
{
uint32_t WrapToUnsigned(lua_Number value)
{
	if (!std::isfinite(value))
		return 0;
	// Whole numbers well beyond 32 bits still wrap as their low 32 bits would.
	const lua_Number wrapped = std::fmod(std::trunc(value), 4294967296.0);
	// fmod keeps the sign, and converting a negative double straight to unsigned is undefined, so
	// it passes through int64_t: -1 becomes 4294967295, and 4294967297 becomes 1.
	return uint32_t(int64_t(wrapped));
}
} // namespace

uint32_t CheckUnsigned(lua_State *L, int index)
{
	return WrapToUnsigned(luaL_checknumber(L, index));
}

uint32_t LooseUnsigned(lua_State *L, int index)
{
	return WrapToUnsigned(lua_tonumber(L, index));
}

int OptionalComponent(lua_State *L, int index)
{
	return std::clamp(OptionalInt(L, index, 255), 0, 255);
}

void PushUnsigned(lua_State *L, uint32_t value)
{
	lua_pushnumber(L, lua_Number(value));
}

void PushFlag(lua_State *L, bool on)
{
	lua_pushinteger(L, on ? 1 : 0);
}

bool ToFlag(lua_State *L, int index)
{
	// Lua counts 0 as true, so numbers need their own test. The string "0" is not a number here
	// and reads as on.
	if (lua_type(L, index) == LUA_TNUMBER)
		return lua_tonumber(L, index) != 0;
	return lua_toboolean(L, index);
}

void SetAccessors(lua_State *L, lua_CFunction read, lua_CFunction write)
{
	lua_newtable(L);
	lua_pushcfunction(L, read);
	lua_setfield(L, -2, "__index");
	lua_pushcfunction(L, write);
	lua_setfield(L, -2, "__newindex");
	lua_setmetatable(L, -2);
}

void RegisterNamespace(lua_State *L, const char *longName, const char *shortName, const luaL_Reg *functions,
                       std::span<const Constant> constants)
{
	// luaL_register walks the list up to its null name, so a namespace without functions passes an
	// empty one and still gets its table.
	static const luaL_Reg none[] = {{nullptr, nullptr}};
	luaL_register(L, longName, functions ? functions : none);
	if (shortName) {
		lua_pushvalue(L, -1);
		lua_setglobal(L, shortName);
	}
	for (const Constant &constant : constants) {
		lua_pushnumber(L, constant.value);
		lua_setfield(L, -2, constant.name);
	}
}
} // namespace lua

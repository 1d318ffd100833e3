#pragma once

#include <lua.hpp>

#include <cstdint>
#include <span>
#include <string>

// How script functions read their arguments and hand back results. Scripts written for
// the game rely on the difference between an argument left out and one given as nil, on
// 0 and 1 standing for off and on, and on colours and flags crossing as unsigned 32-bit
// numbers, so every namespace reads and writes through these.
namespace lua
{
// True when the call passed something at the position, nil included.
inline bool Given(lua_State *L, int index)
{
	return index <= lua_gettop(L);
}

// True when the call passed nothing at all: the reading form of the functions that report
// a setting when called bare and change it when given a value.
inline bool Reads(lua_State *L)
{
	return lua_gettop(L) == 0;
}

// True when the position holds neither nothing nor nil.
inline bool Present(lua_State *L, int index)
{
	return !lua_isnoneornil(L, index);
}

// Integers are read toward zero and held within the int range, NaN as 0.
// Strict: a number, else the library's "bad argument" error.
int CheckInt(lua_State *L, int index);
// Loose: the interpreter's plain conversion, so a non-number reads as 0.
int LooseInt(lua_State *L, int index);
// The default when the argument is missing or nil; a non-number is a "bad argument".
int OptionalInt(lua_State *L, int index, int fallback);
// The older flat API's coordinates, sizes and indices: the magnitude of OptionalInt,
// INT_MIN reading as INT_MAX.
int OptionalMagnitude(lua_State *L, int index, int fallback);
lua_Number OptionalNumber(lua_State *L, int index, lua_Number fallback);
// A string or a number, else a "bad argument".
std::string CheckText(lua_State *L, int index);
std::string OptionalText(lua_State *L, int index, const std::string &fallback);

// The number as 32 bits, wrapping as C does, so that -1 and 0xFFFFFFFF name the same
// colour. A non-number is a "bad argument".
uint32_t CheckUnsigned(lua_State *L, int index);
// The same with the plain conversion: a non-number reads as 0.
uint32_t LooseUnsigned(lua_State *L, int index);
// Pushed as the non-negative number it is, which a Lua number holds exactly.
void PushUnsigned(lua_State *L, uint32_t value);

// Pushes the whole text, zero bytes included.
inline void PushText(lua_State *L, const std::string &text)
{
	lua_pushlstring(L, text.data(), text.size());
}

// A colour component: an optional integer, 255 when missing or nil, held within 0..255.
int OptionalComponent(lua_State *L, int index);

// On and off, as the older script API reports them: the numbers 1 and 0.
void PushFlag(lua_State *L, bool on);
// A number's non-zero-ness or any other value's truth, for switches that take either.
bool ToFlag(lua_State *L, int index);

// A constant a namespace puts into its table at registration.
struct Constant
{
	const char *name;
	lua_Number value;
};

// Gives the table on top of the stack a metatable of its own whose __index and
// __newindex are the two functions, so that every read and write of a missing key goes
// through them.
void SetAccessors(lua_State *L, lua_CFunction read, lua_CFunction write);

// Registers the functions as the global table `longName` (reusing a table already
// there), makes `shortName` the same table, adds the constants, and leaves the table on
// the stack. A null shortName makes no alias.
void RegisterNamespace(lua_State *L, const char *longName, const char *shortName, const luaL_Reg *functions,
                       std::span<const Constant> constants = {});
} // namespace lua

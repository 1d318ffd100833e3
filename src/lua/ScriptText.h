#pragma once

#include <lua.hpp>

#include <string>

// Pushes the text a script value reads as: "nil", "true", "false", a number's ordinary
// conversion, a string itself, and for anything else its type name and address
// ("table: 0x..."). Returns 1. Nothing at the position is a "bad argument".
int ScriptValueToString(lua_State *L, int index);

// The text of the error object a failed protected call left on top of the stack. The
// object stays there for the caller to remove.
std::string LastScriptError(lua_State *L);

// The values from position `first` to `last` by the rule above, joined with ", ", as
// print and the console show several values.
std::string JoinScriptValues(lua_State *L, int first, int last);

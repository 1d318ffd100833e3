#pragma once

#include <lua.hpp>

class LuaScriptInterface;

// How script widgets and windows keep and call the functions scripts give them. A stored
// function is a registry reference; 0 means none, since a registry reference never is.
namespace lua
{
// For a setter: nil clears (0); a function gets a new reference; anything else, and no
// argument at all, is the library's type error for a function.
int CallbackReference(lua_State *L, int index);

// Pushes the stored function; false, with nothing pushed, when there is none.
bool PushCallback(lua_State *L, int reference);
// Calls the function pushed by PushCallback with the `argumentCount` values above it,
// expecting nothing back. An error is logged as the host's error line and dropped, so the
// widget's event goes on as if the function had returned.
void FinishCallback(LuaScriptInterface &host, int argumentCount);

// The host that made the state, from its registry entry.
LuaScriptInterface &HostOf(lua_State *L);
} // namespace lua

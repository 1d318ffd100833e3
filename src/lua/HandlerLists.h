#pragma once

struct lua_State;

// The registry keys of the three lists of script functions that the game screen's input
// and frames run (ScriptEvents.cpp), and that the legacy API adds to and removes from.
constexpr const char *keyHandlersKey = "keyfunctions";
constexpr const char *mouseHandlersKey = "mousefunctions";
constexpr const char *stepHandlersKey = "stepfunctions";

// Pushes the handler list kept in the registry under the key, making an empty one when
// there is none yet, or when a script put something else there.
void PushHandlerList(lua_State *L, const char *key);

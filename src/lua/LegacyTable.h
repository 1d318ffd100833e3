#pragma once

struct lua_State;

// The older flat script API's `log`, which is also the global `print`: its arguments as
// text, joined by ", ", into the console's answer or the message log.
int LegacyLog(lua_State *L);
// The legacy table's fields that read and change the selected tools and the brush; the
// table is on top of the stack.
void InstallLegacyFields(lua_State *L);

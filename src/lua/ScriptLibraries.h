#pragma once

struct lua_State;

// math.random and math.randomseed as Lua 5.1 defines them, drawn from the game's own
// random stream, so that a seeded script repeats.
void OpenGameRandom(lua_State *L);
// The socket module: its core table under "socket.core" and "socket", and the module's
// own Lua half on top.
void OpenSocket(lua_State *L);

#pragma once

struct lua_State;

// The error that stops a script the player gave up on.
constexpr const char *scriptNotResponding = "Error: Script not responding";
// A script may run this long past the last stamp before the player is asked.
constexpr long long scriptPatienceMilliseconds = 3000;

// Every entry into script code starts the clock afresh.
void StampScriptClock();
// Checks the clock every 200 instructions of any script in the state.
void InstallScriptTimeout(lua_State *L);

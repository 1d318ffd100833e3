#pragma once

#include <string>

struct lua_State;

// The error that stops a script the player gave up on.
constexpr const char *scriptNotResponding = "Error: Script not responding";
// A script may run this long past the last stamp before the player is asked.
constexpr long long scriptPatienceMilliseconds = 3000;

// True for the error of a script the player stopped: one that the game runs again by
// itself (an event handler, an element routine) is taken out, so as not to hold the game
// up once more.
bool StoppedForNotResponding(const std::string &error);

// Every entry into script code starts the clock afresh.
void StampScriptClock();
// Checks the clock every 200 instructions of any script in the state.
void InstallScriptTimeout(lua_State *L);

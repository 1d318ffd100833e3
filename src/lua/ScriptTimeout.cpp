#include "lua/ScriptTimeout.h"

#include "gui/dialogues/ConfirmPrompt.h"
#include "gui/interface/Host.h"
#include "gui/interface/WindowManager.h"

#include <lua.hpp>

namespace
{
constexpr int instructionsBetweenChecks = 200;

int64_t Now()
{
	return int64_t(ui::WindowManager::Instance().GetHost().MonotonicMilliseconds());
}

// With no frame loop left to show a question in, nobody could ever answer it, and an
// endless script would keep the program alive: the script is stopped outright.
bool PlayerStopsScript()
{
	if (!ui::WindowManager::Instance().Running)
		return true;
	return ConfirmPrompt::Blocking("Script not responding",
	                               "The Lua script may have stopped responding. There might be an infinite loop. "
	                               "Press \"Stop\" to stop it",
	                               "Stop");
}

void CheckScriptClock(lua_State *L, lua_Debug *event)
{
	if (event->event != LUA_HOOKCOUNT)
		return;
	if (Now() - ui::WindowManager::Instance().TickTime <= scriptPatienceMilliseconds)
		return;
	if (PlayerStopsScript())
		luaL_error(L, "%s", scriptNotResponding);
	StampScriptClock();
}
} // namespace

bool StoppedForNotResponding(const std::string &error)
{
	return error.ends_with(scriptNotResponding);
}

void StampScriptClock()
{
	ui::WindowManager::Instance().TickTime = Now();
}

void InstallScriptTimeout(lua_State *L)
{
	lua_sethook(L, CheckScriptClock, LUA_MASKCOUNT, instructionsBetweenChecks);
}

// Script routines attached to elements: how the game's world and renderer call them,
// and the two older script functions that attach them.
#include "game/CommandInterface.h"
#include "lua/LegacyLists.h"
#include "lua/LuaArguments.h"
#include "lua/LuaScriptInterface.h"
#include "lua/ScriptElements.h"
#include "lua/ScriptState.h"
#include "lua/ScriptText.h"
#include "lua/ScriptTimeout.h"
#include "render/Renderer.h"
#include "simulation/Simulation.h"

#include <string>

namespace
{
// A script graphics routine answers with the cache flag, then the pixel mode, the
// colour and the fire glow, alpha first.
constexpr int graphicsResults = 10;

// The routines run inside the frame, far from any script call that could take an error,
// so they only ever log.
void LogScriptError(const std::string &text)
{
	Script().host->Log(CommandInterface::LogError, text);
}

// Takes the error of a failed call off the stack and logs it. True when the player
// stopped the routine for not responding: it would run again for the next particle and
// hold the game up once more, so it is detached, as a stopped event handler is.
bool ReportFailedCall(lua_State *L)
{
	const std::string error = LastScriptError(L);
	lua_pop(L, 1);
	LogScriptError(error);
	if (!StoppedForNotResponding(error))
		return false;
	StampScriptClock();
	return true;
}

// Pushes the script routine behind a reference; false, pushing nothing, when there is
// no host to run it any more. The frame may reach here from deep inside a script call,
// so the room for the call and its answers is made first.
bool PushRoutine(int reference)
{
	if (!reference || !Script().host)
		return false;
	lua_State *L = Script().host->State();
	if (!lua_checkstack(L, graphicsResults + 1))
		return false;
	lua_rawgeti(L, LUA_REGISTRYINDEX, reference);
	return true;
}

// A true answer ends the particle's frame; a failed call never does.
int LuaElementUpdate(Simulation &, int i, int x, int y, int surroundSpace, int nt, Particle *parts, ParticleMap &)
{
	const int type = parts[i].type;
	if (!lua::IsElementSlot(type) || !PushRoutine(Script().updateRefs[std::size_t(type)]))
		return 0;
	lua_State *L = Script().host->State();
	for (const int argument : {i, x, y, surroundSpace, nt})
		lua_pushinteger(L, argument);
	int ends = 0;
	if (lua_pcall(L, 5, 1, 0) != 0) {
		if (ReportFailedCall(L))
			lua::AttachUpdate(type, 0, SCRIPT_UPDATE_NONE);
	} else {
		ends = lua_isboolean(L, -1) && lua_toboolean(L, -1);
		lua_pop(L, 1);
	}
	// The rest of the frame goes by the elements as the routine left them.
	lua::CatchUpElementChanges();
	return ends;
}

// Checks every answer of a graphics routine before it takes any, so that a bad one
// leaves the particle's look as the renderer preset it. A nil answer keeps its preset.
bool TakeGraphicsAnswers(lua_State *L, int *const (&outputs)[graphicsResults])
{
	for (int k = 0; k < graphicsResults; k++) {
		const int index = k - graphicsResults;
		if (!lua_isnil(L, index) && !lua_isnumber(L, index)) {
			LogScriptError(std::string("Graphics function: answer ") + std::to_string(k + 1) + " is a " +
			               luaL_typename(L, index) + ", not a number");
			return false;
		}
	}
	for (int k = 0; k < graphicsResults; k++) {
		const int index = k - graphicsResults;
		if (!lua_isnil(L, index))
			*outputs[k] = lua::LooseInt(L, index);
	}
	return true;
}

int LuaElementGraphics(Renderer &, const Particle &cpart, int, int, int &pixelMode, int &cola, int &colr, int &colg,
                       int &colb, int &firea, int &firer, int &fireg, int &fireb, int index)
{
	if (!lua::IsElementSlot(cpart.type) || !PushRoutine(Script().graphicsRefs[std::size_t(cpart.type)]))
		return 0;
	lua_State *L = Script().host->State();
	for (const int argument : {index, colr, colg, colb})
		lua_pushinteger(L, argument);
	int cache = 0;
	if (lua_pcall(L, 4, graphicsResults, 0) != 0) {
		if (ReportFailedCall(L))
			lua::AttachGraphics(cpart.type, 0);
	} else {
		int *const outputs[graphicsResults] = {&cache, &pixelMode, &cola,  &colr,  &colg,
		                                       &colb,  &firea,     &firer, &fireg, &fireb};
		if (!TakeGraphicsAnswers(L, outputs))
			cache = 0;
		lua_pop(L, graphicsResults);
	}
	lua::CatchUpElementChanges();
	return cache;
}

// The first argument of the older API's element_func(f, id, mode) and
// graphics_func(f, id): a function attaches, nil detaches, anything else is refused.
void CheckRoutineArgument(lua_State *L)
{
	const bool detaching = lua::Given(L, 1) && lua_isnil(L, 1);
	if (!detaching && !lua_isfunction(L, 1))
		luaL_error(L, "Not a function");
}

int LegacyRoutineTarget(lua_State *L)
{
	const int id = lua::OptionalInt(L, 2, 0);
	if (!IsElementId(id))
		luaL_error(L, "Invalid element");
	return id;
}

// A registry reference to the function argument, 0 when detaching.
int ReferenceToRoutine(lua_State *L)
{
	if (!lua_isfunction(L, 1))
		return 0;
	lua_pushvalue(L, 1);
	return luaL_ref(L, LUA_REGISTRYINDEX);
}

int ElementFunc(lua_State *L)
{
	CheckRoutineArgument(L);
	const int id = LegacyRoutineTarget(L);
	const int mode = lua::UpdateModeFromScript(lua::OptionalInt(L, 3, 0));
	const int reference = ReferenceToRoutine(L);
	lua::AttachUpdate(id, reference, reference ? mode : SCRIPT_UPDATE_NONE);
	return 0;
}

int GraphicsFunc(lua_State *L)
{
	CheckRoutineArgument(L);
	const int id = LegacyRoutineTarget(L);
	lua::AttachGraphics(id, ReferenceToRoutine(L));
	lua::ForgetElementLook(id);
	return 0;
}
} // namespace

namespace lua
{
int UpdateModeFromScript(int scriptMode)
{
	switch (scriptMode) {
	case 1:
		return SCRIPT_UPDATE_REPLACE;
	case 2:
		return SCRIPT_UPDATE_BEFORE;
	default:
		return SCRIPT_UPDATE_AFTER;
	}
}

void AttachUpdate(int id, int reference, int mode)
{
	ScriptState &script = Script();
	script.updateRefs[std::size_t(id)] = reference;
	script.sim->scriptUpdateModes[id] = mode;
}

void AttachGraphics(int id, int reference)
{
	ScriptState &script = Script();
	script.graphicsRefs[std::size_t(id)] = reference;
	script.renderer->scriptGraphics[id] = reference != 0;
}

void InstallElementHooks()
{
	ScriptState &script = Script();
	for (int id = 0; id < PT_NUM; id++) {
		script.sim->scriptUpdateModes[id] = SCRIPT_UPDATE_NONE;
		script.renderer->scriptGraphics[id] = false;
	}
	script.sim->scriptElementUpdate = LuaElementUpdate;
	script.renderer->scriptElementGraphics = LuaElementGraphics;
}

namespace legacy
{
const luaL_Reg elementHookFunctions[] = {
    {"element_func", ElementFunc},
    {"graphics_func", GraphicsFunc},
    {nullptr, nullptr},
};
} // namespace legacy
} // namespace lua

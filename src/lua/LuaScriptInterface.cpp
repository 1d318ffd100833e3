#include "lua/LuaScriptInterface.h"

#include "client/Client.h"
#include "common/Geometry.h"
#include "game/GameModel.h"
#include "gui/interface/WindowManager.h"
#include "lua/LegacyTable.h"
#include "lua/LuaArguments.h"
#include "lua/Namespaces.h"
#include "lua/QZBScriptInterface.h"
#include "lua/ScriptElements.h"
#include "lua/ScriptLibraries.h"
#include "lua/ScriptState.h"
#include "lua/ScriptText.h"
#include "lua/ScriptTimeout.h"

#include <stdexcept>

// The bit library's header declares its entry point without C linkage.
extern "C" int luaopen_bit(lua_State *L);

namespace
{
constexpr const char *autorunFile = "autorun.lua";

// An error outside every protected call has nowhere to go in the interpreter; it leaves
// as an exception for the fatal-error screen.
int Panic(lua_State *L)
{
	throw std::runtime_error("Unprotected lua panic: " + LastScriptError(L));
}

// The version the older script API reports.
constexpr lua::Constant legacyVersion[] = {{"major", 92}, {"minor", 1}, {"build", 332}, {"snapshot", 1}, {"modid", 4}};

const luaL_Reg legacyFunctions[] = {{"log", LegacyLog}, {nullptr, nullptr}};
} // namespace

ScriptState &Script()
{
	static ScriptState state;
	return state;
}

void LuaScriptInterface::StateCloser::operator()(lua_State *L) const
{
	lua_close(L);
}

LuaScriptInterface::LuaScriptInterface(GameController *controller, GameModel *model)
    : CommandInterface(controller, model), commands(std::make_unique<QZBScriptInterface>(controller, model))
{
	FillScriptState();
	state.reset(luaL_newstate());
	if (!state)
		throw std::runtime_error("Out of memory for the script interpreter");
	lua_State *L = state.get();
	lua_atpanic(L, Panic);
	OpenLibraries();
	lua_pushlightuserdata(L, this);
	lua_setfield(L, LUA_REGISTRYINDEX, "script_host");
	RegisterNamespaces();
	Script().continuation.clear();
	RegisterLegacyTable();
	InstallScriptTimeout(L);
	lua::InstallLegacyProxies(L);
	Script().updateRefs.fill(0);
	Script().graphicsRefs.fill(0);
	InstallLegacyFields(L);
}

// The state goes first: its objects may still log through the host as they are
// collected. The command interpreter goes after it, then the base.
LuaScriptInterface::~LuaScriptInterface()
{
	state.reset();
	if (Script().host == this)
		Script() = ScriptState();
}

void LuaScriptInterface::FillScriptState()
{
	ScriptState &script = Script();
	script.model = model;
	script.controller = controller;
	script.sim = model->GetSimulation();
	script.canvas = ui::WindowManager::Instance().DrawingCanvas;
	script.renderer = model->GetRenderer();
	script.host = this;
	script.shortcuts = true;
}

void LuaScriptInterface::OpenLibraries()
{
	lua_State *L = state.get();
	luaL_openlibs(L);
	OpenGameRandom(L);
	lua_pushcfunction(L, luaopen_bit);
	lua_pushliteral(L, "bit");
	lua_call(L, 1, 0);
	OpenSocket(L);
}

void LuaScriptInterface::RegisterNamespaces()
{
	lua_State *L = state.get();
	lua::RegisterSimulation(L);
	lua::RegisterInterface(L);
	lua::RegisterRenderer(L);
	lua::RegisterElements(L);
	lua::RegisterGraphics(L);
	lua::RegisterFileSystem(L);
	lua::RegisterPlatform(L);
}

// The legacy table stays on the stack below everything the host ever pushes.
void LuaScriptInterface::RegisterLegacyTable()
{
	lua_State *L = state.get();
	luaL_register(L, "qzb", legacyFunctions);
	Script().legacyTable = lua_gettop(L);
	// print is the legacy log itself, not a second closure of it.
	lua_getfield(L, -1, "log");
	lua_setglobal(L, "print");
	lua_pushinteger(L, 0);
	lua_setfield(L, -2, "mousex");
	lua_pushinteger(L, 0);
	lua_setfield(L, -2, "mousey");
	lua_newtable(L);
	for (const lua::Constant &part : legacyVersion) {
		lua_pushnumber(L, part.value);
		lua_setfield(L, -2, part.name);
	}
	lua_setfield(L, -2, "version");
	lua::RegisterLegacyFunctions(L);
}

void LuaScriptInterface::Init()
{
	if (!Client::FileExists(autorunFile))
		return;
	lua_State *L = state.get();
	const bool ran = luaL_loadfile(L, autorunFile) == 0 && lua_pcall(L, 0, 0, 0) == 0;
	lua::CatchUpElementChanges();
	if (!ran) {
		Log(LogError, LastScriptError(L));
		lua_pop(L, 1);
		return;
	}
	Log(LogNotice, "Loaded autorun.lua");
}

void LuaScriptInterface::SetWindow(ui::Window *gameWindow)
{
	window = gameWindow;
}

void LuaScriptInterface::WriteScriptOutput(const std::string &text)
{
	if (!consoleCommandRunning) {
		Log(LogOutput, text);
		return;
	}
	if (!lastError.empty())
		lastError += "; ";
	lastError += text;
}

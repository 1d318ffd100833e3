// renderer / ren: the game renderer's modes, read and set by scripts. Each function reads
// when called with nothing and sets otherwise. Nothing here reaches the preferences; the
// game model stores the modes when the game ends.
#include "gui/game/GameController.h"
#include "gui/interface/Host.h"
#include "gui/interface/WindowManager.h"
#include "lua/LuaArguments.h"
#include "lua/Namespaces.h"
#include "lua/ScriptState.h"
#include "render/RenderModes.h"
#include "render/Renderer.h"

#include <vector>

namespace
{
// The stereo picture shifts its two halves by at most this many pixels.
constexpr int maxDepth3d = 30;

// Leaves one new table on the stack. An empty list gives an empty table, not nil.
void PushModeList(lua_State *L, const std::vector<unsigned int> &modes)
{
	lua_createtable(L, int(modes.size()), 0);
	for (size_t i = 0; i < modes.size(); i++) {
		lua::PushUnsigned(L, modes[i]);
		// Lua lists start at 1, hence i + 1. The table is at -2 because the value lies above it,
		// and rawseti pops that value.
		lua_rawseti(L, -2, int(i + 1));
	}
}

// Entries 1 to the table's length; anything that is not a number stands for 0.
std::vector<unsigned int> ReadModeList(lua_State *L)
{
	// Raises the Lua error before the vector exists, so a wrong argument leaves nothing to clean
	// up.
	luaL_checktype(L, 1, LUA_TTABLE);
	const int length = int(lua_objlen(L, 1));
	std::vector<unsigned int> modes;
	modes.reserve(size_t(length));
	for (int i = 1; i <= length; i++) {
		// Raw access reads the table's own entries and runs no metamethods, so no script code runs
		// in the middle of the list.
		lua_rawgeti(L, 1, i);
		modes.push_back(lua::LooseUnsigned(L, -1));
		// Without this pop each entry would stay on the Lua stack and a long list would outgrow
		// it.
		lua_pop(L, 1);
	}
	return modes;
}

int RenderModes(lua_State *L)
{
	// The shared script state must hold a renderer by the time a script calls this.
	Renderer &renderer = *Script().renderer;
	if (lua::Reads(L)) {
		PushModeList(L, renderer.GetRenderModes());
		return 1;
	}
	// The whole list is read before the setter runs, so an argument that is not a table raises its
	// error with the old modes still in place. The new list replaces the old one rather than
	// adding to it: an empty table passes an empty list.
	renderer.SetRenderModes(ReadModeList(L));
	return 0;
}

int DisplayModes(lua_State *L)
{
	Renderer &renderer = *Script().renderer;
	if (lua::Reads(L)) {
		PushModeList(L, renderer.GetDisplayModes());
		return 1;
	}
	// Handled as in RenderModes, but this list is kept apart from the render modes; setting one
	// does not pass anything to the other.
	renderer.SetDisplayModes(ReadModeList(L));
	return 0;
}

// Takes and returns one number, not a list as the render and display modes do.
int ColourMode(lua_State *L)
{
	Renderer &renderer = *Script().renderer;
	if (lua::Reads(L)) {
		lua::PushUnsigned(L, renderer.GetColourMode());
		return 1;
	}
	renderer.SetColourMode(lua::CheckUnsigned(L, 1));
	return 0;
}

int Decorations(lua_State *L)
{
	Renderer &renderer = *Script().renderer;
	if (lua::Reads(L)) {
		lua_pushboolean(L, renderer.decorations != 0);
		return 1;
	}
	// Lua truth applies: only false and nil turn decorations off, so decorations(0) turns them on.
	renderer.decorations = lua_toboolean(L, 1) ? 1 : 0;
	return 0;
}

int Grid(lua_State *L)
{
	Renderer &renderer = *Script().renderer;
	if (lua::Reads(L)) {
		lua_pushinteger(L, renderer.gridSize);
		return 1;
	}
	// The value is stored as the size itself, not as a switch: after grid(2), grid() returns 2.
	renderer.gridSize = lua::OptionalInt(L, 1, -1);
	return 0;
}

int DebugHUD(lua_State *L)
{
	GameController &controller = *Script().controller;
	if (lua::Reads(L)) {
		lua::PushFlag(L, controller.GetDebugHUD());
		return 1;
	}
	// Any nonzero number switches the display on, negative ones included, so the fallback of -1
	// also means on. Unlike decorations, 0 means off here.
	controller.SetDebugHUD(lua::OptionalInt(L, 1, -1) != 0);
	return 0;
}

// The depth belongs to the window manager, not the renderer, so it applies to the whole window
// interface.
int Depth3d(lua_State *L)
{
	ui::WindowManager &manager = ui::WindowManager::Instance();
	if (lua::Reads(L)) {
		lua_pushinteger(L, manager.Depth3d);
		return 1;
	}
	const int depth = lua::OptionalInt(L, 1, -3);
	// Both ends are allowed: -30 and 30 pass, 31 raises the error. The test comes before the
	// assignment, so a refused value leaves the old depth and the pointer as they were.
	if (depth < -maxDepth3d || depth > maxDepth3d)
		return luaL_error(L, "3D depth is too large");
	manager.Depth3d = depth;
	// The stereo picture draws a pointer of its own.
	manager.GetHost().SetCursorVisible(depth == 0);
	return 0;
}

// The null pair ends the list, as is usual for Lua function tables; new entries go above it.
const luaL_Reg rendererFunctions[] = {{"renderModes", RenderModes},
                                      {"displayModes", DisplayModes},
                                      {"colourMode", ColourMode},
                                      {"decorations", Decorations},
                                      {"grid", Grid},
                                      {"debugHUD", DebugHUD},
                                      {"depth3d", Depth3d},
                                      {nullptr, nullptr}};

// Each script name is paired with the C++ constant of the same name, so a changed value in the
// render headers reaches scripts on the next build. A renamed entry would break scripts that use
// the old name.
constexpr lua::Constant rendererConstants[] = {
    {"PMODE", PMODE},
    {"PMODE_NONE", PMODE_NONE},
    {"PMODE_FLAT", PMODE_FLAT},
    {"PMODE_BLOB", PMODE_BLOB},
    {"PMODE_BLUR", PMODE_BLUR},
    {"PMODE_GLOW", PMODE_GLOW},
    {"PMODE_SPARK", PMODE_SPARK},
    {"PMODE_FLARE", PMODE_FLARE},
    {"PMODE_LFLARE", PMODE_LFLARE},
    {"PMODE_ADD", PMODE_ADD},
    {"PMODE_BLEND", PMODE_BLEND},
    {"PSPEC_STICKMAN", PSPEC_STICKMAN},
    {"OPTIONS", OPTIONS},
    {"NO_DECO", NO_DECO},
    {"DECO_FIRE", DECO_FIRE},
    {"FIREMODE", FIREMODE},
    {"FIRE_ADD", FIRE_ADD},
    {"FIRE_BLEND", FIRE_BLEND},
    {"EFFECT", EFFECT},
    {"EFFECT_GRAVIN", EFFECT_GRAVIN},
    {"EFFECT_GRAVOUT", EFFECT_GRAVOUT},
    {"EFFECT_LINES", EFFECT_LINES},
    {"EFFECT_DBGLINES", EFFECT_DBGLINES},
    {"RENDER_EFFE", RENDER_EFFE},
    {"RENDER_FIRE", RENDER_FIRE},
    {"RENDER_GLOW", RENDER_GLOW},
    {"RENDER_BLUR", RENDER_BLUR},
    {"RENDER_BLOB", RENDER_BLOB},
    {"RENDER_BASC", RENDER_BASC},
    {"RENDER_NONE", RENDER_NONE},
    {"COLOUR_HEAT", COLOUR_HEAT},
    {"COLOUR_LIFE", COLOUR_LIFE},
    {"COLOUR_GRAD", COLOUR_GRAD},
    {"COLOUR_BASC", COLOUR_BASC},
    {"COLOUR_DEFAULT", COLOUR_DEFAULT},
    {"DISPLAY_AIRC", DISPLAY_AIRC},
    {"DISPLAY_AIRP", DISPLAY_AIRP},
    {"DISPLAY_AIRV", DISPLAY_AIRV},
    {"DISPLAY_AIRH", DISPLAY_AIRH},
    {"DISPLAY_AIR", DISPLAY_AIR},
    {"DISPLAY_WARP", DISPLAY_WARP},
    {"DISPLAY_PERS", DISPLAY_PERS},
    {"DISPLAY_EFFE", DISPLAY_EFFE},
};
} // namespace

// RegisterNamespace leaves the new table on top of the stack, which the calls below rely on.
void lua::RegisterRenderer(lua_State *L)
{
	RegisterNamespace(L, "renderer", "ren", rendererFunctions, rendererConstants);
	// The other spelling is the very same function.
	lua_getfield(L, -1, "colourMode");
	// The fetched function lies above the table, so the table is at -2; setfield pops the
	// function, and the last pop removes the table.
	lua_setfield(L, -2, "colorMode");
	lua_pop(L, 1);
}

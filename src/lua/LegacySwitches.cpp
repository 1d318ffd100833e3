// The legacy API's switches: called with nothing they report a setting, with an argument
// they change it. On and off are reported as 1 and 0.
#include "game/GameModel.h"
#include "gui/game/GameController.h"
#include "gui/interface/WindowManager.h"
#include "lua/LegacyLists.h"
#include "lua/LuaArguments.h"
#include "lua/ScriptElements.h"
#include "lua/ScriptState.h"
#include "render/Renderer.h"
#include "simulation/Gravity.h"
#include "simulation/Simulation.h"
#include "simulation/Tables.h"

namespace
{
// The render presets scripts name by display mode: mode m is preset m + 1, and the last
// mode wraps round to the first preset.
constexpr int lowestDisplayMode = -1;
// The range holds one mode more than there are presets, so the lowest and the highest mode both
// load preset 0.
constexpr int highestDisplayMode = Renderer::PresetCount - 1;
// A frame-rate limit must leave the game able to draw.
constexpr int lowestFpsCap = 2;

// The strict integer a switch is set to.
bool SetTo(lua_State *L)
{
	return lua::CheckInt(L, 1) != 0;
}

// Returns the number only when it is a valid index into the menu sections; otherwise luaL_error
// leaves the calling function at once, so callers can index with the result directly.
int CheckMenu(lua_State *L, int menu)
{
	if (menu < 0 || menu >= SC_TOTAL)
		luaL_error(L, "Invalid menu");
	return menu;
}

// The reading form returns one value and the setting form none, so set_pause(1) gives a script
// nothing back.
int SetPause(lua_State *L)
{
	if (lua::Reads(L)) {
		lua::PushFlag(L, Script().model->GetPaused());
		return 1;
	}
	Script().model->SetPaused(SetTo(L));
	return 0;
}

int TogglePause(lua_State *L)
{
	GameModel &model = *Script().model;
	model.SetPaused(!model.GetPaused());
	// The state is read back from the model, so the script gets what the model now holds.
	lua::PushFlag(L, model.GetPaused());
	return 1;
}

int SetShortcuts(lua_State *L)
{
	if (lua::Reads(L)) {
		lua::PushFlag(L, Script().shortcuts);
		return 1;
	}
	Script().shortcuts = SetTo(L);
	return 0;
}

int Hud(lua_State *L)
{
	if (lua::Reads(L)) {
		lua::PushFlag(L, Script().controller->GetHudEnable());
		return 1;
	}
	Script().controller->SetHudEnable(SetTo(L));
	return 0;
}

int NewtonianGravitySwitch(lua_State *L)
{
	NewtonianGravity &gravity = *World().newtonianGravity;
	if (lua::Reads(L)) {
		lua::PushFlag(L, gravity.Enabled());
		return 1;
	}
	// The present state is not compared first: switching on twice calls StartWorker twice.
	if (SetTo(L))
		gravity.StartWorker();
	else
		gravity.StopWorker();
	// The gravity object was changed directly, not through the model, so the model has to be told.
	Script().model->UpdateQuickOptions();
	return 0;
}

int AmbientHeat(lua_State *L)
{
	Simulation &sim = World();
	if (lua::Reads(L)) {
		lua::PushFlag(L, sim.ambientHeatEnabled != 0);
		return 1;
	}
	sim.ambientHeatEnabled = SetTo(L) ? 1 : 0;
	Script().model->UpdateQuickOptions();
	return 0;
}

// Only 1 turns the heat simulation on; any other number turns it off.
int Heat(lua_State *L)
{
	Simulation &sim = World();
	if (lua::Reads(L)) {
		// The stored flag is inverted, 0 meaning on. After heat(1) it is 0 and heat() reports 1;
		// after heat(2) it is 1 and heat() reports 0.
		lua::PushFlag(L, sim.legacyHeat == 0);
		return 1;
	}
	sim.legacyHeat = lua::CheckInt(L, 1) == 1 ? 0 : 1;
	return 0;
}

int DecorationsEnable(lua_State *L)
{
	if (lua::Reads(L)) {
		lua::PushFlag(L, Script().model->GetDecoration());
		return 1;
	}
	Script().model->SetDecoration(SetTo(L));
	Script().model->UpdateQuickOptions();
	return 0;
}

int ActiveMenu(lua_State *L)
{
	// Any pending menu rebuild comes first, so that the number reported or set belongs to the
	// current menus.
	lua::CatchUpMenus();
	if (lua::Reads(L)) {
		lua_pushinteger(L, Script().model->GetActiveMenu());
		return 1;
	}
	Script().controller->SetActiveMenu(CheckMenu(L, lua::CheckInt(L, 1)));
	return 0;
}

int MenuEnabled(lua_State *L)
{
	MenuSectionInfo &section = World().menuSections[CheckMenu(L, lua::CheckInt(L, 1))];
	// Argument 1 is the menu in both forms, so the argument count tells them apart:
	// menu_enabled(3) reads, menu_enabled(3, false) writes, and an explicit nil as second argument
	// is an error.
	if (lua_gettop(L) == 1) {
		lua_pushboolean(L, section.doshow != 0);
		return 1;
	}
	// Only a real boolean will do. Lua counts 0 as true, so without this check a script passing 0
	// to hide a menu would show it.
	luaL_checktype(L, 2, LUA_TBOOLEAN);
	section.doshow = lua_toboolean(L, 2);
	lua::RebuildMenus();
	return 0;
}

int NumMenus(lua_State *L)
{
	// With no argument only enabled menus are counted; false counts them all, while 0 is true to
	// Lua and counts the enabled ones.
	const bool onlyEnabled = lua::Present(L, 1) ? lua_toboolean(L, 1) : true;
	lua::CatchUpMenus();
	lua_pushinteger(L, Script().controller->GetNumMenus(onlyEnabled));
	return 1;
}

int DisplayMode(lua_State *L)
{
	// There is no reading form: a call without an argument selects mode 3.
	const int mode = lua::OptionalInt(L, 1, 3);
	if (mode < lowestDisplayMode || mode > highestDisplayMode)
		return luaL_error(L, "Invalid display mode");
	// Mode -1 loads preset 0 and mode 0 preset 1; for the highest mode, mode + 1 would equal
	// PresetCount, one past the last preset.
	Script().controller->LoadRenderPreset(mode == highestDisplayMode ? 0 : mode + 1);
	return 0;
}

// A second argument has never done anything, but scripts pass one.
int SetFire(lua_State *L)
{
	const lua_Number intensity = lua::OptionalNumber(L, 1, 1.0);
	lua::OptionalNumber(L, 2, 0);
	Script().renderer->SetFireIntensity(float(intensity));
	return 0;
}

int SetDebug(lua_State *L)
{
	// No argument clears the mask, and -1 converts to a mask with every bit set.
	Script().controller->overlayMask = unsigned(lua::OptionalInt(L, 1, 0));
	return 0;
}

int SetFpsCap(lua_State *L)
{
	ui::WindowManager &manager = ui::WindowManager::Instance();
	if (lua::Reads(L)) {
		// The limit is held as a float, so a fraction is cut off in the report.
		lua_pushinteger(L, int(manager.FpsLimit));
		return 1;
	}
	const int cap = lua::CheckInt(L, 1);
	// The test comes before the store, so a refused cap leaves the old limit in force.
	if (cap < lowestFpsCap)
		return luaL_error(L, "fps cap too small");
	manager.FpsLimit = float(cap);
	return 0;
}

// Takes effect when the game next starts.
int SetWindowSize(lua_State *L)
{
	const int scale = lua::OptionalInt(L, 1, 1);
	const int fullscreen = lua::OptionalInt(L, 2, 0);
	ui::WindowManager &manager = ui::WindowManager::Instance();
	// Any scale but 2 becomes 1 and any fullscreen value but 1 means off, without an error:
	// setwindowsize(3, 2) gives scale 1, windowed.
	manager.Scale = scale == 2 ? 2 : 1;
	manager.Fullscreen = fullscreen == 1;
	return 0;
}

// Arguments are ignored: each call flips the setting and returns the new value, so a script cannot
// read it without changing it.
int WaterTest(lua_State *L)
{
	Simulation &sim = World();
	sim.waterEqualisation = sim.waterEqualisation ? 0 : 1;
	lua_pushinteger(L, sim.waterEqualisation);
	return 1;
}
} // namespace

// The functions above are local to this file, so a switch needs a row here to reach scripts, under
// the row's text.
const luaL_Reg lua::legacy::switchFunctions[] = {
    {"set_pause", SetPause},
    {"toggle_pause", TogglePause},
    {"set_shortcuts", SetShortcuts},
    {"hud", Hud},
    {"newtonian_gravity", NewtonianGravitySwitch},
    {"ambient_heat", AmbientHeat},
    {"active_menu", ActiveMenu},
    {"menu_enabled", MenuEnabled},
    {"num_menus", NumMenus},
    {"decorations_enable", DecorationsEnable},
    {"display_mode", DisplayMode},
    {"heat", Heat},
    {"setfire", SetFire},
    {"setdebug", SetDebug},
    {"setfpscap", SetFpsCap},
    {"setwindowsize", SetWindowSize},
    {"watertest", WaterTest},
    {nullptr, nullptr},
};

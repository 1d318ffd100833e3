// The world's switches. Each reads with no argument and writes with one; what a script
// stores is not checked, since the world copes with any mode it does not know.
#include "game/GameModel.h"
#include "lua/LuaArguments.h"
#include "lua/ScriptState.h"
#include "lua/SimulationFunctions.h"
#include "simulation/Air.h"
#include "simulation/Simulation.h"

namespace
{
constexpr lua_Number defaultAirTemperature = 295.15;

// A plain integer switch of the world: its value, or the argument stored (nil is 0).
int IntegerSwitch(lua_State *L, int &field)
{
	if (lua::Reads(L)) {
		lua_pushinteger(L, field);
		return 1;
	}
	field = lua::OptionalInt(L, 1, 0);
	return 0;
}
// An integer switch whose writes are strict and refused below a least value.
int BoundedSwitch(lua_State *L, int &field, int least, const char *refusal)
{
	if (lua::Reads(L)) {
		lua_pushinteger(L, field);
		return 1;
	}
	const int value = lua::CheckInt(L, 1);
	if (value < least)
		luaL_error(L, "%s", refusal);
	field = value;
	return 0;
}
} // namespace

namespace lua::simulation
{
int PrettyPowders(lua_State *L)
{
	const int result = IntegerSwitch(L, World().tintNewParticles);
	if (!result)
		Script().model->UpdateQuickOptions();
	return result;
}

int GravityGrid(lua_State *L)
{
	GameModel &model = *Script().model;
	if (lua::Reads(L)) {
		PushFlag(L, model.GetGravityGrid());
		return 1;
	}
	model.ShowGravityGrid(OptionalInt(L, 1, 0) != 0);
	model.UpdateQuickOptions();
	return 0;
}

int EdgeMode(lua_State *L)
{
	GameModel &model = *Script().model;
	if (lua::Reads(L)) {
		lua_pushinteger(L, model.GetEdgeMode());
		return 1;
	}
	model.SetEdgeMode(OptionalInt(L, 1, 0));
	return 0;
}

int GravityMode(lua_State *L)
{
	return IntegerSwitch(L, World().gravityMode);
}

int AirMode(lua_State *L)
{
	return IntegerSwitch(L, World().airField->airMode);
}

int WaterEqualisation(lua_State *L)
{
	return IntegerSwitch(L, World().waterEqualisation);
}

int AmbientAirTemp(lua_State *L)
{
	float &temperature = World().airField->ambientAirTemp;
	if (lua::Reads(L)) {
		lua_pushnumber(L, temperature);
		return 1;
	}
	temperature = float(OptionalNumber(L, 1, defaultAirTemperature));
	return 0;
}

int FrameRender(lua_State *L)
{
	return BoundedSwitch(L, World().framerender, 0, "Can't simulate a negative number of frames");
}

int GSpeed(lua_State *L)
{
	return BoundedSwitch(L, World().lifeStepInterval, 1, "GSPEED must be at least 1");
}
} // namespace lua::simulation

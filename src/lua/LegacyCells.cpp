// The legacy API's cell grids: rectangles of air and gravity cells, and the wall and
// electricity maps. Cell units throughout, 400 x 225; negative numbers count as their
// magnitude.
#include "common/Geometry.h"
#include "lua/LegacyLists.h"
#include "lua/LuaArguments.h"
#include "lua/ScriptState.h"
#include "lua/SimulationCalls.h"
#include "simulation/Simulation.h"
#include "simulation/Tables.h"

#include <algorithm>
#include <cstdint>

namespace
{
// Pressures and gravity masses set from scripts stay within what the air can hold.
constexpr int fieldLimit = 256;
// With exactly this many arguments the map functions fill a rectangle.
constexpr int rectangleArguments = 5;

lua::CellRect ReadCellRect(lua_State *L)
{
	return lua::LegacyCellRect(lua::OptionalInt(L, 1, 0), lua::OptionalInt(L, 2, 0), lua::OptionalInt(L, 3, XCELLS),
	                           lua::OptionalInt(L, 4, YCELLS));
}

float FieldValue(lua_State *L)
{
	return float(std::clamp(lua::OptionalInt(L, 5, 0), -fieldLimit, fieldLimit));
}

int SetPressure(lua_State *L)
{
	const lua::CellRect rect = ReadCellRect(L);
	lua::FillCells(World().pressure, rect, FieldValue(L));
	return 0;
}

int SetGravity(lua_State *L)
{
	const lua::CellRect rect = ReadCellRect(L);
	lua::FillCells(World().gravityMass, rect, FieldValue(L));
	return 0;
}

int ResetGravityField(lua_State *L)
{
	const lua::CellRect rect = ReadCellRect(L);
	Simulation &sim = World();
	for (float(*grid)[XCELLS] : {sim.gravityX, sim.gravityY, sim.gravityMagnitude})
		lua::FillCells(grid, rect, 0);
	return 0;
}

int ResetVelocity(lua_State *L)
{
	const lua::CellRect rect = ReadCellRect(L);
	Simulation &sim = World();
	for (float(*grid)[XCELLS] : {sim.velocityX, sim.velocityY})
		lua::FillCells(grid, rect, 0);
	return 0;
}

// The map functions take their value from the last argument, whatever comes before.
int LastArgument(lua_State *L)
{
	const int count = lua_gettop(L);
	return count ? lua::OptionalInt(L, count, 0) : 0;
}

// Five arguments name a rectangle of cells, which may be empty; any other count one
// cell, held inside the grid.
void FillMap(lua_State *L, std::uint8_t (&map)[YCELLS][XCELLS], std::uint8_t value)
{
	const int x = lua::OptionalMagnitude(L, 1, 0), y = lua::OptionalMagnitude(L, 2, 0);
	if (lua_gettop(L) != rectangleArguments) {
		map[std::min(y, YCELLS - 1)][std::min(x, XCELLS - 1)] = value;
		return;
	}
	const int w = lua::OptionalMagnitude(L, 3, XCELLS), h = lua::OptionalMagnitude(L, 4, YCELLS);
	const int left = std::min(x, XCELLS), right = int(std::min<int64_t>(int64_t(x) + w, XCELLS));
	const int top = std::min(y, YCELLS), bottom = int(std::min<int64_t>(int64_t(y) + h, YCELLS));
	for (int cy = top; cy < bottom; cy++)
		for (int cx = left; cx < right; cx++)
			map[cy][cx] = value;
}

int SetWallMap(lua_State *L)
{
	const int wall = LastArgument(L);
	if (wall < 0 || wall >= UI_WALLCOUNT)
		return luaL_error(L, "Unrecognised wall number %d", wall);
	FillMap(L, World().wallMap, std::uint8_t(wall));
	return 0;
}

// Any number is taken; the map keeps its low byte.
int SetElecMap(lua_State *L)
{
	FillMap(L, World().electricMap, std::uint8_t(LastArgument(L)));
	return 0;
}

int ReadMap(lua_State *L, const std::uint8_t (&map)[YCELLS][XCELLS])
{
	const int x = lua::OptionalMagnitude(L, 1, 0), y = lua::OptionalMagnitude(L, 2, 0);
	if (x >= XCELLS || y >= YCELLS)
		return luaL_error(L, "Out of range");
	lua_pushinteger(L, map[y][x]);
	return 1;
}

int GetWallMap(lua_State *L)
{
	return ReadMap(L, World().wallMap);
}

int GetElecMap(lua_State *L)
{
	return ReadMap(L, World().electricMap);
}
} // namespace

const luaL_Reg lua::legacy::cellFunctions[] = {
    {"set_pressure", SetPressure},     {"set_gravity", SetGravity}, {"reset_gravity_field", ResetGravityField},
    {"reset_velocity", ResetVelocity}, {"set_wallmap", SetWallMap}, {"get_wallmap", GetWallMap},
    {"set_elecmap", SetElecMap},       {"get_elecmap", GetElecMap}, {nullptr, nullptr},
};

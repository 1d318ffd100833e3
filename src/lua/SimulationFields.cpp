// The air and gravity grids cell by cell, and clearing and resetting the world.
#include "client/Client.h"
#include "lua/LuaArguments.h"
#include "lua/ScriptState.h"
#include "lua/SimulationCalls.h"
#include "lua/SimulationFunctions.h"
#include "simulation/Simulation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace
{
using Grid = float (*)[XCELLS];

constexpr float airLimit = 256.0f;

// One grid as scripts see it: read from one array, written to another (the gravity
// solver's output and input differ), with the written value kept within limits.
struct GridAccess
{
	Grid read, write;
	float low, high;
};

// Width or height of a rectangle from `start`, cut at `size`; nothing for 0 or less.
int CutLength(int start, int length, int size)
{
	return int(std::clamp<std::int64_t>(length, 0, std::int64_t(size) - start));
}

// Within the grid's limits; NaN would slip past them, and reads as 0 as it does for the
// older API's grid setters.
float Limited(float value, const GridAccess &grid)
{
	if (std::isnan(value))
		return std::isinf(grid.high) ? value : 0.0f;
	return std::clamp(value, grid.low, grid.high);
}

int AccessGrid(lua_State *L, const GridAccess &grid)
{
	const int cx = lua::CheckInt(L, 1), cy = lua::CheckInt(L, 2);
	if (!InCellGrid(cx, cy))
		luaL_error(L, "coordinates out of range (%d,%d)", cx, cy);
	const int arguments = lua_gettop(L);
	if (arguments == 2) {
		lua_pushnumber(L, grid.read[cy][cx]);
		return 1;
	}
	int width = 1, height = 1, valueIndex = 3;
	luaL_checknumber(L, 3);
	if (arguments > 3) {
		width = lua::CheckInt(L, 3);
		height = lua::CheckInt(L, 4);
		valueIndex = 5;
	}
	const float value = Limited(float(luaL_checknumber(L, valueIndex)), grid);
	lua::FillCells(grid.write, {cx, cy, CutLength(cx, width, XCELLS), CutLength(cy, height, YCELLS)}, value);
	return 0;
}
} // namespace

namespace lua::simulation
{
int Pressure(lua_State *L)
{
	return AccessGrid(L, {World().pressure, World().pressure, -airLimit, airLimit});
}

int AmbientHeat(lua_State *L)
{
	return AccessGrid(L, {World().ambientHeat, World().ambientHeat, MIN_TEMP, MAX_TEMP});
}

int VelocityX(lua_State *L)
{
	return AccessGrid(L, {World().velocityX, World().velocityX, -airLimit, airLimit});
}

int VelocityY(lua_State *L)
{
	return AccessGrid(L, {World().velocityY, World().velocityY, -airLimit, airLimit});
}

int GravMap(lua_State *L)
{
	constexpr float unlimited = std::numeric_limits<float>::infinity();
	return AccessGrid(L, {World().gravityMagnitude, World().gravityMass, -unlimited, unlimited});
}

int ClearSim(lua_State *)
{
	World().Clear();
	Client::Ref().authors.clear();
	return 0;
}

int ClearRect(lua_State *L)
{
	const int x = CheckInt(L, 1), y = CheckInt(L, 2), w = CheckInt(L, 3), h = CheckInt(L, 4);
	// The world takes the extents inclusively; a rectangle beyond an int is cut to one.
	const auto extent = [](int length) { return int(std::max<std::int64_t>(std::int64_t(length) - 1, INT_MIN)); };
	World().ClearRect(x, y, extent(w), extent(h));
	return 0;
}

int ResetTemp(lua_State *L)
{
	ResetTemperatures(World(), OptionalInt(L, 1, 0) != 0);
	return 0;
}

int ResetPressure(lua_State *L)
{
	const int arguments = lua_gettop(L);
	CellRect cells = allCells;
	if (arguments > 0) {
		const int x = OptionalInt(L, 1, 0), y = OptionalInt(L, 2, 0);
		cells = arguments < 3 ? LegacyCellRect(x, y, 1, 1)
		                      : LegacyCellRect(x, y, OptionalInt(L, 3, XCELLS), OptionalInt(L, 4, YCELLS));
	}
	FillCells(World().pressure, cells, 0.0f);
	return 0;
}
} // namespace lua::simulation

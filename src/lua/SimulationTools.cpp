// The simulation tools (heat, cool, air, vacuum, gravity, mix) under a brush, along a
// line and over a box, and the game screen's wind tool, which scripts reach by the id
// one past them.
#include "game/GameModel.h"
#include "game/Tool.h"
#include "lua/LuaArguments.h"
#include "lua/ScriptElements.h"
#include "lua/ScriptState.h"
#include "lua/SimulationFunctions.h"
#include "simulation/Simulation.h"
#include "simulation/simtools/SimTool.h"

#include <algorithm>

namespace
{
constexpr int defaultPosition = -1;
constexpr int defaultRadius = 5;
constexpr lua_Number defaultStrength = 1.0;
// The wind tool works out its push from the distance between the ends; kept to this,
// the distance still fits an int.
constexpr int windReach = 1 << 29;

int CheckTool(lua_State *L, int index)
{
	const int tool = lua::OptionalInt(L, index, 0);
	if (tool < 0 || tool > lua::simulation::WindToolId())
		luaL_error(L, "Invalid tool id '%d'", tool);
	return tool;
}

float StrengthArgument(lua_State *L, int index)
{
	return float(lua::OptionalNumber(L, index, defaultStrength));
}

int Position(lua_State *L, int index)
{
	return lua::OptionalInt(L, index, defaultPosition);
}

ui::Point WindPoint(int x, int y)
{
	return ui::Point(std::clamp(x, -windReach, windReach), std::clamp(y, -windReach, windReach));
}

// The wind tool of the game screen, at the script's strength for this one line.
void BlowWind(Brush *brush, ui::Point from, ui::Point to, float strength)
{
	lua::CatchUpMenus();
	Tool *wind = Script().model->GetToolFromIdentifier("DEFAULT_UI_WIND");
	if (!wind)
		return;
	const float saved = wind->GetStrength();
	wind->SetStrength(strength);
	wind->DrawLine(&World(), brush, from, to, false);
	wind->SetStrength(saved);
}
} // namespace

namespace lua::simulation
{
int WindToolId()
{
	return int(World().tools.size());
}

int ToolBrush(lua_State *L)
{
	const int x = Position(L, 1), y = Position(L, 2);
	const int rx = OptionalInt(L, 3, defaultRadius), ry = OptionalInt(L, 4, defaultRadius);
	const int tool = CheckTool(L, 5), brushID = OptionalInt(L, 6, 0);
	const float strength = StrengthArgument(L, 7);
	if (tool == WindToolId()) {
		lua_pushinteger(L, 0);
		return 1;
	}
	BorrowedBrush brush(L, brushID, rx, ry);
	lua_pushinteger(L, World().ApplyToolBrush(x, y, tool, brush.get(), strength));
	return 1;
}

int ToolLine(lua_State *L)
{
	const int x1 = Position(L, 1), y1 = Position(L, 2), x2 = Position(L, 3), y2 = Position(L, 4);
	const int rx = OptionalInt(L, 5, defaultRadius), ry = OptionalInt(L, 6, defaultRadius);
	const int tool = CheckTool(L, 7), brushID = OptionalInt(L, 8, 0);
	const float strength = StrengthArgument(L, 9);
	BorrowedBrush brush(L, brushID, rx, ry);
	if (tool == WindToolId())
		BlowWind(brush.get(), WindPoint(x1, y1), WindPoint(x2, y2), strength);
	else
		World().ApplyToolLine(x1, y1, x2, y2, tool, strength, brush.get());
	return 0;
}

int ToolBox(lua_State *L)
{
	const int x1 = Position(L, 1), y1 = Position(L, 2), x2 = Position(L, 3), y2 = Position(L, 4);
	const int tool = CheckTool(L, 5);
	const float strength = StrengthArgument(L, 6);
	if (tool == WindToolId()) {
		lua_pushinteger(L, 0);
		return 1;
	}
	World().ApplyToolBox(x1, y1, x2, y2, tool, strength);
	return 0;
}
} // namespace lua::simulation

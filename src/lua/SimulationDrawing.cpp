// Drawing into the world the way the player's tools do: particles, walls and decoration
// under the game's brushes, and the points a brush covers.
#include "common/Colour.h"
#include "game/GameModel.h"
#include "game/Tool.h"
#include "lua/LuaArguments.h"
#include "lua/ScriptElements.h"
#include "lua/ScriptState.h"
#include "lua/SimulationFunctions.h"
#include "simulation/Brush.h"
#include "simulation/Decoration.h"
#include "simulation/EditShapes.h"
#include "simulation/Simulation.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace
{
constexpr int defaultPosition = -1;
constexpr int defaultRadius = 5;
constexpr int fullComponent = 255;

// The element to paint: the script's, else the left tool's; none when the script gave
// none and the left slot is empty.
std::optional<int> ElementArgument(lua_State *L, int index)
{
	if (lua::Present(L, index))
		return lua::CheckInt(L, index);
	lua::CatchUpMenus();
	if (Tool *left = Script().model->GetActiveTool(0))
		return left->GetToolID();
	return std::nullopt;
}

int FlagsArgument(lua_State *L, int index)
{
	return lua::OptionalInt(L, index, World().replaceFlags);
}

int CheckWall(lua_State *L, int index)
{
	const int wall = lua::OptionalInt(L, index, WL_WALL);
	if (wall < 0 || wall >= UI_WALLCOUNT)
		luaL_error(L, "Unrecognised wall id '%d'", wall);
	return wall;
}

// A wall's reach in pixels. A negative one is 0, as for a brush; any other is passed on,
// since the wall operations keep to the grid.
int WallRadius(lua_State *L, int index)
{
	return std::max(lua::OptionalInt(L, index, 0), 0);
}

struct Point
{
	int x, y;
};

Point PointArguments(lua_State *L, int index)
{
	return {lua::OptionalInt(L, index, defaultPosition), lua::OptionalInt(L, index + 1, defaultPosition)};
}

struct Radius
{
	int x, y;
};

Radius RadiusArguments(lua_State *L, int index)
{
	return {lua::OptionalInt(L, index, defaultRadius), lua::OptionalInt(L, index + 1, defaultRadius)};
}

struct DecorationColour
{
	int r, g, b, a;
};

// Passed on as given: the decoration operations take any component.
DecorationColour ColourArguments(lua_State *L, int index)
{
	return {lua::OptionalInt(L, index, fullComponent), lua::OptionalInt(L, index + 1, fullComponent),
	        lua::OptionalInt(L, index + 2, fullComponent), lua::OptionalInt(L, index + 3, fullComponent)};
}

uint32_t PackColour(ui::Colour colour)
{
	return uint32_t(colour.Alpha) << 24 | uint32_t(colour.Red) << 16 | uint32_t(colour.Green) << 8 | colour.Blue;
}

ui::Colour UnpackColour(uint32_t packed)
{
	return ui::Colour(uint8_t(packed >> 16), uint8_t(packed >> 8), uint8_t(packed), uint8_t(packed >> 24));
}

// ---- The brush iterator ----

// The part of a brush's mask that lies in the world, copied so that later changes to the
// brush leave a running loop alone, and walked row by row. Its cells follow it in the
// same userdata.
struct BrushWalk
{
	int left, top;     // world pixel of the part's first column and row
	int width, height; // of the part
	int column, row;   // where the next search starts
};

unsigned char *CellsOf(BrushWalk &walk)
{
	return reinterpret_cast<unsigned char *>(&walk + 1);
}

int NextBrushPoint(lua_State *L)
{
	auto &walk = *static_cast<BrushWalk *>(lua_touserdata(L, lua_upvalueindex(1)));
	for (; walk.row < walk.height; walk.row++, walk.column = 0)
		for (; walk.column < walk.width; walk.column++)
			if (CellsOf(walk)[std::size_t(walk.row) * walk.width + walk.column]) {
				lua_pushinteger(L, walk.left + walk.column);
				lua_pushinteger(L, walk.top + walk.row);
				walk.column++;
				return 2;
			}
	return 0;
}

void PushBrushWalk(lua_State *L, int x, int y, Brush &brush)
{
	const BrushStamp stamp(brush, x, y);
	const BrushWindow &window = stamp.Window();
	const MaskArea area = AreaOf(window);
	const int width = std::max(area.width, 0), height = std::max(area.height, 0);
	auto &walk = *static_cast<BrushWalk *>(lua_newuserdata(L, sizeof(BrushWalk) + std::size_t(width) * height));
	// A part with no cells is never read, so its corner, which may lie beyond an int, is not kept.
	const bool empty = width == 0 || height == 0;
	walk = {empty ? 0 : int(window.left + area.left), empty ? 0 : int(window.top + area.top), width, height, 0, 0};
	for (int row = 0; row < height; row++)
		for (int column = 0; column < width; column++)
			CellsOf(walk)[std::size_t(row) * width + column] = stamp.Set(area.left + column, area.top + row) ? 1 : 0;
	lua_pushcclosure(L, NextBrushPoint, 1);
}
} // namespace

namespace lua::simulation
{
BorrowedBrush::BorrowedBrush(lua_State *L, int id, int rx, int ry)
{
	const std::vector<Brush *> brushes = Script().model->GetBrushList();
	if (id < 0 || id >= int(brushes.size()))
		luaL_error(L, "Invalid brush id '%d'", id);
	brush = brushes[std::size_t(id)];
	const ui::Point saved = brush->GetRadius();
	savedX = saved.X;
	savedY = saved.Y;
	brush->SetRadius(ui::Point(rx, ry));
}

BorrowedBrush::~BorrowedBrush()
{
	brush->SetRadius(ui::Point(savedX, savedY));
}

int CreateParts(lua_State *L)
{
	const Point at = PointArguments(L, 1);
	const Radius radius = RadiusArguments(L, 3);
	const std::optional<int> element = ElementArgument(L, 5);
	const int brushID = OptionalInt(L, 6, 0), flags = FlagsArgument(L, 7);
	BorrowedBrush brush(L, brushID, radius.x, radius.y);
	lua_pushinteger(L, element ? World().PaintParticles(at.x, at.y, *element, brush.get(), flags) : 0);
	return 1;
}

int CreateLine(lua_State *L)
{
	const Point from = PointArguments(L, 1), to = PointArguments(L, 3);
	const Radius radius = RadiusArguments(L, 5);
	const std::optional<int> element = ElementArgument(L, 7);
	const int brushID = OptionalInt(L, 8, 0), flags = FlagsArgument(L, 9);
	BorrowedBrush brush(L, brushID, radius.x, radius.y);
	if (element)
		World().PaintParticleLine(from.x, from.y, to.x, to.y, *element, brush.get(), flags);
	return 0;
}

int CreateBox(lua_State *L)
{
	const Point from = PointArguments(L, 1), to = PointArguments(L, 3);
	const std::optional<int> element = ElementArgument(L, 5);
	const int flags = FlagsArgument(L, 6);
	if (element)
		World().PaintParticleBox(from.x, from.y, to.x, to.y, *element, flags);
	return 0;
}

int FloodParts(lua_State *L)
{
	const Point at = PointArguments(L, 1);
	const std::optional<int> element = ElementArgument(L, 3);
	const int over = OptionalInt(L, 4, -1), flags = FlagsArgument(L, 5);
	lua_pushinteger(L, element ? World().FloodFillParticles(at.x, at.y, *element, over, flags) : 0);
	return 1;
}

int CreateWalls(lua_State *L)
{
	const Point at = PointArguments(L, 1);
	const int rx = WallRadius(L, 3), ry = WallRadius(L, 4), wall = CheckWall(L, 5);
	lua_pushinteger(L, World().PaintWalls(at.x, at.y, rx, ry, wall, nullptr));
	return 1;
}

int CreateWallLine(lua_State *L)
{
	const Point from = PointArguments(L, 1), to = PointArguments(L, 3);
	const int rx = WallRadius(L, 5), ry = WallRadius(L, 6), wall = CheckWall(L, 7);
	World().PaintWallLine(from.x, from.y, to.x, to.y, rx, ry, wall, nullptr);
	return 0;
}

int CreateWallBox(lua_State *L)
{
	const Point from = PointArguments(L, 1), to = PointArguments(L, 3);
	World().PaintWallBox(from.x, from.y, to.x, to.y, CheckWall(L, 5));
	return 0;
}

int FloodWalls(lua_State *L)
{
	const Point at = PointArguments(L, 1);
	const int wall = CheckWall(L, 3), over = OptionalInt(L, 4, -1);
	// A streamline is drawn one cell at a time, never poured.
	lua_pushinteger(L, wall == WL_STRM ? 0 : World().FloodFillWalls(at.x, at.y, wall, over));
	return 1;
}

int DecoBrush(lua_State *L)
{
	const Point at = PointArguments(L, 1);
	const Radius radius = RadiusArguments(L, 3);
	const DecorationColour colour = ColourArguments(L, 5);
	const int mode = OptionalInt(L, 9, DECO_DRAW), brushID = OptionalInt(L, 10, 0);
	BorrowedBrush brush(L, brushID, radius.x, radius.y);
	World().DecorateBrush(at.x, at.y, colour.r, colour.g, colour.b, colour.a, mode, brush.get());
	return 0;
}

int DecoLine(lua_State *L)
{
	const Point from = PointArguments(L, 1), to = PointArguments(L, 3);
	const Radius radius = RadiusArguments(L, 5);
	const DecorationColour colour = ColourArguments(L, 7);
	const int mode = OptionalInt(L, 11, DECO_DRAW), brushID = OptionalInt(L, 12, 0);
	BorrowedBrush brush(L, brushID, radius.x, radius.y);
	World().DecorateLine(from.x, from.y, to.x, to.y, colour.r, colour.g, colour.b, colour.a, mode, brush.get());
	return 0;
}

int DecoBox(lua_State *L)
{
	const Point from = PointArguments(L, 1), to = PointArguments(L, 3);
	const DecorationColour colour = ColourArguments(L, 5);
	const int mode = OptionalInt(L, 9, DECO_DRAW);
	World().DecorateBox(from.x, from.y, to.x, to.y, colour.r, colour.g, colour.b, colour.a, mode);
	return 0;
}

int DecoColour(lua_State *L)
{
	GameModel &model = *Script().model;
	const int arguments = lua_gettop(L);
	if (arguments == 0) {
		PushUnsigned(L, PackColour(model.GetColourSelectorColour()));
		return 1;
	}
	if (arguments == 1) {
		model.SetColourSelectorColour(UnpackColour(CheckUnsigned(L, 1)));
		return 0;
	}
	const auto component = [L](int index) { return uint8_t(OptionalComponent(L, index)); };
	const uint8_t r = component(1), g = component(2), b = component(3);
	model.SetColourSelectorColour(ui::Colour(r, g, b, component(4)));
	return 0;
}

int BrushPoints(lua_State *L)
{
	const int x = CheckInt(L, 1), y = CheckInt(L, 2);
	Brush *current = Script().model->GetBrush();
	int rx = 0, ry = 0;
	if (lua_gettop(L) >= 4 || !current) {
		rx = CheckInt(L, 3);
		ry = CheckInt(L, 4);
	} else {
		rx = current->GetSize().X;
		ry = current->GetSize().Y;
	}
	const int brushID = OptionalInt(L, 5, Script().model->GetBrushID());
	BorrowedBrush brush(L, brushID, rx, ry);
	PushBrushWalk(L, x, y, *brush.get());
	return 1;
}
} // namespace lua::simulation

// The legacy API's drawing onto the window. Unlike the graphics namespace these check
// that the starting point lies on the window, and the rectangles are one pixel larger
// than asked, as scripts written for them expect.
#include "common/Geometry.h"
#include "graphics/Canvas.h"
#include "lua/LegacyLists.h"
#include "lua/LuaArguments.h"
#include "lua/ScriptDrawing.h"
#include "simulation/Helpers.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace
{
bool OnScreen(int64_t x, int64_t y)
{
	return x >= 0 && x < WINDOWW && y >= 0 && y < WINDOWH;
}

void CheckOnScreen(lua_State *L, int x, int y)
{
	if (!OnScreen(x, y))
		luaL_error(L, "Screen coordinates out of range (%d,%d)", x, y);
}

// An extent of `size` from `start`, cut so that it ends at `limit`.
int CutExtent(int start, int64_t size, int limit)
{
	return SaturateToInt(std::min<int64_t>(size, limit - start));
}

int DrawText(lua_State *L)
{
	const int x = lua::OptionalInt(L, 1, 0), y = lua::OptionalInt(L, 2, 0);
	const std::string text = lua::OptionalText(L, 3, "");
	const lua::Components colour = lua::ReadComponents(L, 4);
	CheckOnScreen(L, x, y);
	lua::DrawClippedText(x, y, text.c_str(), colour);
	return 0;
}

int DrawPixel(lua_State *L)
{
	const int x = lua::OptionalInt(L, 1, 0), y = lua::OptionalInt(L, 2, 0);
	const lua::Components colour = lua::ReadComponents(L, 3);
	CheckOnScreen(L, x, y);
	lua::Surface().BlendPixel(x, y, colour.red, colour.green, colour.blue, colour.alpha);
	return 0;
}

int DrawRect(lua_State *L)
{
	const int x = lua::OptionalInt(L, 1, 0), y = lua::OptionalInt(L, 2, 0);
	const int w = lua::OptionalInt(L, 3, 10), h = lua::OptionalInt(L, 4, 10);
	const lua::Components colour = lua::ReadComponents(L, 5);
	CheckOnScreen(L, x, y);
	lua::DrawClippedRect(x, y, CutExtent(x, int64_t(w) + 1, WINDOWW), CutExtent(y, int64_t(h) + 1, WINDOWH), colour);
	return 0;
}

// The inside of the outline that DrawRect draws with the same arguments.
int FillRect(lua_State *L)
{
	const int x = lua::OptionalInt(L, 1, 0), y = lua::OptionalInt(L, 2, 0);
	const int w = lua::OptionalInt(L, 3, 10), h = lua::OptionalInt(L, 4, 10);
	const lua::Components colour = lua::ReadComponents(L, 5);
	const int64_t left = int64_t(x) + 1, top = int64_t(y) + 1;
	if (!OnScreen(left, top))
		return luaL_error(L, "Screen coordinates out of range (%d,%d)", SaturateToInt(left), SaturateToInt(top));
	const int64_t width = int64_t(x) + w >= WINDOWW + 1 ? WINDOWW - 1 - x : int64_t(w) - 1;
	const int64_t height = int64_t(y) + h >= WINDOWH + 1 ? WINDOWH - 1 - y : int64_t(h) - 1;
	lua::FillClippedRect(int(left), int(top), SaturateToInt(width), SaturateToInt(height), colour);
	return 0;
}

int DrawLine(lua_State *L)
{
	const int x1 = lua::OptionalInt(L, 1, 0), y1 = lua::OptionalInt(L, 2, 0);
	const int x2 = lua::OptionalInt(L, 3, 10), y2 = lua::OptionalInt(L, 4, 10);
	lua::DrawClippedLine(x1, y1, x2, y2, lua::ReadComponents(L, 5));
	return 0;
}

int TextWidth(lua_State *L)
{
	const std::string text = lua::OptionalText(L, 1, "");
	lua_pushinteger(L, Canvas::MeasureTextWidth(text.c_str()));
	return 1;
}
} // namespace

const luaL_Reg lua::legacy::drawingFunctions[] = {
    {"drawtext", DrawText}, {"drawpixel", DrawPixel}, {"drawrect", DrawRect}, {"fillrect", FillRect},
    {"drawline", DrawLine}, {"textwidth", TextWidth}, {nullptr, nullptr},
};

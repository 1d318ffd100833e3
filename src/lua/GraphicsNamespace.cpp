// graphics / gfx: drawing straight onto the window's surface. What a script draws lasts
// until the next frame is drawn over it, so scripts draw from a step handler, which runs
// after the game screen has drawn. No position is refused: what lies off the window is not
// seen.
#include "common/Geometry.h"
#include "graphics/Canvas.h"
#include "lua/LuaArguments.h"
#include "lua/Namespaces.h"
#include "lua/ScriptDrawing.h"

#include <cstdint>

namespace
{
// Four loose integers: a position and a size, two corners, or a centre and radii.
struct Quad
{
	int a, b, c, d;
};

Quad ReadQuad(lua_State *L)
{
	return {lua::LooseInt(L, 1), lua::LooseInt(L, 2), lua::LooseInt(L, 3), lua::LooseInt(L, 4)};
}

int TextSize(lua_State *L)
{
	const std::string text = lua::OptionalText(L, 1, "");
	int width = 0, height = 0;
	Canvas::MeasureTextSize(text, width, height);
	lua_pushinteger(L, width);
	lua_pushinteger(L, height);
	return 2;
}

int DrawText(lua_State *L)
{
	const int x = lua::LooseInt(L, 1), y = lua::LooseInt(L, 2);
	const std::string text = lua::OptionalText(L, 3, "");
	lua::DrawClippedText(x, y, text.c_str(), lua::ReadComponents(L, 4));
	return 0;
}

// The five shape functions: four loose integers, then the colour.
template<void (*Draw)(int, int, int, int, lua::Components)> int DrawShape(lua_State *L)
{
	const Quad q = ReadQuad(L);
	Draw(q.a, q.b, q.c, q.d, lua::ReadComponents(L, 5));
	return 0;
}

int GetColors(lua_State *L)
{
	const uint32_t colour = lua::LooseUnsigned(L, 1);
	lua_pushinteger(L, (colour >> 16) & 0xFF);
	lua_pushinteger(L, (colour >> 8) & 0xFF);
	lua_pushinteger(L, colour & 0xFF);
	lua_pushinteger(L, colour >> 24);
	return 4;
}

// Components are not masked: a script that passes 256 gets what the sum gives.
int GetHexColor(lua_State *L)
{
	const uint32_t red = uint32_t(lua::LooseInt(L, 1));
	const uint32_t green = uint32_t(lua::LooseInt(L, 2));
	const uint32_t blue = uint32_t(lua::LooseInt(L, 3));
	const uint32_t alpha = lua::Given(L, 4) ? uint32_t(lua::LooseInt(L, 4)) : 0;
	lua::PushUnsigned(L, (alpha << 24) + (red << 16) + (green << 8) + blue);
	return 1;
}

const luaL_Reg graphicsFunctions[] = {
    {"textSize", TextSize},
    {"drawText", DrawText},
    {"drawLine", DrawShape<lua::DrawClippedLine>},
    {"drawRect", DrawShape<lua::DrawClippedRect>},
    {"fillRect", DrawShape<lua::FillClippedRect>},
    {"drawCircle", DrawShape<lua::DrawClippedEllipse>},
    {"fillCircle", DrawShape<lua::FillClippedEllipse>},
    {"getColors", GetColors},
    {"getHexColor", GetHexColor},
    {nullptr, nullptr},
};

constexpr lua::Constant graphicsConstants[] = {{"WIDTH", WINDOWW}, {"HEIGHT", WINDOWH}};
} // namespace

void lua::RegisterGraphics(lua_State *L)
{
	RegisterNamespace(L, "graphics", "gfx", graphicsFunctions, graphicsConstants);
	lua_pop(L, 1);
}

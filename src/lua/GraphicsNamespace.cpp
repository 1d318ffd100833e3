#include "lua/LuaArguments.h"
#include "lua/Namespaces.h"

#include "common/Geometry.h"

namespace
{
constexpr lua::Constant graphicsConstants[] = {{"WIDTH", WINDOWW}, {"HEIGHT", WINDOWH}};
} // namespace

void lua::RegisterGraphics(lua_State *L)
{
	RegisterNamespace(L, "graphics", "gfx", nullptr, graphicsConstants);
	lua_pop(L, 1);
}

#include "lua/LuaArguments.h"
#include "lua/Namespaces.h"

void lua::RegisterRenderer(lua_State *L)
{
	RegisterNamespace(L, "renderer", "ren", nullptr);
	lua_pop(L, 1);
}

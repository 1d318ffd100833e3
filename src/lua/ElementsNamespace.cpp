#include "lua/LuaArguments.h"
#include "lua/Namespaces.h"

void lua::RegisterElements(lua_State *L)
{
	RegisterNamespace(L, "elements", "elem", nullptr);
	lua_pop(L, 1);
}

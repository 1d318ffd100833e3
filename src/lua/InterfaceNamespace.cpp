#include "lua/LuaArguments.h"
#include "lua/Namespaces.h"

void lua::RegisterInterface(lua_State *L)
{
	RegisterNamespace(L, "interface", "ui", nullptr);
	lua_pop(L, 1);
}

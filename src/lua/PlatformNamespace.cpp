#include "lua/LuaArguments.h"
#include "lua/Namespaces.h"

void lua::RegisterPlatform(lua_State *L)
{
	RegisterNamespace(L, "platform", "plat", nullptr);
	lua_pop(L, 1);
}

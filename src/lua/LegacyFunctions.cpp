#include "lua/LuaArguments.h"
#include "lua/Namespaces.h"

void lua::RegisterLegacyFunctions(lua_State *L)
{
	static const luaL_Reg none[] = {{nullptr, nullptr}};
	luaL_register(L, nullptr, none);
}

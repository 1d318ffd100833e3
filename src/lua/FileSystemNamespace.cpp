#include "lua/LuaArguments.h"
#include "lua/Namespaces.h"

void lua::RegisterFileSystem(lua_State *L)
{
	RegisterNamespace(L, "fileSystem", "fs", nullptr);
	lua_pop(L, 1);
}

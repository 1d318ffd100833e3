#include "lua/LuaArguments.h"
#include "lua/Namespaces.h"

namespace
{
// The host keeps NUM_PARTS up to date every frame.
constexpr lua::Constant simulationConstants[] = {{"NUM_PARTS", 0}};
} // namespace

void lua::RegisterSimulation(lua_State *L)
{
	RegisterNamespace(L, "simulation", "sim", nullptr, simulationConstants);
	lua_pop(L, 1);
}

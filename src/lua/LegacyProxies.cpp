#include "lua/Namespaces.h"

void lua::InstallLegacyProxies(lua_State *) {}

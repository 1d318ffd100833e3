#pragma once

#include <lua.hpp>

// The older flat script API's functions, by subject. Each list ends with a null entry;
// RegisterLegacyFunctions puts them all into the legacy table.
namespace lua::legacy
{
extern const luaL_Reg particleFunctions[];
extern const luaL_Reg cellFunctions[];
extern const luaL_Reg drawingFunctions[];
extern const luaL_Reg handlerFunctions[];
extern const luaL_Reg switchFunctions[];
extern const luaL_Reg windowFunctions[];
extern const luaL_Reg fileFunctions[];
extern const luaL_Reg miscFunctions[];
// element_func and graphics_func, beside the elements namespace they share tables with.
extern const luaL_Reg elementHookFunctions[];
} // namespace lua::legacy

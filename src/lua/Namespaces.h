#pragma once

struct lua_State;

// The script API's namespaces. Each registers its functions and constants as its global
// table and the short alias of that table, and leaves the stack as it found it. The host
// calls them in the order scripts have always found them in.
namespace lua
{
// simulation / sim: particles and queries, drawing, tools, fields and modes, signs,
// stamps and saves.
void RegisterSimulation(lua_State *L);
// interface / ui: widgets and script windows.
void RegisterInterface(lua_State *L);
// renderer / ren, with its constants.
void RegisterRenderer(lua_State *L);
// elements / elem: element properties and script-defined elements.
void RegisterElements(lua_State *L);
// graphics / gfx, drawing onto the window.
void RegisterGraphics(lua_State *L);
// fileSystem / fs.
void RegisterFileSystem(lua_State *L);
// platform / plat.
void RegisterPlatform(lua_State *L);

// With the legacy table on top of the stack: adds the older flat API's functions to it.
void RegisterLegacyFunctions(lua_State *L);
// With the legacy table on top of the stack: its particle proxy `parts` and the element
// tables `el` and `eltransition`.
void InstallLegacyProxies(lua_State *L);
} // namespace lua

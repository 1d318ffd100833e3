// elements / elem: every element's definition, new elements in the free slots of the
// element table, and script routines that update and draw them.
#include "lua/ElementFields.h"
#include "lua/LuaArguments.h"
#include "lua/Namespaces.h"
#include "lua/ScriptElements.h"
#include "lua/ScriptState.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

#include <cstring>
#include <string>

namespace
{
// Where the namespace table is kept, so that identifiers reach the table scripts were
// given even after they rebind the global.
constexpr const char *namespaceKey = "elements_namespace";

// Built-in elements keep their identifiers in this group, and scripts may not add to it.
constexpr const char *defaultGroup = "DEFAULT";
constexpr const char *builtInPrefix = "DEFAULT_PT_";
// These elements reach the namespace table only by their identifiers, never as
// DEFAULT_PT_ and their display names: the empty slot and the two holes.
constexpr int unnamedById[] = {PT_NONE, PT_NBHL, PT_NWHL};

constexpr lua::Constant constants[] = {
    {"TYPE_PART", TYPE_PART},
    {"TYPE_LIQUID", TYPE_LIQUID},
    {"TYPE_SOLID", TYPE_SOLID},
    {"TYPE_GAS", TYPE_GAS},
    {"TYPE_ENERGY", TYPE_ENERGY},
    {"PROP_CONDUCTS", PROP_CONDUCTS},
    {"PROP_BLACK", PROP_BLACK},
    {"PROP_NEUTPENETRATE", PROP_NEUTPENETRATE},
    {"PROP_NEUTABSORB", PROP_NEUTABSORB},
    {"PROP_NEUTPASS", PROP_NEUTPASS},
    {"PROP_DEADLY", PROP_DEADLY},
    {"PROP_HOT_GLOW", PROP_HOT_GLOW},
    {"PROP_LIFE", PROP_LIFE},
    {"PROP_RADIOACTIVE", PROP_RADIOACTIVE},
    {"PROP_LIFE_DEC", PROP_LIFE_DEC},
    {"PROP_LIFE_KILL", PROP_LIFE_KILL},
    {"PROP_LIFE_KILL_DEC", PROP_LIFE_KILL_DEC},
    {"PROP_SPARKSETTLE", PROP_SPARKSETTLE},
    {"PROP_NOAMBHEAT", PROP_NOAMBHEAT},
    {"PROP_DRAWONCTYPE", PROP_DRAWONCTYPE},
    {"PROP_NOCTYPEDRAW", PROP_NOCTYPEDRAW},
    {"FLAG_STAGNANT", FLAG_STAGNANT},
    {"FLAG_SKIPMOVE", FLAG_SKIPMOVE},
    {"FLAG_MOVABLE", FLAG_MOVABLE},
    {"FLAG_PHOTDECO", FLAG_PHOTDECO},
    {"ST_NONE", ST_NONE},
    {"ST_SOLID", ST_SOLID},
    {"ST_LIQUID", ST_LIQUID},
    {"ST_GAS", ST_GAS},
    {"SC_WALL", SC_WALL},
    {"SC_ELEC", SC_ELEC},
    {"SC_POWERED", SC_POWERED},
    {"SC_SENSOR", SC_SENSOR},
    {"SC_FORCE", SC_FORCE},
    {"SC_EXPLOSIVE", SC_EXPLOSIVE},
    {"SC_GAS", SC_GAS},
    {"SC_LIQUID", SC_LIQUID},
    {"SC_POWDERS", SC_POWDERS},
    {"SC_SOLIDS", SC_SOLIDS},
    {"SC_NUCLEAR", SC_NUCLEAR},
    {"SC_SPECIAL", SC_SPECIAL},
    {"SC_LIFE", SC_LIFE},
    {"SC_TOOL", SC_TOOL},
    {"SC_DECO", SC_DECO},
};

Element &Slot(int id)
{
	return World().elements[std::size_t(id)];
}

// The id argument of a function that works on an element that exists.
int ElementArgument(lua_State *L)
{
	const int id = lua::CheckInt(L, 1);
	if (!lua::ElementInUse(id))
		luaL_error(L, "Invalid element");
	return id;
}

// ---- Identifier entries of the namespace table ----

void SetIdentifierEntry(lua_State *L, const char *identifier, int id)
{
	lua_getfield(L, LUA_REGISTRYINDEX, namespaceKey);
	if (id < 0)
		lua_pushnil(L);
	else
		lua_pushinteger(L, id);
	lua_setfield(L, -2, identifier);
	lua_pop(L, 1);
}

void ForgetIdentifier(lua_State *L, const char *identifier)
{
	SetIdentifierEntry(L, identifier, -1);
}

bool NamedOnlyById(int id)
{
	for (const int unnamed : unnamedById)
		if (id == unnamed)
			return true;
	return false;
}

void AddIdentifierEntries(lua_State *L)
{
	for (int id = 0; id < PT_NUM; id++) {
		const Element &element = Slot(id);
		if (!element.Enabled)
			continue;
		SetIdentifierEntry(L, element.Identifier, id);
		const std::string byName = builtInPrefix + std::string(element.Name);
		if (!NamedOnlyById(id) && byName != element.Identifier)
			SetIdentifierEntry(L, byName.c_str(), id);
	}
}

// ---- Refreshes ----

// After a definition was written, whatever the write changed: its menu button, who moves
// through it and how it looks. The menus and the movement table are rebuilt from all the
// records, which also undoes a script's own edits of the table.
void RefreshElement(int id)
{
	lua::MenusOutOfDate();
	lua::MoveTableOutOfDate();
	lua::ForgetElementLook(id);
}

void RefreshAllElements()
{
	lua::MenusOutOfDate();
	lua::MoveTableOutOfDate();
	lua::ForgetAllElementLooks();
}

// ---- Script routines ----

// A registry reference to a copy of the value at the stack position.
int ReferenceTo(lua_State *L, int index)
{
	lua_pushvalue(L, index);
	return luaL_ref(L, LUA_REGISTRYINDEX);
}

bool IsFalse(lua_State *L, int index)
{
	return lua_isboolean(L, index) && !lua_toboolean(L, index);
}

// false takes away the element's own update routine with the script's.
void DetachUpdate(int id)
{
	lua::AttachUpdate(id, 0, SCRIPT_UPDATE_NONE);
	Slot(id).Update = nullptr;
}

void DetachGraphics(int id)
{
	lua::AttachGraphics(id, 0);
	Slot(id).Graphics = nullptr;
}

// ---- allocate ----

bool IdentifierInUse(const std::string &identifier)
{
	for (int id = 0; id < PT_NUM; id++)
		if (Slot(id).Enabled && identifier == Slot(id).Identifier)
			return true;
	return false;
}

int HighestFreeSlot()
{
	for (int id = PT_NUM - 1; id >= 0; id--)
		if (!Slot(id).Enabled)
			return id;
	return -1;
}

int Allocate(lua_State *L)
{
	const std::string group = lua::UpperCase(lua::CheckText(L, 1));
	const std::string name = lua::UpperCase(lua::CheckText(L, 2));
	if (group == defaultGroup)
		return luaL_error(L, "You cannot create elements in the 'default' group.");
	const std::string identifier = group + "_PT_" + name;
	if (IdentifierInUse(identifier))
		return luaL_error(L, "Element identifier already in use");
	const int id = HighestFreeSlot();
	if (id >= 0) {
		// A rebuild that an earlier write asked for is made without the new element.
		lua::CatchUpElementChanges();
		Element &element = Slot(id);
		element = Element();
		element.Enabled = 1;
		element.Identifier = lua::KeepElementText(identifier);
		SetIdentifierEntry(L, element.Identifier, id);
	}
	// The menus stay as they are: the new element's button comes with the first write to
	// its definition.
	lua_pushinteger(L, id);
	return 1;
}

// ---- element ----

int ReadDefinition(lua_State *L, int id)
{
	const Element &element = Slot(id);
	lua_newtable(L);
	for (const PropertyDescriptor &property : lua::ElementProperties()) {
		if (property.Type == PropertyType::Removed)
			continue;
		lua::PushElementField(L, element, {property.Type, property.Offset});
		lua_setfield(L, -2, property.Name.c_str());
	}
	lua_pushstring(L, element.Identifier);
	lua_setfield(L, -2, "Identifier");
	return 1;
}

void WriteDefinitionRoutines(lua_State *L, int id)
{
	lua_getfield(L, 2, "Update");
	if (lua_isfunction(L, -1))
		lua::AttachUpdate(id, ReferenceTo(L, -1), SCRIPT_UPDATE_AFTER);
	else if (IsFalse(L, -1))
		DetachUpdate(id);
	lua_pop(L, 1);
	lua_getfield(L, 2, "Graphics");
	if (lua_isfunction(L, -1))
		lua::AttachGraphics(id, ReferenceTo(L, -1));
	else if (IsFalse(L, -1))
		DetachGraphics(id);
	lua_pop(L, 1);
}

int WriteDefinition(lua_State *L, int id)
{
	luaL_checktype(L, 2, LUA_TTABLE);
	Element &element = Slot(id);
	for (const PropertyDescriptor &property : lua::ElementProperties()) {
		if (property.Type == PropertyType::Removed)
			continue;
		lua_getfield(L, 2, property.Name.c_str());
		if (!lua_isnil(L, -1))
			lua::StoreElementField(L, -1, element, {property.Type, property.Offset}, lua::Conversion::Loose);
		lua_pop(L, 1);
	}
	WriteDefinitionRoutines(L, id);
	RefreshElement(id);
	return 0;
}

int ElementDefinition(lua_State *L)
{
	const int id = ElementArgument(L);
	return lua::Given(L, 2) ? WriteDefinition(L, id) : ReadDefinition(L, id);
}

// ---- property ----

int ReadProperty(lua_State *L, int id, const std::string &name)
{
	const Element &element = Slot(id);
	if (name == "Identifier") {
		lua_pushstring(L, element.Identifier);
		return 1;
	}
	const PropertyDescriptor *property = lua::FindElementProperty(name);
	if (!property)
		return luaL_error(L, "Invalid element property");
	lua::PushElementField(L, element, {property->Type, property->Offset});
	return 1;
}

void WriteUpdateProperty(lua_State *L, int id)
{
	if (lua_isfunction(L, 3)) {
		const int mode = lua_gettop(L) == 3 ? SCRIPT_UPDATE_AFTER : lua::UpdateModeFromScript(lua::CheckInt(L, 4));
		lua::AttachUpdate(id, ReferenceTo(L, 3), mode);
	} else if (IsFalse(L, 3))
		DetachUpdate(id);
}

void WriteGraphicsProperty(lua_State *L, int id)
{
	if (lua_isfunction(L, 3))
		lua::AttachGraphics(id, ReferenceTo(L, 3));
	else if (IsFalse(L, 3))
		DetachGraphics(id);
	lua::ForgetElementLook(id);
}

int WriteProperty(lua_State *L, int id, const std::string &name)
{
	if (name == "Update") {
		WriteUpdateProperty(L, id);
		return 0;
	}
	if (name == "Graphics") {
		WriteGraphicsProperty(L, id);
		return 0;
	}
	const PropertyDescriptor *property = lua::FindElementProperty(name);
	if (!property)
		return luaL_error(L, "Invalid element property");
	if (!lua_isnil(L, 3))
		lua::StoreElementField(L, 3, Slot(id), {property->Type, property->Offset}, lua::Conversion::Strict);
	RefreshElement(id);
	return 0;
}

int Property(lua_State *L)
{
	const int id = ElementArgument(L);
	const std::string name = luaL_checkstring(L, 2);
	return lua::Given(L, 3) ? WriteProperty(L, id, name) : ReadProperty(L, id, name);
}

// ---- free ----

bool IsDefaultIdentifier(const char *identifier)
{
	const size_t length = std::strlen(defaultGroup);
	return std::strlen(identifier) > length && !std::strncmp(identifier, defaultGroup, length);
}

int Free(lua_State *L)
{
	const int id = ElementArgument(L);
	Element &element = Slot(id);
	if (IsDefaultIdentifier(element.Identifier))
		return luaL_error(L, "Cannot free default elements");
	// A rebuild that an earlier write asked for is made with the element still in it; its
	// button then stays until the next rebuild.
	lua::CatchUpMenus();
	element.Enabled = 0;
	ForgetIdentifier(L, element.Identifier);
	return 0;
}

// ---- loadDefault ----

int LoadDefault(lua_State *L);

const luaL_Reg functions[] = {
    {"allocate", Allocate}, {"element", ElementDefinition}, {"property", Property},
    {"free", Free},         {"loadDefault", LoadDefault},   {nullptr, nullptr},
};

// The functions, the constants and an entry for the identifier of every element.
void RegisterNamespaceTable(lua_State *L)
{
	lua::RegisterNamespace(L, "elements", "elem", functions, constants);
	lua_setfield(L, LUA_REGISTRYINDEX, namespaceKey);
	AddIdentifierEntries(L);
}

// What the game defines in the slot; an empty record beyond the built-in list.
Element BuiltInElement(int id, const std::vector<Element> &builtIn)
{
	return std::size_t(id) < builtIn.size() ? builtIn[std::size_t(id)] : Element();
}

void RestoreSlot(lua_State *L, int id, const std::vector<Element> &builtIn)
{
	Element &element = Slot(id);
	ForgetIdentifier(L, element.Identifier);
	element = BuiltInElement(id, builtIn);
	SetIdentifierEntry(L, element.Identifier, id);
}

void RestoreAll(lua_State *L, const std::vector<Element> &builtIn)
{
	for (int id = 0; id < PT_NUM; id++)
		Slot(id) = BuiltInElement(id, builtIn);
	// A new namespace table, so that no script identifier survives in it.
	lua_pushnil(L);
	lua_setglobal(L, "elements");
	lua_pushnil(L);
	lua_setglobal(L, "elem");
	// The library's own table of loaded modules, which is package.loaded.
	lua_getfield(L, LUA_REGISTRYINDEX, "_LOADED");
	lua_pushnil(L);
	lua_setfield(L, -2, "elements");
	lua_pop(L, 1);
	RegisterNamespaceTable(L);
}

int LoadDefault(lua_State *L)
{
	const std::vector<Element> builtIn = BuildElementList();
	if (lua::Present(L, 1)) {
		const int id = lua::CheckInt(L, 1);
		if (!lua::IsElementSlot(id))
			return luaL_error(L, "Invalid element");
		RestoreSlot(L, id, builtIn);
	} else
		RestoreAll(L, builtIn);
	RefreshAllElements();
	return 0;
}
} // namespace

void lua::RegisterElements(lua_State *L)
{
	InstallElementHooks();
	RegisterNamespaceTable(L);
}

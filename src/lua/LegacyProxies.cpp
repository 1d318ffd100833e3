// The older API's tables over the world: qzb.parts[i].field for particles,
// qzb.el.name.field for element properties and qzb.eltransition.name.field for their
// state changes. Nothing is copied: every access reads or writes the world at once.
#include "lua/ElementFields.h"
#include "lua/LuaArguments.h"
#include "lua/LuaScriptInterface.h"
#include "lua/Namespaces.h"
#include "lua/ParticleFields.h"
#include "lua/ScriptElements.h"
#include "lua/ScriptState.h"
#include "simulation/Simulation.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace
{
// What a write to an element property brings up to date afterwards.
enum Refresh : unsigned
{
	RefreshMenus = 1,
	RefreshMoves = 2,
	RefreshLooks = 4,
};

// One field of an `el` or `eltransition` proxy: its older name, the element record's
// field it is, how the older API reads and writes it, and what a write refreshes.
struct LegacyField
{
	const char *name;
	// The field's name in the element record's property list; null for the fields that
	// list lacks.
	const char *property;
	PropertyType kind;
	unsigned refresh;
	// Whether the menus are built from the field.
	bool shownInMenus = false;
};

constexpr LegacyField elementFields[] = {
    {"name", "Name", PropertyType::String, RefreshMenus, true},
    {"color", "Colour", PropertyType::Integer, RefreshMenus | RefreshLooks, true},
    {"colour", "Colour", PropertyType::Integer, RefreshLooks, true},
    {"advection", "Advection", PropertyType::Float, 0},
    {"airdrag", "AirDrag", PropertyType::Float, 0},
    {"airloss", "AirLoss", PropertyType::Float, 0},
    {"loss", "Loss", PropertyType::Float, 0},
    {"collision", "Collision", PropertyType::Float, 0},
    {"gravity", "Gravity", PropertyType::Float, 0},
    {"diffusion", "Diffusion", PropertyType::Float, 0},
    {"hotair", "HotAir", PropertyType::Float, 0},
    {"falldown", "Falldown", PropertyType::Integer, 0},
    {"flammable", "Flammable", PropertyType::Integer, 0},
    {"explosive", "Explosive", PropertyType::Integer, 0},
    {"meltable", "Meltable", PropertyType::Integer, 0},
    {"hardness", "Hardness", PropertyType::Integer, 0},
    {"menu", "MenuVisible", PropertyType::Integer, RefreshMenus, true},
    {"enabled", nullptr, PropertyType::Integer, 0, true},
    {"weight", "Weight", PropertyType::Integer, RefreshMoves},
    {"menusection", "MenuSection", PropertyType::Integer, RefreshMenus, true},
    {"heat", "Temperature", PropertyType::Float, 0},
    {"hconduct", "HeatConduct", PropertyType::UChar, 0},
    // Elements no longer have a state; scripts still read and write it.
    {"state", "State", PropertyType::Removed, 0},
    {"properties", "Properties", PropertyType::Integer, RefreshMoves | RefreshLooks},
    {"description", "Description", PropertyType::String, RefreshMenus, true},
};

constexpr LegacyField transitionFields[] = {
    {"presLowValue", "LowPressure", PropertyType::Float, 0},
    {"presLowType", "LowPressureTransition", PropertyType::Integer, 0},
    {"presHighValue", "HighPressure", PropertyType::Float, 0},
    {"presHighType", "HighPressureTransition", PropertyType::Integer, 0},
    {"tempLowValue", "LowTemperature", PropertyType::Float, 0},
    {"tempLowType", "LowTemperatureTransition", PropertyType::Integer, 0},
    {"tempHighValue", "HighTemperature", PropertyType::Float, 0},
    {"tempHighType", "HighTemperatureTransition", PropertyType::Integer, 0},
};

// The own field of an `el` and of an `eltransition` proxy that says which element it is.
constexpr const char *elementIdField = "id";
constexpr const char *transitionIdField = "value";

// ---- Keys ----

// A proxy's key as text: a number is its text, nil is no name at all, and anything else
// is a "bad argument".
std::string KeyName(lua_State *L)
{
	return lua::OptionalText(L, 2, "");
}

// ---- qzb.parts and the particle proxy ----

Particle &CursorParticle()
{
	return World().parts[Script().particleCursor];
}

int IndexParts(lua_State *L)
{
	const int index = lua::OptionalInt(L, 2, 0);
	if (index < 0 || index >= NPART)
		return luaL_error(L, "array index out of bounds");
	Script().particleCursor = index;
	lua_rawgeti(L, LUA_REGISTRYINDEX, Script().partsProxyRef);
	return 1;
}

int ReadOnly(lua_State *L)
{
	return luaL_error(L, "table readonly");
}

// The byte offset of a particle field and its format, or a script error.
int ParticleFieldOffset(lua_State *L, const std::string &name, int &format)
{
	const int offset = Script().host->GetPropertyOffset(name, format);
	if (offset < 0)
		luaL_error(L, "Invalid property");
	return offset;
}

int ReadParticleField(lua_State *L)
{
	const std::string name = KeyName(L);
	if (name == "id") {
		lua_pushinteger(L, Script().particleCursor);
		return 1;
	}
	int format = 0;
	const int offset = ParticleFieldOffset(L, name, format);
	lua::PushParticleField(L, CursorParticle(), offset, format);
	return 1;
}

// Integer fields take the low 32 bits, so that a decoration colour such as 0xFF0000FF
// arrives whole. Nil is 0.
int32_t IntegerValue(lua_State *L, int index)
{
	return lua::Present(L, index) ? std::bit_cast<int32_t>(lua::CheckUnsigned(L, index)) : 0;
}

// A type goes through the world's type change at the pixel the particle's map entry is
// on, which is where its position rounds to.
int WriteParticleField(lua_State *L)
{
	if (!CursorParticle().type)
		return luaL_error(L, "Dead particle");
	FieldWrite write{};
	write.offset = ParticleFieldOffset(L, KeyName(L), write.format);
	if (write.format == CommandInterface::FormatFloat)
		write.real = float(lua::OptionalNumber(L, 3, 0));
	else
		write.integer = IntegerValue(L, 3);
	WriteParticle(World(), Script().particleCursor, write);
	return 0;
}

void InstallParts(lua_State *L)
{
	lua_newtable(L);
	lua::SetAccessors(L, IndexParts, ReadOnly);
	lua_setfield(L, -2, "parts");

	lua_newtable(L);
	lua::SetAccessors(L, ReadParticleField, WriteParticleField);
	Script().partsProxyRef = luaL_ref(L, LUA_REGISTRYINDEX);
}

// ---- qzb.el and qzb.eltransition ----

const LegacyField *FindLegacyField(std::span<const LegacyField> fields, const std::string &name)
{
	for (const LegacyField &field : fields)
		if (name == field.name)
			return &field;
	return nullptr;
}

lua::ElementField RecordField(const LegacyField &field)
{
	if (!field.property) {
		const Element record;
		return {field.kind, reinterpret_cast<const char *>(&record.Enabled) - reinterpret_cast<const char *>(&record)};
	}
	return {field.kind, lua::FindElementProperty(field.property)->Offset};
}

// The element a proxy stands for, from its own id field; -1 when that is no element id.
int ProxyElement(lua_State *L, const char *idField)
{
	lua_getfield(L, 1, idField);
	const int id = lua_isnumber(L, -1) ? lua::LooseInt(L, -1) : -1;
	lua_pop(L, 1);
	return lua::IsElementSlot(id) ? id : -1;
}

// The field a proxy access names and the element it is on, or "Invalid property".
const LegacyField &ProxyField(lua_State *L, std::span<const LegacyField> fields, const char *idField, int &id)
{
	const LegacyField *field = FindLegacyField(fields, KeyName(L));
	id = ProxyElement(L, idField);
	if (!field || id < 0)
		luaL_error(L, "Invalid property");
	return *field;
}

int ReadProxy(lua_State *L, std::span<const LegacyField> fields, const char *idField)
{
	int id = 0;
	const LegacyField &field = ProxyField(L, fields, idField, id);
	if (field.kind == PropertyType::Removed)
		lua_pushinteger(L, 0);
	else
		lua::PushElementField(L, World().elements[std::size_t(id)], RecordField(field));
	return 1;
}

// Names are upper case, and no two enabled elements share one.
void RenameElement(lua_State *L, Element &element)
{
	const std::string name = lua::UpperCase(std::string(lua::TextArgument(L, 3, lua::Conversion::NilAsZero)));
	if (World().FindElementByName(name) >= 0)
		luaL_error(L, "Name in use");
	element.Name = lua::KeepElementText(name);
}

// What the field's write refreshes, whatever it changed.
void RefreshAfterWrite(unsigned refresh)
{
	if (refresh & RefreshMenus)
		lua::MenusOutOfDate();
	if (refresh & RefreshMoves)
		lua::MoveTableOutOfDate();
	if (refresh & RefreshLooks)
		lua::ForgetAllElementLooks();
}

int WriteProxy(lua_State *L, std::span<const LegacyField> fields, const char *idField)
{
	int id = 0;
	const LegacyField &field = ProxyField(L, fields, idField, id);
	Element &element = World().elements[std::size_t(id)];
	if (field.kind == PropertyType::Removed)
		return 0;
	// A write that leaves the menus alone is not in a rebuild that an earlier one asked for.
	if (field.shownInMenus && !(field.refresh & RefreshMenus))
		lua::CatchUpMenus();
	if (!std::strcmp(field.name, "name"))
		RenameElement(L, element);
	else
		lua::StoreElementField(L, 3, element, RecordField(field), lua::Conversion::NilAsZero);
	RefreshAfterWrite(field.refresh);
	return 0;
}

int ReadElementProxy(lua_State *L)
{
	return ReadProxy(L, elementFields, elementIdField);
}

int WriteElementProxy(lua_State *L)
{
	return WriteProxy(L, elementFields, elementIdField);
}

int ReadTransitionProxy(lua_State *L)
{
	return ReadProxy(L, transitionFields, transitionIdField);
}

int WriteTransitionProxy(lua_State *L)
{
	return WriteProxy(L, transitionFields, transitionIdField);
}

// A table of one proxy per element id 1..255 under its name in lower case; a later id
// takes the place of an earlier one of the same name, as the free slots all do.
void InstallElementTable(lua_State *L, const char *tableName, const char *idField, lua_CFunction read,
                         lua_CFunction write)
{
	lua_newtable(L);
	for (int id = 1; id < PT_NUM; id++) {
		lua_newtable(L);
		lua_pushinteger(L, id);
		lua_setfield(L, -2, idField);
		lua::SetAccessors(L, read, write);
		lua_setfield(L, -2, lua::LowerCase(World().elements[std::size_t(id)].Name).c_str());
	}
	lua_setfield(L, -2, tableName);
}
} // namespace

void lua::InstallLegacyProxies(lua_State *L)
{
	InstallParts(L);
	InstallElementTable(L, "el", elementIdField, ReadElementProxy, WriteElementProxy);
	InstallElementTable(L, "eltransition", transitionIdField, ReadTransitionProxy, WriteTransitionProxy);
}

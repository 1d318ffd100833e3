// The legacy API's particles: creating and removing them, reading and writing their
// fields by name, walking the live slots, and element names. Coordinates and indices are
// taken as magnitudes, as scripts written for this API expect.
#include "common/Geometry.h"
#include "lua/LegacyLists.h"
#include "lua/LuaArguments.h"
#include "lua/LuaScriptInterface.h"
#include "lua/ParticleFields.h"
#include "lua/ScriptElements.h"
#include "lua/ScriptState.h"
#include "lua/SimulationCalls.h"
#include "simulation/Helpers.h"
#include "simulation/Particle.h"
#include "simulation/Simulation.h"

#include <cstddef>
#include <string>

namespace
{
// The slot that next_getPartIndex moves on from; -1 before the first.
int partIndexCursor = 0;

int CheckElementNumber(lua_State *L, int type)
{
	if (!lua::ElementInUse(type))
		luaL_error(L, "Unrecognised element number '%d'", type);
	return type;
}

int ElementNamed(lua_State *L, const std::string &name)
{
	const int type = World().FindElementByName(name);
	if (type < 0)
		luaL_error(L, "Unrecognised element '%s'", name.c_str());
	return type;
}

void CheckInWorld(lua_State *L, int x, int y)
{
	if (!InWorld(x, y))
		luaL_error(L, "Coordinates out of range (%d,%d)", x, y);
}

// The field a name stands for, ready to be given its value.
FieldWrite CheckField(lua_State *L, const std::string &name)
{
	int format = CommandInterface::FormatInt;
	const int offset = Script().host->GetPropertyOffset(name, format);
	if (offset < 0)
		luaL_error(L, "Invalid property '%s'", name.c_str());
	return {offset, format};
}

// A number is a float for float fields and an integer (or element) otherwise; a word
// names an element and stands for its id, a float field getting 0 from it.
void ReadFieldValue(lua_State *L, int index, FieldWrite &write)
{
	if (!lua_isnumber(L, index)) {
		write.integer = ElementNamed(L, luaL_checkstring(L, index));
		return;
	}
	if (write.format == CommandInterface::FormatFloat)
		write.real = float(lua_tonumber(L, index));
	else
		write.integer = lua::CheckInt(L, index);
	if (write.format == CommandInterface::FormatElement)
		CheckElementNumber(L, write.integer);
}

// The element a write is limited to, named by a last argument that is a word; 0 any.
int TypeFilter(lua_State *L)
{
	const int count = lua_gettop(L);
	if (count > 2 && lua_type(L, count) == LUA_TSTRING && !lua_isnumber(L, count))
		return ElementNamed(L, lua_tostring(L, count));
	return 0;
}

bool Passes(const Particle &part, int filter)
{
	return part.type && (filter == 0 || part.type == filter);
}

// The particle on the pixel that passes the filter: the particle map's first, else the
// energy map's; -1 for none.
int FilteredParticleAt(const Simulation &sim, int x, int y, int filter)
{
	for (const ParticleMap *map : {&sim.pmap, &sim.photons}) {
		const MapEntry entry = (*map)[y][x];
		if (entry && Passes(sim.parts[SlotOf(entry)], filter))
			return SlotOf(entry);
	}
	return -1;
}

struct Area
{
	int x, y, width, height;
};

Area ReadArea(lua_State *L)
{
	const int x = lua::OptionalMagnitude(L, 3, 0), y = lua::OptionalMagnitude(L, 4, 0);
	CheckInWorld(L, x, y);
	const int width = std::min(lua::OptionalMagnitude(L, 5, 0), XRES - x);
	const int height = std::min(lua::OptionalMagnitude(L, 6, 0), YRES - y);
	return {x, y, width, height};
}

void WriteArea(Simulation &sim, const Area &area, int filter, const FieldWrite &write)
{
	for (int i = 0; i <= sim.lastActiveIndex && i < NPART; i++) {
		const Particle &part = sim.parts[i];
		if (!Passes(part, filter))
			continue;
		const int x = PixelOf(part.x), y = PixelOf(part.y);
		if (x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height)
			WriteParticle(sim, i, write);
	}
}

int SetProperty(lua_State *L)
{
	FieldWrite write = CheckField(L, lua::OptionalText(L, 1, ""));
	const int filter = TypeFilter(L);
	ReadFieldValue(L, 2, write);
	Simulation &sim = World();
	const int count = lua_gettop(L);
	if (lua_isnumber(L, 3) && count <= 5) {
		int target = -1;
		if (lua_isnumber(L, 4)) {
			const int x = lua::OptionalMagnitude(L, 3, 0), y = lua::OptionalMagnitude(L, 4, 0);
			CheckInWorld(L, x, y);
			target = FilteredParticleAt(sim, x, y, filter);
		} else {
			const int i = lua::OptionalMagnitude(L, 3, 0);
			if (i >= NPART)
				return luaL_error(L, "Invalid particle ID '%d'", i);
			if (Passes(sim.parts[i], filter))
				target = i;
		}
		if (target >= 0)
			WriteParticle(sim, target, write);
		return 0;
	}
	const Area area = count > 5 ? ReadArea(L) : Area{0, 0, XRES, YRES};
	WriteArea(sim, area, filter, write);
	return 0;
}

// The slot a read names: a position when y is given, else an index; -1 for an empty one.
int ReadTarget(lua_State *L)
{
	const int first = lua::OptionalInt(L, 2, 0), y = lua::OptionalInt(L, 3, -1);
	if (y != -1) {
		CheckInWorld(L, first, y);
		return lua::ParticleAt(World(), first, y);
	}
	if (first < 0 || first >= NPART)
		return luaL_error(L, "Invalid particle ID '%d'", first);
	return World().parts[first].type ? first : -1;
}

int GetProperty(lua_State *L)
{
	const std::string name = lua::OptionalText(L, 1, "");
	const int i = ReadTarget(L);
	if (i < 0) {
		// An empty pixel or slot is of type 0; it has no other field.
		if (name == "type") {
			lua_pushinteger(L, 0);
			return 1;
		}
		return luaL_error(L, "Particle does not exist");
	}
	if (name == "id") {
		lua_pushinteger(L, i);
		return 1;
	}
	int format = CommandInterface::FormatInt;
	const int offset = Script().host->GetPropertyOffset(name, format);
	if (offset < 0)
		return luaL_error(L, "Invalid property");
	lua::PushParticleField(L, World().parts[i], offset, format);
	return 1;
}

int Create(lua_State *L)
{
	const int x = lua::OptionalMagnitude(L, 1, 0), y = lua::OptionalMagnitude(L, 2, 0);
	if (x >= XRES || y >= YRES)
		return luaL_error(L, "Coordinates out of range (%d,%d)", x, y);
	const int type = lua_type(L, 3) == LUA_TNUMBER ? CheckElementNumber(L, lua::CheckInt(L, 3))
	                                               : ElementNamed(L, lua::OptionalText(L, 3, "dust"));
	lua_pushinteger(L, lua::CreateParticle(World(), -1, x, y, type, -1));
	return 1;
}

// -1 as y picks the index form; it is tested before magnitudes are taken.
int Delete(lua_State *L)
{
	const int first = lua::OptionalMagnitude(L, 1, 0);
	const int rawY = lua::OptionalInt(L, 2, -1);
	if (rawY == -1 && first < NPART) {
		World().KillParticle(first);
		return 0;
	}
	const int y = lua::OptionalMagnitude(L, 2, -1);
	if (first < XRES && y < YRES) {
		World().KillParticleAt(first, y);
		return 0;
	}
	return luaL_error(L, "Invalid coordinates or particle ID");
}

int GetNumOfParts(lua_State *L)
{
	lua_pushinteger(L, World().particleCount);
	return 1;
}

int StartGetPartIndex(lua_State *)
{
	partIndexCursor = -1;
	return 0;
}

int NextGetPartIndex(lua_State *L)
{
	partIndexCursor = lua::NextParticle(World(), partIndexCursor);
	lua_pushboolean(L, partIndexCursor >= 0);
	return 1;
}

int GetPartIndex(lua_State *L)
{
	lua_pushinteger(L, partIndexCursor < 0 ? -1 : partIndexCursor);
	return 1;
}

// An element's name by its number, whether the slot is in use or not, or its number by
// its name.
int ElementLookup(lua_State *L)
{
	if (lua_type(L, 1) == LUA_TNUMBER) {
		const int type = lua::CheckInt(L, 1);
		if (!lua::IsElementSlot(type))
			return luaL_error(L, "Unrecognised element number '%d'", type);
		lua_pushstring(L, World().elements[type].Name);
		return 1;
	}
	lua_pushinteger(L, ElementNamed(L, luaL_checkstring(L, 1)));
	return 1;
}
} // namespace

const luaL_Reg lua::legacy::particleFunctions[] = {
    {"create", Create},
    {"set_property", SetProperty},
    {"get_property", GetProperty},
    {"delete", Delete},
    {"get_numOfParts", GetNumOfParts},
    {"start_getPartIndex", StartGetPartIndex},
    {"next_getPartIndex", NextGetPartIndex},
    {"getPartIndex", GetPartIndex},
    {"element", ElementLookup},
    {nullptr, nullptr},
};

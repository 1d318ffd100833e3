// The simulation namespace's functions on single particles and on the particle maps.
#include "lua/LuaArguments.h"
#include "lua/ScriptElements.h"
#include "lua/ScriptState.h"
#include "lua/SimulationCalls.h"
#include "lua/SimulationFunctions.h"
#include "simulation/Simulation.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace
{
// How far the neighbour iterator looks when not told.
constexpr int defaultReach = 2;

bool IsLive(int i)
{
	return i >= 0 && i < NPART && World().parts[i].type;
}

void CheckInWorld(lua_State *L, int x, int y)
{
	if (!InWorld(x, y))
		luaL_error(L, "coordinates out of range (%d,%d)", x, y);
}

int CheckElementId(lua_State *L, int type)
{
	if (!lua::IsElementSlot(type))
		luaL_error(L, "Invalid element ID (%d)", type);
	return type;
}

// The slot a map entry names, pushed, or nothing for an empty entry.
int PushSlotOf(lua_State *L, MapEntry entry)
{
	if (!TypeOf(entry))
		return 0;
	lua_pushinteger(L, SlotOf(entry));
	return 1;
}

// ---- Field access ----

const PropertyDescriptor &CheckField(lua_State *L, int index)
{
	const auto &fields = lua::simulation::ParticleFields();
	if (lua_type(L, index) == LUA_TNUMBER) {
		const int row = lua::CheckInt(L, index);
		if (row < 0 || row >= int(fields.size()))
			luaL_error(L, "Invalid field ID (%d)", row);
		return fields[std::size_t(row)];
	}
	if (lua_type(L, index) == LUA_TSTRING) {
		const char *name = lua_tostring(L, index);
		for (const PropertyDescriptor &field : fields)
			if (field.Name == name)
				return field;
		luaL_error(L, "Unknown field (%s)", name);
	}
	luaL_error(L, "Field ID must be an name (string) or identifier (integer)");
	return fields.front(); // not reached: the error unwinds
}

template<class T> T &FieldOf(Particle &part, const PropertyDescriptor &field)
{
	return *reinterpret_cast<T *>(reinterpret_cast<char *>(&part) + field.Offset);
}

void WriteField(lua_State *L, int i, const PropertyDescriptor &field)
{
	Particle &part = World().parts[i];
	switch (field.Type) {
	case PropertyType::Float:
		FieldOf<float>(part, field) = float(lua_tonumber(L, 3));
		break;
	case PropertyType::UInteger:
		FieldOf<uint32_t>(part, field) = lua::LooseUnsigned(L, 3);
		break;
	default: {
		const int value = lua::LooseInt(L, 3);
		// No element has such an id, so the particle could never be looked up again.
		if (field.Offset == offsetof(Particle, type) && !lua::IsElementSlot(value))
			World().KillParticle(i);
		else
			FieldOf<int>(part, field) = value;
	}
	}
}

void PushField(lua_State *L, int i, const PropertyDescriptor &field)
{
	Particle &part = World().parts[i];
	switch (field.Type) {
	case PropertyType::Float:
		lua_pushnumber(L, FieldOf<float>(part, field));
		break;
	case PropertyType::UInteger:
		lua::PushUnsigned(L, FieldOf<uint32_t>(part, field));
		break;
	default:
		lua_pushinteger(L, FieldOf<int>(part, field));
	}
}

// ---- Iterators ----

int NextLiveParticle(lua_State *L)
{
	const int last = int(lua_tointeger(L, lua_upvalueindex(1)));
	const int next = lua::NextParticle(World(), last);
	// Once past the end it stays there, however the world changes afterwards.
	lua_pushinteger(L, next < 0 ? NPART - 1 : next);
	lua_replace(L, lua_upvalueindex(1));
	if (next < 0)
		return 0;
	lua_pushinteger(L, next);
	return 1;
}

// A neighbourhood walk, row by row from the top, over the cells of the rectangle that lie
// in the world, so that a huge radius costs no more than the world has cells.
struct NeighbourWalk
{
	int x, y;
	int firstDx, lastDx, lastDy;
	int dx, dy; // the cell last looked at
};

int NextNeighbour(lua_State *L)
{
	auto &walk = *static_cast<NeighbourWalk *>(lua_touserdata(L, lua_upvalueindex(1)));
	const Simulation &sim = World();
	while (true) {
		if (++walk.dx > walk.lastDx) {
			if (++walk.dy > walk.lastDy) {
				walk.dy = walk.lastDy;
				walk.dx = walk.lastDx;
				return 0;
			}
			walk.dx = walk.firstDx;
		}
		if (!walk.dx && !walk.dy)
			continue;
		const int px = walk.x + walk.dx, py = walk.y + walk.dy;
		if (const int slot = lua::ParticleAt(sim, px, py); slot >= 0) {
			lua_pushinteger(L, slot);
			lua_pushinteger(L, px);
			lua_pushinteger(L, py);
			return 3;
		}
	}
}

// The first and last offsets from `centre` within `reach` that stay on 0..size-1.
std::pair<int, int> OffsetsInside(int centre, int reach, int size)
{
	const std::int64_t first = std::max<std::int64_t>(-std::int64_t(reach), -std::int64_t(centre));
	const std::int64_t last = std::min<std::int64_t>(reach, std::int64_t(size) - 1 - centre);
	if (first > last)
		return {1, 0};
	return {int(first), int(last)};
}

// Whether a pixel's particle counts for partNeighbours: any particle, or one of the type.
MapEntry CountedEntry(const Simulation &sim, int x, int y, bool filtered, int type)
{
	const MapEntry entry = sim.pmap[y][x];
	if (!filtered)
		return entry ? entry : sim.photons[y][x];
	if (entry && TypeOf(entry) == type)
		return entry;
	const MapEntry energy = sim.photons[y][x];
	return energy && TypeOf(energy) == type ? energy : 0;
}
} // namespace

namespace lua::simulation
{
const std::vector<PropertyDescriptor> &ParticleFields()
{
	static const std::vector<PropertyDescriptor> fields = Particle::GetPropertyList();
	return fields;
}

int PartNeighbours(lua_State *L)
{
	const Simulation &sim = World();
	const int x = LooseInt(L, 1), y = LooseInt(L, 2), r = LooseInt(L, 3);
	const bool filtered = lua_gettop(L) >= 4;
	const int type = LooseInt(L, 4);
	lua_newtable(L);
	const auto [firstDx, lastDx] = OffsetsInside(x, r, XRES);
	const auto [firstDy, lastDy] = OffsetsInside(y, r, YRES);
	int key = 0;
	for (int dx = firstDx; dx <= lastDx; dx++)
		for (int dy = firstDy; dy <= lastDy; dy++) {
			if (!dx && !dy)
				continue;
			if (const MapEntry entry = CountedEntry(sim, x + dx, y + dy, filtered, type)) {
				lua_pushinteger(L, SlotOf(entry));
				lua_rawseti(L, -2, key++);
			}
		}
	return 1;
}

int PartChangeType(lua_State *L)
{
	const int i = LooseInt(L, 1), type = LooseInt(L, 2);
	if (!IsLive(i))
		return 0;
	const Particle &part = World().parts[i];
	World().ChangeParticleType(i, PixelOf(part.x), PixelOf(part.y), type);
	return 0;
}

int PartCreate(lua_State *L)
{
	const int i = LooseInt(L, 1), x = LooseInt(L, 2), y = LooseInt(L, 3);
	const int packed = LooseInt(L, 4);
	const bool placement = i == PLACE_PLAIN || i == PLACE_BRUSH || i == PLACE_FORCED;
	if (!placement && !IsLive(i)) {
		lua_pushinteger(L, -1);
		return 1;
	}
	// The low byte is the element, the bits above it a creation value, as tools pack it.
	const int value = packed >> 8;
	lua_pushinteger(L, CreateParticle(World(), i, x, y, packed & 0xFF, value ? value : -1));
	return 1;
}

int PartProperty(lua_State *L)
{
	const int arguments = lua_gettop(L);
	const int i = CheckInt(L, 1);
	if (!IsLive(i)) {
		if (arguments == 3) {
			lua_pushnil(L);
			return 1;
		}
		return 0;
	}
	const PropertyDescriptor &field = CheckField(L, 2);
	if (arguments == 3) {
		WriteField(L, i, field);
		return 0;
	}
	PushField(L, i, field);
	return 1;
}

int PartPosition(lua_State *L)
{
	const int i = LooseInt(L, 1);
	const bool writes = lua_gettop(L) == 3;
	if (!IsLive(i)) {
		if (writes)
			return 0;
		lua_pushnil(L);
		lua_pushnil(L);
		return 2;
	}
	Particle &part = World().parts[i];
	if (writes) {
		part.x = float(lua_tonumber(L, 2));
		part.y = float(lua_tonumber(L, 3));
		return 0;
	}
	lua_pushnumber(L, part.x);
	lua_pushnumber(L, part.y);
	return 2;
}

int PartID(lua_State *L)
{
	const int i = ParticleAt(World(), LooseInt(L, 1), LooseInt(L, 2));
	if (i < 0)
		lua_pushnil(L);
	else
		lua_pushinteger(L, i);
	return 1;
}

int PartKill(lua_State *L)
{
	if (lua_gettop(L) == 2)
		World().KillParticleAt(LooseInt(L, 1), LooseInt(L, 2));
	else
		World().KillParticle(LooseInt(L, 1));
	return 0;
}

int ElementCount(lua_State *L)
{
	const int type = CheckElementId(L, OptionalInt(L, 1, 0));
	lua_pushinteger(L, World().elementCount[type]);
	return 1;
}

int CanMove(lua_State *L)
{
	const int mover = CheckInt(L, 1), occupant = CheckInt(L, 2);
	CheckElementId(L, mover);
	CheckElementId(L, occupant);
	World().CatchUpMoveTable();
	if (lua_gettop(L) >= 3) {
		World().canMove[mover][occupant] = std::int8_t(CheckInt(L, 3) & 0xFF);
		return 0;
	}
	lua_pushinteger(L, World().canMove[mover][occupant]);
	return 1;
}

int Parts(lua_State *L)
{
	lua_pushinteger(L, -1);
	lua_pushcclosure(L, NextLiveParticle, 1);
	return 1;
}

int Pmap(lua_State *L)
{
	const int x = CheckInt(L, 1), y = CheckInt(L, 2);
	CheckInWorld(L, x, y);
	return PushSlotOf(L, World().pmap[y][x]);
}

int Photons(lua_State *L)
{
	const int x = CheckInt(L, 1), y = CheckInt(L, 2);
	CheckInWorld(L, x, y);
	return PushSlotOf(L, World().photons[y][x]);
}

int NeighbourIterator(lua_State *L)
{
	const int x = CheckInt(L, 1), y = CheckInt(L, 2);
	const int rx = OptionalInt(L, 3, defaultReach), ry = OptionalInt(L, 4, defaultReach);
	auto &walk = *static_cast<NeighbourWalk *>(lua_newuserdata(L, sizeof(NeighbourWalk)));
	const auto [firstDx, lastDx] = OffsetsInside(x, rx, XRES);
	const auto [firstDy, lastDy] = OffsetsInside(y, ry, YRES);
	walk = {x, y, firstDx, lastDx, lastDy, firstDx - 1, firstDy};
	if (firstDx > lastDx || firstDy > lastDy) {
		// Nothing of it lies in the world: the first call ends the walk.
		walk.dx = lastDx;
		walk.dy = lastDy;
	}
	lua_pushcclosure(L, NextNeighbour, 1);
	return 1;
}
} // namespace lua::simulation

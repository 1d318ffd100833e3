/*
 * Moves single fields between particle records and their callers by byte offset and value format.
 * Both directions copy bytes with memcpy, but a write to an element-type field goes through the
 * simulation instead.
 */
#include "lua/ParticleFields.h"

#include "game/CommandInterface.h"
#include "simulation/Helpers.h"
#include "simulation/Simulation.h"

#include <cstdint>
#include <cstring>
#include <lua.hpp>

void WriteParticle(Simulation &sim, int i, const FieldWrite &write)
{
	// The offset must leave four bytes inside the record, since both the float and the integer
	// copy are that wide.
	Particle &part = sim.parts[i];
	unsigned char *field = reinterpret_cast<unsigned char *>(&part) + write.offset;
	switch (write.format) {
	case CommandInterface::FormatElement:
		// The map entry sits where the particle's position rounds to.
		sim.ChangeParticleType(i, PixelOf(part.x), PixelOf(part.y), write.integer);
		break;
	case CommandInterface::FormatFloat:
		std::memcpy(field, &write.real, sizeof write.real);
		break;
	default:
		std::memcpy(field, &write.integer, sizeof write.integer);
		break;
	}
}

void lua::PushParticleField(lua_State *L, const Particle &part, int offset, int format)
{
	const char *field = reinterpret_cast<const char *>(&part) + offset;
	// An element-type field takes the integer branch, so scripts receive its type number.
	if (format == CommandInterface::FormatFloat) {
		float value;
		std::memcpy(&value, field, sizeof value);
		lua_pushnumber(L, value);
	} else {
		int32_t value;
		std::memcpy(&value, field, sizeof value);
		lua_pushinteger(L, value);
	}
}

#include "lua/ParticleFields.h"

#include "game/CommandInterface.h"
#include "simulation/Particle.h"

#include <cstdint>
#include <cstring>
#include <lua.hpp>

void lua::PushParticleField(lua_State *L, const Particle &part, int offset, int format)
{
	const char *field = reinterpret_cast<const char *>(&part) + offset;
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

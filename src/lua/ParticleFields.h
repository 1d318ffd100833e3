#pragma once

struct lua_State;
struct Particle;

namespace lua
{
// Pushes the field of a particle record at a byte offset, by its value format as
// CommandInterface::GetPropertyOffset gives them: a float as a float, anything else as
// the 32-bit signed integer it holds.
void PushParticleField(lua_State *L, const Particle &part, int offset, int format);
} // namespace lua

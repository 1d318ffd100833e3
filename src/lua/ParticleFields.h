#pragma once

class Simulation;
struct Particle;
struct lua_State;

// A write of one particle field named as the command language and the older flat API
// name them: where it lies in the particle record, its value format, and the new value
// both as an integer and as a float, since the format picks one.
struct FieldWrite
{
	int offset;
	int format;
	int integer = 0;
	float real = 0;
};

// Stores the value; an element-type field changes the particle's type through the world,
// so the maps and counts follow.
void WriteParticle(Simulation &sim, int i, const FieldWrite &write);

namespace lua
{
// Pushes the field of a particle record at a byte offset, by its value format as
// CommandInterface::GetPropertyOffset gives them: a float as a float, anything else as
// the 32-bit signed integer it holds.
void PushParticleField(lua_State *L, const Particle &part, int offset, int format);
} // namespace lua

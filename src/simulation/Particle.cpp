/*
 * Lets code that knows a particle field only by its name reach it: each entry pairs the name with
 * the kind of value and the byte offset within the struct.
 */
#include "simulation/Particle.h"

#include <cstddef>

// offsetof keeps the offsets right if fields move, but a new field cannot be found through this
// list until it gets an entry. All 14 fields are four bytes wide, the size PropertyValue carries.
std::vector<PropertyDescriptor> Particle::GetPropertyList()
{
	// "life" is listed as an element id, as "type" and "ctype" are; scripts rely on it.
	return {
	    {"type", PropertyType::ElementId, offsetof(Particle, type)},
	    {"life", PropertyType::ElementId, offsetof(Particle, life)},
	    {"ctype", PropertyType::ElementId, offsetof(Particle, ctype)},
	    {"x", PropertyType::Float, offsetof(Particle, x)},
	    {"y", PropertyType::Float, offsetof(Particle, y)},
	    {"vx", PropertyType::Float, offsetof(Particle, vx)},
	    {"vy", PropertyType::Float, offsetof(Particle, vy)},
	    {"temp", PropertyType::Float, offsetof(Particle, temp)},
	    {"flags", PropertyType::UInteger, offsetof(Particle, flags)},
	    {"tmp", PropertyType::Integer, offsetof(Particle, tmp)},
	    {"tmp2", PropertyType::Integer, offsetof(Particle, tmp2)},
	    {"dcolour", PropertyType::UInteger, offsetof(Particle, dcolour)},
	    {"pavg0", PropertyType::Float, offsetof(Particle, pavg0)},
	    {"pavg1", PropertyType::Float, offsetof(Particle, pavg1)},
	};
}

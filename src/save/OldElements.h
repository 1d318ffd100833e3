#pragma once

#include "simulation/Particle.h"

namespace save_format
{
// Elements whose state older versions kept in other fields, or that have since become
// others: bombs, burning dust and fireworks turn to embers, and so on. Both readers apply
// these to every particle of a save of that version, after its fields are read.
void ConvertOldElement(Particle &part, int version);
} // namespace save_format

#pragma once

#include "simulation/Simulation.h"

// An element id kept in a particle field (what a store holds, a clone copies, a
// stickman carries, a spark returns to) may be anything a save or a script wrote. Only
// an id of 1..255 naming an enabled element can be made into particles.
inline bool IsUsableElement(const Simulation &sim, int id)
{
	return IsElementId(id) && sim.elements[id].Enabled;
}

/*
 * Swaps a loose particle with another of the same kind picked at random nearby. A call passes a
 * one in a hundred draw, checks the kind under the pixel, draws a partner within a reach set by
 * the strength, then exchanges both. It returns 1 only when a swap was made.
 */
#include "common/Random.h"
#include "simulation/Simulation.h"
#include "simulation/simtools/ToolClasses.h"

#include <cmath>

namespace
{
// Only loose matter is mixed, and only with matter of exactly the same kind.
constexpr unsigned int mixable = TYPE_PART | TYPE_LIQUID | TYPE_GAS;
constexpr unsigned int kinds = TYPE_PART | TYPE_LIQUID | TYPE_SOLID | TYPE_GAS | TYPE_ENERGY;
} // namespace

Tool_Mix::Tool_Mix()
{
	Identifier = "DEFAULT_TOOL_MIX";
	Name = "MIX";
	Colour = 0xFFD090;
	Description = "Mixes particles.";
}

int Tool_Mix::Apply(Simulation &sim, Particle *, int x, int y, float strength)
{
	const MapEntry here = sim.pmap[y][x];
	if (!here)
		return 0;
	if (!OneIn(100))
		return 0;
	const unsigned int kind = sim.elements[TypeOf(here)].Properties;
	if (!(kind & mixable))
		return 0;
	// The reach grows with the square root of the strength.
	const int reach = SaturateToInt(std::sqrt(strength) * 10.0f);
	// Also keeps the remainders below from dividing by zero.
	if (reach < 1)
		return 0;
	const int drawX = Random();
	const int drawY = Random();
	// At strength 1 the reach is 10, so draws of 0 and 19 give offsets of -5 and +4.
	const int nx = x + drawX % reach - reach / 2;
	const int ny = y + drawY % reach - reach / 2;
	if (!InWorld(nx, ny))
		return 0;
	const MapEntry there = sim.pmap[ny][nx];
	if (!there || (sim.elements[TypeOf(there)].Properties & kinds) != (kind & kinds))
		return 0;
	// Map entries and coordinates change together, so each entry still names the particle standing
	// on its pixel.
	sim.pmap[y][x] = there;
	sim.pmap[ny][nx] = here;
	Particle &moved = sim.parts[SlotOf(here)], &other = sim.parts[SlotOf(there)];
	moved.x = float(nx);
	moved.y = float(ny);
	other.x = float(x);
	other.y = float(y);
	return 1;
}

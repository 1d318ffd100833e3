/*
 * Tells a connected body of powered pipe that a spark has reached it, and leaves moving and
 * drawing to the plain pipe's routines. SpreadTrigger turns the spark's source into one pending
 * bit of tmp and flood-fills the touching PPIP run by run, with that bit as the visited mark. It
 * raises sim.ppipTriggerPending when it marks a cell.
 */
#include "simulation/elements/machines/PPIP.h"

#include "simulation/CoordStack.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/machines/PIPE.h"

// A pipe that sparks stop, start and reverse.
Element_PPIP::Element_PPIP()
{
	Name = "PPIP";
	Colour = 0x444466;
	ShowInMenu(*this, SC_POWERED);
	HoldStill(*this, 0.95f);
	Hardness = 0;
	Weight = 100;
	HeatConduct = 0;
	Properties = TYPE_SOLID | PROP_LIFE_DEC;
	Description = "Powered version of PIPE, use PSCN/NSCN to Activate/Deactivate.";
	Update = &Element_PIPE::update;
	Graphics = &Element_PIPE::graphics;
}

namespace
{
unsigned int PendingTrigger(int sparker)
{
	switch (sparker) {
	case PT_PSCN:
		return PIPE_PENDING_ON;
	case PT_NSCN:
		return PIPE_PENDING_OFF;
	case PT_INST:
		return PIPE_PENDING_REVERSE;
	default:
		return 0;
	}
}

// A powered pipe on the pixel that does not yet carry the trigger.
bool Unmarked(const Simulation &sim, int x, int y, unsigned int bit)
{
	const MapEntry entry = sim.pmap[y][x];
	return TypeOf(entry) == PT_PPIP && !(unsigned(sim.parts[SlotOf(entry)].tmp) & bit);
}

bool IsPowered(const Simulation &sim, int x, int y)
{
	return TypeOf(sim.pmap[y][x]) == PT_PPIP;
}
} // namespace

void Element_PPIP::SpreadTrigger(Simulation &sim, int x, int y, int sparker)
{
	const unsigned int bit = PendingTrigger(sparker);
	// A start cell that already carries the bit ends the call, so a repeated spark costs no second
	// fill; another kind of spark has its own bit and still spreads.
	if (!bit || !InWorld(x, y) || !Unmarked(sim, x, y, bit))
		return;
	CoordStack stack(sim.coordStack);
	stack.Push(x, y);
	while (!stack.Empty()) {
		const CoordPoint point = stack.Pop();
		const int py = point.y;
		int x1 = point.x, x2 = point.x;
		// Cells already marked are walked over too, because the run's full width decides which
		// neighbours are looked at.
		while (x1 >= 4 && IsPowered(sim, x1 - 1, py))
			x1--;
		while (x2 < XRES - 4 && IsPowered(sim, x2 + 1, py))
			x2++;
		for (int px = x1; px <= x2; px++) {
			Particle &pipe = sim.parts[SlotOf(sim.pmap[py][px])];
			if (!(unsigned(pipe.tmp) & bit)) {
				// Done unsigned because PIPE_PENDING_ON is bit 31, beyond a positive int.
				pipe.tmp = int(unsigned(pipe.tmp) | bit);
				sim.ppipTriggerPending = true;
			}
		}
		// The rows above and below, diagonal neighbours of the run included.
		for (int row : {py - 1, py + 1}) {
			if (row < 4 || row >= YRES - 4)
				continue;
			for (int px = x1 - 1; px <= x2 + 1; px++) {
				if (!Unmarked(sim, px, row, bit))
					continue;
				if (stack.Full())
					return;
				stack.Push(px, row);
			}
		}
	}
}

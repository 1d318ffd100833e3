#include "simulation/CoordStack.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

#include <cstdint>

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
}

namespace
{
// The pending trigger each sparker leaves; the frame start turns it into an acting one.
std::uint32_t PendingTrigger(int sparker)
{
	switch (sparker) {
	case PT_PSCN:
		return 0x80000000u;
	case PT_NSCN:
		return 0x40000000u;
	case PT_INST:
		return 0x20000000u;
	default:
		return 0;
	}
}

bool IsPoweredPipe(const Simulation &sim, int x, int y)
{
	return TypeOf(sim.pmap[y][x]) == PT_PPIP;
}

bool HasTrigger(const Simulation &sim, int x, int y, std::uint32_t bit)
{
	return std::uint32_t(sim.parts[SlotOf(sim.pmap[y][x])].tmp) & bit;
}

// Pushes the pipe cells of row y from x1 to x2 that do not have the trigger yet. False
// when the stack is full.
bool PushUntriggered(Simulation &sim, CoordStack &stack, int x1, int x2, int y, std::uint32_t bit)
{
	for (int x = x1; x <= x2; x++) {
		if (!IsPoweredPipe(sim, x, y) || HasTrigger(sim, x, y, bit))
			continue;
		if (stack.Full())
			return false;
		stack.Push(x, y);
	}
	return true;
}
} // namespace

void Element_PPIP::SpreadTrigger(Simulation &sim, int x, int y, int sparker)
{
	const std::uint32_t bit = PendingTrigger(sparker);
	if (!bit || !InWorld(x, y) || !IsPoweredPipe(sim, x, y) || HasTrigger(sim, x, y, bit))
		return;
	CoordStack stack(sim.coordStack);
	stack.Push(x, y);
	while (!stack.Empty()) {
		const CoordPoint point = stack.Pop();
		const int py = point.y;
		int x1 = point.x, x2 = point.x;
		while (x1 >= 4 && IsPoweredPipe(sim, x1 - 1, py))
			x1--;
		while (x2 < XRES - 4 && IsPoweredPipe(sim, x2 + 1, py))
			x2++;
		for (int px = x1; px <= x2; px++) {
			Particle &pipe = sim.parts[SlotOf(sim.pmap[py][px])];
			if (!(std::uint32_t(pipe.tmp) & bit))
				sim.ppipTriggerPending = true;
			pipe.tmp = int(std::uint32_t(pipe.tmp) | bit);
		}
		if (py >= 5 && !PushUntriggered(sim, stack, x1 - 1, x2 + 1, py - 1, bit))
			return;
		if (py < YRES - 5 && !PushUntriggered(sim, stack, x1 - 1, x2 + 1, py + 1, bit))
			return;
	}
}

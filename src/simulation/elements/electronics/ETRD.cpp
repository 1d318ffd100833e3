#include "simulation/elements/electronics/ETRD.h"

#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/electronics/Electronics.h"

#include <array>
#include <cmath>
#include <cstdlib>

// Electrodes throw plasma arcs to the nearest idle electrode.
Element_ETRD::Element_ETRD()
{
	Name = "ETRD";
	Colour = 0x404040;
	MakeElectronic(*this);
	Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_LIFE_DEC;
	Description = "Electrode. Creates a surface that allows Plasma arcs. (Use sparingly)";
}

namespace
{
// An arc reaches no further than this sum of x and y distances.
constexpr int arcReach = 2500;

// The offsets within a sum of distances of 12, nearest first; offsets equally near keep
// the order rows top to bottom, each left to right. Looking these up beats scanning every
// particle once the world holds more than a few hundred.
struct NearOffset
{
	int dx, dy, length;
};

constexpr int nearRadius = 12;
constexpr int nearCount = 2 * nearRadius * (nearRadius + 1) + 1; // 313

constexpr std::array<NearOffset, nearCount> BuildOffsetTable()
{
	std::array<NearOffset, nearCount> table{};
	int n = 0;
	for (int dy = -nearRadius; dy <= nearRadius; dy++)
		for (int dx = -nearRadius; dx <= nearRadius; dx++) {
			const int length = (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy);
			if (length <= nearRadius)
				table[n++] = NearOffset{dx, dy, length};
		}
	// Insertion sort is stable: equal lengths keep the order they were made in.
	for (int a = 1; a < nearCount; a++) {
		const NearOffset entry = table[a];
		int b = a - 1;
		for (; b >= 0 && table[b].length > entry.length; b--)
			table[b + 1] = table[b];
		table[b + 1] = entry;
	}
	return table;
}

constexpr auto nearOffsets = BuildOffsetTable();

bool IsIdleElectrode(const Particle &part)
{
	return part.type == PT_ETRD && part.life == 0;
}

// Distance from (tx, ty) to a particle, differences taken in floating point and truncated.
int DistanceTo(const Particle &part, int tx, int ty)
{
	return std::abs(SaturateToInt(part.x - float(tx))) + std::abs(SaturateToInt(part.y - float(ty)));
}

// Every slot, nearest first and lower slots on ties. Counts the idle electrodes when asked.
int ScanAllElectrodes(const Simulation &sim, int t, int tx, int ty, int *count)
{
	int best = arcReach, found = -1;
	for (int i = 0; i <= sim.lastActiveIndex; i++) {
		const Particle &part = sim.parts[i];
		if (!IsIdleElectrode(part))
			continue;
		if (count)
			++*count;
		const int d = DistanceTo(part, tx, ty);
		if (i != t && d < best) {
			best = d;
			found = i;
		}
	}
	return found;
}

// The electrodes close by, through the offset table.
int SearchNearby(const Simulation &sim, int t, int tx, int ty)
{
	int best = arcReach, found = -1;
	for (const NearOffset &offset : nearOffsets) {
		if (best < offset.length)
			break;
		const int x = tx + offset.dx, y = ty + offset.dy;
		if (!InWorld(x, y))
			continue;
		const MapEntry entry = sim.pmap[y][x];
		if (TypeOf(entry) != PT_ETRD || SlotOf(entry) == t || sim.parts[SlotOf(entry)].life != 0)
			continue;
		if (offset.length < best) {
			best = offset.length;
			found = SlotOf(entry);
		}
	}
	return found;
}
} // namespace

int Element_ETRD::NearestIdleElectrode(Simulation &sim, int t)
{
	if (sim.elementCount[PT_ETRD] <= 0)
		return -1;
	const int tx = SaturateToInt(sim.parts[t].x), ty = SaturateToInt(sim.parts[t].y);
	if (!sim.etrdCountValid) {
		int count = 0;
		const int found = ScanAllElectrodes(sim, t, tx, ty, &count);
		sim.etrdLife0Count = count;
		sim.etrdCountValid = true;
		return found;
	}
	if (sim.etrdLife0Count <= 0)
		return -1;
	if (sim.lastActiveIndex > 2 * nearCount) {
		const int found = SearchNearby(sim, t, tx, ty);
		if (found >= 0)
			return found;
	}
	return ScanAllElectrodes(sim, t, tx, ty, nullptr);
}

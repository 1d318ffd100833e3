#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

#include <array>
#include <bit>
#include <cstdint>

// One generation of the Life elements over the whole world at once. Pass 1 notes what
// every pixel holds and ages the dying cells; pass 2 counts the living cells around each
// pixel, row by row, and gives births, survivals and deaths in scan order. The working
// area wraps round as a torus whatever the edge mode.

namespace
{
constexpr int AreaLeft = UPDATE_MARGIN, AreaTop = UPDATE_MARGIN;
constexpr int AreaWidth = XRES - 2 * UPDATE_MARGIN;  // 1592
constexpr int AreaHeight = YRES - 2 * UPDATE_MARGIN; // 892
constexpr int AreaRight = AreaLeft + AreaWidth - 1, AreaBottom = AreaTop + AreaHeight - 1;

// Neighbours are at most one pixel outside the area, so wrapping is one step back in.
int WrapX(int x)
{
	return x < AreaLeft ? x + AreaWidth : (x > AreaRight ? x - AreaWidth : x);
}

int WrapY(int y)
{
	return y < AreaTop ? y + AreaHeight : (y > AreaBottom ? y - AreaHeight : y);
}

// lifeState of a pixel in this generation: the variant (ctype + 1) of the LIFE particle
// seen there shifted up by one, with the low bit set while that cell is alive; 0 where
// there is no Life.
constexpr std::uint8_t CellState(int variant, bool alive)
{
	return std::uint8_t(variant << 1 | int(alive));
}

constexpr int VariantOf(std::uint8_t state)
{
	return state >> 1;
}

constexpr int AliveIn(std::uint8_t state)
{
	return state & 1;
}

using StateRow = std::uint8_t[XRES];

// Living cells around each pixel of a row, the pixel itself included, by x.
using RowCounts = std::array<std::uint8_t, XRES>;

// A birth needs at least half the living neighbours, rounded up, of one variant.
constexpr int HalfOf(int n)
{
	return (n >> 1) + (n & 1);
}

// Pass 1 for the LIFE particle in `slot`: its state, after a dying cell has aged. A cell
// of no variant is removed, and leaves no Life behind.
std::uint8_t NoteCell(Simulation &sim, int slot)
{
	Particle &cell = sim.parts[slot];
	if (cell.ctype < 0 || cell.ctype >= NGOL) {
		sim.KillParticle(slot);
		return 0;
	}
	const int v = cell.ctype + 1;
	const bool alive = cell.tmp == sim.lifeRules[v][LIFE_RULE_STATES] - 1;
	if (!alive)
		cell.tmp--; // a dying stage fades by one each generation
	return CellState(v, alive);
}

// Pass 1 over the area. Returns the variants alive in this generation, bit v for variant v.
std::uint32_t NoteCells(Simulation &sim)
{
	std::uint32_t variantsAlive = 0;
	for (int y = AreaTop; y <= AreaBottom; y++) {
		const MapEntry *entries = sim.pmap[y];
		std::uint8_t *states = sim.lifeState[y];
		for (int x = AreaLeft; x <= AreaRight; x++) {
			std::uint8_t state = 0;
			if (TypeOf(entries[x]) == PT_LIFE) {
				state = NoteCell(sim, SlotOf(entries[x]));
				if (AliveIn(state))
					variantsAlive |= 1u << VariantOf(state);
			}
			states[x] = state;
		}
	}
	return variantsAlive;
}

// What pass 2 may skip: the counts of living neighbours for which no living variant has a
// birth rule, and the neighbourhoods it need not look into because one variant is all there is.
struct Births
{
	std::uint32_t possibleCounts; // bit n: some living variant is born with n neighbours
	int soleVariant;              // the one variant alive, 0 when there are none or several
};

Births BirthsAmong(const LifeRuleRow *rules, std::uint32_t variantsAlive)
{
	Births births{0, std::has_single_bit(variantsAlive) ? std::countr_zero(variantsAlive) : 0};
	for (int v = 1; v <= NGOL; v++)
		for (int n = 0; n <= 8; n++)
			if ((variantsAlive >> v & 1) && (rules[v][n] & LIFE_RULE_BORN))
				births.possibleCounts |= 1u << n;
	return births;
}

// Living cells in the three by three square round every pixel of row y: column sums
// first, then three columns at a time.
void CountRow(const Simulation &sim, int y, RowCounts &counts)
{
	const StateRow &above = sim.lifeState[WrapY(y - 1)], &row = sim.lifeState[y], &below = sim.lifeState[WrapY(y + 1)];
	std::array<std::uint8_t, XRES> columns;
	for (int x = AreaLeft; x <= AreaRight; x++)
		columns[x] = std::uint8_t(AliveIn(above[x]) + AliveIn(row[x]) + AliveIn(below[x]));
	columns[AreaLeft - 1] = columns[AreaRight];
	columns[AreaRight + 1] = columns[AreaLeft];
	for (int x = AreaLeft; x <= AreaRight; x++)
		counts[x] = std::uint8_t(columns[x - 1] + columns[x] + columns[x + 1]);
}

// The variant born on the empty pixel (x, y) with n living neighbours: the lowest one
// that has a birth rule for n and holds at least half of them. 0 for none.
int BirthVariant(const Simulation &sim, const Births &births, int x, int y, int n)
{
	if (!(births.possibleCounts >> n & 1))
		return 0;
	if (births.soleVariant) // all n are of it
		return sim.lifeRules[births.soleVariant][n] & LIFE_RULE_BORN ? births.soleVariant : 0;
	std::array<std::uint8_t, NGOL + 1> count{};
	for (auto [dx, dy] : Neighbours<1>)
		if (const std::uint8_t state = sim.lifeState[WrapY(y + dy)][WrapX(x + dx)]; AliveIn(state))
			count[VariantOf(state)]++;
	for (int g = 1; g <= NGOL; g++)
		if (count[g] >= HalfOf(n) && (sim.lifeRules[g][n] & LIFE_RULE_BORN))
			return g;
	return 0;
}

// Pass 2 for the LIFE particle in `slot` on a pixel whose state was `state`, with n living
// cells around it: it may start dying, and a cell at the end of its stages is removed.
void AgeOrSurvive(Simulation &sim, int slot, std::uint8_t state, int n)
{
	Particle &cell = sim.parts[slot];
	const LifeRuleRow &rule = sim.lifeRules[VariantOf(state)];
	if (n && AliveIn(state) && !(rule[n - 1] & LIFE_RULE_SURVIVE))
		cell.tmp = rule[LIFE_RULE_STATES] - 2; // it starts dying
	if (cell.tmp < 1)
		sim.KillParticle(slot);
}

// Pass 2 over the area, in scan order, since births take the slots that deaths free. Only
// a pixel with Life on it or around it has anything to do.
void ApplyRules(Simulation &sim, const Births &births)
{
	RowCounts counts, busy;
	for (int y = AreaTop; y <= AreaBottom; y++) {
		CountRow(sim, y, counts);
		const MapEntry *entries = sim.pmap[y];
		const std::uint8_t *states = sim.lifeState[y];
		for (int x = AreaLeft; x <= AreaRight; x++)
			busy[x] = counts[x] | states[x];
		for (int x = AreaLeft; x <= AreaRight; x++) {
			if (!busy[x])
				continue;
			const MapEntry entry = entries[x];
			const int n = counts[x];
			if (!entry) {
				if (const int g = n ? BirthVariant(sim, births, x, y, n) : 0)
					sim.CreateParticle(PLACE_PLAIN, x, y, PT_LIFE, g - 1);
			} else if (TypeOf(entry) == PT_LIFE) {
				AgeOrSurvive(sim, SlotOf(entry), states[x], n);
			}
		}
	}
}
} // namespace

void Simulation::StepLife()
{
	lifeStepCounter = 0;
	const std::uint32_t variantsAlive = NoteCells(*this);
	ApplyRules(*this, BirthsAmong(lifeRules, variantsAlive));
}

#include "simulation/Creation.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <emmintrin.h>

// One generation of the Life elements over the whole world at once. Pass 1 settles which
// cells pass life on this generation (the others fade by a stage); pass 2 counts, for
// every pixel, those among the nine round it and gives births, survivals and deaths. The
// working area wraps round as a torus whatever the edge mode.

namespace
{
constexpr int AreaLeft = UPDATE_MARGIN, AreaTop = UPDATE_MARGIN;
constexpr int AreaWidth = XRES - 2 * UPDATE_MARGIN;  // 1592
constexpr int AreaHeight = YRES - 2 * UPDATE_MARGIN; // 892
constexpr int AreaRight = AreaLeft + AreaWidth, AreaBottom = AreaTop + AreaHeight;

// Neighbours are at most one pixel outside the area, so wrapping is one step back in.
int WrapX(int x)
{
	return x < AreaLeft ? x + AreaWidth : (x >= AreaRight ? x - AreaWidth : x);
}

int WrapY(int y)
{
	return y < AreaTop ? y + AreaHeight : (y >= AreaBottom ? y - AreaHeight : y);
}

// The passes look at a row sixteen pixels at a time and take up one by one only the pixels
// that can hold anything to do; most of a field is empty air. A row's pixels are marked in
// bits, 64 to a word; the columns outside the area are masked off before any is taken up.
constexpr int Group = 16;
constexpr int WordPixels = 64;
constexpr int RowWords = XRES / WordPixels;
static_assert(XRES % WordPixels == 0);
using RowBits = std::array<std::uint64_t, RowWords>;

// The bits of the pixels of word w that lie inside the area.
constexpr auto areaBits = [] {
	RowBits words{};
	for (int x = AreaLeft; x < AreaRight; x++)
		words[x / WordPixels] |= std::uint64_t(1) << (x % WordPixels);
	return words;
}();

__m128i LoadSixteen(const std::uint8_t *bytes)
{
	return _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes));
}

// Bytes of all ones for the empty entries among the sixteen from `entries`.
__m128i EmptyOfSixteen(const MapEntry *entries)
{
	const __m128i low = _mm_packs_epi32(EmptyOfFour(entries), EmptyOfFour(entries + 4));
	const __m128i high = _mm_packs_epi32(EmptyOfFour(entries + 8), EmptyOfFour(entries + 12));
	return _mm_packs_epi16(low, high);
}

// The counts of living neighbours with which some variant passing life on this generation is
// born. An empty pixel with any other count stays empty, so pass 2 need not look at it.
class BirthCounts
{
public:
	// Bit n - 1 of bornWith stands for n neighbours.
	explicit BirthCounts(std::uint8_t bornWith)
	{
		for (int n = 1; n <= 8; n++)
			if (bornWith >> (n - 1) & 1)
				counts[size++] = _mm_set1_epi8(char(n));
	}

	// Bit k set when count k of the sixteen is one of them.
	unsigned int AmongSixteen(const __m128i sixteen) const
	{
		__m128i found = _mm_setzero_si128();
		for (int k = 0; k < size; k++)
			found = _mm_or_si128(found, _mm_cmpeq_epi8(sixteen, counts[k]));
		return unsigned(_mm_movemask_epi8(found));
	}

private:
	__m128i counts[8];
	int size = 0;
};

// Pass 1's bookkeeping for a row: no pixel passes life on until its cell says so. Marks in
// `held` the area's pixels that hold a particle. (Outside the area no pixel passes life on
// either.) The variants in lifeState are left as they are: pass 2 reads a pixel's variant
// only where pass 1 found a LIFE cell, and pass 1 writes it there first.
// Returns whether any pixel is held.
bool ClearRow(const MapEntry *entries, std::uint8_t *source, std::uint64_t (&held)[RowWords])
{
	std::uint64_t any = 0;
	for (int w = 0; w < RowWords; w++) {
		std::uint64_t bits = 0;
		for (int k = 0; k < WordPixels / Group; k++) {
			const int x = w * WordPixels + k * Group;
			const __m128i empty = EmptyOfSixteen(entries + x);
			_mm_storeu_si128(reinterpret_cast<__m128i *>(source + x), _mm_setzero_si128());
			bits |= std::uint64_t(~unsigned(_mm_movemask_epi8(empty)) & 0xFFFFu) << (k * Group);
		}
		held[w] = bits & areaBits[w];
		any |= held[w];
	}
	return any != 0;
}

// The living cells that come through pass 2 as they are: a cell passing life on whose count
// (itself and its neighbours) is one its variant survives with, when the variant has a dying
// stage to spare. Its stage and its place are left as they are, so pass 2 need not visit it.
// Each variant's surviving counts are kept as runs of consecutive counts (most rules have one
// or two, none more than four). Four runs hold any one variant's; where several variants live
// in one generation, the cells whose runs are left out are visited as before.
class SteadyCells
{
public:
	SteadyCells(std::uint32_t variants, const LifeRuleRow *rules)
	{
		for (int g = 1; g <= NGOL; g++) {
			if (!(variants >> g & 1) || rules[g][LIFE_RULE_STATES] < 2)
				continue;
			for (int n = 1; n <= 9; n++) {
				if (!(rules[g][n - 1] & LIFE_RULE_SURVIVE) || size == MaxRuns)
					continue;
				const int first = n;
				while (n < 9 && (rules[g][n] & LIFE_RULE_SURVIVE))
					n++;
				runs[size++] = Run{_mm_set1_epi8(char(g)), _mm_set1_epi8(char(first)), _mm_set1_epi8(char(n - first))};
			}
		}
	}

	// Bit k set when pixel k of the sixteen passes on a variant that survives with its count.
	unsigned int AmongSixteen(const __m128i sixteenSources, const __m128i sixteenCounts) const
	{
		__m128i found = _mm_setzero_si128();
		for (int k = 0; k < size; k++) {
			const Run &run = runs[k];
			// count - first, wrapping, is at most the run's length less one only inside the run.
			const __m128i past = _mm_subs_epu8(_mm_sub_epi8(sixteenCounts, run.first), run.last);
			const __m128i in =
			    _mm_and_si128(_mm_cmpeq_epi8(past, _mm_setzero_si128()), _mm_cmpeq_epi8(sixteenSources, run.id));
			found = _mm_or_si128(found, in);
		}
		return unsigned(_mm_movemask_epi8(found));
	}

private:
	static constexpr int MaxRuns = 4;
	struct Run
	{
		__m128i id;    // the variant, as its source bytes hold it
		__m128i first; // the lowest count of the run
		__m128i last;  // the run's length less one
	};
	Run runs[MaxRuns];
	int size = 0;
};

// The area's pixels of a row that pass 2 takes up: those that held a particle in pass 1 (pass 1
// only removes, and a pixel emptied since reads as empty when it is taken up) but for the steady
// cells, and the empty ones whose count gives a birth.
RowBits BusyRow(const std::uint64_t (&held)[RowWords], const std::uint8_t *sources, const std::uint8_t *counts,
                const BirthCounts &births, const SteadyCells &steady)
{
	RowBits busy;
	for (int w = 0; w < RowWords; w++) {
		std::uint64_t born = 0, kept = 0;
		for (int k = 0; k < WordPixels / Group; k++) {
			const int x = w * WordPixels + k * Group;
			born |= std::uint64_t(births.AmongSixteen(LoadSixteen(counts + x))) << (k * Group);
		}
		if (held[w])
			for (int k = 0; k < WordPixels / Group; k++) {
				const int x = w * WordPixels + k * Group;
				kept |= std::uint64_t(steady.AmongSixteen(LoadSixteen(sources + x), LoadSixteen(counts + x)))
				        << (k * Group);
			}
		busy[w] = ((born & areaBits[w]) | held[w]) & ~kept;
	}
	return busy;
}
} // namespace

// Pass 1 for one pixel. Returns the bit of the variant the pixel's cell passes on, 0 for none.
[[gnu::always_inline]] inline std::uint32_t Simulation::SettleLifeCell(int x, int y)
{
	// The row's sources are already cleared, and an entry that is empty is of no type.
	const MapEntry entry = pmap[y][x];
	if (TypeOf(entry) != PT_LIFE)
		return 0;
	Particle &cell = parts[SlotOf(entry)];
	if (cell.ctype < 0 || cell.ctype >= NGOL) {
		KillParticle(SlotOf(entry));
		return 0;
	}
	const int v = cell.ctype + 1;
	lifeState[y][x] = std::uint8_t(v);
	if (cell.tmp != lifeRules[v][LIFE_RULE_STATES] - 1) {
		cell.tmp--; // a dying stage fades by one each generation
		return 0;
	}
	lifeSource[y][x] = std::uint8_t(v);
	return std::uint32_t(1) << v;
}

// How many of the nine pixels round each pixel of row y (itself included) hold a cell passing life on, wrapped
// round the torus. Outside the area the sources are always 0, so whole rows are summed, many pixels at a time.
void Simulation::CountLifeSources(int y, std::uint8_t (&counts)[XRES]) const
{
	const std::uint8_t *above = lifeSource[WrapY(y - 1)], *row = lifeSource[y], *below = lifeSource[WrapY(y + 1)];
	// column[x + 1] is the count over the three rows at x.
	std::uint8_t column[XRES + 2];
	for (int x = 0; x < XRES; x++)
		column[x + 1] = std::uint8_t((above[x] != 0) + (row[x] != 0) + (below[x] != 0));
	column[AreaLeft - 1 + 1] = column[AreaRight - 1 + 1];
	column[AreaRight + 1] = column[AreaLeft + 1];
	column[0] = column[XRES + 1] = 0;
	for (int x = 0; x < XRES; x++)
		counts[x] = std::uint8_t(column[x] + column[x + 1] + column[x + 2]);
}

// The variant born on an empty pixel with n living neighbours: the lowest one that has
// a birth rule for n and holds at least half of them. 0 for none.
int Simulation::LifeBirthVariant(int x, int y, int n) const
{
	const std::uint8_t *rows[] = {lifeSource[WrapY(y - 1)], lifeSource[y], lifeSource[WrapY(y + 1)]};
	const int columns[] = {WrapX(x - 1), x, WrapX(x + 1)};
	int found[9], k = 0;
	bool oneVariant = true;
	for (const std::uint8_t *row : rows)
		for (int column : columns)
			if (const int g = row[column]) {
				found[k++] = g;
				oneVariant = oneVariant && g == found[0];
			}
	// Where only one variant lives round the pixel it holds all n, and so at least half.
	if (oneVariant)
		return k && (lifeRules[found[0]][n] & LIFE_RULE_BORN) ? found[0] : 0;
	const int half = (n >> 1) + (n & 1);
	int winner = 0;
	for (int a = 0; a < k; a++) {
		const int g = found[a];
		if (!(lifeRules[g][n] & LIFE_RULE_BORN) || (winner && g >= winner))
			continue;
		int holds = 0;
		for (int b = 0; b < k; b++)
			holds += found[b] == g;
		if (holds >= half)
			winner = g;
	}
	return winner;
}

// Pass 2 for one pixel, given the sources round it. When one variant alone passes life on
// this generation (soleVariant, 0 when there are several), every source round the pixel is
// of it, and a birth needs no look at them.
[[gnu::always_inline]] inline void Simulation::ApplyLifeRules(int x, int y, int n, std::uint8_t bornWith,
                                                              int soleVariant)
{
	const MapEntry entry = pmap[y][x];
	const bool wasLife = entry && TypeOf(entry) == PT_LIFE;
	if (entry && !wasLife)
		return;
	if (n) {
		if (!entry) {
			const bool someBorn = bornWith >> (n - 1) & 1;
			const int g = !someBorn ? 0 : (soleVariant ? soleVariant : LifeBirthVariant(x, y, n));
			if (g)
				BearLifeCell(x, y, g - 1);
		} else {
			Particle &cell = parts[SlotOf(entry)];
			const int g = lifeState[y][x];
			const int states = lifeRules[g][LIFE_RULE_STATES];
			if (!(lifeRules[g][n - 1] & LIFE_RULE_SURVIVE) && cell.tmp == states - 1)
				cell.tmp = states - 2; // it starts dying
		}
	}
	// A map entry names a slot that is one: the maps are written from the particle array.
	if (wasLife && parts[SlotOf(entry)].tmp < 1)
		RemoveParticle(SlotOf(entry));
}

void Simulation::StepLife()
{
	lifeStepCounter = 0;
	std::uint32_t variants = 0;
	// By row: whether pass 1 found any particle there, and any cell passing life on.
	std::array<bool, YRES> rowHeld{}, rowPasses{};
	// An empty pixel stays empty through pass 1, which only removes cells; every other pixel
	// is settled in turn, reading its entry afresh.
	for (int y = AreaTop; y < AreaBottom; y++) {
		rowHeld[y] = ClearRow(pmap[y], lifeSource[y], lifeHeld[y]);
		std::uint32_t rowVariants = 0;
		for (int w = 0; w < RowWords; w++)
			for (std::uint64_t bits = lifeHeld[y][w]; bits; bits &= bits - 1)
				rowVariants |= SettleLifeCell(w * WordPixels + int(LowestBit(bits)), y);
		rowPasses[y] = rowVariants != 0;
		variants |= rowVariants;
	}
	// A count of neighbours can give a birth only if some variant passing life on is born with it.
	std::uint8_t bornWith = 0;
	for (int n = 1; n <= 8; n++)
		for (int g = 1; g <= NGOL; g++)
			if ((variants >> g & 1) && (lifeRules[g][n] & LIFE_RULE_BORN))
				bornWith |= std::uint8_t(1 << (n - 1));
	const int soleVariant = std::has_single_bit(variants) ? std::countr_zero(variants) : 0;
	const BirthCounts births(bornWith);
	const SteadyCells steady(variants, lifeRules);
	for (int y = AreaTop; y < AreaBottom; y++) {
		// A row with no particle and no cell passing life on beside it has no birth and no
		// cell to visit.
		if (!rowHeld[y] && !rowPasses[WrapY(y - 1)] && !rowPasses[y] && !rowPasses[WrapY(y + 1)])
			continue;
		std::uint8_t counts[XRES];
		CountLifeSources(y, counts);
		// An empty pixel without a count that gives a birth has nothing to do, and it stays
		// empty until pass 2 comes to it: only a birth on a pixel fills it.
		const RowBits busy = BusyRow(lifeHeld[y], lifeSource[y], counts, births, steady);
		for (int w = 0; w < RowWords; w++)
			for (std::uint64_t bits = busy[w]; bits; bits &= bits - 1) {
				const int at = w * WordPixels + int(LowestBit(bits));
				ApplyLifeRules(at, y, counts[at], bornWith, soleVariant);
			}
	}
}

#pragma once

#include "common/Geometry.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#include <emmintrin.h>

// The few things every rule of the world spells the same way: reading a map entry,
// walking a neighbourhood, and guarding the values that saves, scripts and the
// property tool may have written raw into any field.
//
// The world is worked out on 64-bit x86, whose SSE2 instructions every such processor has:
// the game flushes tiny values to zero through their control register, and which NaN an
// addition passes on is their rule, so a world's bits are that processor's. The vector code
// here, in heat, Life and the air uses those instructions directly and has no scalar twin:
// a second copy that no build compiles is one that no test runs.

// kept + other, in one float or four lanes, where a lane whose operands are both NaN keeps the NaN of `kept`. The
// processor's addition passes on the NaN of the register it writes, and which of two NaNs a sum ends with is part of
// the world that comes out; the compiler takes a plain addition, or an intrinsic's, as commutative and picks that
// register as it allocates them, so it could turn one copy of a rule round and not another. Spelt as the instruction,
// every sum that can meet two NaNs keeps its first operand's, whatever the code around it.
[[gnu::always_inline]] inline float AddKeepingNaNOf(float kept, float other)
{
	asm("addss %1, %0" : "+x"(kept) : "xm"(other));
	return kept;
}

[[gnu::always_inline]] inline __m128 AddKeepingNaNOf(__m128 kept, __m128 other)
{
	asm("addps %1, %0" : "+x"(kept) : "x"(other));
	return kept;
}

// One pixel of `pmap` or `photons`: (slot << 8) | type, 0 for an empty pixel. Slot 0
// holds a nonzero type, so 0 never names a particle.
using MapEntry = std::uint32_t;

// A whole particle map, read as pmap[y][x].
using ParticleMap = MapEntry[YRES][XRES];

constexpr int TypeOf(MapEntry entry)
{
	return int(entry & 0xFF);
}

constexpr int SlotOf(MapEntry entry)
{
	return int(entry >> 8);
}

constexpr MapEntry MapEntryFor(int slot, int type)
{
	return (MapEntry(slot) << 8) | MapEntry(type & 0xFF);
}

// True for the id of an element slot that can hold particles: 1..255. Type, ctype
// and tmp fields may hold anything, so test before indexing the element table.
constexpr bool IsElementId(int value)
{
	return value > 0 && value < PT_NUM;
}

// Truncates toward zero as the processor's conversion does, which needs no range test:
// a value beyond the int range, and NaN, come out as INT_MIN, the one int that is also
// the truncation of values in range. So INT_MIN asks for a second look and nothing else
// does.
inline int TruncateOrIntMin(double value)
{
	return _mm_cvttsd_si32(_mm_set_sd(value));
}

// The same for a float, in one single-precision conversion: a float truncates exactly as
// it does through double.
inline int TruncateOrIntMin(float value)
{
	return _mm_cvttss_si32(_mm_set_ss(value));
}

// A float as an int, clamped to the int range; NaN gives 0. Nearly every value is in
// range, and those take the one conversion.
constexpr int SaturateToInt(double value)
{
	if (std::is_constant_evaluated()) {
		if (value > double(INT_MIN) && value < double(INT_MAX))
			return int(value);
	} else if (const int truncated = TruncateOrIntMin(value); truncated != INT_MIN) [[likely]]
		return truncated;
	if (!(value == value))
		return 0;
	return value > 0 ? INT_MAX : INT_MIN;
}

// The pixel a particle position lies on: truncation after adding a half, in double so that
// every float position rounds exactly. NaN and positions beyond the int range give INT_MIN,
// outside every area of the world; a caller that only keeps pixels inside some area needs no
// more than this.
inline int PixelOrOutside(float position)
{
	return TruncateOrIntMin(double(position) + 0.5);
}

// The two coordinates of the point at xy (x, then y), each rounded as PixelOrOutside rounds one, side by side in the
// low two lanes of one register. `half` holds 0.5 in both lanes.
[[gnu::always_inline]] inline __m128i PairOfPixelsOrOutside(const float *xy, __m128d half)
{
	const __m128 point = _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(xy)));
	return _mm_cvttpd_epi32(_mm_add_pd(_mm_cvtps_pd(point), half));
}

// The pixels of the point at xy, both rounded in one conversion: a move's destination has just been worked out there,
// and its two conversions become one.
struct PixelPair
{
	int x, y;
};

[[gnu::always_inline]] inline PixelPair PixelsOrOutside(const float *xy)
{
	const auto both = std::uint64_t(_mm_cvtsi128_si64(PairOfPixelsOrOutside(xy, _mm_set1_pd(0.5))));
	return {int(std::uint32_t(both)), int(std::uint32_t(both >> 32))};
}

// The same pixel, with positions beyond the int range saturated to the side they lie on and
// NaN at INT_MIN, for callers that go on to compare or average pixels far outside the world.
constexpr int PixelOf(float position)
{
	const double shifted = double(position) + 0.5;
	if (std::is_constant_evaluated()) {
		if (shifted > double(INT_MIN) && shifted < double(INT_MAX))
			return int(shifted);
	} else if (const int pixel = PixelOrOutside(position); pixel != INT_MIN) [[likely]]
		return pixel;
	if (!(position == position))
		return INT_MIN;
	return shifted > 0 ? INT_MAX : INT_MIN;
}

// The constants with which PixelIndexOf rounds and places points. A caller that places many keeps them in registers
// across its loop: made in the loop, they are loaded again for every point. The empty statement hides their values
// from the compiler, which would otherwise make them afresh where it runs short of registers.
struct PixelPlacing
{
	// The largest float below one half. Added in single precision and truncated, it puts every float, NaN and
	// infinities too, on the pixel that adding one half in double precision does, once narrowed to 16 bits: where
	// the single sum rounds, the pixel is either the same or beyond that range. Checked over all 2^32 floats.
	static constexpr float Half = 0.5f - 0x1p-25f;
	__m128 half;
	// Subtracted from the second pair of coordinates, the largest inside the world.
	__m128i lastPixel;
	// The multiply-add's factors: the first pair of coordinates gives the index, the second a test that is
	// nought only if both of those excesses are.
	__m128i factors;

	[[gnu::always_inline]] static PixelPlacing Make()
	{
		static_assert(XRES <= INT16_MAX && YRES <= INT16_MAX);
		PixelPlacing placing{_mm_set1_ps(Half), _mm_setr_epi16(0, 0, XRES - 1, YRES - 1, 0, 0, 0, 0),
		                     _mm_setr_epi16(1, XRES, 1, INT16_MIN, 0, 0, 0, 0)};
		asm("" : "+x"(placing.half), "+x"(placing.lastPixel), "+x"(placing.factors));
		return placing;
	}
};

// The float x and y of a particle or any point (y just after x) in the low lanes of a register.
template<class Point> [[gnu::always_inline]] inline __m128 PointOf(const Point &point)
{
	static_assert(offsetof(Point, y) == offsetof(Point, x) + sizeof(float));
	return _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(&point.x)));
}

// Every lane of `positions` rounded to its pixel in single precision, `half` holding PixelPlacing::Half in every lane.
// Its callers narrow the lanes to 16 bits with saturation, which keeps every coordinate on its side of the world's
// edges (INT_MIN, for NaN and beyond the int range, among them); a narrowed pixel inside is PixelOrOutside's.
[[gnu::always_inline]] inline __m128i RoundedPixels(__m128 positions, __m128 half)
{
	return _mm_cvttps_epi32(_mm_add_ps(positions, half));
}

// The pixel a particle or any point of float x and y (y just after x) lies on, as its place in a map read as one run
// of rows, or -1 outside the world. Both coordinates are rounded side by side in one register and narrowed to 16 bits,
// as RoundedPixels says.
//
// The narrowed pair is held twice. The second copy less the last pixel, unsigned and saturated, leaves nothing only
// for coordinates inside (a negative one is past the far edge too). One multiply-add then gives the index in its
// first lane and, in its second, the first excess less 32768 times the second: as signed words the first lies in
// [-32768, 32767] and the second, at most 64635 unsigned, in [-32768, -900] or [0, 32767], so the two cancel only
// when both are nought. Read at full width, the two lanes are a number below the map's size only for a point inside.
template<class Point>
[[gnu::always_inline]] inline std::ptrdiff_t PixelIndexOf(const Point &point, const PixelPlacing &placing)
{
	const __m128i twice = _mm_shuffle_epi32(RoundedPixels(PointOf(point), placing.half), _MM_SHUFFLE(1, 0, 1, 0));
	const __m128i excess = _mm_subs_epu16(_mm_packs_epi32(twice, twice), placing.lastPixel);
	const auto indexAndTest = std::uint64_t(_mm_cvtsi128_si64(_mm_madd_epi16(excess, placing.factors)));
	if (indexAndTest >= std::uint64_t(XRES) * YRES)
		return -1;
	return std::ptrdiff_t(indexAndTest);
}

constexpr bool InWorld(int x, int y)
{
	return x >= 0 && x < XRES && y >= 0 && y < YRES;
}

// The cell of (x, y) in a grid of cells, as its place in the grid read as one run of rows; (x, y) in the world.
[[gnu::always_inline]] inline int CellIndex(int x, int y)
{
	return y / CELL * XCELLS + x / CELL;
}

// The entry at such a place: a pixel of a map at a pixel index, a cell of a cell grid at a CellIndex. A grid held
// whole is seen as one run of all its entries, so that the compiler knows an entry past the first row is still
// inside it.
template<class Grid> [[gnu::always_inline]] inline auto &AtIndex(Grid &grid, std::ptrdiff_t place)
{
	if constexpr (std::is_array_v<Grid>) {
		using Cell = std::remove_all_extents_t<Grid>;
		return (*reinterpret_cast<Cell(*)[sizeof(Grid) / sizeof(Cell)]>(&grid))[place];
	} else {
		return (&grid[0][0])[place];
	}
}

constexpr bool InCellGrid(int cx, int cy)
{
	return cx >= 0 && cx < XCELLS && cy >= 0 && cy < YCELLS;
}

// Offsets of the square of radius R around a pixel, centre skipped, in the order every
// neighbour scan of the world uses: x outer, y inner, each from low to high.
struct Offset
{
	int dx, dy;
};

template<int R, bool WithCentre> constexpr auto MakeSquare()
{
	std::array<Offset, (2 * R + 1) * (2 * R + 1) - (WithCentre ? 0 : 1)> offsets{};
	int n = 0;
	for (int dx = -R; dx <= R; dx++)
		for (int dy = -R; dy <= R; dy++)
			if (WithCentre || dx || dy)
				offsets[n++] = Offset{dx, dy};
	return offsets;
}

template<int R> constexpr auto Neighbours = MakeSquare<R, false>();

// The same square in the same order with the centre in its place, for the few scans that
// take in the pixel itself (where an energy particle may rest on the scanning one).
template<int R> constexpr auto Square = MakeSquare<R, true>();

// The eight entries of a map around (x, y), in the order of Neighbours<1>, for a pixel of
// the updated area. Three row pointers reach them without working out a row's address for
// each; with vector registers each row is one load of four entries (the fourth, x + 2, is
// still in the row), shuffled into the column order.
inline std::array<MapEntry, 8> EntriesAround(const ParticleMap &map, int x, int y)
{
	const MapEntry *above = &map[y - 1][x - 1], *row = &map[y][x - 1], *below = &map[y + 1][x - 1];
	std::array<MapEntry, 8> around;
	const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(above));
	const __m128i r = _mm_loadu_si128(reinterpret_cast<const __m128i *>(row));
	const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(below));
	const __m128i leftAndMiddle = _mm_unpacklo_epi32(a, r);                     // a-1 r-1 a0 r0
	const __m128i belowThenAbove = _mm_unpacklo_epi32(b, _mm_srli_si128(a, 4)); // b-1 a0 b0 a1
	const __m128i rightColumn = _mm_unpackhi_epi32(r, b);                       // r1 b1 r2 b2
	const __m128 first =
	    _mm_shuffle_ps(_mm_castsi128_ps(leftAndMiddle), _mm_castsi128_ps(belowThenAbove), _MM_SHUFFLE(1, 0, 1, 0));
	const __m128 second =
	    _mm_shuffle_ps(_mm_castsi128_ps(belowThenAbove), _mm_castsi128_ps(rightColumn), _MM_SHUFFLE(1, 0, 3, 2));
	_mm_storeu_si128(reinterpret_cast<__m128i *>(around.data()), _mm_castps_si128(first));
	_mm_storeu_si128(reinterpret_cast<__m128i *>(around.data() + 4), _mm_castps_si128(second));
	return around;
}

// All ones in the lanes of the empty ones among four map entries in a row.
[[gnu::always_inline]] inline __m128i EmptyOfFour(const MapEntry *entries)
{
	return _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(entries)), _mm_setzero_si128());
}

// One bit for each of eight map entries in a row that is empty, bit k for entry k.
[[gnu::always_inline]] inline unsigned int EmptyOfEight(const MapEntry *entries)
{
	const __m128i low = EmptyOfFour(entries), high = EmptyOfFour(entries + 4);
	return unsigned(_mm_movemask_ps(_mm_castsi128_ps(low))) | unsigned(_mm_movemask_ps(_mm_castsi128_ps(high))) << 4;
}

// One bit for each of eight map entries in a row that holds a particle, bit k for entry k.
[[gnu::always_inline]] inline unsigned int OccupiedOfEight(const MapEntry *entries)
{
	return ~EmptyOfEight(entries) & 0xFFu;
}

// The index of the lowest set bit of a mask that is not 0, already as wide as an index: the
// compiler's own spelling widens the count and clears the register first, two instructions
// more for every bit that a loop over such a mask takes up. A processor without the
// bit-count extension runs the same bytes as its older bit scan, which gives the same index
// for every mask but 0.
[[gnu::always_inline]] inline std::size_t LowestBit(std::uint64_t mask)
{
	std::size_t index;
	asm("tzcnt %1, %0" : "=r"(index) : "r"(mask) : "cc");
	return index;
}

namespace around
{
// How many bits of a byte are set, by its value.
inline constexpr auto bitsSet = [] {
	std::array<std::uint8_t, 256> counts{};
	for (unsigned int mask = 0; mask < counts.size(); mask++)
		for (unsigned int bits = mask; bits; bits >>= 1)
			counts[mask] += bits & 1;
	return counts;
}();

// One bit an entry of the eight where the entries, masked, equal the value.
[[gnu::always_inline]] inline unsigned int MatchesOfEight(const std::array<MapEntry, 8> &around, int mask, int value)
{
	const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i *>(around.data()));
	const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i *>(around.data() + 4));
	const __m128i bits = _mm_set1_epi32(mask), wanted = _mm_set1_epi32(value);
	const auto matches = [&](__m128i entries) {
		return unsigned(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(_mm_and_si128(entries, bits), wanted))));
	};
	return matches(low) | matches(high) << 4;
}
} // namespace around

// The empty pixels among the eight.
[[gnu::always_inline]] inline int EmptyAround(const std::array<MapEntry, 8> &around)
{
	return around::bitsSet[EmptyOfEight(around.data())];
}

// The pixels among the eight that hold no particle of type t: the empty ones count too, since type 0 is no
// particle's. They are the bits of the eight that do not match.
[[gnu::always_inline]] inline int UnlikeAround(const std::array<MapEntry, 8> &around, int t)
{
	return around::bitsSet[around::MatchesOfEight(around, 0xFF, t) ^ 0xFFu];
}

// Rows y - 1, y and y + 1 of a map, for a neighbour scan that reads each entry only when
// it comes to it (its rules may change the map as they go): rows[dy][x + dx], without
// working out the row's address for every neighbour.
class RowsAround
{
public:
	RowsAround(const ParticleMap &map, int y) : rows{map[y - 1], map[y], map[y + 1]} {}
	const MapEntry *operator[](int dy) const { return rows[dy + 1]; }

private:
	const MapEntry *rows[3];
};

// Zeroes a whole grid (a particle map, a count per pixel) with plain sixteen-byte stores.
// The library's memset clears a block this large with one string instruction that the
// processor repeats for every byte: no faster, measured, and it makes the frame look a
// hundred times costlier than it is to an instruction counter.
template<class Grid> void ClearGrid(Grid &grid)
{
	typedef std::uint32_t Block __attribute__((vector_size(16)));
	constexpr std::size_t perStep = 32;
	static_assert(sizeof(Grid) % (perStep * sizeof(Block)) == 0);
	const Block zero{};
	auto *bytes = reinterpret_cast<unsigned char *>(&grid);
	// Copied, not assigned: the grid need not lie on a sixteen-byte boundary. The stores of a step are written
	// out rather than looped over, since the compiler turns a loop of them into the library's memset.
	for (std::size_t k = 0; k < sizeof(Grid); k += perStep * sizeof(Block))
		[&]<std::size_t... block>(std::index_sequence<block...>) __attribute__((always_inline))
		{
			(std::memcpy(bytes + k + block * sizeof(Block), &zero, sizeof(Block)), ...);
		}
	(std::make_index_sequence<perStep>());
}

template<class T> constexpr T Clamp(T value, T low, T high)
{
	return value < low ? low : (value > high ? high : value);
}

// Temperatures are kept within MIN_TEMP..MAX_TEMP.
constexpr float ClampTemperature(float temp)
{
	return temp < MIN_TEMP ? MIN_TEMP : (temp > MAX_TEMP ? MAX_TEMP : temp);
}

// The particle loop and heat read many fields of an element. Knowing the address comes from the type, the compiler
// would rather work it out again for every few fields than keep it in a register. Passing it through an empty asm
// statement hides where it came from, so it is worked out once. The statement emits no instruction and touches no
// memory: the address and every read through it stay as they were.
template<class T> [[gnu::always_inline]] inline T &KeptInRegister(T &value)
{
	T *address = &value;
	asm("" : "+r"(address));
	return *address;
}

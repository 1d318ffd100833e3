#include "simulation/Air.h"

#include "common/Random.h"
#include "common/WorkerPool.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <emmintrin.h>

namespace
{
constexpr float edgePressureLoss = 0.8f;
constexpr float edgeVelocityLoss = 0.9f;
constexpr float pressureKeep = 0.9999f;
constexpr float divergenceToPressure = 0.3f;
constexpr float velocityKeep = 0.999f;
constexpr float gradientToVelocity = 0.4f;
// How far back along its velocity a cell looks for the air it receives, and how much of
// what it finds there it takes.
constexpr float advectionDistance = 0.7f;
constexpr float advectionKeep = 0.7f;
constexpr float advectionTake = 0.3f;
constexpr float flowLimit = 256.0f;
constexpr float buoyancy = 0.0002f;

constexpr std::uint8_t fanWall = 5;

// The cell a traced point falls in, taken by adding half a cell and dropping the fraction,
// as the air has always done; near zero that is not rounding to nearest.
int HalfUpCell(float position)
{
	return int(position + 0.5f); // NOLINT(bugprone-incorrect-roundings): the air's own rule
}

// The air's passes go in bands of this many rows (see ForEachRowBand): a band is a few thousand cells, enough to be
// worth a helper waking, few enough that a dozen threads share a pass evenly.
constexpr int airBandRows = 12;

// Eight or four neighbouring cells of a row in one vector. Such a vector is never passed by value between functions:
// a build for processors without wide registers has no way to pass eight floats in one, so it lives and dies inside
// the function that uses it.
typedef float EightCells __attribute__((vector_size(8 * sizeof(float))));
typedef float FourCells __attribute__((vector_size(4 * sizeof(float))));

template<typename Cells> void LoadCells(Cells &cells, const float *from)
{
	std::memcpy(&cells, from, sizeof(cells));
}

// The kernel's sums for the cells of one vector from x on. Each lane adds its nine products in the order of the
// scalar rule, one operation at a time, so a lane's sum is that rule's bit for bit.
template<typename Cells>
[[gnu::always_inline]] inline void BlurOpenLanes(const float *__restrict above, const float *__restrict left,
                                                 const float *__restrict row, const float *__restrict below,
                                                 const float (&kernel)[3][3], float *__restrict out, int x)
{
	const float *const rows[3][3] = {{above, above, above}, {left, row, row}, {below, below, below}};
	Cells sum{};
#pragma GCC unroll 3
	for (int j = 0; j < 3; j++)
#pragma GCC unroll 3
		for (int i = 0; i < 3; i++) {
			Cells cells;
			LoadCells(cells, rows[j][i] + x + i - 1);
			sum += cells * kernel[j][i];
		}
	std::memcpy(out + x, &sum, sizeof(sum));
}

// The kernel's sums over the open cells 2 .. XCELLS - 3 of one row of a grid, given the rows above and below. The
// left neighbour in the row is taken from `left`, which is the row itself except where a pass changes the row as it
// goes. The rows written are never the rows read, which lets the loop take eight cells at a time, and the last four
// as four. It is built twice, for every x86-64 processor and for those with 256-bit vector registers, and the program
// takes the second where the processor has them: both do the same single-precision operations on each cell in the
// same order (no fused multiply-add), so the air comes out bit for bit the same on every machine. A build checked
// for data races keeps the first alone: the checker would watch the code that picks the build as the program loads,
// before the checker itself is ready, and the program would crash before it starts.
#if defined(__SANITIZE_THREAD__)
#define QZ_AIR_BLUR_BUILDS
#else
#define QZ_AIR_BLUR_BUILDS [[gnu::target_clones("avx2", "default")]]
#endif
QZ_AIR_BLUR_BUILDS void BlurOpenCells(const float *__restrict above, const float *__restrict left,
                                      const float *__restrict row, const float *__restrict below,
                                      const float (&kernel)[3][3], float *__restrict out)
{
	constexpr int first = 2, end = XCELLS - 2;
	static_assert((end - first) % 4 == 0);
	int x = first;
	for (; x + 8 <= end; x += 8)
		BlurOpenLanes<EightCells>(above, left, row, below, kernel, out, x);
	for (; x < end; x += 4)
		BlurOpenLanes<FourCells>(above, left, row, below, kernel, out, x);
}

// Four cells of a row side by side in one register. Each lane does its cell's scalar arithmetic, operation for
// operation and in the same order, so a lane's result is the scalar rule's bit for bit.
__m128 Splat(float value)
{
	return _mm_set1_ps(value);
}

// Lanes whose cell is x, x + 1, x + 2 and x + 3, as floats: small whole numbers, so the sum is exact.
__m128 CellColumns(int x)
{
	return _mm_add_ps(Splat(float(x)), _mm_setr_ps(0.0f, 1.0f, 2.0f, 3.0f));
}

__m128 Select(__m128 mask, __m128 chosen, __m128 otherwise)
{
	return _mm_or_ps(_mm_and_ps(mask, chosen), _mm_andnot_ps(mask, otherwise));
}

// Whether every lane is +0, bit for bit: a -0 or a NaN is not.
bool AllPositiveZero(__m128 lanes)
{
	return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_castps_si128(lanes), _mm_setzero_si128())) == 0xFFFF;
}

// Whether every cell of a row of a grid is +0, bit for bit. Moving air seldom has a still stretch of sixteen cells, so
// the row is given up on at the first stretch that is not.
bool RowAtRest(const float *row)
{
	static_assert(XCELLS % 16 == 0);
	for (int x = 0; x < XCELLS; x += 16) {
		const __m128 bits = _mm_or_ps(_mm_or_ps(_mm_loadu_ps(row + x), _mm_loadu_ps(row + x + 4)),
		                              _mm_or_ps(_mm_loadu_ps(row + x + 8), _mm_loadu_ps(row + x + 12)));
		if (!AllPositiveZero(bits))
			return false;
	}
	return true;
}

// The first `count` (1 to 4) cells at `cells` in the lanes, zero in the lanes after them, for the end of a row that
// is not a whole four cells.
__m128 LoadLanes(const float *cells, int count)
{
	if (count == 4)
		return _mm_loadu_ps(cells);
	alignas(16) float lanes[4] = {};
	std::memcpy(lanes, cells, sizeof(float) * std::size_t(count));
	return _mm_load_ps(lanes);
}

void StoreLanes(float *cells, int count, __m128 value)
{
	if (count == 4) {
		_mm_storeu_ps(cells, value);
		return;
	}
	alignas(16) float lanes[4];
	_mm_store_ps(lanes, value);
	std::memcpy(cells, lanes, sizeof(float) * std::size_t(count));
}

// The first `count` (1 to 4) bytes at `bytes` in the low bytes of a register.
__m128i LoadBytes(const std::uint8_t *bytes, int count)
{
	std::int32_t four = 0;
	if (count == 4)
		std::memcpy(&four, bytes, sizeof(four));
	else
		std::memcpy(&four, bytes, std::size_t(count));
	return _mm_cvtsi32_si128(four);
}

// Calls `lanes(x, count)` for the cells first .. end - 1 of a row, four at a time and then the few left over. The
// whole fours are spelt out on their own, so that there `count` is known to be 4 and the loads take no detour.
template<typename Lanes> void InLanes(int first, int end, Lanes lanes)
{
	int x = first;
	for (; x + 4 <= end; x += 4)
		lanes(x, 4);
	if (x < end)
		lanes(x, end - x);
}

// All ones in the lanes whose byte of the four at `bytes` equals `value`.
__m128 BytesEqual(const std::uint8_t *bytes, std::uint8_t value)
{
	std::int32_t four;
	std::memcpy(&four, bytes, sizeof(four));
	__m128i equal = _mm_cmpeq_epi8(_mm_cvtsi32_si128(four), _mm_set1_epi8(char(value)));
	equal = _mm_unpacklo_epi8(equal, equal);
	return _mm_castsi128_ps(_mm_unpacklo_epi16(equal, equal));
}

// All ones in the lanes whose byte of the `count` at `bytes` has any of `bits` set.
__m128 BytesWithBits(const std::uint8_t *bytes, std::uint8_t bits, int count = 4)
{
	const __m128i masked = _mm_and_si128(LoadBytes(bytes, count), _mm_set1_epi8(char(bits)));
	__m128i clear = _mm_cmpeq_epi8(masked, _mm_setzero_si128());
	clear = _mm_unpacklo_epi8(clear, clear);
	return _mm_castsi128_ps(_mm_xor_si128(_mm_unpacklo_epi16(clear, clear), _mm_set1_epi32(-1)));
}

// The lanes whose traced point lies in [2, right) x [2, bottom); a NaN lies nowhere.
__m128 Inside(__m128 tx, __m128 ty, float right, float bottom)
{
	const __m128 across = _mm_and_ps(_mm_cmpge_ps(tx, Splat(2.0f)), _mm_cmplt_ps(tx, Splat(right)));
	const __m128 down = _mm_and_ps(_mm_cmpge_ps(ty, Splat(2.0f)), _mm_cmplt_ps(ty, Splat(bottom)));
	return _mm_and_ps(across, down);
}

// ClampFlow in four lanes. min and max give their second operand when either is NaN or both are equal, so a NaN, a
// limit itself and a signed zero come through as the scalar tests leave them.
__m128 ClampFlowLanes(__m128 value)
{
	return _mm_max_ps(Splat(-flowLimit), _mm_min_ps(Splat(flowLimit), value));
}

// keep * value + take * sample, the advection's mix, in the lanes of `mask`.
__m128 MixLanes(__m128 mask, __m128 value, __m128 sample)
{
	const __m128 mixed = _mm_add_ps(_mm_mul_ps(Splat(advectionKeep), value), _mm_mul_ps(Splat(advectionTake), sample));
	return Select(mask, mixed, value);
}

// Bilinear sampling at four traced points: the corner cells and the weights of each lane. Lanes outside the mask
// read cell (0, 0) and their results are thrown away.
struct BilinearLanes
{
	int cell[4];                 // index of the top-left corner in a grid taken as one array
	__m128 fx, fy, restX, restY; // restX = 1 - fx, restY = 1 - fy

	BilinearLanes(__m128 tx, __m128 ty, __m128 mask)
	{
		const __m128i i = _mm_and_si128(_mm_cvttps_epi32(tx), _mm_castps_si128(mask));
		const __m128i j = _mm_and_si128(_mm_cvttps_epi32(ty), _mm_castps_si128(mask));
		fx = _mm_sub_ps(tx, _mm_cvtepi32_ps(i));
		fy = _mm_sub_ps(ty, _mm_cvtepi32_ps(j));
		restX = _mm_sub_ps(Splat(1.0f), fx);
		restY = _mm_sub_ps(Splat(1.0f), fy);
		alignas(16) std::int32_t column[4], row[4];
		_mm_store_si128(reinterpret_cast<__m128i *>(column), i);
		_mm_store_si128(reinterpret_cast<__m128i *>(row), j);
		for (int lane = 0; lane < 4; lane++)
			cell[lane] = row[lane] * XCELLS + column[lane];
	}

	// The corners of every lane in the row at `offset` (0 for the top, XCELLS for the bottom) of a grid taken as one
	// array: each lane's left and right corner are next to each other, so they are read as one pair.
	void Corners(const float *grid, int offset, __m128 &left, __m128 &right) const
	{
		const auto pair = [&](int lane) {
			return _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(grid + cell[lane] + offset)));
		};
		const __m128 firstTwo = _mm_movelh_ps(pair(0), pair(1)), lastTwo = _mm_movelh_ps(pair(2), pair(3));
		left = _mm_shuffle_ps(firstTwo, lastTwo, _MM_SHUFFLE(2, 0, 2, 0));
		right = _mm_shuffle_ps(firstTwo, lastTwo, _MM_SHUFFLE(3, 1, 3, 1));
	}

	// The scalar rule's a (1 - fx)(1 - fy) + b fx (1 - fy) + c (1 - fx) fy + d fx fy, left to right.
	__m128 Weigh(__m128 topLeft, __m128 topRight, __m128 bottomLeft, __m128 bottomRight) const
	{
		__m128 sum = _mm_mul_ps(_mm_mul_ps(topLeft, restX), restY);
		sum = _mm_add_ps(sum, _mm_mul_ps(_mm_mul_ps(topRight, fx), restY));
		sum = _mm_add_ps(sum, _mm_mul_ps(_mm_mul_ps(bottomLeft, restX), fy));
		return _mm_add_ps(sum, _mm_mul_ps(_mm_mul_ps(bottomRight, fx), fy));
	}

	// All ones in the lanes whose corner at `offset` has any of `bits` set in `flags`.
	__m128 Flagged(const std::uint8_t *flags, int offset, std::uint8_t bits) const
	{
		const auto lane = [&](int l) { return (flags[cell[l] + offset] & bits) ? -1 : 0; };
		return _mm_castsi128_ps(_mm_setr_epi32(lane(0), lane(1), lane(2), lane(3)));
	}

	// Whether any corner of any lane has any of `bits` set in `flags`: a corner and the one right of it are read as
	// one pair of bytes.
	bool AnyFlagged(const std::uint8_t *flags, std::uint8_t bits) const
	{
		const auto pair = [&](int at) {
			std::uint16_t two;
			std::memcpy(&two, flags + at, sizeof(two));
			return unsigned(two);
		};
		const unsigned top = pair(cell[0]) | pair(cell[1]) | pair(cell[2]) | pair(cell[3]);
		const unsigned bottom =
		    pair(cell[0] + XCELLS) | pair(cell[1] + XCELLS) | pair(cell[2] + XCELLS) | pair(cell[3] + XCELLS);
		return ((top | bottom) & (unsigned(bits) * 0x0101u)) != 0;
	}

	// The flow's sample: Weigh's sum, where corners of two NaNs keep the top-right one's over the top-left one's and
	// the sum so far over each lower corner's, as the air always has.
	__m128 Sample(const float (*grid)[XCELLS]) const
	{
		__m128 topLeft, topRight, bottomLeft, bottomRight;
		Corners(&grid[0][0], 0, topLeft, topRight);
		Corners(&grid[0][0], XCELLS, bottomLeft, bottomRight);
		__m128 sum =
		    AddKeepingNaNOf(_mm_mul_ps(_mm_mul_ps(topRight, fx), restY), _mm_mul_ps(_mm_mul_ps(topLeft, restX), restY));
		sum = AddKeepingNaNOf(sum, _mm_mul_ps(_mm_mul_ps(bottomLeft, restX), fy));
		return AddKeepingNaNOf(sum, _mm_mul_ps(_mm_mul_ps(bottomRight, fx), fy));
	}
};

// The heat at four traced points. Heat does not come out of a heat-blocking cell: such a corner gives the blurred
// value instead.
[[gnu::always_inline]] inline __m128 SampleHeat(const float (&heat)[YCELLS][XCELLS],
                                                const std::uint8_t (&blockHeat)[YCELLS][XCELLS],
                                                const BilinearLanes &source, __m128 blurred)
{
	const std::uint8_t *blocks = &blockHeat[0][0];
	constexpr int offsets[4] = {0, 1, XCELLS, XCELLS + 1};
	__m128 corners[4];
	source.Corners(&heat[0][0], 0, corners[0], corners[1]);
	source.Corners(&heat[0][0], XCELLS, corners[2], corners[3]);
	if (source.AnyFlagged(blocks, AirField::blockHeatWall))
		for (int c = 0; c < 4; c++)
			corners[c] = Select(source.Flagged(blocks, offsets[c], AirField::blockHeatWall), blurred, corners[c]);
	return source.Weigh(corners[0], corners[1], corners[2], corners[3]);
}

// The air a row's cells from x = 1 on gain from their left and upper faces and lose through their right and lower
// ones, added to their pressure.
void GatherInflow(const float *velocityXRow, const float *velocityYAbove, const float *velocityYRow, float *pressureRow)
{
	InLanes(1, XCELLS, [&](int x, int count) {
		const __m128 inflow = _mm_sub_ps(
		    _mm_add_ps(_mm_sub_ps(LoadLanes(velocityXRow + x - 1, count), LoadLanes(velocityXRow + x, count)),
		               LoadLanes(velocityYAbove + x, count)),
		    LoadLanes(velocityYRow + x, count));
		const __m128 kept = _mm_mul_ps(LoadLanes(pressureRow + x, count), Splat(pressureKeep));
		StoreLanes(pressureRow + x, count, _mm_add_ps(kept, _mm_mul_ps(Splat(divergenceToPressure), inflow)));
	});
}

// The groups of four cells of a row, one bit each: the group from cell x is bit x / 4 % 64 of word x / 256.
static_assert(XCELLS % 4 == 0 && XCELLS / 4 <= 64 * AirField::groupWords);
constexpr std::uint64_t everyGroupBit = ~std::uint64_t(0);
constexpr std::uint64_t everyGroupBitOfLastWord =
    (std::uint64_t(1) << (XCELLS / 4 - 64 * (AirField::groupWords - 1))) - 1;

void NoteGroup(std::uint64_t (&groups)[AirField::groupWords], int x)
{
	groups[x / 256] |= std::uint64_t(1) << (x / 4 % 64);
}

bool HasGroup(const std::uint64_t (&groups)[AirField::groupWords], int x)
{
	return (groups[x / 256] >> (x / 4 % 64)) & 1;
}

// Whether the four cells of both rows from x on are all +0, bit for bit.
bool BothAtRest(const float *velocityXRow, const float *velocityYRow, int x)
{
	return AllPositiveZero(_mm_or_ps(_mm_loadu_ps(velocityXRow + x), _mm_loadu_ps(velocityYRow + x)));
}

// Air is pushed from high pressure to low across each right and lower face of a row, but for the last cell; no air
// moves through a face of a blocked cell. Notes in `atRest` the groups of four cells of the row whose velocities
// come out +0.
void PushDownGradient(const float *pressureRow, const float *pressureBelow, const std::uint8_t *blockRow,
                      const std::uint8_t *blockBelow, float *velocityXRow, float *velocityYRow,
                      std::uint64_t (&atRest)[AirField::groupWords])
{
	std::fill(std::begin(atRest), std::end(atRest), 0);
	InLanes(0, XCELLS - 1, [&](int x, int count) {
		const __m128 here = LoadLanes(pressureRow + x, count);
		const __m128 towardsX = _mm_sub_ps(here, LoadLanes(pressureRow + x + 1, count));
		const __m128 towardsY = _mm_sub_ps(here, LoadLanes(pressureBelow + x, count));
		const __m128 pushedX = _mm_add_ps(_mm_mul_ps(LoadLanes(velocityXRow + x, count), Splat(velocityKeep)),
		                                  _mm_mul_ps(Splat(gradientToVelocity), towardsX));
		const __m128 pushedY = _mm_add_ps(_mm_mul_ps(LoadLanes(velocityYRow + x, count), Splat(velocityKeep)),
		                                  _mm_mul_ps(Splat(gradientToVelocity), towardsY));
		const __m128 blocked = BytesWithBits(blockRow + x, 0xFF, count);
		const __m128 closedX = _mm_or_ps(blocked, BytesWithBits(blockRow + x + 1, 0xFF, count));
		const __m128 closedY = _mm_or_ps(blocked, BytesWithBits(blockBelow + x, 0xFF, count));
		const __m128 outX = _mm_andnot_ps(closedX, pushedX), outY = _mm_andnot_ps(closedY, pushedY);
		StoreLanes(velocityXRow + x, count, outX);
		StoreLanes(velocityYRow + x, count, outY);
		if (count == 4 && AllPositiveZero(_mm_or_ps(outX, outY)))
			NoteGroup(atRest, x);
	});
	// The last cell is left as it was, so the last group is looked at as it stands.
	constexpr int lastGroup = XCELLS - 4;
	if (BothAtRest(velocityXRow, velocityYRow, lastGroup))
		NoteGroup(atRest, lastGroup);
}

// Warm air rises: a hotter cell above draws a cell upwards.
void LiftUnderWarmerAir(const float *heatAbove, const float *heatRow, const std::uint8_t *blockAbove,
                        float *velocityYRow)
{
	for (int x = 0; x < XCELLS; x += 4) {
		const __m128 rise = _mm_sub_ps(_mm_loadu_ps(heatAbove + x), _mm_loadu_ps(heatRow + x));
		const __m128 velocity = _mm_loadu_ps(velocityYRow + x);
		const __m128 lifted = _mm_sub_ps(velocity, _mm_mul_ps(rise, Splat(buoyancy)));
		const __m128 lifts =
		    _mm_andnot_ps(BytesWithBits(blockAbove + x, AirField::blockHeatWall), _mm_cmpgt_ps(rise, _mm_setzero_ps()));
		_mm_storeu_ps(velocityYRow + x, Select(lifts, lifted, velocity));
	}
}

// The rows a blur reads around a row of cells; `left` stands for the middle row's left neighbours, which is the row
// itself unless a pass changes the row as it goes.
struct BlurRows
{
	const float *above, *left, *row, *below;
};

// The general rule for the four cells x .. x + 3 of a row, whose nine neighbours all lie within the grid's bounds: a
// neighbour whose byte in the rows `blocks` has any of `bits` set gives the cell's own value, `own`, instead.
[[gnu::always_inline]] inline __m128 BlurLanesBesideBlocks(const BlurRows &rows, const float *own,
                                                           const std::uint8_t *const (&blocks)[3], std::uint8_t bits,
                                                           const float (&kernel)[3][3], int x)
{
	const float *const values[3][3] = {
	    {rows.above, rows.above, rows.above}, {rows.left, rows.row, rows.row}, {rows.below, rows.below, rows.below}};
	const __m128 self = _mm_loadu_ps(own + x);
	__m128 sum = _mm_setzero_ps();
	for (int j = 0; j < 3; j++)
		for (int i = 0; i < 3; i++) {
			const int at = x + i - 1;
			const __m128 value = Select(BytesWithBits(blocks[j] + at, bits), self, _mm_loadu_ps(values[j][i] + at));
			sum = _mm_add_ps(sum, _mm_mul_ps(value, Splat(kernel[j][i])));
		}
	return sum;
}

// Of the open cells 2 .. `lastOpen` of a row, those with a blocked cell beside them, given `column`, the blocking
// of each column of the three rows: the cells 2, 3 and 396 on go to `cell` one at a time, those between to `lanes`
// four at a time.
template<typename Cell, typename Lanes>
[[gnu::always_inline]] inline void ForCellsBesideBlocks(const std::uint8_t (&column)[XCELLS], int lastOpen, Cell cell,
                                                        Lanes lanes)
{
	constexpr int firstLanes = 4, endLanes = XCELLS - 4;
	const auto beside = [&](int x) { return column[x - 1] | column[x] | column[x + 1]; };
	for (int x = 2; x < firstLanes; x++)
		if (beside(x))
			cell(x);
	for (int x = firstLanes; x < endLanes; x += 4) {
		std::uint64_t six = 0;
		std::memcpy(&six, &column[x - 1], 6);
		if (six)
			lanes(x);
	}
	for (int x = endLanes; x <= lastOpen; x++)
		if (beside(x))
			cell(x);
}
} // namespace

AirField::AirField(Simulation &owner) : owner(owner)
{
	float sum = 0.0f;
	for (int j = -1; j <= 1; j++)
		for (int i = -1; i <= 1; i++) {
			kernel[j + 1][i + 1] = std::exp(-2.0f * float(i * i + j * j));
			sum += kernel[j + 1][i + 1];
		}
	for (auto &row : kernel)
		for (float &weight : row)
			weight /= sum;
	std::memset(blockAir, 0, sizeof(blockAir));
	std::memset(blockHeat, 0, sizeof(blockHeat));
	ClearFlow();
	std::memset(heat, 0, sizeof(heat));
	std::memset(velocityXNext, 0, sizeof(velocityXNext));
	std::memset(velocityYNext, 0, sizeof(velocityYNext));
	std::memset(pressureNext, 0, sizeof(pressureNext));
	std::memset(heatNext, 0, sizeof(heatNext));
	std::memset(liftedVelocityY, 0, sizeof(liftedVelocityY));
	std::memset(restingRows, 0, sizeof(restingRows));
	std::memset(velocityXAtRest, 0, sizeof(velocityXAtRest));
	std::memset(velocityYAtRest, 0, sizeof(velocityYAtRest));
	std::memset(pressureAtRest, 0, sizeof(pressureAtRest));
	std::memset(velocityGroupsAtRest, 0, sizeof(velocityGroupsAtRest));
}

void AirField::ClearFlow()
{
	std::memset(pressure, 0, sizeof(pressure));
	std::memset(velocityX, 0, sizeof(velocityX));
	std::memset(velocityY, 0, sizeof(velocityY));
}

void AirField::ResetAmbientHeat()
{
	for (auto &row : heat)
		for (float &cell : row)
			cell = ambientAirTemp;
}

void AirField::InvertFlow()
{
	for (int y = 0; y < YCELLS; y++)
		for (int x = 0; x < XCELLS; x++) {
			pressure[y][x] = -pressure[y][x];
			velocityX[y][x] = -velocityX[y][x];
			velocityY[y][x] = -velocityY[y][x];
		}
}

void AirField::UpdateFlow()
{
	if (airMode == modeNoUpdate || IsStill())
		return;
	DampEdges();
	PressureFromDivergence();
	VelocityFromPressure();
	BlurAndAdvect();
	ForEachRowBand(owner.workers, 0, YCELLS, airBandRows, [this](int first, int end) {
		// The rows left out are +0 already; the others go back in runs.
		for (int y = first; y < end;) {
			if (restingRows[y]) {
				y++;
				continue;
			}
			const int from = y;
			while (y < end && !restingRows[y])
				y++;
			const std::size_t bytes = std::size_t(y - from) * sizeof(velocityX[0]);
			std::memcpy(velocityX[from], velocityXNext[from], bytes);
			std::memcpy(velocityY[from], velocityYNext[from], bytes);
			std::memcpy(pressure[from], pressureNext[from], bytes);
		}
	});
}

// Still air stays still. With every cell of the three grids exactly +0 and no fan pushing, each pass of the frame
// works out +0 for every cell (sums and products of +0, limits of +0), so skipping the passes is exact. The grids
// are tested bit by bit, since anything may write them: a -0 or a NaN still goes through the passes.
bool AirField::IsStill() const
{
	for (const auto *grid : {velocityX, velocityY, pressure})
		for (int y = 0; y < YCELLS; y++)
			if (!RowAtRest(grid[y]))
				return false;
	for (int y = 0; y < YCELLS; y++)
		if (RowHasFan(y))
			for (int x = 0; x < XCELLS; x++)
				if (owner.wallMap[y][x] == fanWall &&
				    (owner.fanVelocityX[y][x] != 0.0f || owner.fanVelocityY[y][x] != 0.0f))
					return false;
	return true;
}

bool AirField::RowHasFan(int y) const
{
	static_assert(XCELLS % 16 == 0);
	const __m128i fan = _mm_set1_epi8(char(fanWall));
	__m128i found = _mm_setzero_si128();
	for (int x = 0; x < XCELLS; x += 16) {
		const __m128i walls = _mm_loadu_si128(reinterpret_cast<const __m128i *>(&owner.wallMap[y][x]));
		found = _mm_or_si128(found, _mm_cmpeq_epi8(walls, fan));
	}
	return _mm_movemask_epi8(found) != 0;
}

bool AirField::FlowAtRest(int y) const
{
	return velocityXAtRest[y] && velocityYAtRest[y] && pressureAtRest[y];
}

void AirField::NoteRowAtRest(int y)
{
	velocityXAtRest[y] = RowAtRest(velocityX[y]);
	velocityYAtRest[y] = RowAtRest(velocityY[y]);
	pressureAtRest[y] = RowAtRest(pressure[y]);
}

// The border of the world leaks: pressure drains away there and velocity is copied
// outwards, weakened. Corner cells are damped by both passes.
void AirField::DampEdges()
{
	constexpr int last = XCELLS - 1, bottom = YCELLS - 1;
	for (int y = 0; y < YCELLS; y++) {
		for (int x : {0, 1, 2, last - 1, last})
			pressure[y][x] *= edgePressureLoss;
		for (auto *v : {velocityX, velocityY}) {
			v[y][0] = v[y][1] * edgeVelocityLoss;
			v[y][1] = v[y][2] * edgeVelocityLoss;
			v[y][last - 1] = v[y][last - 2] * edgeVelocityLoss;
			v[y][last] = v[y][last - 1] * edgeVelocityLoss;
		}
	}
	for (int x = 0; x < XCELLS; x++) {
		for (int y : {0, 1, 2, bottom - 1, bottom})
			pressure[y][x] *= edgePressureLoss;
		for (auto *v : {velocityX, velocityY}) {
			v[0][x] = v[1][x] * edgeVelocityLoss;
			v[1][x] = v[2][x] * edgeVelocityLoss;
			v[bottom - 1][x] = v[bottom - 2][x] * edgeVelocityLoss;
			v[bottom][x] = v[bottom - 1][x] * edgeVelocityLoss;
		}
	}
}

// No air crosses a face of a blocked cell, so the pressure inside a closed box is
// untouched by the air outside. The faces are closed here, in the same function that
// reads them: as a pass of its own, which only stored zeros, the optimised build
// dropped the call altogether (its stores were judged dead although the divergence
// reads them), and the rim of a walled world came out different from every other build.
void AirField::PressureFromDivergence()
{
	for (int y = 1; y < YCELLS; y++)
		for (int from = 0; from < XCELLS; from += 8) {
			std::uint64_t eight;
			std::memcpy(&eight, &blockAir[y][from], sizeof(eight));
			if (!eight)
				continue;
			for (int x = std::max(from, 1); x < from + 8; x++)
				if (blockAir[y][x]) {
					velocityX[y][x] = 0.0f;
					velocityX[y][x - 1] = 0.0f;
					velocityY[y][x] = 0.0f;
					velocityY[y - 1][x] = 0.0f;
				}
		}
	// A row's pressure takes the velocities, which this pass leaves alone, and only its own old pressure. Each row's
	// grids are looked at here for rest, and the notes kept up to date by the passes until the blur; a row whose
	// pressure and the velocities it takes are all +0 keeps its +0 pressure, since every sum and product is +0.
	ForEachRowBand(owner.workers, 1, YCELLS, airBandRows, [this](int first, int end) {
		if (first == 1)
			NoteRowAtRest(0);
		bool aboveAtRest = first == 1 ? velocityYAtRest[0] : RowAtRest(velocityY[first - 1]);
		for (int y = first; y < end; y++) {
			NoteRowAtRest(y);
			if (!(aboveAtRest && FlowAtRest(y))) {
				GatherInflow(velocityX[y], velocityY[y - 1], velocityY[y], pressure[y]);
				pressureAtRest[y] = RowAtRest(pressure[y]);
			}
			aboveAtRest = velocityYAtRest[y];
		}
	});
}

// A row's velocities take the pressure, which this pass leaves alone, and only their own old values.
void AirField::VelocityFromPressure()
{
	// A row whose velocities and pressure and the pressure below are all +0 keeps its +0 velocities.
	ForEachRowBand(owner.workers, 0, YCELLS - 1, airBandRows, [this](int first, int end) {
		for (int y = first; y < end; y++) {
			if (FlowAtRest(y) && pressureAtRest[y + 1]) {
				std::fill(std::begin(velocityGroupsAtRest[y]), std::end(velocityGroupsAtRest[y]), everyGroupBit);
				velocityGroupsAtRest[y][groupWords - 1] = everyGroupBitOfLastWord;
				continue;
			}
			PushDownGradient(pressure[y], pressure[y + 1], blockAir[y], blockAir[y + 1], velocityX[y], velocityY[y],
			                 velocityGroupsAtRest[y]);
			velocityXAtRest[y] = RowAtRest(velocityX[y]);
			velocityYAtRest[y] = RowAtRest(velocityY[y]);
		}
	});
}

// Both steps of a row read the live grids, which neither writes, and write only that row of the next grids, so a
// row is advected as soon as it is blurred.
//
// A row whose own cells and those of the rows beside it are all +0 in the three grids, with no fan in it, comes out
// +0 throughout: the blur adds +0 products, every cell traces back to itself and samples +0 cells of its own row and
// the one below, and the limits keep +0. Such a row is left out, and stays as it is when the next grids are copied
// back. Still air in a world that moves elsewhere is most of many worlds.
void AirField::BlurAndAdvect()
{
	ForEachRowBand(owner.workers, 0, YCELLS, airBandRows, [this](int first, int end) {
		// The rows beyond the grid count as at rest.
		const auto atRest = [this](int y) { return y < 0 || y >= YCELLS || FlowAtRest(y); };
		for (int y = first; y < end; y++) {
			restingRows[y] = atRest(y) && atRest(y - 1) && atRest(y + 1) && !RowHasFan(y);
			if (restingRows[y])
				continue;
			BlurRow(y);
			AdvectRow(y);
		}
	});
}

// Blurs a row's cells into the next grids. Most cells take the open-cell row blur; the few it does not fit, by the
// rim or beside a blocked cell, are then done again by the general rule.
void AirField::BlurRow(int y)
{
	if (y < 2 || y > YCELLS - 3) {
		BlurRimRow(y);
		return;
	}
	BlurOpenRow(y);
	for (int x : {0, 1, XCELLS - 2, XCELLS - 1})
		BlurCell(x, y);
	RedoCellsBesideBlocks(y);
}

// The open-cell row blur. A cell two or more cells in from the rim, with no blocked cell among its nine, takes its
// nine neighbours unmoved, so the general rule's sums are exactly these, added in the same order. Without the
// tests a row goes through in one straight loop for each grid, several cells at a time.
void AirField::BlurOpenRow(int y)
{
	BlurOpenCells(velocityX[y - 1], velocityX[y], velocityX[y], velocityX[y + 1], kernel, velocityXNext[y]);
	BlurOpenCells(velocityY[y - 1], velocityY[y], velocityY[y], velocityY[y + 1], kernel, velocityYNext[y]);
	BlurOpenCells(pressure[y - 1], pressure[y], pressure[y], pressure[y + 1], kernel, pressureNext[y]);
}

void AirField::RedoCellsBesideBlocks(int y)
{
	std::uint8_t column[XCELLS];
	for (int x = 0; x < XCELLS; x++)
		column[x] = blockAir[y - 1][x] | blockAir[y][x] | blockAir[y + 1][x];
	const std::uint8_t *const blocks[3] = {blockAir[y - 1], blockAir[y], blockAir[y + 1]};
	ForCellsBesideBlocks(
	    column, XCELLS - 3, [&](int x) { BlurCell(x, y); },
	    [&](int x) {
		    BlurFourBesideBlocks(x, y, {y - 1, y, y + 1}, blocks);
	    });
}

// The rule for cells beside blocks, for the four cells x .. x + 3 of row y of the three grids, reading the rows
// `rows` as the rows above, of and below the cells and the block bytes `blocks` of those rows.
void AirField::BlurFourBesideBlocks(int x, int y, const int (&rows)[3], const std::uint8_t *const (&blocks)[3])
{
	const auto blurLanes = [&](const float(*grid)[XCELLS], float(*next)[XCELLS]) {
		const BlurRows around{grid[rows[0]], grid[rows[1]], grid[rows[1]], grid[rows[2]]};
		_mm_storeu_ps(&next[y][x], BlurLanesBesideBlocks(around, grid[y], blocks, 0xFF, kernel, x));
	};
	blurLanes(velocityX, velocityXNext);
	blurLanes(velocityY, velocityYNext);
	blurLanes(pressure, pressureNext);
}

// The two rows along the top and the bottom of the grid. A neighbour in a row beyond the rim gives the cell's own
// value, as a blocked one does, so all but the two cells at each end go four at a time through the rule for cells
// beside blocks, with such a row taken as blocked throughout.
void AirField::BlurRimRow(int y)
{
	static constexpr auto beyondRim = [] {
		std::array<std::uint8_t, XCELLS> row{};
		row.fill(0xFF);
		return row;
	}();
	const auto inside = [](int ny) { return ny >= 1 && ny <= YCELLS - 2; };
	const std::uint8_t *blocks[3];
	int rows[3];
	for (int j = 0; j < 3; j++) {
		const int ny = y + j - 1;
		blocks[j] = inside(ny) ? blockAir[ny] : beyondRim.data();
		rows[j] = inside(ny) ? ny : y;
	}
	for (int x : {0, 1, XCELLS - 2, XCELLS - 1})
		BlurCell(x, y);
	static_assert((XCELLS - 4) % 4 == 0);
	for (int x = 2; x < XCELLS - 2; x += 4)
		BlurFourBesideBlocks(x, y, rows, blocks);
}

// The general rule: a neighbour on the rim or blocked gives the cell's own value instead.
void AirField::BlurCell(int x, int y)
{
	float dx = 0.0f, dy = 0.0f, dp = 0.0f;
	for (int j = -1; j <= 1; j++)
		for (int i = -1; i <= 1; i++) {
			int nx = x + i, ny = y + j;
			if (nx < 1 || nx > XCELLS - 2 || ny < 1 || ny > YCELLS - 2 || blockAir[ny][nx]) {
				nx = x;
				ny = y;
			}
			const float weight = kernel[j + 1][i + 1];
			dx += velocityX[ny][nx] * weight;
			dy += velocityY[ny][nx] * weight;
			dp += pressure[ny][nx] * weight;
		}
	velocityXNext[y][x] = dx;
	velocityYNext[y][x] = dy;
	pressureNext[y][x] = dp;
}

// Takes the blurred cells of a row from the next grids, four at a time, moves their air along its velocity, adds the
// fans' push and the limits, and puts the results back. The air is moved by sampling the velocities the frame began
// the blur with, so the live grids stay as they are until every row is done, and the next grids become them then.
void AirField::AdvectRow(int y)
{
	const bool keepVelocity = airMode != modeVelocityOff && airMode != modeOff;
	const bool keepPressure = airMode != modePressureOff && airMode != modeOff;
	const __m128 cellY = Splat(float(y)), distance = Splat(advectionDistance), one = Splat(1.0f);
	std::uint64_t stillAround[groupWords];
	StillGroupsAround(y, stillAround);
	// The lanes' columns count up by four, exactly, as small whole numbers do.
	__m128 columns = CellColumns(0);
	for (int x = 0; x < XCELLS; x += 4, columns = _mm_add_ps(columns, Splat(4.0f))) {
		__m128 dx = _mm_loadu_ps(&velocityXNext[y][x]), dy = _mm_loadu_ps(&velocityYNext[y][x]);
		const __m128 dp = _mm_loadu_ps(&pressureNext[y][x]);
		if (AllPositiveZero(_mm_or_ps(_mm_or_ps(dx, dy), dp)) && HasGroup(stillAround, x) &&
		    !_mm_movemask_ps(BytesEqual(&owner.wallMap[y][x], fanWall))) {
			_mm_storeu_ps(&pressureNext[y][x], _mm_setzero_ps());
			continue;
		}
		__m128 tx = _mm_sub_ps(columns, _mm_mul_ps(dx, distance));
		__m128 ty = _mm_sub_ps(cellY, _mm_mul_ps(dy, distance));
		// Only large positive velocities look for a wall on the way back.
		const __m128 fast =
		    _mm_or_ps(_mm_cmpgt_ps(_mm_mul_ps(dx, distance), one), _mm_cmpgt_ps(_mm_mul_ps(dy, distance), one));
		const float right = float(XCELLS - 2), bottom = float(YCELLS - 2);
		__m128 inside = Inside(tx, ty, right, bottom);
		if (const int lanes = _mm_movemask_ps(_mm_and_ps(fast, inside))) {
			TraceLanesBackToWall(x, y, lanes, dx, dy, tx, ty);
			inside = Inside(tx, ty, right, bottom);
		}

		const __m128 drawn = _mm_and_ps(BytesEqual(&blockAir[y][x], 0), inside);
		// A lane that draws traced a finite point, so its own velocity is finite and the mix meets one NaN at most,
		// which any order of the sum keeps; and a fan's push is always finite.
		if (_mm_movemask_ps(drawn)) {
			const BilinearLanes source(tx, ty, drawn);
			dx = MixLanes(drawn, dx, source.Sample(velocityX));
			dy = MixLanes(drawn, dy, source.Sample(velocityY));
		}

		const __m128 fan = BytesEqual(&owner.wallMap[y][x], fanWall);
		if (_mm_movemask_ps(fan)) {
			dx = Select(fan, _mm_add_ps(dx, _mm_loadu_ps(&owner.fanVelocityX[y][x])), dx);
			dy = Select(fan, _mm_add_ps(dy, _mm_loadu_ps(&owner.fanVelocityY[y][x])), dy);
		}

		const __m128 zero = _mm_setzero_ps();
		_mm_storeu_ps(&velocityXNext[y][x], keepVelocity ? ClampFlowLanes(dx) : zero);
		_mm_storeu_ps(&velocityYNext[y][x], keepVelocity ? ClampFlowLanes(dy) : zero);
		_mm_storeu_ps(&pressureNext[y][x], keepPressure ? ClampFlowLanes(dp) : zero);
	}
}

// The groups of four cells of row y that, where their blurred velocities and pressure are all +0 and no fan pushes
// them, come out of the advection as +0 too: they trace back to themselves, so each samples its own cell and the cells
// right of and below it, and where all of those held +0 velocities before the blur every sum and product on the way
// is +0. A group is taken where it and the group right of it held +0 velocities in the row and the row below, which
// the velocity pass noted; the last group, with no group right of it, never is. Rows from YCELLS - 2 on are left to
// the general rule, which never samples there.
void AirField::StillGroupsAround(int y, std::uint64_t (&groups)[groupWords]) const
{
	if (y >= YCELLS - 2) {
		std::fill(std::begin(groups), std::end(groups), 0);
		return;
	}
	std::uint64_t both[groupWords];
	for (int w = 0; w < groupWords; w++)
		both[w] = velocityGroupsAtRest[y][w] & velocityGroupsAtRest[y + 1][w];
	static_assert(groupWords == 2);
	groups[0] = both[0] & ((both[0] >> 1) | (both[1] << 63));
	groups[1] = both[1] & (both[1] >> 1);
}

void AirField::TraceLanesBackToWall(int x, int y, int lanes, __m128 dx, __m128 dy, __m128 &tx, __m128 &ty) const
{
	alignas(16) float velocityOfX[4], velocityOfY[4], sourceX[4], sourceY[4];
	_mm_store_ps(velocityOfX, dx);
	_mm_store_ps(velocityOfY, dy);
	_mm_store_ps(sourceX, tx);
	_mm_store_ps(sourceY, ty);
	for (int lane = 0; lane < 4; lane++)
		if (lanes & (1 << lane))
			TraceBackToWall(x + lane, y, velocityOfX[lane], velocityOfY[lane], sourceX[lane], sourceY[lane]);
	tx = _mm_load_ps(sourceX);
	ty = _mm_load_ps(sourceY);
}

// A cell drawing air from far away must not draw it through a wall: step from the cell
// towards the source, one cell at a time along the longer axis, and stop before the
// first blocked cell.
void AirField::TraceBackToWall(int x, int y, float dx, float dy, float &tx, float &ty) const
{
	float stepX, stepY;
	int steps;
	if (std::abs(int(dy)) < std::abs(int(dx))) {
		stepX = dx < 0.0f ? 1.0f : -1.0f;
		stepY = -dy / std::abs(dx);
		steps = int(std::abs(dx * advectionDistance));
	} else {
		stepX = -dx / std::abs(dy);
		stepY = dy < 0.0f ? 1.0f : -1.0f;
		steps = int(std::abs(dy * advectionDistance));
	}
	float px = float(x), py = float(y);
	for (int step = 0; step < steps; step++) {
		const float nextX = px + stepX, nextY = py + stepY;
		if (blockAir[HalfUpCell(nextY)][HalfUpCell(nextX)]) {
			tx = px;
			ty = py;
			return;
		}
		px = nextX;
		py = nextY;
	}
}

// Warm air rising changes the y velocity, which the blur of the next row down reads, so the lifted velocities are
// kept apart from the live ones until every row is done: the pass then reads only grids it does not write, and its
// rows may go in bands on any thread.
void AirField::UpdateAmbientHeat()
{
	ResetHeatRim();
	const bool buoyant = owner.gravityMode == 0;
	ForEachRowBand(owner.workers, 0, YCELLS, airBandRows,
	               [this, buoyant](int first, int end) { BlurAndAdvectHeat(first, end, buoyant); });
	ForEachRowBand(owner.workers, 0, YCELLS, airBandRows, [this, buoyant](int first, int end) {
		const std::size_t bytes = std::size_t(end - first) * sizeof(heat[0]);
		std::memcpy(heat[first], heatNext[first], bytes);
		// The top row is never lifted and has no lifted copy.
		if (buoyant && first == 0)
			first = 1;
		if (buoyant)
			std::memcpy(velocityY[first], liftedVelocityY[first], std::size_t(end - first) * sizeof(velocityY[0]));
	});
}

void AirField::ResetHeatRim()
{
	for (int y = 0; y < YCELLS; y++)
		for (int x : {0, 1, XCELLS - 3, XCELLS - 2, XCELLS - 1})
			heat[y][x] = ambientAirTemp;
	for (int x = 0; x < XCELLS; x++)
		for (int y : {0, 1, YCELLS - 3, YCELLS - 2, YCELLS - 1})
			heat[y][x] = ambientAirTemp;
}

// The rows first .. end - 1 of the heat pass. The air has always worked this pass out a row at a time, lifting the
// y velocity in place as it went, so a cell's blur sees its left neighbour and the row above already lifted and the
// rest as the frame found them. The lift reads only heat, which the pass does not write, so each band lifts its own
// rows into the lifted grid, and the row above its first into a copy of its own.
void AirField::BlurAndAdvectHeat(int first, int end, bool buoyant)
{
	float aboveFirst[XCELLS];
	const float *above = first > 0 ? LiftedRow(first - 1, buoyant, aboveFirst) : nullptr;
	for (int y = first; y < end; y++) {
		const LiftedRows lifted{above, LiftedRow(y, buoyant, liftedVelocityY[y])};
		HeatRow row;
		BlurHeatRow(y, lifted, row);
		AdvectHeatRow(y, row);
		above = lifted.row;
	}
}

// Row y of the y velocity once warm air has risen through it: worked out into `into` where anything rises, the live
// row itself where nothing can.
const float *AirField::LiftedRow(int y, bool buoyant, float *into) const
{
	if (!buoyant || y == 0)
		return velocityY[y];
	std::memcpy(into, velocityY[y], sizeof(velocityY[y]));
	LiftUnderWarmerAir(heat[y - 1], heat[y], blockHeat[y - 1], into);
	return into;
}

// Two or more cells in from the heat grid's rim and with no heat-blocking cell among its nine, a cell takes its
// nine neighbours unmoved, so the whole row is summed at once; the other cells are done again by the general rule.
void AirField::BlurHeatRow(int y, const LiftedRows &lifted, HeatRow &row) const
{
	if (y < 2 || y > YCELLS - 4) {
		for (int x = 0; x < XCELLS; x++)
			BlurHeatCell(x, y, lifted, row);
		return;
	}
	BlurOpenCells(heat[y - 1], heat[y], heat[y], heat[y + 1], kernel, row.heat);
	BlurOpenCells(velocityX[y - 1], velocityX[y], velocityX[y], velocityX[y + 1], kernel, row.velocityX);
	BlurOpenCells(lifted.above, lifted.row, velocityY[y], velocityY[y + 1], kernel, row.velocityY);
	std::uint8_t column[XCELLS];
	for (int x = 0; x < XCELLS; x++)
		column[x] = (blockHeat[y - 1][x] | blockHeat[y][x] | blockHeat[y + 1][x]) & blockHeatWall;
	for (int x : {0, 1, XCELLS - 3, XCELLS - 2, XCELLS - 1})
		BlurHeatCell(x, y, lifted, row);
	const std::uint8_t *const blocks[3] = {blockHeat[y - 1], blockHeat[y], blockHeat[y + 1]};
	const auto blurLanes = [&](BlurRows rows, const float *own, float *out, int x) {
		_mm_storeu_ps(out + x, BlurLanesBesideBlocks(rows, own, blocks, blockHeatWall, kernel, x));
	};
	ForCellsBesideBlocks(
	    column, XCELLS - 4, [&](int x) { BlurHeatCell(x, y, lifted, row); },
	    [&](int x) {
		    blurLanes({heat[y - 1], heat[y], heat[y], heat[y + 1]}, heat[y], row.heat, x);
		    blurLanes({velocityX[y - 1], velocityX[y], velocityX[y], velocityX[y + 1]}, velocityX[y], row.velocityX, x);
		    blurLanes({lifted.above, lifted.row, velocityY[y], velocityY[y + 1]}, velocityY[y], row.velocityY, x);
	    });
}

// The general rule: a neighbour on the rim of the heat grid or blocking heat gives the cell's own value instead.
void AirField::BlurHeatCell(int x, int y, const LiftedRows &lifted, HeatRow &row) const
{
	float h = 0.0f, ox = 0.0f, oy = 0.0f;
	for (int j = -1; j <= 1; j++)
		for (int i = -1; i <= 1; i++) {
			int nx = x + i, ny = y + j;
			if (ny < 1 || ny > YCELLS - 3 || nx < 1 || nx > XCELLS - 3 || (blockHeat[ny][nx] & blockHeatWall)) {
				nx = x;
				ny = y;
			}
			const float weight = kernel[j + 1][i + 1];
			h += heat[ny][nx] * weight;
			ox += velocityX[ny][nx] * weight;
			const float *velocityYRow = ny < y ? lifted.above : ny == y && nx < x ? lifted.row : velocityY[ny];
			oy += velocityYRow[nx] * weight;
		}
	row.heat[x] = h;
	row.velocityX[x] = ox;
	row.velocityY[x] = oy;
}

// Each cell moves its heat along the blurred air velocity, four cells at a time.
void AirField::AdvectHeatRow(int y, const HeatRow &row)
{
	const __m128 cellY = Splat(float(y)), distance = Splat(advectionDistance);
	for (int x = 0; x < XCELLS; x += 4) {
		__m128 h = _mm_loadu_ps(&row.heat[x]);
		const __m128 tx = _mm_sub_ps(CellColumns(x), _mm_mul_ps(distance, _mm_loadu_ps(&row.velocityX[x])));
		const __m128 ty = _mm_sub_ps(cellY, _mm_mul_ps(distance, _mm_loadu_ps(&row.velocityY[x])));
		const __m128 drawn = Inside(tx, ty, float(XCELLS - 3), float(YCELLS - 3));
		if (_mm_movemask_ps(drawn)) {
			const BilinearLanes source(tx, ty, drawn);
			h = MixLanes(drawn, h, SampleHeat(heat, blockHeat, source, h));
		}
		_mm_storeu_ps(&heatNext[y][x], h);
	}
}

void AirField::RaiseBlockHeat(int cx, int cy)
{
	if (!(blockHeat[cy][cx] & blockHeatWall))
		blockHeat[cy][cx]++;
}

void AirField::RebuildBlockMaps()
{
	for (int i = 0; i <= owner.lastActiveIndex; i++) {
		const Particle &particle = owner.parts[i];
		if (!particle.type || !IsElementId(particle.type))
			continue;
		const int px = PixelOf(particle.x), py = PixelOf(particle.y);
		if (!InWorld(px, py))
			continue;
		const int cx = px / CELL, cy = py / CELL;
		if (particle.type == PT_TTAN) {
			blockAir[cy][cx] = 1;
			blockHeat[cy][cx] = blockHeatWall;
			continue;
		}
		constexpr int poweredHeatSwitch = 10;
		if (particle.type == PT_HSWC && particle.life != poweredHeatSwitch) {
			RaiseBlockHeat(cx, cy);
			continue;
		}
		const int draw = Random() % 250;
		if (draw >= owner.elements[particle.type].HeatConduct)
			RaiseBlockHeat(cx, cy);
	}
}

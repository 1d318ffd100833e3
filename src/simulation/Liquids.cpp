#include "simulation/Gravity.h"
#include "simulation/MovePhase.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <emmintrin.h>

// Powders, liquids and gases that meet an obstacle slide off it diagonally. Liquids also flow sideways along
// their own surface, and now and then drop into a lower free pixel of the body they belong to, so that a
// container fills level.

namespace
{
using movement::liquidReach;
using movement::settledLiquidReach;

// Gravity weaker than this has no direction for a liquid to follow.
constexpr float weakestGravity = 0.0001f;

// Stages of a run in the levelling search: the row above, the row below, done.
constexpr int searchAbove = 0, searchBelow = 1, searchDone = 2;

// The cell of a pixel of the world: the walks below keep to the world, where both are at least 0, so it is a
// shift away.
const std::uint8_t &WallOf(const Simulation &sim, int x, int y)
{
	return sim.wallMap[unsigned(y) / CELL][unsigned(x) / CELL];
}

// One row of the map and the walls of its cells. A flow along a row asks the same two rows pixel after pixel, and
// keeps them at hand.
struct MapRow
{
	MapRow(const Simulation &sim, int y) : entries(sim.pmap[y]), walls(&WallOf(sim, 0, y)) {}

	bool HoldsOtherOrWall(int t, int x) const { return TypeOf(entries[x]) != t || walls[unsigned(x) / CELL]; }

	// A liquid flows on over pixels of its own kind with no wall, or over streamlines.
	bool FlowContinuesOver(int t, int x) const
	{
		const int wall = walls[unsigned(x) / CELL];
		return TypeOf(entries[x]) == t && (!wall || wall == WL_STRM);
	}

	const MapEntry *entries; // the map changes as particles move; the row stays where it is
	const std::uint8_t *walls;
};

bool HoldsOtherOrWall(const Simulation &sim, int t, int x, int y)
{
	return MapRow(sim, y).HoldsOtherOrWall(t, x);
}

bool FlowContinuesOver(const Simulation &sim, int t, int x, int y)
{
	return MapRow(sim, y).FlowContinuesOver(t, x);
}

// A flow compares the map entries of one cell of a row at once: a cell is CELL pixels wide and starts at a
// multiple of CELL, so its entries lie side by side in the row, one vector of them.
static_assert(CELL * sizeof(MapEntry) == sizeof(__m128i));

// Which lanes of the entries of one cell of a row, starting at entries, hold type t (in every lane of `type`).
[[gnu::always_inline]] inline __m128i OwnKindLanes(const MapEntry *entries, __m128i type)
{
	const __m128i types =
	    _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(entries)), _mm_set1_epi32(0xFF));
	return _mm_cmpeq_epi32(types, type);
}

// One bit a lane, the cell's first pixel lowest.
[[gnu::always_inline]] inline unsigned LaneBits(__m128i lanes)
{
	return unsigned(_mm_movemask_ps(_mm_castsi128_ps(lanes)));
}

// The pixels of the cells of two rows, whose entries start at flow and clear, that hold type t on both rows.
[[gnu::always_inline]] inline unsigned OwnKindOnBoth(const MapEntry *flow, const MapEntry *clear, __m128i type)
{
	return LaneBits(_mm_and_si128(OwnKindLanes(flow, type), OwnKindLanes(clear, type)));
}

// The first pixel from j on, stepping by Side, whose bit in `open` (one bit a pixel of the run of cells that starts at
// pixel start, one cell or a few, its first pixel lowest) is clear: a pixel of the run, or the first pixel beyond it.
template<int Side> [[gnu::always_inline]] inline int FirstClosed(unsigned open, int j, int start)
{
	if constexpr (Side > 0) {
		// The bits of ~open above the run's are all one.
		return start + __builtin_ctz(~open & (~0u << (j - start)));
	} else {
		// The same up to j, one bit up, so that the pixel before the run has a bit of its own.
		const unsigned stops = (~open & ((2u << (j - start)) - 1)) << 1 | 1u;
		return start - 1 + (31 ^ __builtin_clz(stops));
	}
}

// From j on, stepping by Side up to end (both inside the world, j not beyond end), the first pixel that a walk
// asking a cell at a time cannot pass; one step beyond end when it passes them all. open(cell, start) gives the
// pixels of the cell that starts at pixel start which the walk passes, one bit each, the cell's first lowest.
template<int Side, typename Open> [[gnu::always_inline]] inline int WalkCells(int j, int end, Open open)
{
	for (;;) {
		const int cell = int(unsigned(j) / CELL), start = cell * CELL;
		// The first pixel from j on that the walk cannot pass, or the next cell's first.
		const int stop = FirstClosed<Side>(open(cell, start), j, start);
		if (Side > 0 ? stop > end : stop < end)
			return end + Side;
		if (Side > 0 ? stop < start + CELL : stop >= start)
			return stop;
		j = stop;
	}
}

// The two rows a sideways flow runs along: the floor row it tries to move into, and the row of its clear point.
struct FlowRows
{
	FlowRows(const Simulation &sim, int fy, int cy) : floor(sim, fy), clear(sim, cy) {}

	const MapRow floor, clear;
};

// From j on, stepping by Side up to end (both inside the world, j not beyond end), the first pixel where a flow
// along its rows has to try a move or stop: it passes over its own kind without walls on both rows. One step beyond
// end when there is none. The walls are the same over a cell, and the types of a cell's pixels are compared at
// once: a drop in a pool passes ten pixels or more nearly every frame.
template<int Side> [[gnu::always_inline]] inline int PassOwnKind(int t, int j, int end, const FlowRows &rows)
{
	const __m128i type = _mm_set1_epi32(t);
	return WalkCells<Side>(j, end, [&](int cell, int start) {
		return rows.floor.walls[cell] | rows.clear.walls[cell]
		           ? 0u
		           : OwnKindOnBoth(rows.floor.entries + start, rows.clear.entries + start, type);
	});
}

[[gnu::always_inline]] inline int PassOwnKind(int t, int j, int side, int first, int last, const FlowRows &rows)
{
	return side > 0 ? PassOwnKind<1>(t, j, last, rows) : PassOwnKind<-1>(t, j, first, rows);
}

// A flow along a floor of wall tries a move into each pixel of the floor it passes. A refused move changes
// nothing, and the verdict on a move into an empty pixel reads only the mover's type and the wall and charge of
// the pixel's cell: once one such move has been refused, every other empty pixel of the floor row whose cell has
// the same wall and charge would be refused it the same way, as long as every move since has been refused too. A
// wrapping edge sends a move from outside the updated area elsewhere, so no refusal there says anything.
class RefusingFloor
{
public:
	RefusingFloor(const Simulation &sim, const MapRow &floorRow, int fy, int x, int y)
	    : entries(floorRow.entries), walls(floorRow.walls), charges(&sim.electricMap[unsigned(fy) / CELL][0]), fy(fy),
	      ownX(fy == y ? x : -1), wraps(sim.edgeMode == EDGE_LOOP)
	{}

	// Whether a move into pixel j of the floor row would be refused as one already was. The particle's own
	// pixel is never such: a move there is no move.
	bool Refuses(int j) const
	{
		const unsigned cell = unsigned(j) / CELL;
		return !entries[j] && walls[cell] == wall && charges[cell] == charge && j != ownX &&
		       (!wraps || InUpdatedArea(j, fy));
	}

	// What a move into pixel j of the floor row, empty before it when `wasEmpty`, tells of the others.
	void Learn(movement::Outcome outcome, int j, bool wasEmpty)
	{
		if (outcome != movement::Outcome::refused) {
			Forget();
		} else if (wasEmpty && (!wraps || InUpdatedArea(j, fy))) {
			wall = walls[unsigned(j) / CELL];
			charge = charges[unsigned(j) / CELL];
		}
	}

	// Any other move refused leaves what is known as it was; any other outcome may have changed the world.
	void Learn(movement::Outcome outcome)
	{
		if (outcome != movement::Outcome::refused)
			Forget();
	}

	// From j on, stepping by side within first..last, the first pixel where a flow of type t along the floor row
	// and clear row cy has anything to do: pixels whose floor move would be refused as one was, under the flow's
	// own kind with no wall, are passed (no move is tried there, and the flow goes on). One step beyond the reach
	// when there is none.
	int Pass(int t, int j, int side, int first, int last, const MapRow &clearRow) const
	{
		return side > 0 ? Pass<1>(t, j, last, clearRow) : Pass<-1>(t, j, first, clearRow);
	}

private:
	// The same stepping by Side up to end. The wall and charge are the same over a cell, so the pixels of a cell
	// are asked at once: empty on the floor row, of type t on the clear row. A drop on the floor of a pool passes
	// nearly its whole reach so every frame.
	template<int Side> int Pass(int t, int j, int end, const MapRow &clearRow) const
	{
		const __m128i type = _mm_set1_epi32(t);
		return WalkCells<Side>(j, end, [&](int cell, int start) {
			if (walls[cell] != wall || charges[cell] != charge || clearRow.walls[cell])
				return 0u;
			const __m128i empty = _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(entries + start)),
			                                      _mm_setzero_si128());
			return LaneBits(_mm_and_si128(empty, OwnKindLanes(clearRow.entries + start, type))) &
			       RefusablePixels(start);
		});
	}

	// Of the pixels of the cell that starts at pixel start, one bit each, those whose refusal would say something:
	// not the particle's own, and inside the updated area on a wrapping edge.
	unsigned RefusablePixels(int start) const
	{
		unsigned pixels = (1u << CELL) - 1;
		if (unsigned(ownX - start) < unsigned(CELL))
			pixels &= ~(1u << (ownX - start));
		if (wraps)
			for (int k = 0; k < CELL; k++)
				if (!InUpdatedArea(start + k, fy))
					pixels &= ~(1u << k);
		return pixels;
	}

	void Forget() { wall = none; }

	static constexpr int none = -1; // no wall byte is this
	const MapEntry *entries;        // the floor row's
	const std::uint8_t *walls, *charges;
	const int fy;
	const int ownX; // the particle's own pixel on the floor row, or none
	const bool wraps;
	// The wall and charge of the cell of a refused empty pixel, none before there is one.
	int wall = none, charge = none;
};

// A flow along a floor of matter it cannot displace tries a move into each pixel of the floor it passes, and under
// its own kind without a wall it goes on past each of them. Where the move table refuses the occupant outright and the
// cell has no wall, such a move is refused without an effect (wood excepted, which may be sawn by what it stops), so
// those pixels are passed without the move. That holds while the mover is still of type t, matter without contact
// rules of its own, on an edge that does not wrap, and the floor row lies in the world.
class RefusingOccupants
{
public:
	RefusingOccupants(const Simulation &sim, int t, int fy, int x, int y)
	    : sim(sim), t(t), fy(fy), ownX(fy == y ? x : -1),
	      applies(unsigned(fy) < unsigned(YRES) && IsElementId(t) && !movement::hasContactRules[t])
	{}

	// Whether the flow of particle i, at pixel j, would try a move into the floor there only to be refused so, and
	// then go on over its own kind on the clear row. A move with an effect may have changed the mover, and a script
	// the element, so both are asked each time.
	bool Refuses(int i, int j, const FlowRows &rows) const
	{
		return applies && RowsLetPass(j, rows) && sim.parts[i].type == t &&
		       !(sim.elements[t].Properties & TYPE_ENERGY) && sim.edgeMode != EDGE_LOOP && RefusedOutright(j);
	}

	// From j on, stepping by side within first..last, the last pixel of the run passed so. The flow at j is such a
	// pixel.
	int LastPassed(int j, int side, int first, int last, const FlowRows &rows) const
	{
		while (j + side >= first && j + side <= last && PassesOver(j + side, rows))
			j += side;
		return j;
	}

private:
	bool PassesOver(int j, const FlowRows &rows) const { return RowsLetPass(j, rows) && RefusedOutright(j); }

	// What the two rows' map entries and walls at pixel j say: matter of another kind on the floor row, its own kind
	// on the clear row, no wall on either, and not the particle's own pixel. Most pixels a flow stops at fail this
	// (an empty floor pixel above all), so it is asked before anything else.
	bool RowsLetPass(int j, const FlowRows &rows) const
	{
		const MapEntry floorEntry = rows.floor.entries[j];
		const unsigned cell = unsigned(j) / CELL;
		return floorEntry && TypeOf(floorEntry) != t && !rows.floor.walls[cell] && !rows.clear.walls[cell] &&
		       TypeOf(rows.clear.entries[j]) == t && j != ownX;
	}

	// Whether the move table refuses the floor row's occupant at pixel j outright, as its particle's own type
	// stands (the map's type byte may be stale).
	bool RefusedOutright(int j) const
	{
		const int occupant = TypeOf(movement::ResolvedEntry(sim, j, fy));
		return sim.canMove[t][occupant] == 0 && occupant != PT_WOOD;
	}

	const Simulation &sim;
	const int t, fy;
	const int ownX; // the particle's own pixel on the floor row, or none
	const bool applies;
};

// From row k on, stepping by Down up to row end (both inside the world, k not beyond end), the first row whose pixel
// in column qx does not hold type t with no wall in its cell; one step beyond end when there is none. A cell's wall
// is read once for the rows of it that the walk passes, and the walk steps down the column's map entries and walls.
template<int Down> int PassOwnKindDownColumn(const Simulation &sim, int t, int qx, int k, int end)
{
	const MapEntry *entry = &sim.pmap[k][qx];
	const std::uint8_t *wall = &WallOf(sim, qx, k);
	for (;;) {
		if (*wall)
			return k;
		// The cell's last row in the walk's direction, or end where that comes first.
		const int stop = Down > 0 ? std::min(k | (CELL - 1), end) : std::max(k & -CELL, end);
		for (;; k += Down, entry += Down * XRES) {
			if (TypeOf(*entry) != t)
				return k;
			if (k == stop)
				break;
		}
		if (k == end)
			return end + Down;
		k += Down;
		entry += Down * XRES;
		wall += Down * XCELLS;
	}
}

// A drop that has flowed sideways sinks down the column it reached, over its own kind, to the first pixel it
// can move into, as far as its reach. Pixels of its own kind without a wall are passed without a move; the walk
// stops only where the pixel holds something else or a wall, so there the move is tried.
void SinkDownColumn(Simulation &sim, int i, int t, int reach)
{
	const Particle &self = sim.parts[i];
	const int down = self.vy > 0 ? 1 : -1;
	const int qx = PixelOf(self.x), qy = PixelOf(self.y);
	const int lowest = std::max(0, qy - reach), highest = std::min(YRES, qy + reach) - 1;
	for (int k = qy + down; k >= lowest && k <= highest; k += down) {
		k = down > 0 ? PassOwnKindDownColumn<1>(sim, t, qx, k, highest)
		             : PassOwnKindDownColumn<-1>(sim, t, qx, k, lowest);
		if (k < lowest || k > highest)
			return;
		if (movement::Move(sim, i, qx, qy, float(qx), float(k), qx, k))
			break;
		if (!FlowContinuesOver(sim, t, qx, k))
			break;
	}
}

// The rest of a sideways flow from pixel j on, the first where its walk over its own kind stopped: the moves it
// tries there and further along, then the drop down the gap it reached.
[[gnu::always_inline]] inline void FlowOnFrom(Simulation &sim, int i, int t, int x, int y, int j, int side, int first,
                                              int last, int reach, const MovePlan &plan, const FlowRows &rows)
{
	const int cy = plan.clearPixelY, fy = plan.destPixelY;
	const MapRow &floorRow = rows.floor, &clearRow = rows.clear;
	RefusingFloor floor(sim, floorRow, fy, x, y);
	const RefusingOccupants occupants(sim, t, fy, x, y);
	int moved = 0;
	for (;;) {
		if (occupants.Refuses(i, j, rows)) {
			// At each pixel of such a run the flow only goes on, and the walks below pass none of them, so the
			// run is passed here at once.
			j = occupants.LastPassed(j, side, first, last, rows);
		} else {
			if (floorRow.HoldsOtherOrWall(t, j) && !floor.Refuses(j)) {
				const bool wasEmpty = !floorRow.entries[j];
				const movement::Outcome outcome = movement::TryMove(sim, i, x, y, float(j), plan.destY, j, fy);
				if ((moved = movement::MoveResult(outcome)))
					break;
				floor.Learn(outcome, j, wasEmpty);
			}
			if (fy != cy && clearRow.HoldsOtherOrWall(t, j)) {
				const movement::Outcome outcome =
				    movement::TryMove(sim, i, x, y, float(j), plan.clearY, j, PixelOf(plan.clearY));
				if ((moved = movement::MoveResult(outcome)))
					break;
				floor.Learn(outcome);
			}
			if (!clearRow.FlowContinuesOver(t, j))
				break;
		}
		j += side;
		if (j < first || j > last)
			break;
		j = PassOwnKind(t, j, side, first, last, rows);
		if (j < first || j > last)
			break;
		// A pixel passed over the floor holds nothing on row fy, so the walk over its own kind would stop at
		// each of them; it goes on from the first that is not passed.
		if (const int k = floor.Pass(t, j, side, first, last, clearRow); k != j) {
			if (k < first || k > last)
				break;
			j = PassOwnKind(t, k, side, first, last, rows);
			if (j < first || j > last)
				break;
		}
	}

	if (moved == 1)
		SinkDownColumn(sim, i, t, reach);
	else if (moved == 0)
		movement::FallBackToClearPoint(sim, i, x, y, plan);
}

// Whether each of the N pixels (at least 4, at most 30) from pixel `from` on, along rows fy and cy, holds type t
// on both rows. Every pixel is compared at once, four at a time, the last four ending on the last pixel. Unlike a
// walk, which needs the first pixel it cannot pass, this asks only whether there is one: the differences of all
// the loads are gathered first and compared once.
template<int N>
[[gnu::always_inline]] inline bool OwnKindOnBothAlong(const Simulation &sim, int t, int from, int fy, int cy)
{
	static_assert(N >= 4 && N <= liquidReach);
	// The flow row lies whole rows from the clear one, nearly always the next.
	const MapEntry *clearRow = &sim.pmap[cy][from], *flowRow = clearRow + (fy - cy) * XRES;
	const auto entries = [](const MapEntry *four) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(four)); };
	// t is an element id, below 256, so a lane's type byte is t exactly when the low byte of the lane's
	// difference from t is zero.
	const __m128i type = _mm_set1_epi32(t);
	const auto differences = [&](int k) {
		return _mm_or_si128(_mm_xor_si128(entries(flowRow + k), type), _mm_xor_si128(entries(clearRow + k), type));
	};
	__m128i differ = differences(N - 4);
#pragma GCC unroll 8
	for (int k = 0; k < N - 4; k += 4)
		differ = _mm_or_si128(differ, differences(k));
	constexpr int typeBytes = 0x1111; // the low byte of each lane, in a byte mask
	return (_mm_movemask_epi8(_mm_cmpeq_epi8(differ, _mm_setzero_si128())) & typeBytes) == typeBytes;
}

// Whether no cell of the N pixels from pixel `from` on has a wall on rows fy or cy. A settled drop's run (at most
// four cells) is read as four wall bytes a row, a longer one as sixteen, from the first cell or from as far before
// the row's end as that takes.
template<int N> [[gnu::always_inline]] inline bool NoWallAlong(const Simulation &sim, int from, int fy, int cy)
{
	// The cells of the run, which starts anywhere in a cell.
	constexpr unsigned runCells = (N + 2 * (CELL - 1)) / CELL;
	constexpr unsigned loadedCells = runCells <= 4 ? 4 : 16;
	static_assert(XCELLS >= loadedCells && runCells <= loadedCells);
	const unsigned firstCell = unsigned(from) / CELL;
	const unsigned loaded = std::min(firstCell, unsigned(XCELLS - loadedCells));
	const unsigned lastCell = unsigned(from + N - 1) / CELL;
	if constexpr (loadedCells == 4) {
		const auto walls = [&](int y) {
			std::uint32_t bytes;
			std::memcpy(&bytes, &WallOf(sim, 0, y) + loaded, sizeof bytes);
			return bytes;
		};
		// Far from walls every loaded cell is open; only near one do the run's own cells need asking.
		if (!(walls(fy) | walls(cy)))
			return true;
		for (unsigned cell = firstCell; cell <= lastCell; cell++)
			if (WallOf(sim, cell * CELL, fy) | WallOf(sim, cell * CELL, cy))
				return false;
		return true;
	} else {
		const auto walls = [&](int y) {
			return _mm_loadu_si128(reinterpret_cast<const __m128i *>(&WallOf(sim, 0, y) + loaded));
		};
		const unsigned open =
		    unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(walls(fy), walls(cy)), _mm_setzero_si128())));
		if (open == 0xFFFF)
			return true;
		const unsigned cells = ((2u << (lastCell - firstCell)) - 1) << (firstCell - loaded);
		return !(~open & cells);
	}
}

// Whether each of the N pixels from pixel `from` on, along rows fy and cy, holds type t on both rows with no wall
// in its cell: a flow passes them all without a stop.
template<int N>
[[gnu::always_inline]] inline bool OwnKindAllAlong(const Simulation &sim, int t, int from, int fy, int cy)
{
	if (!OwnKindOnBothAlong<N>(sim, t, from, fy, cy))
		return false;
	return NoWallAlong<N>(sim, from, fy, cy);
}

// The same for a flow of reach Reach to the Side of pixel x: reach - 1 pixels to its right, reach to its left.
template<int Reach, int Side>
[[gnu::always_inline]] inline bool OwnKindOverReach(const Simulation &sim, int t, int x, int fy, int cy)
{
	if constexpr (Side > 0)
		return x + Reach <= XRES && OwnKindAllAlong<Reach - 1>(sim, t, x + 1, fy, cy);
	else
		return x - Reach >= 0 && OwnKindAllAlong<Reach>(sim, t, x - Reach, fy, cy);
}

// Whether a held-up liquid falls straight down under plain gravity, where it spreads along the row it lands on.
bool FallsStraightDown(const Simulation &sim, const Particle &self)
{
	const bool plainGravity = !sim.newtonianGravity->Enabled() && sim.gravityMode == GRAVITY_VERTICAL;
	return plainGravity && self.vy > std::fabs(self.vx);
}

// Whether a drop held up under plain gravity, on its own pixel (its clear point), would flow over its own kind
// on both rows to the end of its reach without a stop, and so stay where it is. Nearly every drop in a pool
// does each frame. Gel and drops whose reach the world's edge cuts short are left to the whole flow.
[[gnu::always_inline]] inline bool FlowsOverItsReach(const Simulation &sim, int t, int x, int y, const MovePlan &plan)
{
	if (plan.clearPixelX != x || plan.clearPixelY != y || t == PT_GEL)
		return false;
	const int fy = plan.destPixelY;
	if (plan.reach == settledLiquidReach)
		return plan.side > 0 ? OwnKindOverReach<settledLiquidReach, 1>(sim, t, x, fy, y)
		                     : OwnKindOverReach<settledLiquidReach, -1>(sim, t, x, fy, y);
	return plan.side > 0 ? OwnKindOverReach<liquidReach, 1>(sim, t, x, fy, y)
	                     : OwnKindOverReach<liquidReach, -1>(sim, t, x, fy, y);
}

} // namespace

void FlowSideways(Simulation &sim, int i, int t, int x, int y, const MovePlan &plan)
{
	const int side = plan.side;
	int reach = plan.reach;
	// Gel spreads less the stiffer it is.
	if (t == PT_GEL)
		reach = SaturateToInt(sim.parts[i].tmp * 0.2f + 5.0f);

	const int cx = plan.clearPixelX, cy = plan.clearPixelY, fy = plan.destPixelY;
	const int first = std::max(0, cx - reach), last = std::min(XRES, cx + reach) - 1;
	const FlowRows rows(sim, fy, cy);
	int j = cx + side;
	if (j >= first && j <= last)
		j = PassOwnKind(t, j, side, first, last, rows);
	if (j >= first && j <= last)
		FlowOnFrom(sim, i, t, x, y, j, side, first, last, reach, plan, rows);
	else
		movement::FallBackToClearPoint(sim, i, x, y, plan);
}

namespace
{

// The direction of gravity at pixel (qx, qy), scaled so that its larger component is 1. False where gravity is
// too weak to have a direction.
[[gnu::always_inline]] inline bool GravityDirection(const Simulation &sim, float strength, int qx, int qy, float &gx,
                                                    float &gy)
{
	gx = 0;
	gy = 0;
	if (sim.gravityMode == GRAVITY_VERTICAL) {
		gy = strength;
	} else if (sim.gravityMode == GRAVITY_RADIAL) {
		const float ox = float(qx - XCENTRE), oy = float(qy - YCENTRE);
		const float distance = std::hypot(ox, oy);
		gx = ox / (0.01f - distance) * strength;
		gy = oy / (0.01f - distance) * strength;
	}
	const unsigned cx = unsigned(qx) / CELL, cy = unsigned(qy) / CELL;
	gx += sim.gravityX[cy][cx];
	gy += sim.gravityY[cy][cx];
	const float larger = std::max(std::fabs(gx), std::fabs(gy));
	if (larger < weakestGravity)
		return false;
	gx /= larger;
	gy /= larger;
	return true;
}

// The Newtonian field of one cell, bit for bit: equal bits give an equal direction, NaN included, since the
// operations are the same.
struct CellField
{
	std::uint32_t x = 0, y = 0;

	static CellField Of(const Simulation &sim, unsigned cx, unsigned cy)
	{
		return {std::bit_cast<std::uint32_t>(sim.gravityX[cy][cx]), std::bit_cast<std::uint32_t>(sim.gravityY[cy][cx])};
	}

	// Whether cell cx of a row of the field, whose components are fieldXRow and fieldYRow, holds this field.
	bool HeldBy(const float *fieldXRow, const float *fieldYRow, unsigned cx) const
	{
		return std::bit_cast<std::uint32_t>(fieldXRow[cx]) == x && std::bit_cast<std::uint32_t>(fieldYRow[cx]) == y;
	}

	// The same for the four cells from cx on, one lane a cell, all ones where it holds.
	[[gnu::always_inline]] __m128i HeldByFour(const float *fieldXRow, const float *fieldYRow, unsigned cx) const
	{
		const __m128i rowX = _mm_loadu_si128(reinterpret_cast<const __m128i *>(fieldXRow + cx));
		const __m128i rowY = _mm_loadu_si128(reinterpret_cast<const __m128i *>(fieldYRow + cx));
		return _mm_and_si128(_mm_cmpeq_epi32(rowX, _mm_set1_epi32(int(x))),
		                     _mm_cmpeq_epi32(rowY, _mm_set1_epi32(int(y))));
	}
};

// The direction of gravity along one walk of a liquid particle of type t over pixels of the world. Only radial
// gravity differs from pixel to pixel; the rest of the direction is worked out from the field of the pixel's
// cell alone, so it is worked out again only where the walk enters a cell whose field differs, bit for bit, from
// the last one worked out. Equal bits give equal directions, NaN included: the operations are the same.
class GravityAlongWalk
{
public:
	GravityAlongWalk(const Simulation &sim, int t)
	    : sim(sim), strength(sim.elements[t].Gravity), areaWidth(sim.gravityMode == GRAVITY_RADIAL ? 1 : CELL)
	{}

	// False where gravity is too weak to have a direction.
	[[gnu::always_inline]] bool At(int qx, int qy, float &gx, float &gy)
	{
		if (!Keeps(qx, qy)) {
			MoveArea(qx, qy);
			strong = GravityDirection(sim, strength, qx, qy, directionX, directionY);
			if (areaWidth != 1)
				KeepField(qx, qy);
		}
		gx = directionX;
		gy = directionY;
		return strong;
	}

	// Whether the direction at pixel (qx, qy) is the one last worked out, without working it out. The square of
	// pixels that shares it moves to (qx, qy) when it is another cell of the same field.
	bool Keeps(int qx, int qy)
	{
		if (InArea(qx, qy))
			return true;
		if (!FieldIs(unsigned(qx) / CELL, unsigned(qy) / CELL))
			return false;
		MoveArea(qx, qy);
		return true;
	}

	// Whether cell (cx, cy) holds the field the last direction was worked out from, where that alone decides it.
	bool FieldIs(unsigned cx, unsigned cy) const
	{
		return fieldKnown && field.HeldBy(sim.gravityX[cy], sim.gravityY[cy], cx);
	}

	// The field the last direction was worked out from, once FieldKnown.
	const CellField &Field() const { return field; }

	// Whether the field alone decides the direction, and the last one was worked out.
	bool FieldKnown() const { return fieldKnown; }

	const Simulation &World() const { return sim; }

	// Whether pixel (qx, qy) lies in the square whose direction was last worked out.
	bool InArea(int qx, int qy) const { return InAreaColumns(qx) && unsigned(qy - areaTop) < AreaWidth(); }

	// Whether pixel column qx crosses that square.
	bool InAreaColumns(int qx) const { return unsigned(qx - areaLeft) < AreaWidth(); }

	// The width of the square of pixels that share a direction: a cell, or one pixel under radial gravity. Such a
	// square starts at a multiple of its width.
	unsigned AreaWidth() const { return areaWidth; }

private:
	void MoveArea(int qx, int qy)
	{
		areaLeft = qx & -int(AreaWidth());
		areaTop = qy & -int(AreaWidth());
	}

	void KeepField(int qx, int qy)
	{
		field = CellField::Of(sim, unsigned(qx) / CELL, unsigned(qy) / CELL);
		fieldKnown = true;
	}

	const Simulation &sim;
	const float strength;
	const unsigned areaWidth;
	// The square whose direction was last worked out, none at first: no pixel of the world is that far from it.
	int areaLeft = -(1 << 24), areaTop = -(1 << 24);
	float directionX = 0, directionY = 0;
	bool strong = false;
	// The field the last direction was worked out from, once there is one and the field alone decides it.
	bool fieldKnown = false;
	CellField field;
};

// A step of a walk across gravity taken again, as long as it lands on pixels of type t with no wall in row y whose
// direction is the one it took: there the next step is the same once more. A step with no part across the row
// keeps to it without working out the row again.
struct RepeatedStep
{
	float x, y; // added to the position's x, taken from its y
	const MapEntry *row;
	const std::uint8_t *walls; // of the row
	int rowY;
	int t;

	// Takes step k and the ones after it while they land on such pixels, and returns the first whose pixel is
	// another, to be tested as any, or reach when every step up to the reach landed on such a pixel.
	template<bool AlongRow>
	[[gnu::always_inline]] int Take(GravityAlongWalk &gravity, int k, int reach, float &px, float &py, int &qx,
	                                int &qy) const
	{
		if constexpr (AlongRow)
			if (x == 1.0f || x == -1.0f) {
				const int passed =
				    x > 0 ? PassedPixels<1>(gravity, reach - k, px, qx) : PassedPixels<-1>(gravity, reach - k, px, qx);
				if (passed > 0) {
					// Each of those steps added a whole pixel exactly; taking a zero from py a second time leaves it
					// as the first time did.
					px += float(passed) * x;
					py -= y;
					qx += passed * int(x);
					gravity.Keeps(qx, qy);
					if ((k += passed) == reach)
						return reach;
				}
			}
		for (;;) {
			px += x;
			py -= y;
			// Any position off the world lands outside the row or the square. Taking nothing (either zero) from
			// py leaves it on its pixel, in the row the square holds.
			qx = PixelOrOutside(px);
			if constexpr (!AlongRow)
				if ((qy = PixelOrOutside(py)) != rowY)
					return k;
			const bool inArea = AlongRow ? gravity.InAreaColumns(qx) : gravity.InArea(qx, qy);
			if (!inArea && !(unsigned(qx) < unsigned(XRES) && !walls[unsigned(qx) / CELL] && gravity.Keeps(qx, qy)))
				return k;
			if (TypeOf(row[qx]) != t)
				return k;
			if (++k == reach)
				return reach;
		}
	}

	// How many of the next steps (at most `steps`) of one pixel to the Side, along the row from position px on
	// pixel qx, would be taken again: the pixels they land on, one after another, are passed four cells at a time.
	// None where the position's sums with whole pixels might round (see AddsWholePixels).
	template<int Side>
	[[gnu::always_inline]] int PassedPixels(const GravityAlongWalk &gravity, int steps, float px, int qx) const
	{
		if (!AddsWholePixels(px) || !gravity.FieldKnown())
			return 0;
		const int end = Side > 0 ? std::min(qx + steps, XRES - 1) : std::max(qx - steps, 0);
		if ((end - qx) * Side <= 0)
			return 0;
		return (FirstNotPassed<Side>(gravity.World(), gravity.Field(), qx + Side, end) - qx) * Side - 1;
	}

	// Whether the `steps` steps of one pixel to the Side whose first lands on pixel j of the row would all be taken
	// again after a direction worked out from `field`, landing on pixels of the world.
	template<int Side>
	[[gnu::always_inline]] bool PassesAll(const Simulation &sim, const CellField &field, int j, int steps) const
	{
		const int end = j + (steps - 1) * Side;
		return unsigned(end) < unsigned(XRES) && FirstNotPassed<Side>(sim, field, j, end) == end + Side;
	}

	// Whether a position px adds whole pixels exactly and its pixel moves with them: a multiple of 2^-13 within 2048
	// pixels of 0 adds whole pixels exactly, and then its pixel (the truncation of the position and a half) moves by
	// the same, as long as that stays at 0 or more. Its pixel is in the world, which keeps it within 2048.
	static bool AddsWholePixels(float px)
	{
		const float scaled = px * 8192.0f;
		return px >= -0.5f && float(int(scaled)) == scaled;
	}

	// The cells of the row a pass looks at together: four, sixteen pixels.
	static constexpr int windowCells = 4, windowPixels = windowCells * CELL;

	// From pixel j on, stepping by Side up to end (both in the world, j not beyond end), the first pixel that a
	// step landing on would not be taken again after, with a direction worked out from `field`; one step beyond end
	// when there is none.
	template<int Side>
	[[gnu::always_inline]] int FirstNotPassed(const Simulation &sim, const CellField &field, int j, int end) const
	{
		const unsigned cellRow = unsigned(rowY) / CELL;
		const float *fieldXRow = sim.gravityX[cellRow], *fieldYRow = sim.gravityY[cellRow];
		const __m128i type = _mm_set1_epi32(t);
		for (;;) {
			// Four cells from j's on, or up to j's, as far as the row goes.
			const int cell = int(unsigned(j) / CELL);
			const int first = Side > 0 ? std::min(cell, XCELLS - windowCells) : std::max(cell - (windowCells - 1), 0);
			const int start = first * CELL;
			const int stop =
			    FirstClosed<Side>(PassablePixels(field, fieldXRow, fieldYRow, unsigned(first), type), j, start);
			if (Side > 0 ? stop > end : stop < end)
				return end + Side;
			if (Side > 0 ? stop < start + windowPixels : stop >= start)
				return stop;
			j = stop;
		}
	}

	// The pixels of the four cells of the row from cell `first` on that a step landing on is taken again after: of
	// type t, in a cell with no wall whose field is `field`. One bit a pixel, the first pixel lowest.
	[[gnu::always_inline]] unsigned PassablePixels(const CellField &field, const float *fieldXRow,
	                                               const float *fieldYRow, unsigned first, __m128i type) const
	{
		static_assert(windowCells * sizeof(std::uint8_t) == sizeof(std::uint32_t));
		std::uint32_t wallBytes;
		std::memcpy(&wallBytes, walls + first, sizeof wallBytes);
		// One byte a cell, all ones where it has no wall, widened to a lane a cell.
		const __m128i open = _mm_cmpeq_epi8(_mm_cvtsi32_si128(int(wallBytes)), _mm_setzero_si128());
		const __m128i openPairs = _mm_unpacklo_epi8(open, open);
		const __m128i cells =
		    _mm_and_si128(_mm_unpacklo_epi16(openPairs, openPairs), field.HeldByFour(fieldXRow, fieldYRow, first));
		// One byte a pixel, all ones where it holds type t; each cell's lane covers its own pixels' bytes.
		const MapEntry *entries = row + first * CELL;
		const __m128i ownKind = _mm_packs_epi16(
		    _mm_packs_epi32(OwnKindLanes(entries, type), OwnKindLanes(entries + CELL, type)),
		    _mm_packs_epi32(OwnKindLanes(entries + 2 * CELL, type), OwnKindLanes(entries + 3 * CELL, type)));
		return unsigned(_mm_movemask_epi8(_mm_and_si128(ownKind, cells)));
	}

	[[gnu::always_inline]] int Take(GravityAlongWalk &gravity, int k, int reach, float &px, float &py, int &qx,
	                                int &qy) const
	{
		return y == 0 ? Take<true>(gravity, k, reach, px, py, qx, qy) : Take<false>(gravity, k, reach, px, py, qx, qy);
	}
};

// Whether the walk across gravity of a liquid of type t from the plan's clear point ends without trying a move,
// told without taking it step by step: where gravity there is too weak to have a direction, where the first step
// leaves the world, and where, as for nearly every drop of a pool under a field with no mass about, every step of
// its reach is one whole pixel along the row, landing on its own kind in cells with no wall and the same field.
// False where the walk has to be taken to tell. Radial gravity turns from pixel to pixel, and is left to the walk.
bool WalkTriesNoMove(const Simulation &sim, int t, int reach, int side, const MovePlan &plan)
{
	if (sim.gravityMode == GRAVITY_RADIAL)
		return false;
	const int cx = plan.clearPixelX, cy = plan.clearPixelY;
	float gx, gy;
	if (!GravityDirection(sim, sim.elements[t].Gravity, cx, cy, gx, gy))
		return true;
	// The first step as the walk takes it.
	const float sign = float(side);
	const float px = plan.clearX + sign * gy, py = plan.clearY - sign * gx;
	const int qx = PixelOrOutside(px), qy = PixelOrOutside(py);
	if (!InWorld(qx, qy))
		return true;
	// The step taken again while the direction stays the same is sign * (2g - g) in each coordinate, which has the
	// value of sign * g: no component of a direction is beyond 1, and NaN stays NaN. The side being one way or the
	// other, it is one whole pixel along the row exactly where gx is 0 and gy is 1 or -1.
	if (!(gx == 0 && std::fabs(gy) == 1.0f && RepeatedStep::AddsWholePixels(px)))
		return false;
	const RepeatedStep repeat{sign * (2 * gy - gy), sign * (2 * gx - gx), sim.pmap[qy], &WallOf(sim, 0, qy), qy, t};
	const CellField field = CellField::Of(sim, unsigned(cx) / CELL, unsigned(cy) / CELL);
	return (side > 0) == (gy > 0) ? repeat.PassesAll<1>(sim, field, qx, reach)
	                              : repeat.PassesAll<-1>(sim, field, qx, reach);
}

// Under any other gravity a liquid moving with it spreads across it, bending with the field, and then sinks
// along it: the walk step by step, from the clear point on.
//
// A step from a pixel whose direction is the one the last step took bends by nothing: it is the last step again,
// the same operations on the same values. In a pool nearly every step is such, over a pixel of its own kind in the
// same row as the last, in a cell without a wall whose field is the last one's (a Newtonian field with no mass in
// the world is the same everywhere); those steps are taken in a short loop of their own, and the first that lands
// anywhere else is tested as any other.
[[gnu::noinline]] void WalkAcrossGravity(Simulation &sim, int i, int t, int x, int y, int reach, int side,
                                         const MovePlan &plan)
{
	GravityAlongWalk gravity(sim, t);
	float px = plan.clearX, py = plan.clearY;
	int qx = plan.clearPixelX, qy = plan.clearPixelY;
	const float sign = float(side);
	float previousX = 0, previousY = 0;
	// The rows of the map and of the walls that hold pixel row rowY: a walk across gravity seldom changes rows.
	int rowY = -1;
	const MapEntry *entries = nullptr;
	const std::uint8_t *walls = nullptr;
	// While the next step repeats the last: the step.
	bool repeats = false;
	float repeatX = 0, repeatY = 0;
	int moved = 0;
	for (int k = 0; k < reach; k++) {
		if (repeats) {
			const RepeatedStep repeat{repeatX, repeatY, entries, walls, rowY, t};
			if ((k = repeat.Take(gravity, k, reach, px, py, qx, qy)) == reach)
				break;
		} else {
			float gx, gy;
			if (!gravity.At(qx, qy, gx, gy))
				break;
			// After the first step, the change of the field since the last one bends the path with it.
			const float acrossX = k == 0 ? gy : 2 * gy - previousY, acrossY = k == 0 ? gx : 2 * gx - previousX;
			px += sign * acrossX;
			py -= sign * acrossY;
			previousX = gx;
			previousY = gy;
			// Any position off the world stays off it, and ends the walk below.
			qx = PixelOrOutside(px);
			qy = PixelOrOutside(py);
		}
		if (!InWorld(qx, qy))
			break;
		if (qy != rowY) {
			rowY = qy;
			entries = sim.pmap[qy];
			walls = &WallOf(sim, 0, qy);
		}
		if (TypeOf(entries[qx]) != t || walls[unsigned(qx) / CELL]) {
			repeats = false;
			if ((moved = movement::Move(sim, i, x, y, px, py, qx, qy)))
				break;
			if (!(TypeOf(sim.pmap[qy][qx]) == t && WallOf(sim, qx, qy) == WL_STRM))
				break;
		} else if ((repeats = gravity.Keeps(qx, qy))) {
			repeatX = sign * (2 * previousY - previousY);
			repeatY = sign * (2 * previousX - previousX);
		}
	}

	if (moved == 1) {
		const Particle &self = sim.parts[i];
		const int sx = PixelOf(self.x), sy = PixelOf(self.y);
		for (int k = 0; k < reach; k++) {
			float gx, gy;
			if (!gravity.At(qx, qy, gx, gy))
				break;
			px += gx;
			py += gy;
			qx = PixelOf(px);
			qy = PixelOf(py);
			if (!InWorld(qx, qy))
				break;
			if (HoldsOtherOrWall(sim, t, qx, qy) && movement::Move(sim, i, sx, sy, px, py, qx, qy))
				break;
			if (!FlowContinuesOver(sim, t, qx, qy))
				break;
		}
	} else if (moved == 0) {
		movement::FallBackToClearPoint(sim, i, x, y, plan);
	}
}

// Under any other gravity a liquid moving with it spreads across it. The walk step by step is out of line, so that
// a drop whose walk is told at once does not pay for its registers.
void FlowAcrossGravity(Simulation &sim, int i, int t, int x, int y, const MovePlan &plan)
{
	if (WalkTriesNoMove(sim, t, plan.reach, plan.side, plan))
		movement::FallBackToClearPoint(sim, i, x, y, plan);
	else
		WalkAcrossGravity(sim, i, t, x, y, plan.reach, plan.side, plan);
}

} // namespace

void SpreadAcrossGravityOrStay(Simulation &sim, int i, int t, int x, int y, float gx, float gy, const MovePlan &plan)
{
	const Particle &self = sim.parts[i];
	if (std::fabs(gx * self.vx + gy * self.vy) > std::fabs(gy * self.vx - gx * self.vy))
		FlowAcrossGravity(sim, i, t, x, y, plan);
	else
		movement::FallBackToClearPoint(sim, i, x, y, plan);
}

namespace
{

bool IsLiquidEntry(const Simulation &sim, MapEntry entry)
{
	return sim.elements[TypeOf(entry)].Falldown == movement::liquidFalldown;
}

// Flips the visit marks of the run of liquid through (x, y). When the run lies more than one row below where
// particle i started and has a free pixel above it that i may enter, i drops into it and the search is over.
bool VisitLiquidRun(Simulation &sim, int x, int y, int i, int startY, int mark, FloodRun &run)
{
	int x1 = x, x2 = x;
	while (x1 >= UPDATE_MARGIN && IsLiquidEntry(sim, sim.pmap[y][x1 - 1]))
		x1--;
	while (x2 < XRES - UPDATE_MARGIN && IsLiquidEntry(sim, sim.pmap[y][x2 + 1]))
		x2++;
	for (int xx = x1; xx <= x2; xx++) {
		Particle &member = sim.parts[SlotOf(sim.pmap[y][xx])];
		if (mark == 0)
			member.flags |= FLAG_WATEREQUAL;
		else
			member.flags &= ~FLAG_WATEREQUAL;
		if (startY < y - 1 && !sim.pmap[y - 1][xx] && movement::Evaluate(sim, sim.parts[i].type, xx, y - 1)) {
			Particle &self = sim.parts[i];
			const int ix = PixelOf(self.x), iy = PixelOf(self.y);
			sim.pmap[y - 1][xx] = sim.pmap[iy][ix];
			sim.pmap[iy][ix] = 0;
			self.x = float(xx);
			self.y = float(y - 1);
			return true;
		}
	}
	run = FloodRun{x1, x2, y, searchAbove, x1};
	return false;
}

// The next run the search enters from this one, in the recursive order: the row above, then the row below, each
// from left to right, over liquid not yet visited. False when none is left.
bool NextLiquidBranch(const Simulation &sim, FloodRun &run, int mark, int &x, int &y)
{
	while (run.stage != searchDone) {
		const bool above = run.stage == searchAbove;
		const int row = above ? run.y - 1 : run.y + 1;
		const bool rowSearched = above ? run.y >= UPDATE_MARGIN + 1 : run.y <= YRES - UPDATE_MARGIN - 2;
		while (rowSearched && run.next <= run.x2) {
			const int xx = run.next++;
			const MapEntry entry = sim.pmap[row][xx];
			if (IsLiquidEntry(sim, entry) && int(sim.parts[SlotOf(entry)].flags & FLAG_WATEREQUAL) == mark) {
				x = xx;
				y = row;
				return true;
			}
		}
		run.stage = above ? searchBelow : searchDone;
		run.next = run.x1;
	}
	return false;
}
} // namespace

int Simulation::LevelLiquid(int x, int y, int i, int startY, int mark)
{
	if (!pmap[y][x])
		return 1;
	liquidStack.clear();
	FloodRun run;
	if (VisitLiquidRun(*this, x, y, i, startY, mark, run))
		return 0;
	liquidStack.push_back(run);
	while (!liquidStack.empty()) {
		int nx, ny;
		if (!NextLiquidBranch(*this, liquidStack.back(), mark, nx, ny)) {
			liquidStack.pop_back();
			continue;
		}
		if (VisitLiquidRun(*this, nx, ny, i, startY, mark, run))
			return 0;
		liquidStack.push_back(run);
	}
	return 1;
}

LiquidFlow HowLiquidFlows(const Simulation &sim, int t, int x, int y, const Particle &self, const MovePlan &plan)
{
	if (!FallsStraightDown(sim, self))
		return LiquidFlow::acrossGravity;
	return FlowsOverItsReach(sim, t, x, y, plan) ? LiquidFlow::stays : LiquidFlow::sideways;
}

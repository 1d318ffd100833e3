/*
 * Steps a plain cell-by-cell model and the simulation's own air through the same frames from the
 * same random start, then compares the four grids. The reference passes run in the order damping,
 * divergence and gradient, blur and advection, heat, which together stand against UpdateFlow
 * followed by UpdateAmbientHeat. They change an AirState in place, and all but the damping read
 * walls, fans and modes through Inputs. FillStorm writes into the fixture's live world and CopyOut
 * takes snapshots of it, so a snapshot has to be taken after the filling and before the first
 * step. A second test leaves the model out and compares a run without helper threads to a run with
 * them.
 */
#include "WorldFixture.h"
#include "common/WorkerPool.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>

// The air's passes take whole rows at once and skip the general rule wherever it cannot
// change the sum. Here the frame is worked out again cell by cell, by the rule as it reads,
// over a field full of walls, fans, signed zeros and non-finite values, and every cell must
// come out the same bit for bit.
namespace
{
using Grid = float[YCELLS][XCELLS];

struct AirState
{
	Grid velocityX, velocityY, pressure, heat;
};

// The grids and the kernel are references into the live world, while the mode, buoyancy and
// ambient temperature are copies taken when Rules() runs.
struct Inputs
{
	const std::uint8_t (&blockAir)[YCELLS][XCELLS];
	const std::uint8_t (&blockHeat)[YCELLS][XCELLS];
	const std::uint8_t (&wallMap)[YCELLS][XCELLS];
	const Grid &fanX;
	const Grid &fanY;
	const float (&kernel)[3][3];
	int airMode;
	bool buoyant;
	float ambient;
};

// FillStorm writes this value and ReferenceBlurAndAdvect looks for it, so it has to agree with the
// wall code that UpdateFlow takes for a fan.
constexpr std::uint8_t fanWall = 5;

// Infinities come out as plus or minus 256, but a NaN fails both comparisons and passes through
// unchanged.
float Clamp256(float value)
{
	if (value >= 256.0f)
		return 256.0f;
	if (value <= -256.0f)
		return -256.0f;
	return value;
}

// Reads the cells one to the right and one below, so the caller must keep the point inside the
// grid and not negative. At tx = 2.25, ty = 3 the result is 0.75 of cell (2, 3) plus 0.25 of cell
// (3, 3). The row below is still summed with weight zero, so an infinity there makes the result a
// NaN.
float Bilinear(const Grid &grid, float tx, float ty)
{
	const int i = int(tx), j = int(ty);
	const float fx = tx - float(i), fy = ty - float(j);
	return grid[j][i] * (1.0f - fx) * (1.0f - fy) + grid[j][i + 1] * fx * (1.0f - fy) +
	       grid[j + 1][i] * (1.0f - fx) * fy + grid[j + 1][i + 1] * fx * fy;
}

void ReferenceDamp(AirState &s)
{
	const int last = XCELLS - 1, bottom = YCELLS - 1;
	for (int y = 0; y < YCELLS; y++) {
		// The damped rim is three cells wide on the low side and two on the high side.
		for (int x : {0, 1, 2, last - 1, last})
			s.pressure[y][x] *= 0.8f;
		// The order of these assignments shows in the result. Column 0 takes the old column 1,
		// before that is replaced, but the last column takes the new value beside it: with 10 in
		// column last - 2, the two outer ones become 9 and 8.1.
		for (Grid *v : {&s.velocityX, &s.velocityY}) {
			(*v)[y][0] = (*v)[y][1] * 0.9f;
			(*v)[y][1] = (*v)[y][2] * 0.9f;
			(*v)[y][last - 1] = (*v)[y][last - 2] * 0.9f;
			(*v)[y][last] = (*v)[y][last - 1] * 0.9f;
		}
	}
	// Runs on what the side columns have become, so pressure in a corner is damped twice, to 0.64
	// of its value.
	for (int x = 0; x < XCELLS; x++) {
		for (int y : {0, 1, 2, bottom - 1, bottom})
			s.pressure[y][x] *= 0.8f;
		for (Grid *v : {&s.velocityX, &s.velocityY}) {
			(*v)[0][x] = (*v)[1][x] * 0.9f;
			(*v)[1][x] = (*v)[2][x] * 0.9f;
			(*v)[bottom - 1][x] = (*v)[bottom - 2][x] * 0.9f;
			(*v)[bottom][x] = (*v)[bottom - 1][x] * 0.9f;
		}
	}
}

void ReferenceDivergenceAndGradient(AirState &s, const Inputs &in)
{
	// All faces close before any pressure is worked out. In a single loop a cell would take its
	// inflow before the blocked cell to its right or below had closed the face they share.
	for (int y = 1; y < YCELLS; y++)
		for (int x = 1; x < XCELLS; x++)
			if (in.blockAir[y][x]) {
				// A cell's own velocity lies on its right and bottom faces; the left and top faces
				// belong to the neighbours before it, which is why the loop starts at 1.
				s.velocityX[y][x] = s.velocityX[y][x - 1] = 0.0f;
				s.velocityY[y][x] = s.velocityY[y - 1][x] = 0.0f;
			}
	for (int y = 1; y < YCELLS; y++)
		for (int x = 1; x < XCELLS; x++) {
			// Air coming in through the left and top faces counts as positive. With 1 entering on
			// the left and nothing leaving, a pressure of 10 becomes 10 x 0.9999 + 0.3 = 10.299.
			const float inflow = s.velocityX[y][x - 1] - s.velocityX[y][x] + s.velocityY[y - 1][x] - s.velocityY[y][x];
			s.pressure[y][x] = s.pressure[y][x] * 0.9999f + 0.3f * inflow;
		}
	// Needs the finished pressure of the cells to the right and below, so it can't be merged into
	// the loop above. A pressure of 10 next to 0 gives still air a velocity of 4 towards the 0.
	for (int y = 0; y < YCELLS - 1; y++)
		for (int x = 0; x < XCELLS - 1; x++) {
			s.velocityX[y][x] = s.velocityX[y][x] * 0.999f + 0.4f * (s.pressure[y][x] - s.pressure[y][x + 1]);
			s.velocityY[y][x] = s.velocityY[y][x] * 0.999f + 0.4f * (s.pressure[y][x] - s.pressure[y + 1][x]);
			if (in.blockAir[y][x]) {
				s.velocityX[y][x] = s.velocityY[y][x] = 0.0f;
				continue;
			}
			// The gradient has just pushed air at the walls again, so the faces shared with a
			// blocked neighbour are closed a second time.
			if (in.blockAir[y][x + 1])
				s.velocityX[y][x] = 0.0f;
			if (in.blockAir[y + 1][x])
				s.velocityY[y][x] = 0.0f;
		}
}

// Walks from the cell against its velocity and, at the first blocked cell, puts the last open
// position in tx and ty. If the way is clear they keep the landing point the caller passed in.
void ReferenceTraceBack(const Inputs &in, int x, int y, float dx, float dy, float &tx, float &ty)
{
	float stepX, stepY;
	int steps;
	// Only whole parts are compared, so dx = 2.9 with dy = 2.1 is a tie and takes the second
	// branch. The caller's inside() test has already turned away NaN and infinite velocities,
	// which could not be converted to int.
	if (std::abs(int(dy)) < std::abs(int(dx))) {
		stepX = dx < 0.0f ? 1.0f : -1.0f;
		stepY = -dy / std::abs(dx);
		// For dx = 10 and dy = 5 this makes 7 steps of (-1, -0.5), ending at the caller's own
		// landing point, 7 cells left and 3.5 up.
		steps = int(std::abs(dx * 0.7f));
	} else {
		stepX = -dx / std::abs(dy);
		stepY = dy < 0.0f ? 1.0f : -1.0f;
		steps = int(std::abs(dy * 0.7f));
	}
	float px = float(x), py = float(y);
	for (int step = 0; step < steps; step++) {
		const float nextX = px + stepX, nextY = py + stepY;
		// Adding a half picks the cell nearest to the position, while the position itself keeps
		// its fraction.
		if (in.blockAir[int(nextY + 0.5f)][int(nextX + 0.5f)]) {
			tx = px;
			ty = py;
			return;
		}
		px = nextX;
		py = nextY;
	}
}

void ReferenceBlurAndAdvect(AirState &s, const Inputs &in)
{
	// Results go into separate grids because the blur and the sampling of later cells must still
	// see the old values.
	static Grid nextX, nextY, nextP;
	for (int y = 0; y < YCELLS; y++)
		for (int x = 0; x < XCELLS; x++) {
			float dx = 0.0f, dy = 0.0f, dp = 0.0f;
			for (int j = -1; j <= 1; j++)
				for (int i = -1; i <= 1; i++) {
					int nx = x + i, ny = y + j;
					// A neighbour on the rim or in a wall is replaced by the cell itself, so its
					// weight is kept and nothing leaks through the wall.
					if (nx < 1 || nx > XCELLS - 2 || ny < 1 || ny > YCELLS - 2 || in.blockAir[ny][nx]) {
						nx = x;
						ny = y;
					}
					const float weight = in.kernel[j + 1][i + 1];
					dx += s.velocityX[ny][nx] * weight;
					dy += s.velocityY[ny][nx] * weight;
					dp += s.pressure[ny][nx] * weight;
				}
			float tx = float(x) - dx * 0.7f, ty = float(y) - dy * 0.7f;
			// Takes tx and ty by reference, so the second call judges the point after
			// ReferenceTraceBack may have moved it. The limits keep Bilinear's extra column and
			// row inside the grid, and a NaN fails them.
			const auto inside = [&] {
				return tx >= 2.0f && tx < float(XCELLS - 2) && ty >= 2.0f && ty < float(YCELLS - 2);
			};
			if ((dx * 0.7f > 1.0f || dy * 0.7f > 1.0f) && inside())
				ReferenceTraceBack(in, x, y, dx, dy, tx, ty);
			if (!in.blockAir[y][x] && inside()) {
				dx = 0.7f * dx + 0.3f * Bilinear(s.velocityX, tx, ty);
				dy = 0.7f * dy + 0.3f * Bilinear(s.velocityY, tx, ty);
			}
			// Added after the blend and before the clamp, so a fan pushes with full strength but
			// can't take the air past 256.
			if (in.wallMap[y][x] == fanWall) {
				dx += in.fanX[y][x];
				dy += in.fanY[y][x];
			}
			// Modes 2 and 3 drop the velocity, 1 and 3 the pressure. A dropped grid is written as
			// +0, whatever it held.
			const bool keepVelocity = in.airMode != 2 && in.airMode != 3;
			const bool keepPressure = in.airMode != 1 && in.airMode != 3;
			nextX[y][x] = keepVelocity ? Clamp256(dx) : 0.0f;
			nextY[y][x] = keepVelocity ? Clamp256(dy) : 0.0f;
			nextP[y][x] = keepPressure ? Clamp256(dp) : 0.0f;
		}
	std::memcpy(s.velocityX, nextX, sizeof(Grid));
	std::memcpy(s.velocityY, nextY, sizeof(Grid));
	std::memcpy(s.pressure, nextP, sizeof(Grid));
}

void ReferenceHeat(AirState &s, const Inputs &in)
{
	// The rim is set before the blur reads it: two columns and rows on the low side, three on the
	// high side.
	for (int y = 0; y < YCELLS; y++)
		for (int x = 0; x < XCELLS; x++)
			if (x < 2 || x > XCELLS - 4 || y < 2 || y > YCELLS - 4)
				s.heat[y][x] = in.ambient;
	static Grid next;
	// Only the one flag counts; a cell with a smaller nonzero count lets heat through.
	const auto blocks = [&](int cx, int cy) { return (in.blockHeat[cy][cx] & AirField::blockHeatWall) != 0; };
	for (int y = 0; y < YCELLS; y++)
		for (int x = 0; x < XCELLS; x++) {
			float h = 0.0f, ox = 0.0f, oy = 0.0f;
			for (int j = -1; j <= 1; j++)
				for (int i = -1; i <= 1; i++) {
					int nx = x + i, ny = y + j;
					if (ny < 1 || ny > YCELLS - 3 || nx < 1 || nx > XCELLS - 3 || blocks(nx, ny)) {
						nx = x;
						ny = y;
					}
					const float weight = in.kernel[j + 1][i + 1];
					h += s.heat[ny][nx] * weight;
					ox += s.velocityX[ny][nx] * weight;
					oy += s.velocityY[ny][nx] * weight;
				}
			const float tx = float(x) - 0.7f * ox, ty = float(y) - 0.7f * oy;
			if (tx >= 2.0f && tx < float(XCELLS - 3) && ty >= 2.0f && ty < float(YCELLS - 3)) {
				const int i = int(tx), j = int(ty);
				const float fx = tx - float(i), fy = ty - float(j);
				// A corner that blocks heat lends no temperature of its own; the blurred value h
				// stands in for it.
				const auto corner = [&](int cx, int cy) { return blocks(cx, cy) ? h : s.heat[cy][cx]; };
				const float sample = corner(i, j) * (1.0f - fx) * (1.0f - fy) + corner(i + 1, j) * fx * (1.0f - fy) +
				                     corner(i, j + 1) * (1.0f - fx) * fy + corner(i + 1, j + 1) * fx * fy;
				h = 0.7f * h + 0.3f * sample;
			}
			// Changes velocityY while cells further on still blur it, so the scan order, row by
			// row from the top, is part of the result. Where the cell above is 100 degrees warmer,
			// the air gains 0.02 upwards.
			if (in.buoyant && y >= 1) {
				const float rise = s.heat[y - 1][x] - s.heat[y][x];
				if (rise > 0.0f && !blocks(x, y - 1))
					s.velocityY[y][x] -= rise * 0.0002f;
			}
			next[y][x] = h;
		}
	std::memcpy(s.heat, next, sizeof(Grid));
}

class AirRulesTest : public WorldTest
{
protected:
	AirField &Air() { return *sim->airField; }

	// A stormy field: mostly gentle air, some fast enough to trace back past walls and
	// reach the limits, and the odd value no pass would make itself. A calm one is still air,
	// +0 throughout, with a few cells of the storm and fans still or pushing among them.
	void FillStorm(unsigned seed, bool calm)
	{
		// The same seed and calm flag give the same field again, which the helper thread test
		// relies on when it fills twice.
		std::mt19937 chance(seed);
		std::uniform_real_distribution<float> gentle(-3.0f, 3.0f), fast(-400.0f, 400.0f), warm(250.0f, 600.0f);
		std::uniform_int_distribution<int> percent(0, 99);
		const float odd[] = {-0.0f, std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
		                     std::numeric_limits<float>::quiet_NaN(), 1e-40f};
		// Four values in a hundred are fast, and about one in two thousand is taken from the odd
		// list.
		const auto value = [&](float usual) {
			const int roll = percent(chance);
			if (roll < 4)
				return fast(chance);
			if (roll == 4 && percent(chance) < 5)
				return odd[percent(chance) % 5];
			return usual;
		};
		const auto air = [&] { return calm && percent(chance) < 99 ? 0.0f : value(gentle(chance)); };
		for (int y = 0; y < YCELLS; y++)
			for (int x = 0; x < XCELLS; x++) {
				Air().velocityX[y][x] = air();
				Air().velocityY[y][x] = air();
				Air().pressure[y][x] = air();
				// Heat does not go through air(), so it varies from cell to cell even in a calm
				// field.
				Air().heat[y][x] = value(warm(chance));
				Air().blockAir[y][x] = percent(chance) < 3;
				// Counts of 0 to 7 stay below the blocking flag, so they test that both sides look
				// at the flag and not at any nonzero value.
				Air().blockHeat[y][x] =
				    percent(chance) < 3 ? AirField::blockHeatWall : std::uint8_t(percent(chance) % 8);
				const bool fan = percent(chance) < 2, pushing = fan && !(calm && percent(chance) < 50);
				sim->wallMap[y][x] = fan ? fanWall : 0;
				sim->fanVelocityX[y][x] = pushing ? gentle(chance) : 0.0f;
				sim->fanVelocityY[y][x] = pushing ? gentle(chance) : 0.0f;
			}
	}

	// Still air in bands of rows across a calm field, as in a world that moves in one part only: every third band of
	// five rows keeps its calm air, the rest is +0 throughout but for a -0, a pushing fan, a fan at rest and a blocked
	// cell, each alone in a still row.
	void StillBands()
	{
		for (int y = 0; y < YCELLS; y++) {
			// Rows 0 to 4 are kept, 5 to 14 cleared, 15 to 19 kept, and so on.
			if ((y / 5) % 3 == 0)
				continue;
			for (float(*grid)[XCELLS] : {Air().velocityX, Air().velocityY, Air().pressure})
				std::fill(grid[y], grid[y] + XCELLS, 0.0f);
			std::fill(sim->wallMap[y], sim->wallMap[y] + XCELLS, std::uint8_t(0));
		}
		// These four come after the loop, which would wipe the first three. Rows 37, 52, 67 and 82
		// lie 15 apart, one full cycle of bands, so each falls in a cleared stretch: row 37 in 35
		// to 44.
		Air().pressure[37][200] = -0.0f;
		sim->wallMap[52][100] = fanWall;
		sim->fanVelocityX[52][100] = 1.5f;
		sim->wallMap[67][300] = fanWall;
		sim->fanVelocityX[67][300] = sim->fanVelocityY[67][300] = 0.0f;
		Air().blockAir[82][150] = 1;
	}

	void CopyOut(AirState &s)
	{
		std::memcpy(s.velocityX, Air().velocityX, sizeof(Grid));
		std::memcpy(s.velocityY, Air().velocityY, sizeof(Grid));
		std::memcpy(s.pressure, Air().pressure, sizeof(Grid));
		std::memcpy(s.heat, Air().heat, sizeof(Grid));
	}

	// Has to be called after the modes are set, as they are copied, and must list the values in
	// the order Inputs declares them.
	Inputs Rules()
	{
		return {Air().blockAir,      Air().blockHeat, sim->wallMap,  sim->fanVelocityX,
		        sim->fanVelocityY,   Air().kernel,    Air().airMode, sim->gravityMode == GRAVITY_VERTICAL,
		        Air().ambientAirTemp};
	}

	// Bit for bit, signed zeros included; a NaN is any NaN, since which operand's NaN a sum passes on is the
	// compiler's choice.
	static bool Same(float a, float b)
	{
		return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b) || (std::isnan(a) && std::isnan(b));
	}

	// Velocity, pressure, heat and the gravity mode keep what the last case left in them.
	void ClearStorm()
	{
		Air().airMode = AirField::modeOn;
		std::memset(sim->wallMap, 0, sizeof(sim->wallMap));
		std::memset(sim->fanVelocityX, 0, sizeof(sim->fanVelocityX));
		std::memset(sim->fanVelocityY, 0, sizeof(sim->fanVelocityY));
		std::memset(Air().blockAir, 0, sizeof(Air().blockAir));
		std::memset(Air().blockHeat, 0, sizeof(Air().blockHeat));
	}

	// Stricter than ExpectSame: NaNs must agree in every bit too. Only the first five differing
	// cells are printed, but all are counted.
	static void ExpectIdentical(const Grid &alone, const Grid &shared, const char *what)
	{
		int wrong = 0;
		for (int y = 0; y < YCELLS; y++)
			for (int x = 0; x < XCELLS; x++)
				if (std::bit_cast<std::uint32_t>(alone[y][x]) != std::bit_cast<std::uint32_t>(shared[y][x]) &&
				    wrong++ < 5)
					ADD_FAILURE() << what << " at cell (" << x << ", " << y << "): " << std::hex
					              << std::bit_cast<std::uint32_t>(shared[y][x]) << " with helpers, "
					              << std::bit_cast<std::uint32_t>(alone[y][x]) << " alone";
		EXPECT_EQ(wrong, 0) << what;
	}

	static void ExpectSame(const Grid &expected, const Grid &actual, const char *what)
	{
		int wrong = 0;
		for (int y = 0; y < YCELLS; y++)
			for (int x = 0; x < XCELLS; x++)
				if (!Same(expected[y][x], actual[y][x]) && wrong++ < 5)
					ADD_FAILURE() << what << " at cell (" << x << ", " << y << "): " << actual[y][x]
					              << ", the rule gives " << expected[y][x];
		EXPECT_EQ(wrong, 0) << what;
	}
};

TEST_F(AirRulesTest, EveryPassGivesTheCellByCellResultBitForBit)
{
	struct Case
	{
		int airMode;
		int gravityMode;
		bool calm;
		bool stillBands = false;
	};
	const Case cases[] = {
	    {AirField::modeOn, GRAVITY_VERTICAL, false},          {AirField::modePressureOff, GRAVITY_OFF, false},
	    {AirField::modeVelocityOff, GRAVITY_VERTICAL, false}, {AirField::modeOff, GRAVITY_RADIAL, false},
	    {AirField::modeOn, GRAVITY_VERTICAL, true},           {AirField::modePressureOff, GRAVITY_OFF, true},
	    {AirField::modeOn, GRAVITY_VERTICAL, true, true}};
	auto expected = std::make_unique<AirState>();
	auto actual = std::make_unique<AirState>();
	unsigned seed = 1;
	for (const Case &c : cases) {
		SCOPED_TRACE(testing::Message() << "air mode " << c.airMode << ", gravity mode " << c.gravityMode
		                                << (c.calm ? ", calm" : ", stormy") << (c.stillBands ? " in bands" : ""));
		// Each case gets a seed of its own and so a different field.
		FillStorm(seed++, c.calm);
		if (c.stillBands)
			StillBands();
		Air().airMode = c.airMode;
		sim->gravityMode = c.gravityMode;
		CopyOut(*expected);
		// The two sides are not brought together between frames, so later frames also start from
		// values the passes made themselves, and a difference in one cell can spread.
		for (int frame = 0; frame < 3; frame++) {
			ReferenceDamp(*expected);
			ReferenceDivergenceAndGradient(*expected, Rules());
			ReferenceBlurAndAdvect(*expected, Rules());
			ReferenceHeat(*expected, Rules());
			Air().UpdateFlow();
			Air().UpdateAmbientHeat();
		}
		CopyOut(*actual);
		ExpectSame(expected->velocityX, actual->velocityX, "x velocity");
		ExpectSame(expected->velocityY, actual->velocityY, "y velocity");
		ExpectSame(expected->pressure, actual->pressure, "pressure");
		ExpectSame(expected->heat, actual->heat, "heat");
	}
	ClearStorm();
}

// The frame start shares each pass of the air out over helper threads in bands of rows, which must read nothing
// another band writes. The same storms, stepped by the frame's thread alone and with helpers, come out the same bit
// for bit, down to which NaN each cell holds.
TEST_F(AirRulesTest, HelperThreadsChangeNoBitOfTheAir)
{
	WorkerPool helpers(5);
	auto alone = std::make_unique<AirState>();
	auto shared = std::make_unique<AirState>();
	for (int gravityMode : {GRAVITY_VERTICAL, GRAVITY_OFF})
		for (bool calm : {false, true}) {
			SCOPED_TRACE(testing::Message() << "gravity mode " << gravityMode << (calm ? ", calm" : ", stormy"));
			for (WorkerPool *workers : {static_cast<WorkerPool *>(nullptr), &helpers}) {
				// Both runs start from seed 11, so the worker pool is the only thing that differs
				// between them.
				FillStorm(11, calm);
				sim->gravityMode = gravityMode;
				sim->workers = workers;
				for (int frame = 0; frame < 3; frame++) {
					Air().UpdateFlow();
					Air().UpdateAmbientHeat();
				}
				CopyOut(workers ? *shared : *alone);
			}
			// The pool ends with this test, so the world must not keep a pointer to it.
			sim->workers = nullptr;
			ExpectIdentical(alone->velocityX, shared->velocityX, "x velocity");
			ExpectIdentical(alone->velocityY, shared->velocityY, "y velocity");
			ExpectIdentical(alone->pressure, shared->pressure, "pressure");
			ExpectIdentical(alone->heat, shared->heat, "heat");
		}
	ClearStorm();
}
} // namespace

/*
 * Checks simulation helpers by calling them directly, without running a frame: the spread of
 * charge through walls, gravity at a point, erasing at a pixel, finding an element by name and
 * reading the type halfway between two particles. The wire tests write wallMap in cell
 * coordinates, start a charge with ElectrifyWalls and read the outcome from electricMap. The other
 * tests set up what they need through the fixture and compare what the helper returns or changes.
 */
#include "simulation/WorldFixture.h"
#include "simulation/elements/ElementList.h"
#include <limits>

namespace
{
class SupportTest : public WorldTest
{
protected:
	// Both ends are included and nothing is bounds-checked, so callers must keep to cells inside
	// the map.
	void WireRow(int cy, int cx1, int cx2, int wall = WL_CNDTR)
	{
		for (int cx = cx1; cx <= cx2; cx++)
			sim->wallMap[cy][cx] = std::uint8_t(wall);
	}
	void WireColumn(int cx, int cy1, int cy2, int wall = WL_CNDTR)
	{
		for (int cy = cy1; cy <= cy2; cy++)
			sim->wallMap[cy][cx] = std::uint8_t(wall);
	}
	int Charge(int cx, int cy) const { return sim->electricMap[cy][cx]; }
};

TEST_F(SupportTest, AWireIsChargedOnlyOnceItHasRunDown)
{
	// The limit lies between 7 and 8: a wire still holding 8 is refused and keeps its 8 along its
	// whole length.
	for (auto [charge, charged] : {std::pair{7, true}, {8, false}, {0, true}}) {
		ResetWorld();
		WireRow(10, 10, 30, WL_CNDTW);
		for (int cx = 10; cx <= 30; cx++)
			sim->electricMap[10][cx] = std::uint8_t(charge);
		sim->ElectrifyWalls(20, 10);
		for (int cx = 10; cx <= 30; cx++)
			EXPECT_EQ(Charge(cx, 10), charged ? WIRE_CHARGE : charge) << "charge " << charge << " cell " << cx;
		EXPECT_EQ(Charge(9, 10), 0);
		EXPECT_EQ(Charge(31, 10), 0);
	}
}

TEST_F(SupportTest, ChargeSpreadsThroughEveryConductiveWallAndNoOther)
{
	WireRow(10, 10, 30, WL_EWALL);
	WireColumn(30, 11, 20, WL_DTECT);
	WireRow(20, 31, 40, WL_LIQD);
	sim->wallMap[21][40] = WL_EHOLE;
	sim->wallMap[22][40] = WL_WALL;
	// This cell could conduct, but its only link to the charged path is the plain wall above it,
	// so it must stay at 0.
	sim->wallMap[23][40] = WL_CNDTR;
	sim->ElectrifyWalls(10, 10);
	EXPECT_EQ(Charge(15, 10), WIRE_CHARGE);
	EXPECT_EQ(Charge(30, 15), WIRE_CHARGE);
	EXPECT_EQ(Charge(40, 20), WIRE_CHARGE);
	EXPECT_EQ(Charge(40, 21), WIRE_CHARGE);
	EXPECT_EQ(Charge(40, 22), 0) << "a plain wall does not conduct";
	EXPECT_EQ(Charge(40, 23), 0);
}

TEST_F(SupportTest, AVerticalWireCrossesAHorizontalOneWithoutChargingIt)
{
	// The two wires share cell (50, 20). Charge coming down the column jumps from row 19 to row
	// 21, and the shared cell itself stays at 0.
	WireColumn(50, 10, 30);
	WireRow(20, 45, 55);
	sim->ElectrifyWalls(50, 10);
	EXPECT_EQ(Charge(50, 19), WIRE_CHARGE);
	EXPECT_EQ(Charge(50, 21), WIRE_CHARGE);
	EXPECT_EQ(Charge(50, 30), WIRE_CHARGE) << "the charge reaches the wire below the crossing";
	for (int cx = 45; cx <= 55; cx++)
		EXPECT_EQ(Charge(cx, 20), 0) << "the crossing wire stays dead at " << cx;

	// Charged itself, the horizontal wire leaves the vertical one alone.
	ResetWorld();
	WireColumn(50, 10, 30);
	WireRow(20, 45, 55);
	sim->ElectrifyWalls(45, 20);
	for (int cx = 45; cx <= 55; cx++)
		EXPECT_EQ(Charge(cx, 20), WIRE_CHARGE);
	EXPECT_EQ(Charge(50, 19), 0);
	EXPECT_EQ(Charge(50, 21), 0);
}

// A winding wire chains a run for every cell of every bend; all of it is charged.
TEST_F(SupportTest, ALongWindingWireIsChargedToItsEnd)
{
	for (int k = 0; k < 190; k++) {
		// Columns stand two cells apart, so the empty column between them keeps neighbours from
		// touching except at the link. Even k links at the bottom row, odd k at the top, which
		// makes one path of 190 * (219 + 1) = 41800 cells.
		const int cx = 5 + 2 * k;
		WireColumn(cx, 2, 220);
		sim->wallMap[k % 2 == 0 ? 220 : 2][cx + 1] = WL_CNDTR;
	}
	sim->ElectrifyWalls(5, 2);
	int charged = 0, wires = 0;
	for (int cy = 0; cy < YCELLS; cy++) {
		for (int cx = 0; cx < XCELLS; cx++) {
			wires += sim->wallMap[cy][cx] == WL_CNDTR;
			charged += sim->electricMap[cy][cx] == WIRE_CHARGE;
		}
	}
	EXPECT_EQ(charged, wires);
}

TEST_F(SupportTest, GravityFollowsTheGravityMode)
{
	struct Case
	{
		int mode, x, y;
		float gx, gy;
	};
	// The radial cases pull towards (800, 450): from 100 pixels right of it the pull is -2 in x,
	// from 100 above it +2 in y, and at the centre, where no direction exists, zero.
	for (auto [mode, x, y, gx, gy] : {Case{GRAVITY_VERTICAL, 900, 450, 0, 2}, Case{GRAVITY_OFF, 900, 450, 0, 0},
	                                  Case{GRAVITY_RADIAL, 900, 450, -2, 0}, Case{GRAVITY_RADIAL, 800, 350, 0, 2},
	                                  Case{GRAVITY_RADIAL, 800, 450, 0, 0}}) {
		sim->gravityMode = mode;
		// Starting from 1 shows that the call overwrites both outputs, even where the answer is
		// zero.
		float ax = 1, ay = 1;
		sim->GravityAt(x, y, 2, 1, ax, ay);
		EXPECT_FLOAT_EQ(ax, gx) << "mode " << mode << " at " << x << "," << y;
		EXPECT_FLOAT_EQ(ay, gy) << "mode " << mode << " at " << x << "," << y;
	}
}

TEST_F(SupportTest, ErasingAPixelTakesLightFirst)
{
	const int metal = Put(PT_METL, 100, 100);
	const int photon = sim->CreateParticle(PLACE_FORCED, 100, 100, PT_PHOT);
	sim->KillParticleAt(100, 100);
	EXPECT_EQ(TypeAt(photon), 0);
	EXPECT_EQ(TypeAt(metal), PT_METL);
	sim->KillParticleAt(100, 100);
	EXPECT_EQ(TypeAt(metal), 0);
	// Positions just outside the world must be accepted quietly; the test passes here if the calls
	// return.
	sim->KillParticleAt(-1, 100);
	sim->KillParticleAt(100, YRES);
}

TEST_F(SupportTest, ElementsAreFoundByTheirNameInAnyCase)
{
	// Finding "none" yields PT_NONE, which differs from the -1 for a name that is not found.
	for (auto [name, id] : {std::pair{"dust", PT_DUST},
	                        {"WATR", PT_WATR},
	                        {"c4", PT_PLEX},
	                        {"C5", PT_C5},
	                        {"none", PT_NONE},
	                        {"C-4", PT_PLEX},
	                        {"nothing", -1},
	                        {"", -1}})
		EXPECT_EQ(sim->FindElementByName(name), id) << name;
}

TEST_F(SupportTest, TheMidpointOfTwoParticlesThreeApart)
{
	const int a = Put(PT_METL, 100, 100);
	const int b = Put(PT_METL, 103, 100);
	// Between 100 and 103 the midpoint is read rounded up, at 102, for any type but insulator.
	const int between = Put(PT_METL, 102, 100);
	EXPECT_EQ(sim->TypeAtMidpoint(a, b, PT_METL), PT_METL);
	// The metal at 102 is on the pixel read, but a type other than the one asked for counts as
	// nothing.
	EXPECT_EQ(sim->TypeAtMidpoint(a, b, PT_PSCN), 0);
	EXPECT_EQ(sim->TypeAtMidpoint(a, b, PT_INSL), 0) << "insulator is looked for at 101";
	// With the metal gone, pixel 102 is empty, so the last check can only find metal if it wrongly
	// reads elsewhere.
	sim->KillParticle(between);
	// For insulator the pixel coordinates are halved, rounding down, and whatever lies there is told.
	Put(PT_INSL, 101, 100);
	EXPECT_EQ(sim->TypeAtMidpoint(a, b, PT_INSL), PT_INSL);
	EXPECT_EQ(sim->TypeAtMidpoint(a, b, PT_METL), 0);
}
} // namespace

// A script may move a conductor anywhere between two map rebuilds; the midpoint then lies
// outside the world and holds nothing.
TEST_F(SupportTest, TheMidpointOfParticlesFlungOutOfTheWorldHoldsNothing)
{
	const int a = Put(PT_METL, 100, 100);
	const int b = Put(PT_METL, 102, 100);
	// 5000 puts the midpoint near 2550, beyond the right edge, and -5000 puts it below zero. 3e9
	// and NaN do not fit an int, so they must be caught before any conversion to a pixel.
	for (float far : {5000.0f, -5000.0f, 3e9f, std::numeric_limits<float>::quiet_NaN()}) {
		Part(b).x = far;
		Part(b).y = far;
		EXPECT_EQ(sim->TypeAtMidpoint(a, b, PT_METL), 0) << far;
		EXPECT_EQ(sim->TypeAtMidpoint(a, b, PT_INSL), 0) << far;
	}
}

#include "simulation/WorldFixture.h"
#include "simulation/elements/ElementClasses.h"

#include <stdexcept>
#include <vector>

// Small circuits, run frame by frame as the game runs them: current along wires, through
// switches and diodes, batteries, sensors, delays, wireless links and WireWorld.

class CircuitTest : public WorldTest
{
protected:
	static constexpr int row = 50;

	int Place(int type, int x, int y)
	{
		const int slot = Put(type, x, y);
		if (slot < 0)
			throw std::runtime_error("a particle of the circuit could not be placed");
		return slot;
	}

	void Line(int type, int x1, int x2, int y = row)
	{
		for (int x = x1; x <= x2; x++)
			Place(type, x, y);
	}

	// Sparks the conductor on a pixel, as the spark tool does.
	void SparkAt(int x, int y = row) { ASSERT_GE(Put(PT_SPRK, x, y), 0); }

	bool SparkOn(int x, int y = row) const { return TypeOn(x, y) == PT_SPRK; }

	// Runs up to the given number of frames; true as soon as the pixel carries a spark.
	bool SparkReaches(int x, int y, int frames)
	{
		for (int frame = 0; frame < frames; frame++) {
			Step();
			if (SparkOn(x, y))
				return true;
		}
		return false;
	}
};

// A spark passes itself two pixels on each frame: it spreads at lives 3 to 1, and what it
// sparks starts at life 4 and spreads only from the next frame.
TEST_F(CircuitTest, ASparkRunsDownAMetalWireTwoPixelsAFrame)
{
	Line(PT_METL, 10, 60);
	SparkAt(10);
	Step(5);
	EXPECT_TRUE(SparkOn(19));
	EXPECT_TRUE(SparkOn(20));
	EXPECT_EQ(TypeOn(21, row), PT_METL);
	EXPECT_EQ(TypeOn(22, row), PT_METL);
	// The first pixel sparked at frame 0 has ended and rests with life 4.
	EXPECT_EQ(TypeOn(10, row), PT_METL);
	// The pulse arrives at the far end and the whole wire settles back to metal.
	EXPECT_TRUE(SparkReaches(60, row, 25));
	Step(30);
	for (int x = 10; x <= 60; x++)
		ASSERT_EQ(TypeOn(x, row), PT_METL) << x;
	EXPECT_EQ(Count(PT_SPRK), 0);
}

// Silicon makes a diode: PSCN passes current into NSCN, NSCN never into PSCN.
TEST_F(CircuitTest, ADiodeOfSiliconPassesCurrentOneWayOnly)
{
	struct Case
	{
		int sparkX, farX;
		bool passes;
	} cases[] = {{10, 40, true}, {40, 10, false}};
	for (const Case &c : cases) {
		ResetWorld();
		Line(PT_METL, 10, 19);
		Line(PT_PSCN, 20, 24);
		Line(PT_NSCN, 25, 29);
		Line(PT_METL, 30, 40);
		SparkAt(c.sparkX);
		EXPECT_EQ(SparkReaches(c.farX, row, 40), c.passes) << "spark at " << c.sparkX;
	}
}

// A switch passes a metal spark only while it is on. A PSCN spark turns it on, an NSCN
// spark turns it off, and the state spreads through the whole switch.
TEST_F(CircuitTest, ASwitchConductsOnlyWhileSwitchedOn)
{
	struct Case
	{
		const char *name;
		int initialLife;
		int sparker; // silicon below the switch, sparked first; 0 for none
		bool passes;
	} cases[] = {
	    {"off", 0, 0, false},
	    {"on", 10, 0, true},
	    {"switched on by PSCN", 0, PT_PSCN, true},
	    {"switched off by NSCN", 10, PT_NSCN, false},
	};
	for (const Case &c : cases) {
		ResetWorld();
		Line(PT_METL, 10, 19);
		Line(PT_SWCH, 20, 24);
		for (int x = 20; x <= 24; x++)
			Part(SlotOf(sim->pmap[row][x])).life = c.initialLife;
		Line(PT_METL, 25, 35);
		if (c.sparker) {
			Place(c.sparker, 22, row + 2);
			SparkAt(22, row + 2);
			Step(14); // an NSCN spark holds the switch at 9 for three frames, then it takes nine to go off
			EXPECT_EQ(Part(SlotOf(sim->pmap[row][20])).life, c.sparker == PT_PSCN ? 10 : 0) << c.name;
		}
		SparkAt(10);
		EXPECT_EQ(SparkReaches(33, row, 40), c.passes) << c.name;
	}
}

// INSL between two conductors keeps a spark from jumping the gap.
TEST_F(CircuitTest, InsulationStopsASparkJumpingAGap)
{
	for (bool insulated : {false, true}) {
		ResetWorld();
		Line(PT_METL, 10, 20);
		if (insulated)
			Place(PT_INSL, 21, row);
		Line(PT_METL, 22, 30);
		SparkAt(10);
		EXPECT_EQ(SparkReaches(30, row, 30), !insulated) << insulated;
	}
}

// A battery sparks each idle conductor within two pixels of it, but none behind insulation
// halfway to it, none already resting after a spark, and no water.
TEST_F(CircuitTest, ABatterySparksItsIdleConductorsButNoneBehindInsulation)
{
	struct Case
	{
		int dx, dy;
		bool insulated, resting;
		int type;
		bool sparked;
	};
	for (auto [dx, dy, insulated, resting, type, sparked] :
	     {Case{-1, 0, false, false, PT_METL, true}, Case{0, 2, false, false, PT_METL, true},
	      Case{2, 0, true, false, PT_METL, false}, Case{-2, -1, true, false, PT_METL, false},
	      Case{1, 1, false, true, PT_METL, false}, Case{2, -2, false, false, PT_METL, false},
	      Case{0, -2, false, false, PT_WATR, false}, Case{0, -2, false, false, PT_PSCN, true}}) {
		ResetWorld();
		const int battery = Place(PT_BTRY, 50, row);
		const int wire = Place(type, 50 + dx, row + dy);
		if (resting)
			Part(wire).life = 1;
		if (insulated)
			Place(PT_INSL, (100 + dx) / 2, (2 * row + dy) / 2);
		Element_BTRY::update(*sim, battery, 50, row, 0, 0, sim->parts, sim->pmap);
		EXPECT_EQ(TypeAt(wire) == PT_SPRK, sparked) << dx << "," << dy << " type " << type;
		if (sparked) {
			EXPECT_EQ(Part(wire).ctype, type);
			EXPECT_EQ(Part(wire).life, 4);
		}
	}
}

// NTCT takes a spark from PSCN only when hot, from NSCN always; metal sparks heat it
// without passing.
TEST_F(CircuitTest, NtctTakesSparksFromSiliconByItsTemperature)
{
	struct Case
	{
		int source;
		float temp;
		bool sparked;
	} cases[] = {{PT_PSCN, 300.0f, false}, {PT_PSCN, 420.0f, true}, {PT_NSCN, 300.0f, true}};
	for (const Case &c : cases) {
		ResetWorld();
		sim->elements[PT_NTCT].HeatConduct = 0; // keeps the temperature the test gives it
		Line(c.source, 10, 19);
		Line(PT_NTCT, 20, 22);
		for (int x = 20; x <= 22; x++)
			Part(SlotOf(sim->pmap[row][x])).temp = c.temp;
		SparkAt(10);
		EXPECT_EQ(SparkReaches(21, row, 20), c.sparked) << c.source << " " << c.temp;
	}
	ResetWorld();
	sim->elements[PT_NTCT].HeatConduct = 0;
	Line(PT_METL, 10, 19);
	const int ntct = Place(PT_NTCT, 20, row);
	SparkAt(19);
	Step(1);
	EXPECT_EQ(TypeAt(ntct), PT_NTCT);
	EXPECT_FLOAT_EQ(Part(ntct).temp, 473.0f - 2.5f);
}

// A battery sparks every conductor it touches whenever it has rested; it does not reach
// the corners of its square.
TEST_F(CircuitTest, ABatteryKeepsTouchingMetalPulsing)
{
	Place(PT_BTRY, 50, row);
	const int touching = Place(PT_METL, 49, row);
	const int corner = Place(PT_METL, 52, row + 2);
	int sparks = 0;
	for (int frame = 0; frame < 40; frame++) {
		Step();
		sparks += TypeAt(touching) == PT_SPRK && Part(touching).life == 4;
		ASSERT_NE(TypeAt(corner), PT_SPRK) << frame;
	}
	// A pulse takes four frames as a spark and four at rest.
	EXPECT_EQ(sparks, 5);
}

// A detector sparks a wire the frame after its element comes within reach.
TEST_F(CircuitTest, ADetectorSparksAWireOneFrameAfterItSeesItsElement)
{
	const int dtec = Place(PT_DTEC, 50, row);
	Part(dtec).ctype = PT_WATR;
	const int wire = Place(PT_METL, 49, row);
	Step(2);
	EXPECT_EQ(TypeAt(wire), PT_METL);
	Place(PT_WATR, 52, row - 2);
	sim->elements[PT_WATR].Gravity = 0; // the water stays in sight
	sim->elements[PT_WATR].Falldown = 0;
	Step();
	EXPECT_EQ(Part(dtec).life, 1);
	EXPECT_EQ(TypeAt(wire), PT_METL);
	Step();
	EXPECT_EQ(TypeAt(wire), PT_SPRK);
}

// A PSCN spark starts a delay whose length is its temperature in C; when it runs out it
// sparks NSCN beside it.
TEST_F(CircuitTest, ADelayFiresIntoNscnAfterItsTemperatureInFrames)
{
	Place(PT_PSCN, 48, row);
	const int delay = Place(PT_DLAY, 50, row);
	Part(delay).temp = 283.15f;
	const int nscn = Place(PT_NSCN, 52, row);
	SparkAt(48);
	Step();
	EXPECT_EQ(Part(delay).life, 10);
	int fired = -1;
	for (int frame = 1; frame <= 15 && fired < 0; frame++) {
		Step();
		if (TypeAt(nscn) == PT_SPRK)
			fired = frame;
	}
	EXPECT_EQ(fired, 10);
}

// A spark at one transmitter sparks the silicon beside every transmitter on the same
// channel in the next frame, and no other.
TEST_F(CircuitTest, WirelessCarriesASparkToTransmittersOnTheSameChannel)
{
	const int sender = Place(PT_WIFI, 50, row);
	Place(PT_METL, 49, row);
	const int same = Place(PT_WIFI, 300, row);
	const int other = Place(PT_WIFI, 400, row);
	Part(sender).temp = Part(same).temp = 295.15f;
	Part(other).temp = 395.15f;
	const int nearSame = Place(PT_PSCN, 301, row);
	const int nearOther = Place(PT_PSCN, 401, row);
	SparkAt(49);
	Step(3);
	EXPECT_EQ(Part(sender).tmp, 3);
	EXPECT_EQ(Part(other).tmp, 4);
	EXPECT_EQ(TypeAt(nearSame), PT_SPRK);
	EXPECT_NE(TypeAt(nearOther), PT_SPRK);
}

// An electron head runs along a WireWorld wire one pixel a frame, a tail behind it.
TEST_F(CircuitTest, AWireWorldHeadMovesOnePixelAFrame)
{
	Line(PT_WIRE, 10, 30);
	Part(SlotOf(sim->pmap[row][10])).ctype = 1;
	Step(5);
	for (int x = 10; x <= 30; x++) {
		const int expected = x == 15 ? 1 : (x == 14 ? 2 : 0);
		EXPECT_EQ(Part(SlotOf(sim->pmap[row][x])).ctype, expected) << x;
	}
}

// A spark in an electrode about to end throws a plasma arc to the nearest idle electrode,
// unless insulation lies halfway between.
TEST_F(CircuitTest, AnElectrodeArcsToTheNearestIdleElectrode)
{
	for (bool insulated : {false, true}) {
		ResetWorld();
		const int source = Place(PT_ETRD, 50, row);
		const int target = Place(PT_ETRD, 80, row);
		Place(PT_ETRD, 120, row);
		if (insulated)
			Place(PT_INSL, 65, row);
		SparkAt(50);
		Step(3); // life 4 falls to 1
		EXPECT_EQ(TypeAt(source), insulated ? PT_SPRK : PT_ETRD) << insulated;
		if (!insulated) {
			EXPECT_EQ(Part(source).life, 20);
		}
		EXPECT_EQ(TypeAt(target) == PT_SPRK, !insulated) << insulated;
		EXPECT_EQ(Count(PT_PLSM) > 0, !insulated) << insulated;
	}
}

// A store takes in a loose particle, and gives it back below itself when a PSCN spark
// touches it.
TEST_F(CircuitTest, AStoreCapturesAndReleasesOnAPscnSpark)
{
	const int store = Place(PT_STOR, 50, row);
	const int water = Place(PT_WATR, 51, row);
	Part(water).temp = 300.0f;
	Part(water).tmp = 7;
	Step();
	ASSERT_EQ(Part(store).tmp, PT_WATR);
	EXPECT_EQ(TypeAt(water), 0);
	Place(PT_PSCN, 48, row);
	SparkAt(48);
	Step();
	EXPECT_EQ(Part(store).tmp, 0);
	EXPECT_EQ(Part(store).life, 10);
	// Released below the store, and free to flow from there in the same frame.
	ASSERT_EQ(Count(PT_WATR), 1);
	for (int i = 0; i <= sim->lastActiveIndex; i++)
		if (TypeAt(i) == PT_WATR) {
			EXPECT_GE(Part(i).y, float(row + 1));
			EXPECT_NEAR(Part(i).temp, 300.0f, 5.0f);
			EXPECT_EQ(Part(i).tmp, 7);
		}
}

// A store holding an element that is no element (a save may say anything) forgets it.
TEST_F(CircuitTest, AStoreHoldingNoElementIsEmpty)
{
	for (int held : {-5, 300, 186}) {
		ResetWorld();
		const int store = Place(PT_STOR, 50, row);
		Part(store).tmp = held;
		Step();
		EXPECT_EQ(Part(store).tmp, 0) << held;
	}
}

// A pump that is on pulls the pressure of its five cells a tenth of the way to its
// temperature in C each frame; an NSCN spark switches it off over nine frames.
TEST_F(CircuitTest, APumpPullsPressureAndAnNscnSparkStopsIt)
{
	ResetWithFrozenAir();
	const int pump = Place(PT_PUMP, 50, row);
	Part(pump).temp = 373.15f;
	Step();
	EXPECT_NEAR(PressureAt(50, row), 10.0f, 1e-4f);
	EXPECT_NEAR(PressureAt(54, row), 10.0f, 1e-4f);
	EXPECT_EQ(PressureAt(54, row + 4), 0.0f);
	Place(PT_NSCN, 50, row + 2);
	SparkAt(50, row + 2);
	Step(12);
	EXPECT_EQ(Part(pump).life, 0);
	const float settled = PressureAt(50, row);
	Step();
	EXPECT_EQ(PressureAt(50, row), settled);
}

// Every idle EMP a spark touches is triggered; the flash grows by 3 for each, up to 40.
TEST_F(CircuitTest, ASparkTriggersTheEmpsAroundIt)
{
	Place(PT_METL, 50, row);
	for (auto [dx, dy] : Neighbours<2>)
		Place(PT_EMP, 50 + dx, row + dy);
	SparkAt(50);
	Step();
	EXPECT_EQ(sim->empFlash, 40);
	EXPECT_EQ(sim->empTriggerCount, 0);
	for (auto [dx, dy] : Neighbours<2>)
		EXPECT_EQ(Part(SlotOf(sim->pmap[row + dy][50 + dx])).life, 220) << dx << "," << dy;
}

// A PSCN spark sets a liquid crystal brightening by 2 a frame up to 10; the crystals it
// touches follow.
TEST_F(CircuitTest, ALiquidCrystalBrightensInStepsOfTwo)
{
	const int crystal = Place(PT_LCRY, 50, row);
	const int follower = Place(PT_LCRY, 51, row);
	Place(PT_PSCN, 49, row);
	SparkAt(49);
	Step();
	EXPECT_EQ(Part(crystal).tmp, 2);
	std::vector<int> lives;
	for (int frame = 0; frame < 6; frame++) {
		Step();
		lives.push_back(Part(crystal).life);
	}
	EXPECT_EQ(lives, (std::vector<int>{2, 4, 6, 8, 10, 10}));
	EXPECT_EQ(Part(crystal).tmp, 3);
	EXPECT_EQ(Part(follower).tmp, 3);
	EXPECT_EQ(Part(follower).life, 10);
}

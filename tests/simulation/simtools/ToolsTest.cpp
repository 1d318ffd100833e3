/*
 * Checks the tools by applying them to single pixels, boxes, brushes and lines, then reading
 * temperature, pressure, gravity mass or particle positions. A tool is chosen by its index in
 * sim->tools, and strength scales its effect. The mixing tests repeat many sweeps because each
 * swap is a matter of chance, and check what must hold after any number of them.
 */
#include "simulation/WorldFixture.h"

#include "simulation/Brush.h"
#include "simulation/elements/ElementList.h"
#include "simulation/simtools/SimTool.h"

#include <cmath>

namespace
{
// These are indices into sim->tools, so they hold only as long as the list keeps the order checked
// in the first test.
constexpr int HEAT = 0, COOL = 1, AIR = 2, VAC = 3, PGRV = 4, NGRV = 5, MIX = 6;

class ToolsTest : public WorldTest
{
protected:
	// Both corners are the same point, so the tool works on one pixel.
	void Box(int x, int y, int tool, float strength) { sim->ApplyToolBox(x, y, x, y, tool, strength); }
};

TEST_F(ToolsTest, ListIsInIdOrder)
{
	const char *names[] = {"HEAT", "COOL", "AIR", "VAC", "PGRV", "NGRV", "MIX"};
	ASSERT_EQ(sim->tools.size(), 7u);
	for (int id = 0; id < 7; id++) {
		EXPECT_EQ(sim->tools[id]->Name, names[id]);
		EXPECT_EQ(sim->tools[id]->Identifier, std::string("DEFAULT_TOOL_") + names[id]);
	}
	EXPECT_EQ(sim->tools[MIX]->Description, "Mixes particles.");
	EXPECT_EQ(SimTool().Identifier, "DEFAULT_TOOL_INVALID");
}

TEST_F(ToolsTest, HeatAndCoolAreGentleOnPumpsAndStayInRange)
{
	struct Case
	{
		int tool, type;
		float start, strength, after;
	};
	// Strength 1 changes the temperature by 2 K, but by only 0.1 K on the two pumps. Results are
	// clamped: 9998 + 2 stops at 9999, and 295.15 - 10000 stops at 0.
	for (const Case c : {Case{HEAT, PT_WATR, 295.15f, 1.0f, 297.15f}, Case{HEAT, PT_PUMP, 295.15f, 1.0f, 295.25f},
	                     Case{HEAT, PT_WATR, 9998.0f, 1.0f, 9999.0f}, Case{COOL, PT_WATR, 295.15f, 1.0f, 293.15f},
	                     Case{COOL, PT_GPMP, 295.15f, 1.0f, 295.05f}, Case{COOL, PT_DUST, 295.15f, 5000.0f, 0.0f}}) {
		SetUp();
		const int slot = Put(c.type, 100, 100);
		ASSERT_GE(slot, 0);
		Part(slot).temp = c.start;
		Box(100, 100, c.tool, c.strength);
		EXPECT_NEAR(Part(slot).temp, c.after, 1e-3f) << "tool " << c.tool << " on " << c.type;
	}
}

TEST_F(ToolsTest, AirAndVacuumWorkWithOrWithoutParticles)
{
	Box(200, 200, AIR, 1.0f);
	EXPECT_FLOAT_EQ(PressureAt(200, 200), 0.05f);
	Box(200, 200, VAC, 3.0f);
	// Air adds 0.05 for each unit of strength and vacuum takes the same away: 0.05 - 3 * 0.05 =
	// -0.1.
	EXPECT_FLOAT_EQ(PressureAt(200, 200), -0.1f);
	PressureAt(300, 300) = 255.99f;
	Box(300, 300, AIR, 1.0f);
	EXPECT_EQ(PressureAt(300, 300), 256.0f);
	PressureAt(300, 300) = -255.99f;
	Box(300, 300, VAC, 1.0f);
	EXPECT_EQ(PressureAt(300, 300), -256.0f);
}

TEST_F(ToolsTest, GravityWellsLastOneFrame)
{
	Box(40, 40, PGRV, 1.0f);
	// Pixel 40 lies in cell 40 / 4 = 10, and the well's mass is 5 for each unit of strength.
	EXPECT_EQ(sim->gravityMass[10][10], 5.0f);
	Box(40, 40, NGRV, 2.0f);
	EXPECT_EQ(sim->gravityMass[10][10], -10.0f) << "the mass is replaced, not added";
	sim->newtonianGravity->StartWorker();
	Step();
	Box(40, 40, PGRV, 1.0f);
	Step();
	EXPECT_EQ(sim->gravityMass[10][10], 0.0f);
}

TEST_F(ToolsTest, MixSwapsNearbyParticlesOfTheSameKind)
{
	// Sand beside sand and water: over many sweeps, mixing moves sand only among sand,
	// never further than its reach.
	sim->PaintParticleBox(100, 100, 119, 119, PT_SAND, 0);
	sim->PaintParticleBox(120, 100, 139, 119, PT_WATR, 0);
	std::vector<std::pair<float, float>> start;
	// The entry at index i belongs to slot i, since the loop starts at 0 and skips none; the
	// comparison below relies on that.
	for (int i = 0; i <= sim->lastActiveIndex; i++)
		start.emplace_back(Part(i).x, Part(i).y);
	int moved = 0;
	for (int sweep = 0; sweep < 200; sweep++)
		sim->ApplyToolBox(100, 100, 139, 119, MIX, 1.0f);
	for (int i = 0; i <= sim->lastActiveIndex; i++) {
		const float dx = Part(i).x - start[i].first, dy = Part(i).y - start[i].second;
		moved += dx != 0.0f || dy != 0.0f;
		EXPECT_EQ(TypeOn(int(Part(i).x), int(Part(i).y)), TypeAt(i)) << "the map follows the particle";
		// Water began at column 120, so sand found there would have crossed over.
		if (TypeAt(i) == PT_SAND) {
			EXPECT_LT(Part(i).x, 120.0f) << "sand never trades places with water";
		}
	}
	EXPECT_GT(moved, 0);

	// The offsets of strength 1 are -5..4 on each axis: from a lone pair 10 apart no swap.
	SetUp();
	Put(PT_SAND, 300, 300);
	Put(PT_SAND, 310, 300);
	for (int sweep = 0; sweep < 2000; sweep++)
		sim->ApplyToolBox(300, 300, 300, 300, MIX, 1.0f);
	EXPECT_EQ(TypeOn(300, 300), PT_SAND);
	EXPECT_EQ(TypeOn(310, 300), PT_SAND);
	// Two swapped grains would leave the types on the map unchanged, so the position of the
	// particle found there is checked too.
	EXPECT_EQ(Part(SlotOf(sim->pmap[300][300])).x, 300.0f);
}

TEST_F(ToolsTest, MixLeavesSolidsAndZeroStrengthAlone)
{
	sim->PaintParticleBox(100, 100, 104, 104, PT_GLAS, 0);
	sim->PaintParticleBox(200, 100, 204, 104, PT_SAND, 0);
	for (int sweep = 0; sweep < 300; sweep++) {
		sim->ApplyToolBox(100, 100, 104, 104, MIX, 1.0f);
		sim->ApplyToolBox(200, 100, 204, 104, MIX, 0.0f);
	}
	for (int i = 0; i <= sim->lastActiveIndex; i++)
		EXPECT_EQ(SlotOf(sim->pmap[int(Part(i).y)][int(Part(i).x)]), i);
	// The map would agree with the particles even after a swap, so slot 0 must also still stand in
	// its first column.
	EXPECT_EQ(Part(0).x, 100.0f);
}

TEST_F(ToolsTest, BrushAndLineSweepEveryPoint)
{
	// A radius of 1 covers 3 x 3 pixels, here 199 to 201 on both axes.
	Brush brush({1, 1});
	sim->ApplyToolBrush(200, 200, AIR, &brush, 1.0f);
	// Nine pixels: cell (50, 50) holds (200..201, 200..201), its neighbours the rest.
	EXPECT_FLOAT_EQ(PressureAt(200, 200), 4 * 0.05f);
	EXPECT_FLOAT_EQ(PressureAt(199, 199), 0.05f);
	Brush dot({0, 0});
	// Eight pixels with a one-pixel brush fall four to each of two cells.
	sim->ApplyToolLine(400, 400, 407, 400, AIR, 1.0f, &dot);
	EXPECT_FLOAT_EQ(PressureAt(400, 400), 4 * 0.05f);
	EXPECT_FLOAT_EQ(PressureAt(404, 400), 4 * 0.05f);
	// Index 7 is one past the last tool; the call returns 0 and leaves the pressure alone.
	EXPECT_EQ(sim->ApplyToolBrush(200, 200, 7, &brush, 1.0f), 0) << "no such tool";
	EXPECT_FLOAT_EQ(PressureAt(200, 200), 4 * 0.05f);
}
} // namespace

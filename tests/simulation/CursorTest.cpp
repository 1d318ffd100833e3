/*
 * Samples the world at one pixel, switches the walls on its border, and packs bytes into ints and
 * back. The tests write walls, pressure, air speed and gravity straight into the cell arrays, then
 * expect SampleAt to report them with the particle at that pixel. The packing functions are static
 * and need no world.
 */
#include "WorldFixture.h"

#include "simulation/Cursor.h"
#include "simulation/elements/ElementList.h"

namespace
{
class CursorTest : public WorldTest
{};

TEST_F(CursorTest, OutsideTheWorldOnlyTheCountIsSampled)
{
	Put(PT_DUST, 100, 100);
	sim->RebuildParticleMaps(false);
	const CursorSample sample = SampleAt(*sim, 1600, 5);
	EXPECT_FALSE(sample.inside);
	EXPECT_EQ(sample.x, 1600);
	EXPECT_EQ(sample.y, 5);
	EXPECT_EQ(sample.particleCount, 1);
	EXPECT_EQ(sample.particle.type, 0);
	EXPECT_EQ(sample.pressure, 0.0f);
	EXPECT_EQ(sample.wall, 0);
}

TEST_F(CursorTest, EnergyParticleWinsAndCellValuesAreRead)
{
	const int glass = Put(PT_GLAS, 200, 200);
	const int photon = sim->CreateParticle(PLACE_PLAIN, 200, 200, PT_PHOT);
	ASSERT_GE(glass, 0);
	ASSERT_GE(photon, 0);
	// Pixel 200 lies in cell 200 / 4 = 50, so these writes and PressureAt(200, 200) meet in the
	// same cell.
	sim->wallMap[50][50] = WL_CNDTR;
	PressureAt(200, 200) = 3.0f;
	sim->velocityY[50][50] = -1.0f;
	sim->gravityX[50][50] = 9.0f;
	const CursorSample sample = SampleAt(*sim, 200, 200);
	EXPECT_TRUE(sample.inside);
	EXPECT_EQ(sample.slot, photon);
	EXPECT_EQ(sample.particle.type, PT_PHOT);
	EXPECT_EQ(sample.wall, WL_CNDTR);
	EXPECT_EQ(sample.pressure, 3.0f);
	EXPECT_EQ(sample.velocityY, -1.0f);
	EXPECT_EQ(sample.gravityX, 0.0f) << "Newtonian gravity is off";
	sim->gravityX[50][50] = 0.0f;
}

TEST_F(CursorTest, EdgeModeWallsTheBorderOrClearsIt)
{
	sim->ApplyEdgeMode(EDGE_SOLID);
	EXPECT_EQ(sim->edgeMode, EDGE_SOLID);
	EXPECT_EQ(sim->wallMap[0][200], WL_WALL);
	EXPECT_EQ(sim->wallMap[100][399], WL_WALL);
	EXPECT_EQ(sim->wallMap[224][0], WL_WALL);
	EXPECT_EQ(sim->wallMap[1][1], WL_ERASE);

	sim->wallMap[100][0] = WL_CNDTR;
	// 7 is not a known mode; it is stored as EDGE_VOID, not as 7.
	sim->ApplyEdgeMode(7);
	EXPECT_EQ(sim->edgeMode, EDGE_VOID);
	EXPECT_EQ(sim->wallMap[0][200], WL_ERASE);
	EXPECT_EQ(sim->wallMap[100][0], WL_ERASE) << "walls drawn on the border go too";
}

TEST(OrbitBytesTest, PackAndUnpackAreInverse)
{
	int a[4], b[4];
	// The lowest byte comes out first. The second int is negative, yet its top byte must read 0xFF
	// and not a sign-extended -1.
	Simulation::UnpackOrbitBytes(0x01020304, int(0xFF000080u), a, b);
	EXPECT_EQ((std::array{a[0], a[1], a[2], a[3]}), (std::array{4, 3, 2, 1}));
	EXPECT_EQ((std::array{b[0], b[1], b[2], b[3]}), (std::array{0x80, 0, 0, 0xFF}));
	int packedA = 0, packedB = 0;
	Simulation::PackOrbitBytes(packedA, packedB, a, b);
	EXPECT_EQ(packedA, 0x01020304);
	EXPECT_EQ(packedB, int(0xFF000080u));
	// 260 is 0x104: only the low byte, 4, is kept, so the rest cannot spill into the next value.
	const int wide[4] = {260, 0, 0, 0}, none[4] = {0, 0, 0, 0};
	Simulation::PackOrbitBytes(packedA, packedB, wide, none);
	EXPECT_EQ(packedA, 4);
}
} // namespace

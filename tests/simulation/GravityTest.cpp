#include "WorldFixture.h"

#include "simulation/Gravity.h"
#include "simulation/elements/ElementList.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>

namespace
{
constexpr std::uint8_t gravityWall = 14;

// One solver for the whole suite: preparing the transforms measures them, which is slow,
// and it happens once per solver.
class GravityTest : public ::testing::Test
{
protected:
	static void SetUpTestSuite() { gravity = std::make_unique<NewtonianGravity>(); }
	static void TearDownTestSuite() { gravity.reset(); }

	void SetUp() override
	{
		walls = {};
		gravity->SetWallInput(walls.cells);
		gravity->Clear();
		gravity->UpdateMask();
		gravity->StartWorker();
	}
	void TearDown() override { gravity->StopWorker(); }

	// One frame start as the game runs it, waiting for the worker as tests must.
	static void Frame()
	{
		gravity->WaitForWorker();
		gravity->ExchangeFrame();
	}
	// Mass put down during a frame is handed over at the next frame start and its field
	// taken at the one after.
	static void PublishMass(int x, int y, float mass)
	{
		Frame();
		gravity->Mass()[y][x] = mass;
		Frame();
		Frame();
	}
	void WallBox(int left, int top, int right, int bottom)
	{
		for (int x = left; x <= right; x++)
			walls.cells[top][x] = walls.cells[bottom][x] = gravityWall;
		for (int y = top; y <= bottom; y++)
			walls.cells[y][left] = walls.cells[y][right] = gravityWall;
		gravity->UpdateMask();
	}
	static bool FieldIsZero()
	{
		for (int y = 0; y < YCELLS; y++)
			for (int x = 0; x < XCELLS; x++)
				if (gravity->GravityX()[y][x] != 0.0f || gravity->GravityY()[y][x] != 0.0f)
					return false;
		return true;
	}

	static inline std::unique_ptr<NewtonianGravity> gravity;
	NewtonianGravity::WallGrid walls;
};

TEST_F(GravityTest, EmptyWorldHasNoField)
{
	for (int frame = 0; frame < 4; frame++)
		Frame();
	EXPECT_TRUE(FieldIsZero());
}

TEST_F(GravityTest, UnitMassPullsWithTheInverseSquareOfDistance)
{
	PublishMass(200, 100, 1.0f);
	const float expected = 360000.0f * NewtonianGravity::Constant / 100.0f; // 0.6673 / 10^2
	EXPECT_NEAR(gravity->GravityX()[100][210], -expected, expected * 0.01f) << "to the right, pulled left";
	EXPECT_NEAR(gravity->GravityY()[100][210], 0.0f, expected * 0.01f);
	EXPECT_NEAR(gravity->GravityX()[100][190], expected, expected * 0.01f) << "to the left, pulled right";
	EXPECT_NEAR(gravity->GravityY()[90][200], expected, expected * 0.01f) << "above, pulled down";
	EXPECT_NEAR(gravity->GravityX()[100][200], 0.0f, expected * 0.01f) << "no pull at the mass itself";
	EXPECT_NEAR(gravity->Magnitude()[100][210], expected, expected * 0.01f);
}

TEST_F(GravityTest, TheFieldFadesOnceTheMassIsGone)
{
	PublishMass(200, 100, 1.0f);
	ASSERT_LT(gravity->GravityX()[100][210], 0.0f);
	// The mass map is emptied at every frame start; the next solves see no mass.
	Frame();
	Frame();
	EXPECT_TRUE(FieldIsZero());
}

TEST_F(GravityTest, ClosedGravityWallBoxShieldsBothWays)
{
	WallBox(100, 50, 150, 90);
	PublishMass(125, 70, 100.0f);
	EXPECT_TRUE(FieldIsZero()) << "mass inside the box pulls nothing";

	PublishMass(300, 70, 100.0f);
	EXPECT_GT(gravity->GravityX()[70][200], 0.0f) << "outside the box the mass pulls";
	EXPECT_EQ(gravity->GravityX()[70][125], 0.0f) << "inside the box nothing is felt";
	EXPECT_EQ(gravity->GravityX()[70][150], 0.0f) << "nor on the wall itself";
}

TEST_F(GravityTest, RegionIsOpenOnlyWhenAFloodCallStartsOnTheBorder)
{
	// Two one-row corridors walled off from the rest of the world: one reaching the left
	// border, where the scan starts a flood call, and one reaching the right border only
	// by extending a run that began inside.
	for (int x = 0; x <= 201; x++)
		walls.cells[19][x] = walls.cells[21][x] = gravityWall;
	walls.cells[20][201] = gravityWall;
	for (int x = 199; x < XCELLS; x++)
		walls.cells[99][x] = walls.cells[101][x] = gravityWall;
	walls.cells[100][199] = gravityWall;
	gravity->UpdateMask();

	EXPECT_EQ(gravity->Mask()[20][0], ~0u);
	EXPECT_EQ(gravity->Mask()[20][200], ~0u);
	EXPECT_EQ(gravity->Mask()[100][200], 0u);
	EXPECT_EQ(gravity->Mask()[100][399], 0u);
	EXPECT_EQ(gravity->Mask()[19][5], 0u) << "gravity walls are always masked";
	EXPECT_EQ(gravity->Mask()[150][300], ~0u) << "the rest of the world is open";
}

TEST_F(GravityTest, StoppingPromptlyClearsTheMainSide)
{
	PublishMass(200, 100, 5.0f);
	ASSERT_FALSE(FieldIsZero());
	gravity->Mass()[10][10] = 3.0f;
	const auto started = std::chrono::steady_clock::now();
	gravity->StopWorker();
	EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
	EXPECT_FALSE(gravity->Enabled());
	EXPECT_TRUE(FieldIsZero());
	EXPECT_EQ(gravity->Mass()[10][10], 0.0f);
}

TEST_F(GravityTest, RestartingWhileRunningGivesAFreshField)
{
	PublishMass(200, 100, 5.0f);
	ASSERT_FALSE(FieldIsZero());
	gravity->StartWorker();
	EXPECT_TRUE(gravity->Enabled());
	EXPECT_TRUE(FieldIsZero());
	PublishMass(300, 100, 5.0f);
	EXPECT_GT(gravity->GravityX()[100][290], 0.0f) << "the restarted worker solves again";
}

TEST_F(GravityTest, WallsChangedBetweenExchangesDoNotRaceTheWorker)
{
	// The main thread edits walls and rebuilds the mask every frame while the worker
	// solves; the worker only ever reads its own copies.
	for (int frame = 0; frame < 30; frame++) {
		gravity->Mass()[100][100 + frame] = 1.0f;
		walls.cells[50][frame] = frame % 2 ? gravityWall : 0;
		gravity->UpdateMask();
		gravity->ExchangeFrame();
	}
	walls = {};
	gravity->UpdateMask();
	PublishMass(300, 100, 5.0f);
	EXPECT_GT(gravity->GravityX()[100][290], 0.0f);
}

// The same solver inside a world: a gravity well pulls loose matter towards it.
class WorldGravityTest : public WorldTest
{
protected:
	static constexpr int PGRV = 4;

	// A frame with a well held down at (x, y), as the game runs it while the tool is held.
	void FrameWithWell(int x, int y)
	{
		sim->newtonianGravity->WaitForWorker();
		sim->BeginFrame();
		sim->ApplyToolBox(x - 4, y - 4, x + 4, y + 4, PGRV, 20.0f);
		sim->StepParticles(0, NPART);
		sim->EndFrame();
	}
};

TEST_F(WorldGravityTest, DustFallsTowardsAWell)
{
	sim->gravityMode = GRAVITY_OFF;
	const int dust = Put(PT_DUST, 400, 400);
	ASSERT_GE(dust, 0);
	sim->newtonianGravity->StartWorker();
	for (int frame = 0; frame < 12; frame++)
		FrameWithWell(600, 400);
	EXPECT_GT(Part(dust).x, 401.0f) << "pulled right, towards the well";
	EXPECT_NEAR(Part(dust).y, 400.0f, 1.0f);
	EXPECT_GT(Part(dust).vx, 0.0f);
}

// The field pulls loose matter, leaves solids alone and pushes antimatter away, even antimatter a script made a
// weightless solid.
TEST_F(WorldGravityTest, TheFieldPullsPowderLeavesSolidsAndPushesAntimatter)
{
	constexpr float field = 2.0f;
	for (auto [type, pull] : {std::pair{PT_DUST, field}, {PT_METL, 0.0f}, {PT_ANAR, -field}}) {
		ResetWithFrozenAir();
		sim->gravityMode = GRAVITY_OFF;
		sim->elements[PT_ANAR].Properties = TYPE_SOLID;
		sim->elements[PT_ANAR].Gravity = 0.0f;
		sim->gravityX[300 / CELL][300 / CELL] = field;
		const int slot = Put(type, 300, 300);
		ASSERT_GE(slot, 0);
		Step();
		sim->gravityX[300 / CELL][300 / CELL] = 0.0f;
		EXPECT_EQ(Part(slot).vx, pull) << "type " << type;
	}
}

TEST_F(WorldGravityTest, GravityWallBoxShieldsWhatIsInside)
{
	sim->gravityMode = GRAVITY_OFF;
	sim->PaintWallBox(380, 380, 420, 420, WL_GRVTY);
	sim->PaintWallBox(384, 384, 416, 416, WL_ERASE);
	const int inside = Put(PT_DUST, 400, 400);
	const int outside = Put(PT_DUST, 400, 300);
	sim->newtonianGravity->StartWorker();
	for (int frame = 0; frame < 12; frame++)
		FrameWithWell(600, 350);
	EXPECT_EQ(Part(inside).vx, 0.0f);
	EXPECT_EQ(Part(inside).x, 400.0f);
	EXPECT_GT(Part(outside).vx, 0.0f);
}
} // namespace

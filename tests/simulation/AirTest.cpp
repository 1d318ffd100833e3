#include "WorldFixture.h"

#include "simulation/elements/ElementList.h"

#include <cmath>

namespace
{
class AirTest : public WorldTest
{
protected:
	AirField &Air() { return *sim->airField; }
	float &Pressure(int cx, int cy) { return Air().pressure[cy][cx]; }
	float &VelocityX(int cx, int cy) { return Air().velocityX[cy][cx]; }
	float &VelocityY(int cx, int cy) { return Air().velocityY[cy][cx]; }
	float &Heat(int cx, int cy) { return Air().heat[cy][cx]; }
	float KernelCentre() const { return sim->airField->kernel[1][1]; }
};

TEST_F(AirTest, KernelIsANormalisedGaussian)
{
	EXPECT_NEAR(Air().kernel[1][1], 0.619347f, 1e-6f);
	EXPECT_NEAR(Air().kernel[0][1], 0.083820f, 1e-6f);
	EXPECT_NEAR(Air().kernel[0][0], 0.011344f, 1e-6f);
}

TEST_F(AirTest, SinglePressureCellSpreadsByTheKernelAndPushesAirOutwards)
{
	Pressure(200, 100) = 100.0f;
	Air().UpdateFlow();
	// Still air: the divergence step only decays the cell; the blur spreads it.
	const float decayed = 100.0f * 0.9999f;
	EXPECT_NEAR(Pressure(200, 100), decayed * 0.619347f, 1e-3f);
	EXPECT_NEAR(Pressure(201, 100), decayed * 0.083820f, 1e-3f);
	EXPECT_NEAR(Pressure(200, 99), decayed * 0.083820f, 1e-3f);
	EXPECT_NEAR(Pressure(199, 101), decayed * 0.011344f, 1e-3f);
	EXPECT_GT(VelocityX(200, 100), 0.0f) << "right face blows right";
	EXPECT_LT(VelocityX(199, 100), 0.0f) << "left face blows left";
}

TEST_F(AirTest, AirModesKeepOrDropPressureAndVelocity)
{
	struct Case
	{
		int mode;
		bool pressureKept, velocityKept;
	};
	for (const Case c : {Case{AirField::modeOn, true, true}, Case{AirField::modePressureOff, false, true},
	                     Case{AirField::modeVelocityOff, true, false}, Case{AirField::modeOff, false, false}}) {
		ResetWithFrozenAir();
		Air().airMode = c.mode;
		Pressure(200, 100) = 100.0f;
		VelocityX(300, 100) = 5.0f;
		Air().UpdateFlow();
		EXPECT_EQ(Pressure(200, 100) != 0.0f, c.pressureKept) << "mode " << c.mode;
		EXPECT_EQ(VelocityX(300, 100) != 0.0f, c.velocityKept) << "mode " << c.mode;
		if (!c.pressureKept) {
			EXPECT_EQ(Pressure(201, 100), 0.0f) << "mode " << c.mode;
		}
	}
}

TEST_F(AirTest, NoUpdateModeLeavesEveryCellAlone)
{
	Air().airMode = AirField::modeNoUpdate;
	Pressure(0, 0) = 7.0f;
	Pressure(200, 100) = 100.0f;
	VelocityY(399, 224) = -3.0f;
	Air().UpdateFlow();
	EXPECT_EQ(Pressure(0, 0), 7.0f);
	EXPECT_EQ(Pressure(200, 100), 100.0f);
	EXPECT_EQ(Pressure(201, 100), 0.0f);
	EXPECT_EQ(VelocityY(399, 224), -3.0f);
}

TEST_F(AirTest, FlowIsClampedToPlusOrMinus256)
{
	for (float start : {300.0f, -300.0f}) {
		ResetWithFrozenAir();
		Air().airMode = AirField::modeOn;
		for (int cy = 95; cy <= 105; cy++)
			for (int cx = 195; cx <= 205; cx++)
				Pressure(cx, cy) = start;
		Air().UpdateFlow();
		EXPECT_EQ(Pressure(200, 100), std::copysign(256.0f, start));
	}
}

TEST_F(AirTest, FanDrivesStillAir)
{
	sim->wallMap[100][200] = WL_FAN;
	sim->fanVelocityX[100][200] = 1.0f;
	Air().UpdateFlow();
	EXPECT_FLOAT_EQ(VelocityX(200, 100), 1.0f);
	EXPECT_EQ(VelocityY(200, 100), 0.0f);
}

TEST_F(AirTest, AirThatIsNotQuiteStillStillGoesThroughTheFrame)
{
	// A negative zero is still air to the eye, but the frame's sums turn it into a plain zero, as they would
	// anywhere else in the grid.
	Pressure(200, 100) = -0.0f;
	Air().UpdateFlow();
	EXPECT_FALSE(std::signbit(Pressure(200, 100)));
}

TEST_F(AirTest, PressureWaveIsStoppedByAWall)
{
	// A closed box of wall cells, and a blast of pressure beside it.
	sim->PaintWallBox(200 * CELL, 50 * CELL, 210 * CELL, 60 * CELL, WL_WALL);
	sim->PaintWallBox(201 * CELL, 51 * CELL, 209 * CELL, 59 * CELL, WL_ERASE);
	for (int cy = 53; cy <= 57; cy++)
		for (int cx = 190; cx <= 194; cx++)
			Pressure(cx, cy) = 200.0f;
	Step(60);
	EXPECT_EQ(Pressure(205, 55), 0.0f) << "inside the box";
	EXPECT_EQ(VelocityX(205, 55), 0.0f);
	EXPECT_GT(std::abs(Pressure(185, 55)), 0.01f) << "as far away outside, the wave arrives";
}

// Air blowing onto each face of a blocked cell must not count as flowing in or out: the
// faces close before the divergence is taken, so still air with only those velocities
// makes no pressure anywhere. The optimised build once skipped the closing altogether.
TEST_F(AirTest, AirBlowingIntoABlockedCellMakesNoPressure)
{
	Air().blockAir[100][200] = 1;
	VelocityX(199, 100) = 1.0f;  // the left face
	VelocityX(200, 100) = -1.0f; // the right face
	VelocityY(200, 99) = 1.0f;   // the top face
	VelocityY(200, 100) = -1.0f; // the bottom face
	Air().UpdateFlow();
	for (int cy = 98; cy <= 102; cy++)
		for (int cx = 198; cx <= 202; cx++)
			EXPECT_EQ(Pressure(cx, cy), 0.0f) << "cell " << cx << "," << cy;
}

TEST_F(AirTest, InvertingFlipsSignsAndZeros)
{
	Pressure(10, 10) = 5.0f;
	VelocityX(10, 10) = -2.0f;
	Air().InvertFlow();
	EXPECT_EQ(Pressure(10, 10), -5.0f);
	EXPECT_EQ(VelocityX(10, 10), 2.0f);
	EXPECT_TRUE(std::signbit(Pressure(11, 10))) << "0 becomes -0";
}

TEST_F(AirTest, AmbientHeatRimFollowsTheAlgorithm)
{
	Air().ResetAmbientHeat();
	for (int cy = 0; cy < YCELLS; cy++) {
		Heat(396, cy) = 1000.0f;
		Heat(0, cy) = Heat(1, cy) = 50.0f;
	}
	Air().UpdateAmbientHeat();
	const float ambient = Air().ambientAirTemp;
	// The rim is reset before the blur, so the outer columns come out at the ambient
	// temperature; column 397 blurs in its hot neighbour.
	EXPECT_NEAR(Heat(0, 100), ambient, 1e-3f);
	EXPECT_NEAR(Heat(1, 100), ambient, 1e-3f);
	EXPECT_NEAR(Heat(200, 0), ambient, 1e-3f);
	EXPECT_GT(Heat(397, 100), ambient + 10.0f);
	EXPECT_NEAR(Heat(200, 100), ambient, 1e-3f);
}

TEST_F(AirTest, WarmAirRisesOnlyUnderVerticalGravity)
{
	for (int mode : {GRAVITY_VERTICAL, GRAVITY_OFF, GRAVITY_RADIAL}) {
		ResetWithFrozenAir();
		sim->gravityMode = mode;
		Air().ResetAmbientHeat();
		Heat(200, 99) = 400.0f;
		Air().UpdateAmbientHeat();
		if (mode == GRAVITY_VERTICAL)
			EXPECT_LT(VelocityY(200, 100), 0.0f);
		else
			EXPECT_EQ(VelocityY(200, 100), 0.0f) << "gravity mode " << mode;
	}
}

TEST_F(AirTest, HeatIsNotBlurredOutOfAHeatBlockingCell)
{
	Air().ResetAmbientHeat();
	Heat(200, 100) = 1000.0f;
	Air().blockHeat[100][200] = AirField::blockHeatWall;
	Air().UpdateAmbientHeat();
	EXPECT_NEAR(Heat(201, 100), Air().ambientAirTemp, 1e-3f);
	EXPECT_NEAR(Heat(199, 99), Air().ambientAirTemp, 1e-3f);
}

TEST_F(AirTest, LoadedInsulatorsBlockAtOnce)
{
	std::memset(Air().blockAir, 0, sizeof(Air().blockAir));
	std::memset(Air().blockHeat, 0, sizeof(Air().blockHeat));
	const int ttan = Put(PT_TTAN, 100, 100);
	const int hswc = Put(PT_HSWC, 200, 100);
	ASSERT_GE(ttan, 0);
	ASSERT_GE(hswc, 0);
	Part(hswc).life = 0;
	Air().RebuildBlockMaps();
	EXPECT_EQ(Air().blockAir[25][25], 1);
	EXPECT_EQ(Air().blockHeat[25][25], AirField::blockHeatWall);
	EXPECT_EQ(Air().blockHeat[25][50], 1) << "an unpowered heat switch insulates a little";
	Air().blockHeat[25][50] = 7;
	Air().RebuildBlockMaps();
	EXPECT_EQ(Air().blockHeat[25][50], AirField::blockHeatWall) << "the count reaches the blocking bit";
}

TEST_F(AirTest, ParticlesOutsideTheWorldBlockNothing)
{
	std::memset(Air().blockHeat, 0, sizeof(Air().blockHeat));
	const int lost = Put(PT_TTAN, 100, 100);
	const int far = Put(PT_TTAN, 104, 100);
	const int odd = Put(PT_DUST, 108, 100);
	Part(lost).x = std::nanf("");
	Part(far).y = 1e30f;
	Part(odd).type = 300; // scripts may store any type
	Air().RebuildBlockMaps();
	for (auto &row : Air().blockHeat)
		for (auto cell : row)
			ASSERT_EQ(cell, 0);
}
} // namespace

/*
 * Checks the script calls for the cell grids, the clearing and resetting calls and the simulation
 * switches. Most tests set a value on one side, Lua or C++, and read it on the other, so that a
 * call agreeing only with itself would not pass. Scripts name a cell as (x, y), while the world's
 * arrays are indexed [y][x]. The switch test writes back the values it found.
 */
#include "SimulationTest.h"

#include "simulation/Air.h"

#include <functional>

using ::testing::HasSubstr;

namespace
{
// Passes each cell by reference, so one helper serves visitors that sum or count and visitors that
// overwrite.
template<class Visit> void ForEachCell(float (*grid)[XCELLS], Visit &&visit)
{
	for (int cy = 0; cy < YCELLS; cy++)
		for (int cx = 0; cx < XCELLS; cx++)
			visit(grid[cy][cx]);
}

// The script text that calls `function` with one argument.
std::string CallText(const std::string &function, const std::string &argument)
{
	return function + "(" + argument + ")";
}
} // namespace

using SimulationFieldsTest = SimulationTest;

TEST_F(SimulationFieldsTest, GridsAreReadAndWrittenByCellWithinTheirLimits)
{
	// The last cell of the grid; column 400 and row -1 are the nearest ones outside.
	World().pressure[224][399] = 7.5f;
	EXPECT_EQ(Eval("sim.pressure(399, 224)"), "7.5");
	EXPECT_THAT(Run("sim.pressure(400, 0)"), HasSubstr("coordinates out of range (400,0)"));
	EXPECT_THAT(Run("sim.velocityY(0, -1)"), HasSubstr("coordinates out of range (0,-1)"));
	// Two numbers read a cell and three write one. From four on they are a rectangle's x, y, width
	// and height, so the value is missing as argument 5.
	EXPECT_THAT(Run("sim.pressure(1, 1, 2, 2)"), HasSubstr("bad argument #5"));
	EXPECT_THAT(Run("sim.pressure(1)"), HasSubstr("bad argument #2"));

	// Pressure and velocity are clamped to 256 either way and ambient heat to no less than 0. NaN,
	// which clamping by comparison would not catch, is stored as 0.
	ASSERT_EQ(Run("sim.pressure(10, 10, 1000) sim.velocityX(11, 10, -1000) sim.ambientHeat(12, 10, -5)"), "");
	EXPECT_EQ(World().pressure[10][10], 256.0f);
	EXPECT_EQ(World().velocityX[10][11], -256.0f);
	EXPECT_EQ(World().ambientHeat[10][12], 0.0f);
	ASSERT_EQ(Run("sim.pressure(13, 10, 0 / 0)"), "");
	EXPECT_EQ(World().pressure[10][13], 0.0f);
}

TEST_F(SimulationFieldsTest, AGridRectangleIsCutAtTheGridsEdges)
{
	// From cell (390,220) only 10 columns and 5 rows remain of the 50 by 50. The sum over the
	// whole grid also shows that nothing was written elsewhere.
	ASSERT_EQ(Run("sim.pressure(390, 220, 50, 50, 1)"), "");
	float sum = 0;
	ForEachCell(World().pressure, [&](float cell) { sum += cell; });
	EXPECT_EQ(sum, 10.0f * 5.0f);
	EXPECT_EQ(World().pressure[220][390], 1.0f);
	EXPECT_EQ(World().pressure[224][399], 1.0f);
	// A huge size fills up to the last cell, and a negative width writes nothing.
	ASSERT_EQ(Run("sim.velocityY(0, 0, 1e300, 1e300, 2) sim.velocityX(5, 5, -3, 4, 9)"), "");
	EXPECT_EQ(World().velocityY[224][399], 2.0f);
	EXPECT_EQ(World().velocityX[5][5], 0.0f);
}

TEST_F(SimulationFieldsTest, TheGravityMapIsWrittenToTheMassAndReadFromTheField)
{
	// Reading and writing use two different arrays, so the 5 just written does not come back; the
	// script sees the 0.25 of the field.
	World().gravityMagnitude[20][30] = 0.25f;
	ASSERT_EQ(Run("sim.gravMap(30, 20, 5)"), "");
	EXPECT_EQ(World().gravityMass[20][30], 5.0f);
	EXPECT_EQ(Eval("sim.gravMap(30, 20)"), "0.25");
}

TEST_F(SimulationFieldsTest, ClearRectTakesAWidthAndHeightInPixels)
{
	// A width of 10 from 0 covers the pixels 0 to 9, so the particle at 10 stays. Wall cell (1,1)
	// spans the pixels 4 to 7 and is cleared too.
	const int inside = Put(PT_DUST, 9, 9), outside = Put(PT_DUST, 10, 10);
	World().wallMap[1][1] = WL_WALL;
	ASSERT_EQ(Run("sim.clearRect(0, 0, 10, 10)"), "");
	EXPECT_EQ(World().parts[inside].type, 0);
	EXPECT_EQ(World().parts[outside].type, PT_DUST);
	EXPECT_EQ(World().wallMap[1][1], 0);
	ASSERT_EQ(Run("sim.clearRect(-10, -10, 1e300, 1e300)"), "");
	EXPECT_EQ(World().parts[outside].type, 0);
	EXPECT_THAT(Run("sim.clearRect(0, 0, 10)"), HasSubstr("bad argument #4"));
}

TEST_F(SimulationFieldsTest, ClearSimEmptiesTheWorld)
{
	const int dust = Put(PT_DUST, 50, 50);
	ASSERT_EQ(Run("sim.clearSim()"), "");
	EXPECT_EQ(World().parts[dust].type, 0);
}

TEST_F(SimulationFieldsTest, ResetTempGivesParticlesTheirElementsTemperature)
{
	// Wood conducts heat, and the insulator does not.
	const int wood = Put(PT_WOOD, 10, 10), insulator = Put(PT_INSL, 11, 10);
	// The two checks guard the premise: with the argument 1 only elements that conduct heat are
	// reset, and without it the insulator is reset as well.
	ASSERT_EQ(World().elements[PT_INSL].HeatConduct, 0);
	ASSERT_NE(World().elements[PT_WOOD].HeatConduct, 0);
	World().parts[wood].temp = World().parts[insulator].temp = 1000.0f;
	ASSERT_EQ(Run("sim.resetTemp(1)"), "");
	EXPECT_EQ(World().parts[wood].temp, World().elements[PT_WOOD].Temperature);
	EXPECT_EQ(World().parts[insulator].temp, 1000.0f);
	ASSERT_EQ(Run("sim.resetTemp()"), "");
	EXPECT_EQ(World().parts[insulator].temp, World().elements[PT_INSL].Temperature);
}

TEST_F(SimulationFieldsTest, ResetPressureTakesAbsoluteCellsAndCutsAtTheEdges)
{
	const auto fillPressure = [] { ForEachCell(World().pressure, [](float &cell) { cell = 1.0f; }); };
	// Counting zeros works because fillPressure sets the whole grid to 1 before each call.
	const auto zeroed = [] {
		int n = 0;
		ForEachCell(World().pressure, [&](float cell) { n += cell == 0.0f; });
		return n;
	};
	// Negative numbers lose their sign, and the area is then cut at the edges: from (398,223) a
	// size of 5 leaves 2 by 2 cells. A position alone means one cell, while a width without a
	// height takes full columns.
	for (auto [call, cells] : {std::pair{"sim.resetPressure()", XCELLS * YCELLS},
	                           {"sim.resetPressure(-3, 4)", 1},
	                           {"sim.resetPressure(5)", 1},
	                           {"sim.resetPressure(398, 223, -5, 5)", 2 * 2},
	                           {"sim.resetPressure(1e300, 0, 1e300)", 1 * YCELLS},
	                           {"sim.resetPressure(0, 0, 2)", 2 * YCELLS}}) {
		fillPressure();
		ASSERT_EQ(Run(call), "") << call;
		EXPECT_EQ(zeroed(), cells) << call;
	}
	fillPressure();
	ASSERT_EQ(Run("sim.resetPressure(-3, 4)"), "");
	EXPECT_EQ(World().pressure[4][3], 0.0f);
	EXPECT_EQ(World().velocityX[4][3], 0.0f);
}

TEST_F(SimulationFieldsTest, SwitchesReadWithoutAnArgumentAndWriteWithOne)
{
	struct Case
	{
		const char *name;
		// Serves as the script argument, as the number expected in the world and as the text read
		// back, so it has to be spelled the way Lua prints it.
		const char *value;
		std::function<double()> stored;
	};
	const Case cases[] = {
	    {"gravityMode", "2", [] { return World().gravityMode; }},
	    {"airMode", "7", [] { return World().airField->airMode; }},
	    {"waterEqualisation", "1", [] { return World().waterEqualisation; }},
	    {"edgeMode", "2", [] { return Model().GetEdgeMode(); }},
	    {"prettyPowders", "1", [] { return World().tintNewParticles; }},
	    {"gravityGrid", "5", [] { return Model().GetGravityGrid() ? 5 : 0; }},
	    {"ambientAirTemp", "300.5", [] { return World().airField->ambientAirTemp; }},
	    {"framerender", "3", [] { return World().framerender; }},
	    {"gspeed", "4", [] { return World().lifeStepInterval; }},
	};
	for (const Case &c : cases) {
		const std::string name = std::string("sim.") + c.name;
		const std::string before = Eval(name + "()");
		ASSERT_EQ(Run(CallText(name, c.value)), "") << c.name;
		EXPECT_EQ(c.stored(), std::stod(c.value)) << c.name;
		// The gravity grid is the exception: it is an on or off setting, so the 5 written reads
		// back as 1. Its stored function answers 5 for on to match the common check.
		EXPECT_EQ(Eval(name + "()"), std::string(c.name) == "gravityGrid" ? "1" : c.value) << c.name;
		ASSERT_EQ(Run(CallText(name, before)), "") << c.name;
	}

	// A nil still counts as an argument, so it writes the default where the switch has one, while
	// gspeed refuses it.
	ASSERT_EQ(Run("sim.gravityMode(nil)"), "");
	EXPECT_EQ(World().gravityMode, 0);
	ASSERT_EQ(Run("sim.ambientAirTemp(nil)"), "");
	EXPECT_FLOAT_EQ(World().airField->ambientAirTemp, 295.15f);
	EXPECT_THAT(Run("sim.framerender(-1)"), HasSubstr("Can't simulate a negative number of frames"));
	EXPECT_THAT(Run("sim.gspeed(0)"), HasSubstr("GSPEED must be at least 1"));
	EXPECT_THAT(Run("sim.gspeed(nil)"), HasSubstr("bad argument #1"));
}

TEST_F(SimulationFieldsTest, TheSolidEdgeModeWallsTheBorder)
{
	ASSERT_EQ(Run("sim.edgeMode(1)"), "");
	EXPECT_EQ(World().wallMap[0][0], WL_WALL);
	ASSERT_EQ(Run("sim.edgeMode(0)"), "");
	EXPECT_EQ(World().wallMap[0][0], 0);
}

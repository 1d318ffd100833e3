/*
 * Runs the sim drawing calls from Lua and checks their effect directly in the world's arrays:
 * particle map, wall map, particle slots and air velocity. Brushes that reach far outside the
 * world are compared with a plain pixel-by-pixel evaluation of the ellipse rule, as a point list
 * for painting and as an order-dependent sum for the iterator. The tests work on the model's own
 * brushes, tools and active slot, so a test that changes one puts the old value back.
 */
#include "SimulationTest.h"
#include "support/PlainBrushes.h"

#include "game/Tool.h"
#include "simulation/Brush.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <utility>
#include <vector>

using ::testing::HasSubstr;

namespace
{
// Each number serves both as an index into the model's brush list and as the brush id a script
// passes.
constexpr int ellipseBrush = 0;
constexpr int squareBrush = 1;

using Points = std::vector<std::pair<int, int>>;

// The world pixels of the ellipse brush of radius (rx, ry) centred on (x, y), row by row
// and left to right, as its rule gives them.
Points PlainEllipsePoints(int x, int y, int rx, int ry)
{
	const std::vector<std::int64_t> limits = plain::EllipseLimits(rx, ry);
	Points points;
	for (int py = 0; py < YRES; py++)
		for (int px = 0; px < XRES; px++) {
			// Offsets count from the mask's top left corner at (x - rx, y - ry). With x = -2500
			// and rx = 3000 that corner is at -5500, so world column 0 is mask column 5500 and
			// world column 500 is mask column 6000, the last one.
			const std::int64_t column = std::int64_t(px) - (std::int64_t(x) - rx);
			const std::int64_t row = std::int64_t(py) - (std::int64_t(y) - ry);
			// The range test comes first, so EllipseCell sees only offsets from 0 to twice the
			// radius, which also fit the narrowing to int.
			if (column >= 0 && row >= 0 && column <= 2 * std::int64_t(rx) && row <= 2 * std::int64_t(ry) &&
			    plain::EllipseCell(limits, rx, ry, int(column), int(row)))
				points.emplace_back(px, py);
		}
	return points;
}

// A check on a list of points that depends on their order, as a script works it out.
const char *orderedSum = "(function(...) local n, h = 0, 0 for x, y in sim.brush(...) do n = n + 1 "
                         "h = (h * 31 + x * 1000 + y) % 2147483647 end return n .. ':' .. h end)";

// Must use the same formula as orderedSum, since the two strings are compared. The points (0,0),
// (1,0) give "2:1000", while the reverse order gives "2:31000", so a wrong order shows as well as
// a wrong set.
std::string OrderedSum(const Points &points)
{
	// The remainder can be close to 2^31, and 31 times that needs more than 32 bits.
	std::int64_t h = 0;
	for (auto [x, y] : points)
		h = (h * 31 + x * 1000 + y) % 2147483647;
	return std::to_string(points.size()) + ":" + std::to_string(h);
}
} // namespace

class SimulationDrawingTest : public SimulationTest
{
protected:
	// Hands out the model's brush itself, so a radius set through it lasts until it is set back.
	// The id is not checked.
	static Brush &BrushAt(int id) { return *Model().GetBrushList()[std::size_t(id)]; }
	static int Count(int type) { return World().elementCount[type]; }
	// Both corners are included and nothing is clipped, so the rectangle has to lie inside the
	// world. Occupied pixels count whatever their type.
	static int Counted(int x1, int y1, int x2, int y2)
	{
		int n = 0;
		for (int y = y1; y <= y2; y++)
			for (int x = x1; x <= x2; x++)
				n += World().pmap[y][x] != 0;
		return n;
	}
};

TEST_F(SimulationDrawingTest, CreatePartsPaintsTheLeftToolsElementWithTheBrushAndGivesItsRadiusBack)
{
	Tool *left = Model().GetActiveTool(0);
	ASSERT_NE(left, nullptr);
	const int element = left->GetToolID();
	const ui::Point radius = BrushAt(ellipseBrush).GetRadius();

	ASSERT_EQ(Run("sim.createParts(100, 100)"), "");
	EXPECT_EQ(BrushAt(ellipseBrush).GetRadius(), radius);
	Brush &ellipse = BrushAt(ellipseBrush);
	// Radius 5 gives a mask of 2 * 5 + 1 = 11 cells a side. Its set cells are the count expected
	// from the call without a radius, and they are read before the old radius returns.
	ellipse.SetRadius(ui::Point(5, 5));
	const unsigned char *mask = ellipse.GetBitmap();
	int set = 0;
	for (int i = 0; i < 11 * 11; i++)
		set += mask[i] != 0;
	ellipse.SetRadius(radius);
	EXPECT_EQ(Counted(95, 95, 105, 105), set);
	EXPECT_EQ(TypeAt(100, 100), element);
	EXPECT_EQ(TypeAt(106, 100), 0);

	// nil stands for the default as a missing argument does.
	World().Clear();
	ASSERT_EQ(Run("sim.createParts(100, 100, nil, nil, nil, nil, nil)"), "");
	EXPECT_EQ(Counted(95, 95, 105, 105), set);
}

TEST_F(SimulationDrawingTest, ANegativeRadiusIsASinglePixel)
{
	// A negative radius acts as 0: one pixel for particles, and one whole cell for walls.
	ASSERT_EQ(Run("sim.createParts(200, 200, -3, -3, " + Str(PT_DUST) + ", 1)"), "");
	EXPECT_EQ(Count(PT_DUST), 1);
	ASSERT_EQ(Run("sim.createWalls(400, 400, -8, -8)"), "");
	int walls = 0;
	for (auto &row : World().wallMap)
		for (auto cell : row)
			walls += cell != 0;
	EXPECT_EQ(walls, 1);
}

TEST_F(SimulationDrawingTest, WithAnEmptyLeftSlotOnlyAGivenTypeIsPainted)
{
	Tool *left = Model().GetActiveTool(0);
	Model().SetActiveTool(0, nullptr);
	// Without a type the element comes from the left slot, so an empty slot leaves nothing to
	// paint. The later call that names PT_WATR does not depend on the slot.
	EXPECT_EQ(Eval("sim.createParts(100, 100)"), "0");
	ASSERT_EQ(Run("sim.createBox(10, 10, 20, 20) sim.createLine(10, 30, 20, 30) sim.floodParts(50, 50)"), "");
	EXPECT_EQ(Counted(0, 0, 200, 200), 0);
	ASSERT_EQ(Run("sim.createParts(100, 100, 0, 0, " + Str(PT_WATR) + ")"), "");
	Model().SetActiveTool(0, left);
	EXPECT_EQ(TypeAt(100, 100), PT_WATR);
}

TEST_F(SimulationDrawingTest, LinesAndBoxesCoverTheirPixels)
{
	const std::string dust = Str(PT_DUST);
	// The corners may come in either order: columns 10 to 12 and rows 10 to 11 make 3 * 2 = 6
	// pixels.
	ASSERT_EQ(Run("sim.createBox(12, 11, 10, 10, " + dust + ")"), "");
	EXPECT_EQ(Counted(0, 0, 50, 50), 6);
	ASSERT_EQ(Run("sim.createLine(10, 20, 14, 20, 0, 0, " + dust + ")"), "");
	EXPECT_EQ(Counted(10, 20, 14, 20), 5);
	// Row 899 is the last one, and the huge width is cut to the world's XRES columns.
	ASSERT_EQ(Run("sim.createBox(-1e12, 899, 1e12, 899, " + dust + ")"), "");
	EXPECT_EQ(Counted(0, 899, XRES - 1, 899), XRES);
}

TEST_F(SimulationDrawingTest, IdsAreCheckedBeforeAnythingIsDrawn)
{
	EXPECT_THAT(Run("sim.createParts(100, 100, 5, 5, 1, 99)"), HasSubstr("Invalid brush id '99'"));
	EXPECT_THAT(Run("sim.decoLine(1, 1, 5, 5, 1, 1, 255, 255, 255, 255, 0, -1)"), HasSubstr("Invalid brush id '-1'"));
	EXPECT_THAT(Run("sim.createWalls(1, 1, 0, 0, 18)"), HasSubstr("Unrecognised wall id '18'"));
	EXPECT_THAT(Run("sim.createWallBox(1, 1, 9, 9, -1)"), HasSubstr("Unrecognised wall id '-1'"));
	EXPECT_THAT(Run("sim.toolBrush(10, 10, 5, 5, 8)"), HasSubstr("Invalid tool id '8'"));
	// With both ids wrong, the tool id is the one reported.
	EXPECT_THAT(Run("sim.toolLine(10, 10, 20, 20, 5, 5, 8, 99)"), HasSubstr("Invalid tool id '8'"));
	EXPECT_THAT(Run("sim.createParts('here')"), HasSubstr("bad argument #1"));
	// The refused calls, including the one with a radius of 5, have left no particle behind.
	EXPECT_EQ(Counted(0, 0, 100, 100), 0);
}

TEST_F(SimulationDrawingTest, WallsAndTheStreamlineThatIsNeverPoured)
{
	ASSERT_EQ(Run("sim.createWalls(40, 40)"), "");
	// The script passes pixels and the map is indexed [row][column] by cells of 4 pixels, so pixel
	// 40 is cell 10.
	EXPECT_EQ(World().wallMap[10][10], WL_WALL);
	EXPECT_EQ(Eval("sim.floodWalls(200, 200, 4)"), "0");
	EXPECT_EQ(World().wallMap[50][50], 0);
	// Pixels 0 to 15 span the cells 0 to 3, and the far cell is checked.
	ASSERT_EQ(Run("sim.createWallBox(0, 0, 15, 3, 1)"), "");
	EXPECT_EQ(World().wallMap[0][3], 1);
}

TEST_F(SimulationDrawingTest, ToolsApplyTheirEffectAndWindGoesThroughTheWindTool)
{
	const int dust = Put(PT_DUST, 300, 300);
	const float before = World().parts[dust].temp;
	ASSERT_EQ(Run("sim.toolBrush(300, 300, 2, 2, sim.TOOL_HEAT)"), "");
	EXPECT_GT(World().parts[dust].temp, before);

	// Brush and box calls do nothing with the wind id. Only the line call, which has a direction,
	// reaches the wind tool.
	EXPECT_EQ(Eval("sim.toolBrush(300, 300, 5, 5, sim.TOOL_WIND)"), "0");
	EXPECT_EQ(Eval("sim.toolBox(0, 0, 100, 100, sim.TOOL_WIND)"), "0");
	EXPECT_EQ(World().velocityX[75][75], 0.0f);

	Tool *wind = Model().GetToolFromIdentifier("DEFAULT_UI_WIND");
	ASSERT_NE(wind, nullptr);
	const float strength = wind->GetStrength();
	// The line runs straight to the right, so the air gains x velocity and no y velocity. The
	// strength 3 holds for this call, and the tool's own strength is the same afterwards.
	ASSERT_EQ(Run("sim.toolLine(400, 400, 440, 400, 2, 2, sim.TOOL_WIND, 0, 3)"), "");
	EXPECT_GT(World().velocityX[100][100], 0.0f);
	EXPECT_EQ(World().velocityY[100][100], 0.0f);
	EXPECT_EQ(wind->GetStrength(), strength);
}

TEST_F(SimulationDrawingTest, TheDecorationColourCrossesAsOnePackedNumber)
{
	// The packed form is alpha, red, green, blue from the top byte down, so 0xFF00FF00 is opaque
	// green. Separate components are clamped to 0..255 instead, and a missing alpha means 255.
	ASSERT_EQ(Run("sim.decoColor(0xFF00FF00)"), "");
	EXPECT_EQ(Eval("sim.decoColor()"), Str(0xFF00FF00));
	EXPECT_EQ(Model().GetColourSelectorColour(), ui::Colour(0, 255, 0, 255));
	ASSERT_EQ(Run("sim.decoColour(300, -5, 0)"), "");
	EXPECT_EQ(Model().GetColourSelectorColour(), ui::Colour(255, 0, 0, 255));
	// As a packed number -1 has all 32 bits set, which is opaque white.
	ASSERT_EQ(Run("sim.decoColor(-1)"), "");
	EXPECT_EQ(Model().GetColourSelectorColour(), ui::Colour(255, 255, 255, 255));

	const int dust = Put(PT_DUST, 400, 400);
	ASSERT_EQ(Run("sim.decoBrush(400, 400, 1, 1, 10, 20, 30, 255)"), "");
	EXPECT_EQ(World().parts[dust].dcolour, 0xFF0A141Eu);
	ASSERT_EQ(Run("sim.decoBox(390, 390, 410, 410, 0, 0, 0, 0, sim.DECO_CLEAR)"), "");
	EXPECT_EQ(World().parts[dust].dcolour, 0u);
}

TEST_F(SimulationDrawingTest, TheBrushIteratorYieldsTheMaskInsideTheWorld)
{
	const std::string walk = "(function(...) local seen = {} for x, y in sim.brush(...) do "
	                         "seen[#seen + 1] = x .. ':' .. y end return table.concat(seen, ' ') end)";
	// The 3 by 3 square around (0,0) has four pixels inside the world, given row by row.
	EXPECT_EQ(Eval(walk + "(0, 0, 1, 1, " + Str(squareBrush) + ")"), "0:0 1:0 0:1 1:1");
	EXPECT_EQ(Eval(walk + "(-5, -5, 1, 1, " + Str(squareBrush) + ")"), "");
	EXPECT_EQ(Eval("(function() local n = 0 for x, y in sim.brush(0, 0, 1e9, 0, 1) do n = n + 1 end return n end)()"),
	          Str(XRES));
	// The arguments are checked when the iterator is made, so the error comes without a single
	// step.
	EXPECT_THAT(Run("sim.brush(0, 0, 1, 1, 99)"), HasSubstr("Invalid brush id '99'"));
	EXPECT_THAT(Run("sim.brush(0)"), HasSubstr("bad argument #2"));

	// Without a radius, the current brush's size stands in for one.
	Brush &current = *Model().GetBrush();
	const ui::Point radius = current.GetRadius();
	// A brush of radius 0 has one pixel, so walking more than one shows that the size was taken
	// and not the radius.
	current.SetRadius(ui::Point(0, 0));
	EXPECT_EQ(Eval("(function() local n = 0 for x, y in sim.brush(800, 400) do n = n + 1 end return n > 1 end)()"),
	          "true");
	EXPECT_EQ(current.GetRadius(), ui::Point(0, 0));
	current.SetRadius(radius);
}

// Centred 2500 pixels left of the world, the round brush of radius 3000 reaches column 500.
TEST_F(SimulationDrawingTest, ABrushWiderThanTheWorldPaintsWhatOfItLiesInTheWorld)
{
	const ui::Point radius = BrushAt(ellipseBrush).GetRadius();
	const Points expected = PlainEllipsePoints(-2500, 450, 3000, 3000);
	// Pairs compare by column first, so the greatest point carries the rightmost column: -2500 +
	// 3000 = 500.
	ASSERT_EQ(std::max_element(expected.begin(), expected.end())->first, 500);
	ASSERT_EQ(Run("sim.createParts(-2500, 450, 3000, 3000, " + Str(PT_DUST) + ", 0, 0)"), "");
	Points painted;
	// Scans in the same row order as PlainEllipsePoints, which lets the two lists be compared
	// element by element.
	for (int y = 0; y < YRES; y++)
		for (int x = 0; x < XRES; x++)
			if (TypeAt(x, y) == PT_DUST)
				painted.emplace_back(x, y);
	EXPECT_TRUE(painted == expected) << painted.size() << " painted of " << expected.size();
	EXPECT_EQ(BrushAt(ellipseBrush).GetRadius(), radius);

	EXPECT_EQ(Eval(std::string(orderedSum) + "(-2500, 450, 3000, 3000, 0)"), OrderedSum(expected));

	// Walls go by cells: cell -625, reaching 750 cells either way, covers columns 0..125.
	ASSERT_EQ(Run("sim.createWalls(-2500, 450, 3000, 3000)"), "");
	int walls = 0;
	for (auto &row : World().wallMap)
		for (int cx = 0; cx < XCELLS; cx++)
			walls += row[cx] == WL_WALL && cx <= 125;
	// The area is a full rectangle, 126 columns in each of the YCELLS rows, although the particle
	// brush of that radius is round. Column 126 is the first one left empty.
	EXPECT_EQ(walls, 126 * YCELLS);
	EXPECT_EQ(World().wallMap[0][126], WL_ERASE);
}

TEST_F(SimulationDrawingTest, AMillionPixelRadiusIsDrawnAtOnce)
{
	// The right edge lies at -999990 + 1000000 = 10, so a thin strip at the left of the world is
	// painted. It is worked out before the clock starts, to keep the slow plain scan out of the
	// measured time.
	const Points sliver = PlainEllipsePoints(-999990, 450, 1000000, 1000000);
	const auto start = std::chrono::steady_clock::now();
	ASSERT_EQ(Run("sim.createParts(-999990, 450, 1e6, 1e6, " + Str(PT_DUST) + ", 0, 0)"), "");
	const std::string walked = Eval(std::string(orderedSum) + "(-999990, 450, 1e6, 1e6, 0)");
	ASSERT_EQ(Run("sim.decoBrush(800, 450, 1e6, 1e6, 255, 0, 0, 255) sim.toolBrush(800, 450, 1e6, 1e6, sim.TOOL_HEAT) "
	              "sim.createWalls(800, 450, 1e6, 1e6) sim.createWallLine(-1e6, 450, 1e6, 450, 1e6, 1e6, 1)"),
	          "");
	EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
	EXPECT_EQ(Count(PT_DUST), int(sliver.size()));
	EXPECT_EQ(walked, OrderedSum(sliver));
	// The pixel (0,450) lies in the painted strip, and the decoration brush around (800,450)
	// covers the whole world, so this particle must be opaque red.
	EXPECT_EQ(World().parts[std::size_t(SlotOf(World().pmap[450][0]))].dcolour, 0xFFFF0000u);
	// The wall line runs after createWalls, so its id 1 replaces the default wall even in the last
	// cell.
	EXPECT_EQ(World().wallMap[224][399], 1);
}

TEST_F(SimulationDrawingTest, HugeAndNaNArgumentsEndInAResultOrAnError)
{
	const char *calls[] = {
	    "sim.createParts(1e300, -1e300, 1e9, 1e9)",
	    "sim.createParts(800, -1e300, 1e9, 1e9)",
	    "sim.decoBrush(-1e300, 450, 1e9, 1e9)",
	    "sim.toolBrush(800, 1e300, 1e9, 1e9)",
	    "sim.createParts(0 / 0, 0 / 0, 0 / 0, 0 / 0)",
	    "sim.createLine(-1e300, -1e300, 1e300, 1e300)",
	    "sim.createBox(-1e300, -1e300, 1e300, 1e300, 0 / 0)",
	    "sim.floodParts(1e300, 1e300, 1e300, 1e300, 1e300)",
	    "sim.createWalls(800, 450, 1e300, 1e300)",
	    "sim.createWallLine(-1e300, 0, 1e300, 0)",
	    "sim.createWallBox(-1e300, -1e300, 1e300, 1e300, 0)",
	    "sim.floodWalls(1e300, 1e300, 1)",
	    "sim.toolBrush(800, 450, 1e300, 1e300, 0, 0, 0 / 0)",
	    "sim.toolLine(-1e300, 0, 1e300, 0, 1, 1, sim.TOOL_WIND, 0, 1e300)",
	    "sim.toolLine(-1e300, 0, 1e300, 0, 1, 1, sim.TOOL_AIR)",
	    "sim.toolBox(-1e300, -1e300, 1e300, 1e300, 1, 1e300)",
	    "sim.decoBrush(800, 450, 1e300, 1e300, 1e300, -1e300, 0 / 0, 1e300, 99)",
	    "sim.decoLine(-1e300, 0, 1e300, 0, 1, 1, 1e300, 0, 0, 0, 6)",
	    "sim.decoBox(-1e300, -1e300, 1e300, 1e300, 0, 0, 0, 0, 1e300)",
	    "sim.decoColor(1e300)",
	    "sim.decoColor(0 / 0, 1e300, -1e300)",
	};
	// The world is not cleared between calls, so each one meets what the earlier ones left.
	// Results are not compared; an error passes only if it contains "Invalid", so a "bad argument"
	// message fails the test.
	for (const char *call : calls) {
		const std::string error = Run(call);
		EXPECT_TRUE(error.empty() || error.find("Invalid") != std::string::npos) << call << ": " << error;
	}
}

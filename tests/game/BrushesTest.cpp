/*
 * Checks brush masks and outlines, brush files and the brush cursor against pictures, row counts
 * and separately computed cells. Small brushes are compared whole through GetBitmap and
 * GetOutline; brushes too large for that return null there and are checked through areas. The file
 * tests go from raw bytes in memory to folders read at the start of the game. The cursor tests
 * draw on a cleared canvas and collect the pixels that are no longer black.
 */
#include "GameFixture.h"
#include "support/PlainBrushes.h"

#include "game/BitmapBrush.h"
#include "game/BrushCursor.h"
#include "game/EllipseBrush.h"
#include "game/TriangleBrush.h"
#include "graphics/Canvas.h"
#include "render/Renderer.h"
#include "simulation/Simulation.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <sys/stat.h>

namespace
{
// The number of set pixels in each row of the brush, top to bottom.
std::vector<int> RowCounts(Brush &brush)
{
	// The mask is one byte a pixel, row after row with no padding. It is null for a brush too
	// large to keep whole, so this helper is for small brushes.
	const unsigned char *mask = brush.GetBitmap();
	std::vector<int> counts;
	for (int y = 0; y < brush.GetSize().Y; y++) {
		int count = 0;
		for (int x = 0; x < brush.GetSize().X; x++)
			count += mask[y * brush.GetSize().X + x] != 0;
		counts.push_back(count);
	}
	return counts;
}

// Draws a set pixel as '#', a clear one as '.', and ends each row with '/'. The mask is passed
// apart from the brush so that the bitmap and the outline can both be drawn; it must have the
// brush's size.
std::string Picture(Brush &brush, const unsigned char *mask)
{
	std::string rows;
	for (int y = 0; y < brush.GetSize().Y; y++) {
		for (int x = 0; x < brush.GetSize().X; x++)
			rows += mask[y * brush.GetSize().X + x] ? '#' : '.';
		rows += '/';
	}
	return rows;
}

TEST(BrushShapes, EachShapeHasTheRowsOfItsRule)
{
	// A radius r gives a side of 2r + 1, so {4, 4} has nine rows and the {6, 2} below has five
	// rows of up to 13 pixels.
	EllipseBrush ellipse({4, 4});
	EXPECT_EQ(RowCounts(ellipse), (std::vector<int>{1, 5, 7, 7, 9, 7, 7, 5, 1}));
	TriangleBrush triangle({4, 4});
	EXPECT_EQ(RowCounts(triangle), (std::vector<int>{1, 1, 3, 3, 5, 5, 7, 7, 9}));
	TriangleBrush wide({6, 2});
	EXPECT_EQ(RowCounts(wide), (std::vector<int>{1, 3, 7, 9, 13}));
	Brush square({2, 1});
	EXPECT_EQ(RowCounts(square), (std::vector<int>{5, 5, 5}));

	// Worked through by hand: the row limit of columns 0 to 3 grows to 3, 4, 4 and 5.
	EllipseBrush oval({3, 2});
	// In these five rows, a limit L sets rows 5 - L to L - 1 of its column: limit 3 sets row 2
	// alone, 4 sets rows 1 to 3, and 5 sets all five. The right half mirrors the left.
	EXPECT_EQ(Picture(oval, oval.GetBitmap()), "...#.../.#####./#######/.#####./...#.../");
	TriangleBrush small({2, 2});
	EXPECT_EQ(Picture(small, small.GetBitmap()), "..#../..#../.###./.###./#####/");

	EllipseBrush plus({1, 1});
	EXPECT_EQ(Picture(plus, plus.GetBitmap()), ".#./###/.#./");
	EllipseBrush flat({2, 1});
	EXPECT_EQ(Picture(flat, flat.GetBitmap()), "..#../#####/..#../");
	EllipseBrush line({0, 2});
	EXPECT_EQ(RowCounts(line), (std::vector<int>{1, 1, 1, 1, 1}));
	EllipseBrush row({3, 0});
	EXPECT_EQ(RowCounts(row), std::vector<int>{7});
}

TEST(BrushShapes, ASinglePixelBrushIsItsOwnOutline)
{
	std::vector<std::unique_ptr<Brush>> brushes;
	brushes.push_back(std::make_unique<Brush>(ui::Point(0, 0)));
	brushes.push_back(std::make_unique<EllipseBrush>(ui::Point(0, 0)));
	brushes.push_back(std::make_unique<TriangleBrush>(ui::Point(0, 0)));
	for (auto &brush : brushes) {
		EXPECT_EQ(Picture(*brush, brush->GetBitmap()), "#/");
		EXPECT_EQ(Picture(*brush, brush->GetOutline()), "#/");
	}
}

TEST(BrushShapes, TheOutlineIsTheEdgeOfTheShape)
{
	EllipseBrush ellipse({2, 2});
	EXPECT_EQ(Picture(ellipse, ellipse.GetBitmap()), "..#../.###./#####/.###./..#../");
	EXPECT_EQ(Picture(ellipse, ellipse.GetOutline()), "..#../.#.#./#...#/.#.#./..#../");
	Brush square({1, 1});
	EXPECT_EQ(Picture(square, square.GetOutline()), "###/#.#/###/");
	// The outline was already asked for at the old radius, so one kept from then would show here.
	// In a brush one row high each pixel is edge.
	square.SetRadius({2, 0});
	EXPECT_EQ(Picture(square, square.GetOutline()), "#####/") << "the outline follows the radius";
}

TEST(BrushShapes, AnyRadiusIsKeptUpToTheLargestWhoseSizeIsAnInt)
{
	Brush brush({0, 0});
	// A negative radius becomes 0, which still leaves one row.
	brush.SetRadius({5000, -3});
	EXPECT_EQ(brush.GetRadius(), ui::Point(5000, 0));
	EXPECT_EQ(brush.GetSize(), ui::Point(10001, 1));
	EXPECT_NE(brush.GetBitmap(), nullptr) << "a long thin brush is still small enough to keep";
	brush.SetRadius({INT_MAX, 3000});
	// The size 2r + 1 must fit an int, so the largest radius is (INT_MAX - 1) / 2 and its size is
	// exactly INT_MAX. The two directions are limited separately: 3000 stays.
	EXPECT_EQ(brush.GetRadius(), ui::Point(Brush::MaxRadius, 3000));
	EXPECT_EQ(brush.GetSize(), ui::Point(INT_MAX, 6001));
	EXPECT_EQ(brush.GetBitmap(), nullptr) << "a mask of millions of pixels a side is never made whole";
	EXPECT_EQ(brush.GetOutline(), nullptr);
}

// Where the mask is made piece by piece, every piece is the rule's own.
TEST(BrushShapes, ABrushTooLargeToKeepIsMadeCellForCellWhereAsked)
{
	const int rx = 3100, ry = 2900;
	EllipseBrush ellipse({rx, ry});
	TriangleBrush triangle({rx, ry});
	Brush square({rx, ry});
	// Makes sure that the brush is really past the size kept whole; otherwise the areas below
	// would not test making a mask in pieces.
	ASSERT_EQ(ellipse.GetBitmap(), nullptr);
	// The limits depend on the radii alone, so they are worked out once and shared by all the
	// areas.
	const std::vector<std::int64_t> limits = plain::EllipseLimits(rx, ry);
	// These take in the top left and bottom right corners, the top around the middle column, the
	// centre, a strip near the left edge, the whole last column and a block inside. The second
	// ends exactly at the last column: 2 * rx - 39 + 40 is the width, 2 * rx + 1.
	const MaskArea areas[] = {
	    {0, 0, 40, 30},           {2 * rx - 39, 2 * ry - 29, 40, 30}, {rx - 20, 0, 41, 12},   {rx - 5, ry - 5, 11, 11},
	    {150, ry - 300, 60, 600}, {2 * rx, 0, 1, 2 * ry + 1},         {5000, 2000, 700, 300},
	};
	for (const MaskArea &area : areas) {
		// RenderArea fills this buffer with rows as wide as the area, not as the brush, so it
		// needs exactly width x height bytes.
		std::vector<unsigned char> cells(std::size_t(area.width) * area.height);
		auto check = [&](Brush &brush, auto &&expected, const char *shape) {
			brush.RenderArea(area, cells.data());
			// Wrong cells are counted and checked once: the largest area has 210,000 cells, and
			// one failure for each would bury the report.
			int wrong = 0;
			for (int row = 0; row < area.height; row++)
				for (int column = 0; column < area.width; column++)
					wrong += (cells[std::size_t(row) * area.width + column] == 255) !=
					         expected(area.left + column, area.top + row);
			EXPECT_EQ(wrong, 0) << shape << " at " << area.left << "," << area.top;
		};
		check(
		    ellipse, [&](int c, int r) { return plain::EllipseCell(limits, rx, ry, c, r); }, "ellipse");
		check(
		    triangle, [&](int c, int r) { return plain::TriangleCell(rx, ry, c, r); }, "triangle");
		check(
		    square, [](int, int) { return true; }, "square");
	}
}

TEST(BrushShapes, ABrushTooLargeToKeepHasItsOutlineWhereAsked)
{
	const int rx = 3000, ry = 3000;
	EllipseBrush ellipse({rx, ry});
	const std::vector<std::int64_t> limits = plain::EllipseLimits(rx, ry);
	// Cells outside the brush count as clear. The bounds are tested first, so EllipseCell is not
	// asked about a cell beyond its limits.
	auto set = [&](int c, int r) {
		return c >= 0 && r >= 0 && c <= 2 * rx && r <= 2 * ry && plain::EllipseCell(limits, rx, ry, c, r);
	};
	// The left tip, the top and the right tip, the last area ending at the brush's last column.
	for (const MaskArea area :
	     {MaskArea{0, ry - 400, 30, 800}, MaskArea{rx - 600, 0, 1200, 20}, MaskArea{2 * rx - 5, ry - 3, 6, 7}}) {
		const unsigned char *outline = ellipse.GetOutline(area);
		int wrong = 0, drawn = 0;
		for (int row = 0; row < area.height; row++)
			for (int column = 0; column < area.width; column++) {
				const int c = area.left + column, r = area.top + row;
				// A set cell is edge when it lies on the brush's border or one of its four direct
				// neighbours is clear. Diagonal neighbours do not count, so a cell whose only
				// clear neighbour is diagonal stays out of the outline.
				const bool edge = set(c, r) && (c == 0 || r == 0 || c == 2 * rx || r == 2 * ry || !set(c - 1, r) ||
				                                !set(c + 1, r) || !set(c, r - 1) || !set(c, r + 1));
				wrong += (outline[std::size_t(row) * area.width + column] == 255) != edge;
				drawn += edge;
			}
		EXPECT_EQ(wrong, 0) << area.left << "," << area.top;
		// Without this, an area that the edge misses would pass with an empty outline and prove
		// nothing.
		EXPECT_GT(drawn, 0) << area.left << "," << area.top;
	}
}

TEST(BitmapBrushes, FilesAreSquaresOfBytesAndEvenSidesGainAClearEdge)
{
	std::string reason;
	// Four bytes make a side of 2, which has no centre pixel. A clear column on the right and a
	// clear row at the bottom make it 3, so the file's rows 200, 255 and 128, 255 each gain a 0.
	auto four = BitmapBrush::FromFileData({200, 255, 128, 255}, reason);
	ASSERT_NE(four, nullptr);
	EXPECT_EQ(four->GetRadius(), ui::Point(1, 1));
	EXPECT_EQ(four->GetSourceSize(), ui::Point(3, 3));
	const unsigned char *mask = four->GetBitmap();
	EXPECT_EQ(std::vector<int>(mask, mask + 9), (std::vector<int>{200, 255, 0, 128, 255, 0, 0, 0, 0}))
	    << "at its own size the brush keeps the file's bytes";

	// The byte 127 comes out clear, while 128 was kept above: at the file's own size, that is
	// where set begins.
	auto nine = BitmapBrush::FromFileData({255, 127, 255, 0, 255, 0, 255, 255, 255}, reason);
	ASSERT_NE(nine, nullptr);
	EXPECT_EQ(Picture(*nine, nine->GetBitmap()), "#.#/.#./###/");

	// Ten is no square number. An empty file gets the same reason as one that cannot be opened.
	for (auto [size, expected] : {std::pair{std::size_t(10), ". Invalid bitmap size"}, {0, ". Could not open"}}) {
		EXPECT_EQ(BitmapBrush::FromFileData(std::vector<unsigned char>(size, 255), reason), nullptr);
		EXPECT_EQ(reason, expected);
	}
}

TEST(BitmapBrushes, ResizingResamplesTheShapeIntoSetAndClear)
{
	std::string reason;
	auto brush = BitmapBrush::FromFileData(std::vector<unsigned char>(9, 200), reason);
	// Radius 3 gives 7 x 7, the 49 bytes read next. At a size other than the file's own, a set
	// pixel is 255 whatever byte it came from.
	brush->SetRadius({3, 3});
	const std::set<int> values(brush->GetBitmap(), brush->GetBitmap() + 49);
	EXPECT_EQ(values, std::set<int>{255});
	brush->SetRadius({1, 1});
	EXPECT_EQ(brush->GetBitmap()[0], 200) << "the source was kept as read";

	// A lone centre pixel of a 3 x 3 file, drawn 5 x 5: only the target centre samples it
	// strongly enough (255 x 0.8 x 0.8 = 163); its neighbours get at most 122.
	std::vector<unsigned char> dot(9, 0);
	dot[4] = 255;
	auto grown = BitmapBrush::FromFileData(dot, reason);
	grown->SetRadius({2, 2});
	EXPECT_EQ(Picture(*grown, grown->GetBitmap()), "...../...../..#../...../...../");

	// Shrunk to one pixel, the brush takes the first byte at full weight; the other eight are 0
	// and would pull 129 below the limit if mixed in. Here 128 is clear, though at the file's own
	// size it is kept.
	for (auto [corner, set] : {std::pair{200, true}, {129, true}, {128, false}}) {
		std::vector<unsigned char> data(9, 0);
		data[0] = static_cast<unsigned char>(corner);
		auto small = BitmapBrush::FromFileData(data, reason);
		small->SetRadius({0, 0});
		EXPECT_EQ(small->GetBitmap()[0] != 0, set) << "the top-left byte " << corner;
	}
}

TEST_F(GameTest, BrushFilesLoadInDirectoryOrderAndBadOnesAreSkipped)
{
	Write("Brushes/good.qzk", std::vector<unsigned char>(25, 255));
	Write("Brushes/odd.qzk", std::vector<unsigned char>(10, 255));
	Write("Brushes/empty.qzk", {});
	Write("Brushes/other.txt", std::vector<unsigned char>(9, 255));
	// The reasons for skipping go to standard output, so the capture must start before the files
	// are loaded.
	testing::internal::CaptureStdout();
	const auto brushes = BitmapBrush::LoadBrushFiles("Brushes");
	const std::string said = testing::internal::GetCapturedStdout();
	ASSERT_EQ(brushes.size(), 1u);
	EXPECT_EQ(brushes[0]->GetRadius(), ui::Point(2, 2));
	EXPECT_NE(said.find("Brushes: Skipping Brushes/odd.qzk. Invalid bitmap size\n"), std::string::npos) << said;
	EXPECT_NE(said.find("Brushes: Skipping Brushes/empty.qzk. Could not open\n"), std::string::npos) << said;
	// A folder that does not exist gives an empty list, not an error.
	std::filesystem::remove_all("Brushes");
	EXPECT_TRUE(BitmapBrush::LoadBrushFiles("Brushes").empty());
}

// A brush keeps masks of up to 4001 x 4001 pixels whole, and a brush file's shape for
// life, so a brush file holds at most 4001 x 4001 bytes. A larger one, even one far
// larger than memory, is not read: it is skipped like a file that cannot be opened, and
// the game starts. So are a folder and
// a named pipe that bear the brushes' extension, and the pipe does not hold the start.
TEST_F(GameTest, BrushFilesTooLargeOrNotFilesAreSkippedAndTheGameStarts)
{
	// 4001 x 4001 is the largest side allowed, and 4000 reaches the same side once its clear edge
	// is added. 4002 is the first even side past the limit.
	Write("Brushes/a-largest.qzk", std::vector<unsigned char>(4001 * 4001, 255));
	Write("Brushes/b-even.qzk", std::vector<unsigned char>(4000 * 4000, 255));
	Write("Brushes/c-larger.qzk", std::vector<unsigned char>(4002 * 4002, 255));
	Write("Brushes/d-huge.qzk", {});
	// Grows the empty file to 2^40 bytes without writing them; on file systems with sparse files
	// this takes almost no disk space.
	std::filesystem::resize_file("Brushes/d-huge.qzk", std::uintmax_t(1) << 40);
	std::filesystem::create_directory("Brushes/e-folder.qzk");
	// Opening a pipe for reading normally waits for a writer, and none comes here, so a loader
	// that simply opened it would hang the test.
	ASSERT_EQ(mkfifo("Brushes/f-pipe.qzk", 0600), 0);

	testing::internal::CaptureStdout();
	MakeModel();
	const std::string said = testing::internal::GetCapturedStdout();

	const std::vector<Brush *> brushes = model->GetBrushList();
	// Three brushes come before those from files. The check is an ASSERT because the next lines
	// read entries 3 and 4.
	ASSERT_EQ(brushes.size(), 3u + 2u) << said;
	EXPECT_EQ(brushes[3]->GetRadius(), ui::Point(2000, 2000));
	EXPECT_EQ(brushes[4]->GetRadius(), ui::Point(2000, 2000)) << "an even side gains a clear edge";
	for (const char *name : {"c-larger", "d-huge", "e-folder", "f-pipe"})
		EXPECT_NE(said.find(std::string("Brushes: Skipping Brushes/") + name + ".qzk. Could not open\n"),
		          std::string::npos)
		    << said;
}

// The cursor inverts pixels; on a black world the inverted ones are the drawn ones.
class BrushCursorTest : public GameTest
{
protected:
	void SetUp() override
	{
		// The base set-up comes first, then the model, and the canvas is cleared last so that each
		// test starts from black.
		GameTest::SetUp();
		MakeModel();
		canvas->Clear();
	}

	// Rows on the canvas are WINDOWW pixels apart, but the scan stops at XRES and YRES, so pixels
	// drawn outside the world are not seen.
	std::set<std::pair<int, int>> Drawn()
	{
		std::set<std::pair<int, int>> drawn;
		for (int y = 0; y < YRES; y++)
			for (int x = 0; x < XRES; x++)
				if (canvas->Pixels()[y * WINDOWW + x])
					drawn.insert({x, y});
		return drawn;
	}
};

TEST_F(BrushCursorTest, ABoxCursorDrawsEachPixelOfItsSidesOnce)
{
	// Inverting a pixel twice turns it black again, so one drawn twice would be missing from the
	// set. That is how these comparisons catch corners shared by two sides.
	Brush brush({1, 1});
	Renderer &renderer = *model->GetRenderer();
	BrushCursor::RenderRect(brush, renderer, {10, 10}, {10, 10});
	EXPECT_EQ(Drawn(), (std::set<std::pair<int, int>>{{10, 10}}));
	canvas->Clear();
	BrushCursor::RenderRect(brush, renderer, {12, 11}, {10, 10});
	EXPECT_EQ(Drawn(), (std::set<std::pair<int, int>>{{10, 10}, {11, 10}, {12, 10}, {10, 11}, {11, 11}, {12, 11}}));
	canvas->Clear();
	BrushCursor::RenderRect(brush, renderer, {10, 10}, {13, 13});
	// A frame of 4 x 4 has 16 pixels less the 2 x 2 inside, which is 12.
	EXPECT_EQ(Drawn().size(), 12u) << "a 4 x 4 frame, corners drawn once";
}

TEST_F(BrushCursorTest, TheFillCursorPointsAtThePointWithoutTouchingIt)
{
	Brush brush({1, 1});
	BrushCursor::RenderFill(brush, *model->GetRenderer(), {100, 100});
	const auto drawn = Drawn();
	// Four arms of five pixels. The left one runs from 95 to 99, so it stops one short of the
	// point, and 94 is already outside it.
	EXPECT_EQ(drawn.size(), 20u);
	EXPECT_FALSE(drawn.count({100, 100}));
	EXPECT_TRUE(drawn.count({95, 100}) && drawn.count({99, 100}) && drawn.count({100, 105}));
	EXPECT_FALSE(drawn.count({94, 100}));
}

TEST_F(BrushCursorTest, ThePointCursorIsTheOutlineCentredOnThePoint)
{
	EllipseBrush brush({1, 1});
	// With radius 1 around column 0, the left arm falls on column -1 and must be dropped, not
	// wrapped to the end of another row.
	BrushCursor::RenderPoint(brush, *model->GetRenderer(), {0, 50});
	EXPECT_EQ(Drawn(), (std::set<std::pair<int, int>>{{0, 49}, {1, 50}, {0, 51}}))
	    << "the plus's four arms, the left one beyond the world's edge; its centre is no edge";
}

TEST_F(BrushCursorTest, ABrushLargerThanTheWorldShowsTheOutlineItHasInTheWorld)
{
	// Centred far left of the world, the square reaches in as far as column 500: its
	// right edge runs down the world, and no other edge lies in it.
	Brush brush({3000, 3000});
	// The right edge is at -2500 + 3000 = 500. The left edge is at -5500, the top at 450 - 3000 =
	// -2550 and the bottom at 3450, all outside the world.
	BrushCursor::RenderPoint(brush, *model->GetRenderer(), {-2500, 450});
	std::set<std::pair<int, int>> edge;
	for (int y = 0; y < YRES; y++)
		edge.insert({500, y});
	EXPECT_EQ(Drawn(), edge);
}
} // namespace

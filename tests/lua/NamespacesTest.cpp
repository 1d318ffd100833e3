/*
 * Drives the script tables ren, gfx, fs and plat by running Lua snippets and comparing what the
 * getters, the canvas, the disk or the fake host hold afterwards. Drawing tests clear the shared
 * canvas, run a script, then look at single pixels or compare whole copied pictures. File tests
 * reach one temporary folder from both sides: Lua through its global dir, C++ through In and
 * Write. Host, controller and canvas live for the whole suite, so what one test sets is still
 * there for the next.
 */
#include "ScriptHostTest.h"

#include "common/TemporaryFolder.h"
#include "graphics/Pixel.h"
#include "render/Renderer.h"
#include "support/PlainLine.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <random>
#include <string>
#include <vector>

using ::testing::HasSubstr;

namespace fs = std::filesystem;

class NamespacesTest : public ScriptHostTest
{
protected:
	static Canvas &Surface() { return *ui::WindowManager::Instance().DrawingCanvas; }
	// Rows are WINDOWW pixels long, so (10, 2) is index 10 + 2 * WINDOWW. Coordinates are not
	// checked here and must lie inside the window.
	static Pixel PixelAt(int x, int y) { return Surface().Pixels()[x + WINDOWW * y]; }
	static std::vector<Pixel> Picture()
	{
		// A copy, so that a picture taken earlier survives the next Clear and can be compared with
		// a later one.
		return std::vector<Pixel>(Surface().Pixels(), Surface().Pixels() + WINDOWW * WINDOWH);
	}
};

TEST_F(NamespacesTest, RendererModesReadBackAsSetAndKeepTheirUnsignedWords)
{
	ASSERT_EQ(Run("ren.renderModes({ren.RENDER_EFFE, ren.RENDER_BASC, 'not a number'})"), "");
	// The text entry became 0 instead of failing the call. The first word is above 2147483647, so
	// read as a signed 32-bit number it would come back as -16715152.
	EXPECT_EQ(Eval("table.concat(ren.renderModes(), ' ')"), "4278252144 67171201 0");
	ASSERT_EQ(Run("ren.displayModes({ren.DISPLAY_AIRV})"), "");
	EXPECT_EQ(Eval("table.concat(ren.displayModes(), ' ')"), "4");
	// The getter hands out a copy.
	ASSERT_EQ(Run("ren.displayModes()[1] = 99"), "");
	EXPECT_EQ(Eval("ren.displayModes()[1]"), "4");
	EXPECT_THAT(Run("ren.renderModes(5)"), HasSubstr("bad argument"));

	// Both spellings are the same function, so a value set through one is read back through the
	// other.
	EXPECT_EQ(Eval("ren.colorMode == ren.colourMode"), "true");
	ASSERT_EQ(Run("ren.colourMode(2)"), "");
	EXPECT_EQ(Eval("ren.colorMode()"), "2");
	EXPECT_THAT(Run("ren.colourMode('heat')"), HasSubstr("bad argument"));
	ASSERT_EQ(Run("ren.colourMode(0)"), "");

	EXPECT_EQ(Eval("ren.EFFECT .. ' ' .. ren.RENDER_FIRE .. ' ' .. ren.DISPLAY_AIR .. ' ' .. ren.COLOUR_BASC"),
	          "4278190080 258944 15 8");
}

TEST_F(NamespacesTest, RendererSwitchesTakeTheirDefaultsForNil)
{
	// An explicit nil counts as an argument: it sets the default, -1, where an empty call only
	// reads.
	ASSERT_EQ(Run("ren.grid(nil)"), "");
	EXPECT_EQ(Eval("ren.grid()"), "-1");
	// The controller outlives this test, so without this the grid would still be -1 for later
	// ones.
	ASSERT_EQ(Run("ren.grid(0)"), "");

	// A truth value: 0 is true in Lua.
	for (auto [value, drawn] : {std::pair{"false", "false"}, {"0", "true"}, {"nil", "false"}, {"true", "true"}}) {
		ASSERT_EQ(Run(std::string("ren.decorations(") + value + ")"), "");
		EXPECT_EQ(Eval("ren.decorations()"), drawn) << value;
	}

	ASSERT_EQ(Run("ren.debugHUD(1)"), "");
	EXPECT_EQ(Eval("ren.debugHUD()"), "1");
	EXPECT_TRUE(Controller().GetDebugHUD());
	ASSERT_EQ(Run("ren.debugHUD(0)"), "");
	EXPECT_EQ(Eval("ren.debugHUD()"), "0");
}

TEST_F(NamespacesTest, TheStereoDepthIsLimitedAndHidesThePointer)
{
	for (int depth : {30, -30, 0}) {
		ASSERT_EQ(Run("ren.depth3d(" + std::to_string(depth) + ")"), "") << depth;
		EXPECT_EQ(Eval("ren.depth3d()"), std::to_string(depth));
		EXPECT_EQ(host->cursorVisible, depth == 0) << depth;
	}
	// One past the limit is refused and nothing is stored: the next read still gives the 0 from
	// the loop's last round.
	EXPECT_THAT(Run("ren.depth3d(31)"), HasSubstr("3D depth is too large"));
	EXPECT_EQ(Eval("ren.depth3d()"), "0");
	ASSERT_EQ(Run("ren.depth3d(nil)"), "");
	EXPECT_EQ(Eval("ren.depth3d()"), "-3");
	ASSERT_EQ(Run("ren.depth3d(0)"), "");
}

TEST_F(NamespacesTest, GraphicsColourPacking)
{
	// The top byte is the alpha and is returned last: 0x80 is 128.
	EXPECT_EQ(Eval("table.concat({gfx.getColors(0x80FF0000)}, ' ')"), "255 0 0 128");
	// Without a fourth argument the top byte stays 0, leaving 255 * 65536 = 16711680. An alpha of
	// 255 adds 255 * 16777216 to that.
	EXPECT_EQ(Eval("gfx.getHexColor(255, 0, 0)"), "16711680");
	EXPECT_EQ(Eval("gfx.getHexColor(255, 0, 0, 255)"), "4294901760");
	// Nothing is masked: too large a component spills into the next.
	EXPECT_EQ(Eval("gfx.getHexColor(0, 256, 0)"), "65536");
}

TEST_F(NamespacesTest, GraphicsComponentsAreHeldInRangeAndRadiiTakenAsMagnitudes)
{
	Surface().Clear();
	// 300 is held to 255 and -5 to 0. Two pixels wide from 10 covers columns 10 and 11, so column
	// 12 stays black.
	ASSERT_EQ(Run("gfx.fillRect(10, 10, 2, 2, 300, -5, 128)"), "");
	EXPECT_EQ(PixelAt(10, 10), PixelRGB(255, 0, 128));
	EXPECT_EQ(PixelAt(12, 10), PixelRGB(0, 0, 0));

	Surface().Clear();
	ASSERT_EQ(Run("gfx.drawCircle(100, 100, -5, 3)"), "");
	const std::vector<Pixel> negative = Picture();
	Surface().Clear();
	ASSERT_EQ(Run("gfx.drawCircle(100, 100, 5, 3)"), "");
	EXPECT_EQ(Picture(), negative);
	// Shows that a circle was drawn at all, since two blank pictures would be equal too.
	EXPECT_EQ(PixelAt(105, 100), PixelRGB(255, 255, 255));

	// Two lines of text are 22 pixels high. The substr drops the width, which must be a single
	// digit for the rest to be " 22".
	EXPECT_EQ(Eval("table.concat({gfx.textSize('a\\nb')}, ' ')").substr(1), " 22");
}

TEST_F(NamespacesTest, ShapesFarLargerThanTheWindowAreDrawnWhereTheyShow)
{
	Surface().Clear();
	ASSERT_EQ(Run("gfx.drawLine(0, 0, 2e9, 2e9)"), "");
	EXPECT_EQ(PixelAt(0, 0), PixelRGB(255, 255, 255));
	// Both ends lie on the diagonal x = y, so the line passes (500, 500) and misses its neighbour.
	EXPECT_EQ(PixelAt(500, 500), PixelRGB(255, 255, 255));
	EXPECT_EQ(PixelAt(501, 500), PixelRGB(0, 0, 0));

	Surface().Clear();
	// The right edge is at -2e9 + 4e9 = 2e9, yet the width alone does not fit a signed 32-bit int.
	// A height of 1 fills row 5 only.
	ASSERT_EQ(Run("gfx.fillRect(-2e9, 5, 4e9, 1)"), "");
	EXPECT_EQ(PixelAt(0, 5), PixelRGB(255, 255, 255));
	EXPECT_EQ(PixelAt(WINDOWW - 1, 5), PixelRGB(255, 255, 255));
	EXPECT_EQ(PixelAt(0, 6), PixelRGB(0, 0, 0));

	// No Clear is needed first: the rectangle lit only row 5, and the pixel checked is in row 450.
	ASSERT_EQ(Run("gfx.fillCircle(800, 450, 2e9, 2e9) gfx.drawCircle(-2e9, 0, 2e9, 1)"), "");
	EXPECT_EQ(PixelAt(800, 450), PixelRGB(255, 255, 255));
}

// A line from far off is the surface's own line, walked from its far end: the float
// error drifts over the steps before the window, so a line cut to the window's edge and
// walked from there would light other pixels.
TEST_F(NamespacesTest, ALineFromFarOffLightsThePixelsTheSurfacesOwnLineWould)
{
	// The seed is fixed, so a failing line comes up again on the next run.
	std::mt19937 random(5);
	auto upTo = [&](std::int64_t n) { return std::uniform_int_distribution<std::int64_t>(0, n)(random); };
	for (int n = 0; n < 30; n++) {
		// Through a pixel of the window, one end 16385 to 300000 pixels before it along x.
		const std::int64_t run = 1 + upTo(100000), rise = upTo(run);
		const std::int64_t cx = upTo(WINDOWW - 1), cy = upTo(WINDOWH - 1);
		const std::int64_t before = 16385 + upTo(300000), after = upTo(3000);
		// Both ends are stepped from (cx, cy) along the slope rise / run, which is between 0 and
		// 1. The products can pass 3e10, hence the 64-bit integers.
		std::int64_t x1 = cx - before, y1 = cy - before * rise / run, x2 = cx + after, y2 = cy + after * rise / run;
		// Swapping the axes on odd rounds turns the shallow lines into steep ones, so both
		// directions of stepping are covered.
		if (n % 2) {
			std::swap(x1, y1);
			std::swap(x2, y2);
		}
		std::vector<Pixel> expected(std::size_t(WINDOWW) * WINDOWH, 0);
		// The points index the picture unchecked, so the window's size is handed over as the limit
		// on which ones are given.
		for (auto [x, y] : plain::LinePoints(int(x1), int(y1), int(x2), int(y2), false, {WINDOWW, WINDOWH, 0}))
			expected[std::size_t(x) + std::size_t(WINDOWW) * y] = PixelRGB(255, 255, 255);
		Surface().Clear();
		const std::string line = "gfx.drawLine(" + std::to_string(x1) + ", " + std::to_string(y1) + ", " +
		                         std::to_string(x2) + ", " + std::to_string(y2) + ")";
		ASSERT_EQ(Run(line), "");
		// Compared as a truth value, so a failure prints the script line that caused it and not
		// two lists of pixels.
		EXPECT_TRUE(Picture() == expected) << line;
	}
}

TEST_F(NamespacesTest, ShapesCentredFarOffTheWindowShowWhereTheyReachIt)
{
	// The right end of a circle of radius 10000 centred 9500 pixels left of the window.
	Surface().Clear();
	ASSERT_EQ(Run("gfx.drawCircle(-9500, 450, 10000, 10000)"), "");
	EXPECT_EQ(PixelAt(500, 450), PixelRGB(255, 255, 255));
	// One row up, the edge is sqrt(10000 * 10000 - 1), about 9999.99995, from the centre: just
	// short of column 500.
	EXPECT_EQ(PixelAt(500, 449), PixelRGB(0, 0, 0));
	EXPECT_EQ(PixelAt(501, 450), PixelRGB(0, 0, 0));
	Surface().Clear();
	// The lowest point is at -99550 + 100000 = 450, so row 451 must stay dark.
	ASSERT_EQ(Run("gfx.fillCircle(800, -99550, 1e5, 1e5)"), "");
	EXPECT_EQ(PixelAt(800, 450), PixelRGB(255, 255, 255));
	EXPECT_EQ(PixelAt(800, 451), PixelRGB(0, 0, 0));

	// A text anchored far above whose last line comes down onto the window, and one far
	// to the left whose line runs on into it.
	Surface().Clear();
	ASSERT_EQ(Run("gfx.drawText(10, 40, 'AB')"), "");
	const std::vector<Pixel> near = Picture();
	Surface().Clear();
	// A line is 12 pixels high, so 1670 line breaks take 20040. The anchor is at y = 40 - 20040 =
	// -20000 and the last line lands on 40 again.
	ASSERT_EQ(Run("gfx.drawText(10, 40 - 12 * 1670, string.rep('\\n', 1670) .. 'AB')"), "");
	EXPECT_TRUE(Picture() == near);
	Surface().Clear();
	// The width of one more space, taken as a difference so that any fixed part of a measured size
	// cancels out.
	ASSERT_EQ(Run("local w = gfx.textSize('  ') - gfx.textSize(' ') "
	              "gfx.drawText(10 - 5000 * w, 40, string.rep(' ', 5000) .. 'AB')"),
	          "");
	EXPECT_TRUE(Picture() == near);
}

class FileSystemTest : public NamespacesTest
{
protected:
	void SetUp() override
	{
		NamespacesTest::SetUp();
		folder = std::make_unique<TemporaryFolder>("lua-fs");
		// The trailing slash lets scripts write dir .. 'name'. The global is set anew for each
		// test, because the Lua state is shared and the folder is not.
		ASSERT_EQ(Run("dir = '" + folder->Path().string() + "/'"), "");
	}
	void TearDown() override
	{
		folder.reset();
		NamespacesTest::TearDown();
	}
	fs::path In(const std::string &name) const { return folder->Path() / name; }
	static void Write(const fs::path &path, const std::string &bytes)
	{
		// The stream is a temporary, closed at the end of the statement, so the bytes are on disk
		// before a script looks. An existing file is replaced.
		std::ofstream(path, std::ios::binary) << bytes;
	}

	std::unique_ptr<TemporaryFolder> folder;
};

TEST_F(FileSystemTest, ListingAndKindsOfPath)
{
	// A missing folder gives nil, an empty one an empty table, so scripts can tell them apart.
	EXPECT_EQ(Eval("fs.list(dir .. 'missing')"), "nil");
	EXPECT_EQ(Eval("#fs.list(dir)"), "0");
	Write(In("a.txt"), "a");
	fs::create_directory(In("sub"));
	// Sorted in the script so that the test does not depend on the order in which entries are
	// listed. The names come without their folder.
	EXPECT_EQ(Eval("(function() local t = fs.list(dir) table.sort(t) return table.concat(t, ' ') end)()"), "a.txt sub");

	EXPECT_EQ(Eval("fs.exists(dir .. 'a.txt') and fs.isFile(dir .. 'a.txt') and not fs.isDirectory(dir .. 'a.txt')"),
	          "true");
	EXPECT_EQ(Eval("fs.isDirectory(dir .. 'sub') and not fs.isFile(dir .. 'sub')"), "true");
	EXPECT_EQ(Eval("fs.exists(dir .. 'missing') or fs.isFile(dir .. 'missing') or fs.isDirectory(dir .. 'missing')"),
	          "false");
	EXPECT_THAT(Run("fs.exists({})"), HasSubstr("bad argument"));
}

TEST_F(FileSystemTest, MakingRemovingAndMoving)
{
	EXPECT_EQ(Eval("fs.makeDirectory(dir .. 'new')"), "true");
	EXPECT_TRUE(fs::is_directory(In("new")));
	EXPECT_EQ(Eval("fs.makeDirectory(dir .. 'new')"), "false");
	Write(In("new/inside"), "x");
	// A folder with something in it is not removed; it goes only after its file has gone.
	EXPECT_EQ(Eval("fs.removeDirectory(dir .. 'new')"), "false");
	EXPECT_EQ(Eval("fs.removeFile(dir .. 'new/inside')"), "true");
	EXPECT_EQ(Eval("fs.removeFile(dir .. 'new/inside')"), "false");
	EXPECT_EQ(Eval("fs.removeDirectory(dir .. 'new')"), "true");
	EXPECT_FALSE(fs::exists(In("new")));

	Write(In("from"), "moved");
	Write(In("to"), "old");
	// An existing target is replaced. The second move fails because the first left no source
	// behind.
	EXPECT_EQ(Eval("fs.move(dir .. 'from', dir .. 'to')"), "true");
	EXPECT_EQ(TemporaryFolder::Read(In("to")), "moved");
	EXPECT_EQ(Eval("fs.move(dir .. 'from', dir .. 'to')"), "false");
}

TEST_F(FileSystemTest, CopyingLeavesTheTargetAloneWhenItCannotCopy)
{
	// The length is given because a plain C string would end at the zero byte after "one".
	const std::string bytes("one\0two", 7);
	Write(In("source"), bytes);
	EXPECT_EQ(Eval("fs.copy(dir .. 'source', dir .. 'copy')"), "true");
	EXPECT_EQ(TemporaryFolder::Read(In("copy")), bytes);

	Write(In("empty"), "");
	Write(In("target"), "kept");
	// Copying nothing is still a success, and it has to empty the target.
	EXPECT_EQ(Eval("fs.copy(dir .. 'empty', dir .. 'target')"), "true");
	EXPECT_EQ(TemporaryFolder::Read(In("target")), "");

	Write(In("target"), "kept");
	fs::create_directory(In("folder"));
	// A copy that opened its target before checking its source would leave an empty file here,
	// most easily when both are the same file.
	for (const char *from : {"missing", "folder", "target"}) {
		EXPECT_EQ(Eval(std::string("fs.copy(dir .. '") + from + "', dir .. 'target')"), "false") << from;
		EXPECT_EQ(TemporaryFolder::Read(In("target")), "kept") << from;
	}
	// Onto itself by another spelling of its path.
	EXPECT_EQ(Eval("fs.copy(dir .. 'target', dir .. 'folder/../target')"), "false");
	EXPECT_EQ(TemporaryFolder::Read(In("target")), "kept");
	EXPECT_EQ(Eval("fs.copy(dir .. 'source', dir .. 'missing/target')"), "false");
}

TEST_F(NamespacesTest, PlatformReportsTheBuildAndReachesTheClipboardTheOldWayRound)
{
	// These texts name one kind of build, so the test passes only on that one.
	EXPECT_EQ(Eval("plat.platform() .. ' ' .. plat.build() .. ' ' .. plat.releaseType()"), "LIN64 SSE2 R");
	EXPECT_EQ(Eval("plat.exeName():sub(1, 1)"), "/");

	EXPECT_THAT(Run("plat.clipboardPaste(5)"), HasSubstr("bad argument"));
	// The names are the reverse of what one might expect: clipboardPaste writes the clipboard and
	// clipboardCopy reads it.
	ASSERT_EQ(Run("plat.clipboardPaste('copied')"), "");
	EXPECT_EQ(host->clipboard, "copied");
	EXPECT_EQ(Eval("plat.clipboardCopy()"), "copied");
	ASSERT_EQ(Run("qzb.set_clipboard('legacy')"), "");
	// The qzb functions and the plat ones share one clipboard, so both reads give the same text.
	EXPECT_EQ(Eval("qzb.get_clipboard() .. plat.clipboardCopy()"), "legacylegacy");

	// The host is shared by the suite, so links opened earlier would otherwise be counted. The
	// address is then expected unchanged, space included.
	host->openedLinks.clear();
	ASSERT_EQ(Run("plat.openLink('http://example.invalid/a b')"), "");
	EXPECT_EQ(host->openedLinks, std::vector<std::string>{"http://example.invalid/a b"});
}

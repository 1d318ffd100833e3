/*
 * Checks how a sign's text is parsed as a link, filled in with readouts and given a label box. The
 * link table needs no world, while the display tests put a temporary sign at a pixel and let it
 * read the world there.
 */
#include "WorldFixture.h"

#include "graphics/Canvas.h"
#include "simulation/Signs.h"
#include "simulation/elements/ElementList.h"

#include <string>

namespace
{
TEST(SignLinkTest, RecognisesTheFourKindsOfLink)
{
	struct Case
	{
		const char *text;
		int bar;
		char letter;
	};
	// The result is the index of the bar, 6 in "{c:123|Click}", and 0 means no link. An empty
	// label is accepted, but an empty or non-numeric c value is not, and the closing brace has to
	// end the text.
	for (const Case c : {Case{"{c:123|Click}", 6, 'c'}, Case{"{t:9|Thread}", 4, 't'}, Case{"{b|Spark}", 2, 'b'},
	                     Case{"{s:ab|Find}", 5, 's'}, Case{"{b|}", 2, 'b'}, Case{"{c:|Click}", 0, 0},
	                     Case{"{c:x1|Click}", 0, 0}, Case{"{s:|x}", 0, 0}, Case{"{c:1|text} more", 0, 0},
	                     Case{"{x:1|text}", 0, 0}, Case{"{c:12", 0, 0}, Case{"{s:", 0, 0}, Case{"{s:a", 0, 0},
	                     Case{"{s:ab", 0, 0}, Case{"{b", 0, 0}, Case{"{", 0, 0}, Case{"", 0, 0}}) {
		char letter = 0;
		EXPECT_EQ(Sign::ParseLink(c.text, &letter), c.bar) << c.text;
		EXPECT_EQ(letter, c.letter) << c.text;
	}
}

class SignTest : public WorldTest
{
protected:
	std::string Shown(const std::string &text, int x = 100, int y = 100)
	{
		return Sign(text, x, y, Sign::left).GetDisplayText(*sim);
	}
};

TEST_F(SignTest, DisplayTextFillsInReadoutsAndLinks)
{
	PressureAt(100, 100) = 1.5f;
	// Pixel 100 lies in cell 25, at four pixels a cell; 373.15 less 273.15 gives the 100.00 shown.
	sim->ambientHeat[25][25] = 373.15f;
	EXPECT_EQ(Shown("{p}"), "Pressure: 1.50");
	EXPECT_EQ(Shown("{aheat}"), "100.00");
	EXPECT_EQ(Shown("{t}"), "Temp: 0.00");
	const int dust = Put(PT_DUST, 100, 100);
	Part(dust).temp = 273.15f + 42.5f;
	EXPECT_EQ(Shown("{t}"), "Temp: 42.50");

	// Column 1600 is just past the last one, so both readouts work from zero, which for heat shows
	// as -273.15.
	EXPECT_EQ(Shown("{p}", 1600, 10), "Pressure: 0.00");
	EXPECT_EQ(Shown("{aheat}", 1600, 10), "-273.15");
	EXPECT_EQ(Shown("{c:123|Click}"), "Click");
	EXPECT_EQ(Shown("{c:x1|Click}"), "{c:x1|Click}");
	EXPECT_EQ(Shown("{s:"), "{s:");
	EXPECT_EQ(Shown("plain"), "plain");
	EXPECT_EQ(Shown(std::string(300, 'a')), std::string(255, 'a'));
}

TEST_F(SignTest, LabelBoxHangsByJustificationAndHeight)
{
	EXPECT_EQ(Canvas::MeasureTextWidth(""), -1);
	const auto box = [](int x, int y, int justification, const std::string &text) {
		return Sign(text, x, y, justification).GetLabelBox(text);
	};
	const Sign::Box empty = box(100, 10, Sign::left, "");
	EXPECT_EQ(empty.x, 100);
	EXPECT_EQ(empty.y, 14);
	// The measured width of -1 plus 5.
	EXPECT_EQ(empty.width, 4);
	EXPECT_EQ(empty.height, 15);

	const int width = Canvas::MeasureTextWidth("Hello") + 5;
	EXPECT_EQ(box(100, 200, Sign::left, "Hello").x, 100);
	EXPECT_EQ(box(100, 200, Sign::right, "Hello").x, 100 - width);
	EXPECT_EQ(box(100, 200, Sign::centre, "Hello").x, 100 - width / 2);
	EXPECT_EQ(box(100, 200, Sign::none, "Hello").x, 100 - width / 2) << "no pointer, boxed as centred";
	EXPECT_EQ(box(100, 200, Sign::centre, "Hello").y, 182);
	// At y = 18 the box hangs 4 below the point; at 19 it flips to 18 above, its top still at 1.
	EXPECT_EQ(box(100, 18, Sign::centre, "Hello").y, 22);
	EXPECT_EQ(box(100, 19, Sign::centre, "Hello").y, 1);
}
} // namespace

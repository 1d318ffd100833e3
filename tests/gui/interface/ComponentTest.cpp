#include "gui/interface/Component.h"

#include "graphics/PixelImage.h"

#include <gtest/gtest.h>

namespace
{
// Eight letters a, 5 pixels each: a text 40 wide and 10 high.
const std::string Forty = "aaaaaaaa";

ui::Point LaidOut(ui::Component &component, const std::string &text)
{
	component.LayoutText(text);
	return component.TextPosition;
}

TEST(ComponentLayout, TextIsPlacedByTheAlignmentsInsideTheMargins)
{
	const struct
	{
		int vertical, horizontal;
		ui::Point expected;
	} cases[] = {
	    // Centred in a 100 × 16 box: (100 - 8 - 39) / 2 and (16 - 2 - 7) / 2 past the margins.
	    {ui::Style::AlignMiddle, ui::Style::AlignCentre, {30, 4}},
	    {ui::Style::AlignTop, ui::Style::AlignLeft, {4, 3}},
	    {ui::Style::AlignBottom, ui::Style::AlignRight, {57, 8}},
	    {7, 7, {0, 0}},
	};
	for (auto c : cases) {
		ui::Component component({0, 0}, {100, 16});
		component.Appearance.VerticalAlign = c.vertical;
		component.Appearance.HorizontalAlign = c.horizontal;
		EXPECT_EQ(LaidOut(component, Forty), c.expected) << c.vertical << "/" << c.horizontal;
		EXPECT_EQ(component.TextSize, ui::Point(40, 10));
	}
}

TEST(ComponentLayout, AnIconMakesRoomLeftOfTheText)
{
	ui::Component component({0, 0}, {100, 16});
	component.Appearance.Icon = 1;
	// Centred as if the text were 40 + 12 wide; the icon at that spot, one pixel higher.
	EXPECT_EQ(LaidOut(component, Forty), ui::Point(24 + 15, 4));
	EXPECT_EQ(component.IconPosition, ui::Point(24, 3));
}

TEST(ComponentLayout, ATextTallerThanTheBoxOverflowsItsTop)
{
	ui::Component component({0, 0}, {100, 16});
	// Three lines: 34 high, 31 counted; 1 + (14 - 31) / 2 truncates towards zero.
	EXPECT_EQ(LaidOut(component, "a\na\na").Y, 1 + (14 - 31) / 2);
	EXPECT_LT(component.TextPosition.Y, 0);
}

TEST(ComponentStyle, ACopyOwnsItsOwnTexture)
{
	ui::Style style;
	EXPECT_EQ(style.GetTexture(), nullptr);
	{
		PixelImage image(2, 2);
		image.At(1, 1) = 0x123456;
		style.SetTexture(&image);
	}
	ASSERT_NE(style.GetTexture(), nullptr);
	EXPECT_EQ(style.GetTexture()->At(1, 1), 0x123456u);
	ui::Style copy = style;
	copy.GetTexture()->At(1, 1) = 0;
	EXPECT_EQ(style.GetTexture()->At(1, 1), 0x123456u);
	style.SetTexture(nullptr);
	EXPECT_EQ(style.GetTexture(), nullptr);
	EXPECT_NE(copy.GetTexture(), nullptr);
}
} // namespace

/*
 * Feeds markup to a rich label and checks the text it shows, the regions it finds and the links
 * that clicks open. Region positions count characters of the shown text, not of the markup, and
 * the click tests use the same indices to find their points. Opened links are collected by the
 * fake host.
 */
#include "gui/interface/RichLabel.h"

#include "common/Geometry.h"
#include "gui/interface/ScreenWindowTest.h"
#include "gui/interface/Window.h"
#include "gui/interface/WindowManager.h"
#include "support/FakeHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
class RichLabelTest : public ScreenWindowTest
{
protected:
	ui::RichLabel *Add(const std::string &markup)
	{
		auto *label = new ui::RichLabel({10, 20}, {300, 16}, markup);
		window->AddComponent(label);
		return label;
	}

	// Clicks just right of where character index starts; every character used here is 5
	// pixels wide.
	void ClickCharacter(const ui::RichLabel &label, int index)
	{
		const ui::Point point = label.GetScreenPosition() + label.TextPosition + ui::Point(5 * index + 1, 3);
		FakeHost::Click(point.X, point.Y);
	}

	// \x08 with the letter after it is a colour escape, and it is part of the display text, so
	// comparisons have to include it.
	static std::string Error(const std::string &message) { return "\x08r[Parse exception: " + message + "]"; }
};
} // namespace

TEST_F(RichLabelTest, MarkupShowsTheTextAndKeepsTheRegions)
{
	ui::RichLabel *label = Add("Click {a:target|here}.");
	EXPECT_EQ(label->GetDisplayText(), "Click here.");
	EXPECT_EQ(label->GetText(), "Click {a:target|here}.");
	ASSERT_EQ(label->GetRegions().size(), 1u);
	const ui::RichTextRegion &region = label->GetRegions()[0];
	// "Click " is six characters and "here" four, so the region runs from 6 up to but not
	// including 10.
	EXPECT_EQ(region.Start, 6);
	EXPECT_EQ(region.Finish, 10);
	EXPECT_EQ(region.Action, 'a');
	EXPECT_EQ(region.ActionData, "target");

	// Braces may stand in the data; ':' and '|' are plain text outside a header.
	label->SetText("{a:x{y}|}a:b|c");
	EXPECT_EQ(label->GetDisplayText(), "a:b|c");
	ASSERT_EQ(label->GetRegions().size(), 1u);
	EXPECT_EQ(label->GetRegions()[0].ActionData, "x{y}");
	EXPECT_EQ(label->GetRegions()[0].Start, 0);
	EXPECT_EQ(label->GetRegions()[0].Finish, 0);

	label->SetText("");
	EXPECT_EQ(label->GetDisplayText(), "");
	EXPECT_THAT(label->GetRegions(), IsEmpty());
}

TEST_F(RichLabelTest, BadMarkupShowsWhyInRedAndKeepsNoRegions)
{
	for (auto [markup, message] : {
	         // The first pair is written out so that the compiler can work out the element type;
	         // the rest follow it.
	         std::pair{"a {b}", "Expected ':'"},
	         {"oops}", "Unexpected '}'"},
	         {"{a:open|text", "Unclosed region"},
	         {"{a:in the header", "Unclosed region"},
	     }) {
		ui::RichLabel *label = Add(markup);
		EXPECT_EQ(label->GetDisplayText(), Error(message)) << markup;
		EXPECT_THAT(label->GetRegions(), IsEmpty()) << markup;
		// The faulty markup itself is kept, so it can be read back and corrected.
		EXPECT_EQ(label->GetText(), markup);
	}
}

TEST_F(RichLabelTest, RegionsNestTwoHundredAndFiftySixDeep)
{
	std::string deepest;
	for (int i = 0; i < 256; i++)
		deepest += "{x:|";
	deepest += "core" + std::string(256, '}');
	ui::RichLabel *label = Add(deepest);
	EXPECT_EQ(label->GetDisplayText(), "core");
	EXPECT_EQ(label->GetRegions().size(), 256u);

	// One level more makes 257, and the message then replaces the whole text, "core" included.
	label->SetText("{x:|" + deepest + "}");
	EXPECT_EQ(label->GetDisplayText(), Error("Too many nested regions"));
}

TEST_F(RichLabelTest, AClickOnALinkOrJustAfterItOpensIt)
{
	ui::RichLabel *label = Add("abcde {a:target|ghkn}o {b:inert|abc} de");
	// The shown text is "abcde ghkno abc de", with the link on characters 6 to 9.
	ClickCharacter(*label, 2);
	EXPECT_THAT(host.openedLinks, IsEmpty());
	ClickCharacter(*label, 7);
	// Character 10 is the 'o' right after the link. A click there counts as well, although the
	// region's text ends before it.
	ClickCharacter(*label, 10);
	EXPECT_THAT(host.openedLinks, ElementsAre("target", "target"));
	// Character 13 lies in the region with action 'b', which opens nothing.
	ClickCharacter(*label, 13);
	EXPECT_EQ(host.openedLinks.size(), 2u);
}

TEST_F(RichLabelTest, OverlappingLinksOpenInTheOrderTheyClosed)
{
	// Each link keeps its own target, the outer one too.
	ui::RichLabel *label = Add("{a:outer|ab{a:inner|cd}}");
	// The shown text is "abcd". The outer link covers 0 to 4 and the inner one 2 to 4, so the 'c'
	// belongs to both.
	ClickCharacter(*label, 2);
	EXPECT_THAT(host.openedLinks, ElementsAre("inner", "outer"));
}

/*
 * Feeds mouse, key and tool input to the controller and checks what reaches the simulation, the
 * model, the view and the host. MouseDown, MouseUp and KeyPress return false when a sign or a
 * script has taken the event, and true when it may go on to drawing. Sign tests therefore look at
 * the return value as well as at the effect. A link on a sign needs a press and a later release,
 * and the controller remembers the press between the two calls.
 */
#include "GameControllerTest.h"

#include "game/Tool.h"
#include "gui/game/GameView.h"
#include "render/Renderer.h"
#include "simulation/Brush.h"
#include "simulation/Signs.h"

namespace
{
using ControllerInputTest = GameControllerTest;
// These are mouse button numbers, not tool slots: the left button uses slot 0 and the right button
// slot 1.
constexpr unsigned leftButton = 1, rightButton = 3;
} // namespace

TEST_F(ControllerInputTest, BrushSizeStepsPerAxis)
{
	struct Case
	{
		ui::Point from;
		int step;
		bool logarithmic, xOnly, yOnly;
		ui::Point to;
	};
	// A logarithmic step grows with the radius, so 12 gains 2 where 3 gains 1. Results stay within
	// 0 and 200 on both axes, so 198 stepped by 5 ends at 200. Asking for x only and y only
	// together changes neither axis.
	const Case cases[] = {
	    {{12, 3}, 1, true, false, false, {14, 4}},       {{0, 0}, -1, true, false, false, {0, 0}},
	    {{198, 198}, 5, true, false, false, {200, 200}}, {{10, 10}, 1, false, true, false, {11, 10}},
	    {{10, 10}, 1, false, false, true, {10, 11}},     {{10, 10}, 1, false, true, true, {10, 10}},
	};
	for (const Case &c : cases) {
		Model().GetBrush()->SetRadius(c.from);
		controller->AdjustBrushSize(c.step, c.logarithmic, c.xOnly, c.yOnly);
		EXPECT_EQ(Model().GetBrush()->GetRadius(), c.to) << c.from.X << "," << c.from.Y << " by " << c.step;
	}
}

TEST_F(ControllerInputTest, ToolsGoIntoTheirSlots)
{
	Tool *dust = ToolNamed("DEFAULT_PT_DUST");
	Tool *water = ToolNamed("DEFAULT_PT_WATR");
	ASSERT_TRUE(dust && water);
	// Slot 3 is the replace slot: the tool put there also sets the type that the simulation
	// replaces.
	controller->SetActiveTool(3, water);
	EXPECT_EQ(Sim().replaceType, PT_WATR);
	EXPECT_EQ(Model().GetLastTool(), water);

	controller->SetActiveMenu(GameModel::MenuDecoration);
	Tool *setDecoration = ToolNamed("DEFAULT_DECOR_SET");
	ASSERT_NE(setDecoration, nullptr);
	// With the decoration menu open, a tool meant for slot 2 lands in slot 0, which the next check
	// reads.
	controller->SetActiveTool(2, setDecoration);
	EXPECT_EQ(controller->GetActiveTool(0), setDecoration) << "the middle button has no decoration slot";
	EXPECT_TRUE(Model().GetColourSelectorVisibility());
	controller->SetActiveMenu(GameModel::MenuPowders);
	EXPECT_FALSE(Model().GetColourSelectorVisibility());
}

TEST_F(ControllerInputTest, TheGravityWallShowsTheZonesItShields)
{
	Tool *gravityWall = ToolNamed("DEFAULT_WL_GRVTY");
	Tool *dust = ToolNamed("DEFAULT_PT_DUST");
	ASSERT_TRUE(gravityWall && dust);
	controller->SetActiveTool(0, dust);
	// The zones depend on all the slots together, not on the one set last. Putting dust in slot 2
	// must leave them showing, and they go once slot 1 gives up the wall.
	controller->SetActiveTool(1, gravityWall);
	EXPECT_TRUE(Model().GetRenderer()->showGravityZones);
	controller->SetActiveTool(2, dust);
	EXPECT_TRUE(Model().GetRenderer()->showGravityZones) << "slot 1 still holds it";
	controller->SetActiveTool(1, dust);
	EXPECT_FALSE(Model().GetRenderer()->showGravityZones);
}

TEST_F(ControllerInputTest, DrawingWithAnEmptySlotDrawsNothingButIsRemembered)
{
	Model().SetActiveTool(0, nullptr);
	controller->DrawPoints(0, {100, 100}, {100, 100}, false);
	EXPECT_EQ(TypeAt(100, 100), 0);
	EXPECT_EQ(Model().GetLastTool(), nullptr);

	controller->SetActiveTool(0, ToolNamed("DEFAULT_PT_DUST"));
	// With a radius of 0 the brush covers a single cell, so (115, 100) can be filled only by the
	// line between its two ends.
	Model().GetBrush()->SetRadius({0, 0});
	controller->DrawPoints(0, {100, 100}, {100, 100}, false);
	controller->DrawLine(0, {110, 100}, {120, 100});
	EXPECT_EQ(TypeAt(100, 100), PT_DUST);
	EXPECT_EQ(TypeAt(115, 100), PT_DUST);
}

TEST_F(ControllerInputTest, ASparkButtonSignSparksWhenPressedAndReleasedOnIt)
{
	Sim().signs.emplace_back("{b|Fire}", 200, 300, Sign::centre);
	Put(PT_METL, 200, 300);
	controller->SetActiveTool(0, ToolNamed("DEFAULT_PT_DUST"));
	// The box is measured from the displayed text, since the raw text also holds the link's
	// markup. Two cells in from its corner is surely on the label.
	const Sign::Box box = Sim().signs[0].GetLabelBox(Sim().signs[0].GetDisplayText(Sim()));
	const int x = box.x + 2, y = box.y + 2;
	EXPECT_FALSE(controller->MouseDown(x, y, leftButton)) << "a press on a link does not draw";
	EXPECT_FALSE(controller->MouseUp(x, y, leftButton, 0)) << "the release acts on the link";
	EXPECT_EQ(TypeAt(200, 300), PT_SPRK);

	// A release that follows a press elsewhere does nothing.
	Sim().Clear();
	// The same sign at the same place keeps x and y valid, so the one difference from the first
	// half is where the press lands.
	Sim().signs.emplace_back("{b|Fire}", 200, 300, Sign::centre);
	Put(PT_METL, 200, 300);
	EXPECT_TRUE(controller->MouseDown(600, 600, leftButton));
	EXPECT_TRUE(controller->MouseUp(x, y, leftButton, 0));
	EXPECT_EQ(TypeAt(200, 300), PT_METL);
}

TEST_F(ControllerInputTest, ASignToolPressOnALinkBelongsToTheSignTool)
{
	Sim().signs.emplace_back("{b|Fire}", 200, 300, Sign::centre);
	const Sign::Box box = Sim().signs[0].GetLabelBox(Sim().signs[0].GetDisplayText(Sim()));
	controller->SetActiveTool(0, ToolNamed("DEFAULT_UI_SIGN"));
	EXPECT_TRUE(controller->MouseDown(box.x + 2, box.y + 2, leftButton));
	// The right button's slot does not hold the sign tool, so there the link takes the press as
	// usual.
	EXPECT_FALSE(controller->MouseDown(box.x + 2, box.y + 2, rightButton));
	EXPECT_EQ(controller->GetSignAt(box.x + 2, box.y + 2), 0);
	// One cell past the right edge is off the label, and -1 stands for no sign.
	EXPECT_EQ(controller->GetSignAt(box.x + box.width + 1, box.y), -1);
}

TEST_F(ControllerInputTest, ScriptsThatSwallowAnEventStopIt)
{
	Sim().signs.emplace_back("{b|Fire}", 200, 300, Sign::centre);
	scripts->letPressesThrough = false;
	// The press is well away from the sign, so the refusal comes from the script and not from the
	// link.
	EXPECT_FALSE(controller->MouseDown(600, 600, leftButton));
	scripts->letKeysThrough = false;
	// The stepper overlay is switched on and the world set running, so that a key slipping past
	// the script would show up as a pause.
	controller->overlayMask = 0x8;
	controller->SetPaused(false);
	EXPECT_FALSE(controller->KeyPress('f', 'f', false, false, false));
	EXPECT_FALSE(Model().GetPaused()) << "the stepper never saw the key";
}

TEST_F(ControllerInputTest, StickmanKeysSetAndClearTheirCommandBits)
{
	constexpr int keyRight = 275, keyLeft = 276, keyUp = 273;
	controller->KeyPress(keyRight, 0, false, false, false);
	controller->KeyPress(keyLeft, 0, false, false, false);
	controller->KeyPress(keyUp, 0, false, false, false);
	EXPECT_EQ(Sim().player.command, 0x01 | 0x02 | 0x04);
	// Releasing one walking key clears 0x01 and 0x02 together, so 0x07 becomes 0x04 although the
	// right key was never released. The command from before the release is kept in
	// previousCommand.
	controller->KeyRelease(keyLeft, 0, false, false, false);
	EXPECT_EQ(Sim().player.command, 0x04) << "both walking bits go, jumping stays";
	EXPECT_EQ(Sim().player.previousCommand, 0x07);
	controller->KeyRelease(keyUp, 0, false, false, false);
	EXPECT_EQ(Sim().player.command, 0);

	// With a second stickman in the world, w only steers it.
	Put(PT_STKM2, 500, 500);
	const int gravityBefore = Sim().gravityMode;
	controller->KeyPress('w', 'w', false, false, false);
	EXPECT_EQ(Sim().player2.command & 0x04, 0x04);
	EXPECT_EQ(Sim().gravityMode, gravityBefore);
	controller->KeyRelease('w', 'w', false, false, false);
	// The fourth argument is ctrl.
	controller->KeyPress('w', 'w', false, true, false);
	EXPECT_NE(Sim().gravityMode, gravityBefore) << "with ctrl the key is a command again";
}

TEST_F(ControllerInputTest, ZoomScopeAndPointMapping)
{
	struct SizeCase
	{
		int size, step;
		bool logarithmic;
		int result, factor;
	};
	// The size is held between 5 and 64, and the factor follows as 256 divided by the size,
	// rounded down: 256 / 22 gives 11 and 256 / 5 gives 51.
	for (SizeCase c : {SizeCase{20, 1, true, 22, 11}, SizeCase{9, -1, true, 8, 32}, SizeCase{5, -1, false, 5, 51},
	                   SizeCase{64, 1, false, 64, 4}}) {
		Model().SetZoomSize(c.size);
		controller->AdjustZoomSize(c.step, c.logarithmic);
		EXPECT_EQ(Model().GetZoomSize(), c.result) << c.size;
		EXPECT_EQ(Model().GetZoomFactor(), c.factor) << c.size;
	}
	Model().SetZoomSize(32);
	Model().SetZoomFactor(8);
	// The scope is centred on the point and then kept on the screen: 10 - 16 is -6, which becomes
	// 0. The magnified window is 32 * 8 = 256 wide and goes to the side away from the scope, here
	// the right.
	controller->SetZoomPosition({10, 10});
	EXPECT_EQ(Model().GetZoomPosition(), ui::Point(0, 0));
	EXPECT_EQ(Model().GetZoomWindowPosition(), ui::Point(1600 - 32 * 8, 0));
	// 1590 - 16 = 1574 is cut to 1600 - 32 = 1568, and 890 - 16 = 874 to 900 - 32 = 868. The scope
	// is now on the right, so the window moves to the left.
	controller->SetZoomPosition({1590, 890});
	EXPECT_EQ(Model().GetZoomPosition(), ui::Point(1568, 868));
	EXPECT_EQ(Model().GetZoomWindowPosition(), ui::Point(0, 0));

	controller->SetZoomEnabled(false);
	EXPECT_EQ(controller->PointTranslate({-5, 2000}), ui::Point(0, 899));
	// Blocks are 4 wide and the division rounds toward zero, so 7 gives 4 and -5 gives -4 rather
	// than -8.
	EXPECT_EQ(controller->NormaliseBlockCoord({7, -5}), ui::Point(4, -4));
	Model().GetRenderer()->gridSize = 0;
	// Grid sizes run from 0 to 9 and wrap at both ends.
	controller->AdjustGridSize(-1);
	EXPECT_EQ(Model().GetRenderer()->gridSize, 9);
	controller->AdjustGridSize(1);
	EXPECT_EQ(Model().GetRenderer()->gridSize, 0);
}

namespace
{
// A sign whose label holds the point the test presses, and that point.
ui::Point PutSign(const std::string &text, int x, int y)
{
	// Added at the end of the list, so back() below is this sign; the reference is used up before
	// another sign can move the list.
	GameControllerTest::Sim().signs.emplace_back(text, x, y, Sign::centre);
	const Sign &sign = GameControllerTest::Sim().signs.back();
	const Sign::Box box = sign.GetLabelBox(sign.GetDisplayText(GameControllerTest::Sim()));
	return {box.x + 2, box.y + 2};
}
} // namespace

TEST_F(ControllerInputTest, LinkSignsActOnTheirLetter)
{
	struct Case
	{
		std::string text;
		bool swallowed;
		std::string openedLink;
	};
	const std::string thread = "http://" + Client::Ref().ServiceHost() + "/Discussions/Thread/View.html?Thread=";
	// A number after the letter is what makes a link. Identifier 0 is still a link, so the click
	// is swallowed, but nothing is opened; "abc" is no number, so the click passes through as on
	// plain text.
	const Case cases[] = {
	    {"{t:77|Forum}", true, thread + "77"},
	    {"{c:0|Nothing}", true, ""},
	    {"{c:abc|Not a link}", false, ""},
	    {"Plain", false, ""},
	};
	for (const Case &c : cases) {
		// All the cases put their sign at the same place, so a fresh world is needed to keep an
		// earlier sign from answering for a later one.
		SetUp();
		host->openedLinks.clear();
		const ui::Point at = PutSign(c.text, 300, 300);
		EXPECT_EQ(controller->MouseDown(at.X, at.Y, leftButton), !c.swallowed) << c.text;
		EXPECT_EQ(controller->MouseUp(at.X, at.Y, leftButton, 0), !c.swallowed) << c.text;
		EXPECT_EQ(host->openedLinks.empty() ? "" : host->openedLinks.back(), c.openedLink) << c.text;
	}
}

TEST_F(ControllerInputTest, TheSignUnderTheReleaseActsAndOnlyAnOrdinaryReleaseEndsThePress)
{
	const ui::Point forum = PutSign("{t:1|Forum}", 300, 300);
	const ui::Point spark = PutSign("{b|Fire}", 600, 300);
	Put(PT_METL, 600, 300);
	controller->MouseDown(forum.X, forum.Y, leftButton);
	// The press has only to land on some link. What happens is decided by the sign under the
	// release, so the spark button fires and the forum link stays closed.
	EXPECT_FALSE(controller->MouseUp(spark.X, spark.Y, leftButton, 0));
	EXPECT_EQ(TypeAt(600, 300), PT_SPRK);
	EXPECT_TRUE(host->openedLinks.empty() || host->openedLinks.back().find("Thread=1") == std::string::npos);

	// A release because the view lost the focus leaves the press armed.
	Sim().Clear();
	// The text and place are those of the sign cleared above, so the point in spark still lies on
	// the label.
	Sim().signs.emplace_back("{b|Fire}", 600, 300, Sign::centre);
	Put(PT_METL, 600, 300);
	controller->MouseDown(spark.X, spark.Y, leftButton);
	// The last argument gives the reason for the release; 1 stands for the lost focus. It must
	// neither fire the link nor forget the press, so the ordinary release after it still sparks
	// the metal.
	controller->MouseUp(0, 0, 0, 1);
	EXPECT_EQ(TypeAt(600, 300), PT_METL);
	EXPECT_FALSE(controller->MouseUp(spark.X, spark.Y, leftButton, 0));
	EXPECT_EQ(TypeAt(600, 300), PT_SPRK);
}

TEST_F(ControllerInputTest, TheSingleKeyCommandsGiveWayToASecondStickman)
{
	const bool debugBefore = controller->GetDebugHUD();
	controller->KeyPress('d', 'd', false, false, false);
	EXPECT_NE(controller->GetDebugHUD(), debugBefore);
	// The second press turns the display back, so the later comparison with debugBefore shows
	// whether d acted again.
	controller->KeyPress('d', 'd', false, false, false);

	Put(PT_STKM2, 500, 500);
	controller->KeyPress('s', 's', false, false, false);
	EXPECT_FALSE(controller->GetView()->InSelectMode()) << "s only steers the second stickman";
	EXPECT_EQ(Sim().player2.command & 0x08, 0x08);
	controller->KeyPress('d', 'd', false, false, false);
	EXPECT_EQ(controller->GetDebugHUD(), debugBefore);
	controller->KeyPress('s', 's', false, true, false);
	EXPECT_TRUE(controller->GetView()->InSelectMode()) << "ctrl+s still starts a stamp";
	Model().SetPlaceSave(nullptr); // the view leaves its select mode
	// Releasing all four steering keys must leave no bit set, including that of a, which was never
	// pressed.
	for (char16_t key : {u'a', u'd', u's', u'w'})
		controller->KeyRelease(key, key, false, false, false);
	EXPECT_EQ(Sim().player2.command, 0);
}

/*
 * Drives the game view with mouse and keyboard input and checks what reaches the simulation and
 * the model. A test sends presses, moves, key events and wheel turns through the fixture's helpers
 * or the window manager, then reads particles, the draw or select mode, the tool strength, the
 * brush or the zoom state. The key helpers take the state of shift, ctrl and alt, in that order,
 * after the key itself. A press settles the draw mode of its stroke, so the modifiers that choose
 * a mode have to go down before it.
 */
#include "gui/game/GameViewTest.h"

#include "render/Renderer.h"
#include "simulation/Brush.h"
#include "simulation/elements/ElementList.h"

namespace
{
using ViewInputTest = GameViewTest;

// Slot 0 starts with dust, slot 1 with the eraser and slot 2 with the sample tool.

TEST_F(ViewInputTest, AFreehandStrokePaintsAlongThePathAndTheHeldMouseKeepsPainting)
{
	// Paused, so painted dust stays put and exact coordinates can be checked after several events.
	model->SetPaused(true);
	Press(100, 100);
	EXPECT_EQ(view->GetDrawMode(), GameView::DrawPointsMode);
	Move(160, 100);
	// The second leg turns the corner at (160, 100), so joining has to work from the last mouse
	// position and not from the press.
	Move(160, 140);
	EXPECT_EQ(TypeAt(100, 100), PT_DUST);
	EXPECT_EQ(TypeAt(130, 100), PT_DUST) << "the path between two moves is joined";
	EXPECT_EQ(TypeAt(160, 120), PT_DUST);

	// A still, held mouse paints where it is, every tick.
	sim->KillParticle(sim->pmap[140][160] >> 8);
	// The kill above reads pmap as [y][x] and shifts the low 8 bits away to get the particle's
	// index. No move is sent after it, so new dust can only come from the held button.
	Frame();
	Frame();
	EXPECT_EQ(TypeAt(160, 140), PT_DUST);
	Release(160, 140);
	EXPECT_FALSE(view->IsMouseDown());
}

TEST_F(ViewInputTest, TheRightButtonDrawsWithItsOwnSlot)
{
	Click(300, 300);
	ASSERT_EQ(TypeAt(300, 300), PT_DUST);
	// The same spot is used on purpose: only a tool other than slot 0's dust can leave it empty.
	Click(300, 300, Right);
	EXPECT_EQ(TypeAt(300, 300), 0) << "slot 1 holds the eraser";
}

TEST_F(ViewInputTest, PressesOutsideTheWorldDrawNothing)
{
	// One point beyond the right side, one below and one with a negative x.
	for (auto [x, y] : {std::pair{1605, 100}, {100, 905}, {-3, 100}}) {
		Press(x, y);
		EXPECT_FALSE(view->IsMouseDown()) << x << "," << y;
		// The release is sent too, so the count at the end also covers a stroke that would draw
		// only on release.
		Release(x, y);
	}
	EXPECT_EQ(CountParticles(), 0);
}

TEST_F(ViewInputTest, ShiftDrawsAStraightLineThatAltSnapsToTheNearestDirection)
{
	for (bool snap : {false, true}) {
		// The second pass needs an empty world, or dust from the first line would still lie at
		// (300, 140) and at the midpoint.
		sim->Clear();
		KeyDown(KeyShift, true);
		if (snap)
			KeyDown(KeyAlt, true, false, true);
		Press(100, 100);
		EXPECT_EQ(view->GetDrawMode(), GameView::DrawLineMode);
		// (200, 120) is the midpoint of the line from (100, 100) to (300, 140), so it is where a
		// line drawn too early would show.
		Move(300, 140);
		EXPECT_EQ(TypeAt(200, 120), 0) << "nothing is drawn before the release";
		Release(300, 140);
		if (snap) {
			// |dy| = 40 is less than |dx / 2| = 100: horizontal.
			EXPECT_EQ(TypeAt(300, 100), PT_DUST);
			// The snapped line ends at (300, 100), which leaves the true release point empty.
			EXPECT_EQ(TypeAt(300, 140), 0);
			KeyUp(KeyAlt, true, false, true);
		} else {
			EXPECT_EQ(TypeAt(200, 120), PT_DUST);
			EXPECT_EQ(TypeAt(300, 140), PT_DUST);
		}
		KeyUp(KeyShift);
	}
}

TEST_F(ViewInputTest, LineSnappingFollowsTheNearestOfFourDirections)
{
	const ui::Point p1{100, 100};
	struct Case
	{
		ui::Point p2, snapped;
	};
	// A line is flat or upright when one distance is less than half the other: (110, 300) has |dx|
	// = 10 < 100 and becomes upright. Otherwise both distances become their mean with their signs
	// kept: (140, 120) has |dy| = 20, not less than 20, so (40 + 20) / 2 = 30 gives (130, 130),
	// and (60, 130) gives (40 + 30) / 2 = 35, so (65, 135). (110, 90) already lies on a diagonal
	// and stays.
	for (auto [p2, snapped] : {Case{{300, 140}, {300, 100}}, Case{{110, 300}, {100, 300}}, Case{{110, 90}, {110, 90}},
	                           Case{{140, 120}, {130, 130}}, Case{{60, 130}, {65, 135}}}) {
		EXPECT_EQ(GameView::LineSnapCoords(p1, p2), snapped) << p2.X << "," << p2.Y;
	}
	// A rectangle snaps to a square on a diagonal: (dx + dy) / 2 = 35.
	EXPECT_EQ(GameView::RectSnapCoords({0, 0}, {50, 20}), (ui::Point{35, 35}));
}

TEST_F(ViewInputTest, CtrlDragFillsARectangle)
{
	KeyDown(KeyCtrl, false, true);
	// Both corners belong to the rectangle, so this fills 11 by 9 = 99 pixels.
	Drag({50, 50}, {60, 58});
	KeyUp(KeyCtrl);
	for (int y = 50; y <= 58; y++)
		for (int x = 50; x <= 60; x++)
			ASSERT_EQ(TypeAt(x, y), PT_DUST) << x << "," << y;
	// One pixel past the right edge and one past the lower edge show that the fill stops at the
	// release corner.
	EXPECT_EQ(TypeAt(61, 50), 0);
	EXPECT_EQ(TypeAt(50, 59), 0);
}

TEST_F(ViewInputTest, CtrlShiftFloodFillsUnlessTheToolIsASimulationTool)
{
	KeyDown(KeyCtrl, false, true);
	KeyDown(KeyShift, true, true);
	Click(800, 400);
	// The point lies far from the click, so a dab of the brush could not have reached it.
	EXPECT_EQ(TypeAt(1500, 800), PT_DUST) << "the empty world is one area";

	sim->Clear();
	// Ctrl and shift are still down here; the tool alone changes the mode from a fill to freehand
	// points.
	SelectTool(0, "DEFAULT_TOOL_HEAT");
	Press(800, 400);
	EXPECT_EQ(view->GetDrawMode(), GameView::DrawPointsMode);
	Release(800, 400);
	KeyUp(KeyShift);
	KeyUp(KeyCtrl);
}

TEST_F(ViewInputTest, ModifiersSetTheStrengthAtOnceButKeepTheStrokesMode)
{
	EXPECT_FLOAT_EQ(model->GetToolStrength(), 1.0f);
	Press(400, 400);
	// Shift goes down after the press, so the strength follows it at once while the mode waits for
	// the end of the stroke.
	KeyDown(KeyShift, true);
	EXPECT_FLOAT_EQ(model->GetToolStrength(), 10.0f);
	EXPECT_EQ(view->GetDrawMode(), GameView::DrawPointsMode) << "the stroke keeps its mode";
	Release(400, 400);
	// Shift is still held when the stroke ends, so the view now takes up the line mode it had put
	// off.
	EXPECT_EQ(view->GetDrawMode(), GameView::DrawLineMode);
	KeyDown(KeyCtrl, true, true);
	EXPECT_FLOAT_EQ(model->GetToolStrength(), 10.0f) << "shift wins over ctrl";
	// Ctrl is still down, so letting go of shift leaves 0.1 and not 1.
	KeyUp(KeyShift, false, true);
	EXPECT_FLOAT_EQ(model->GetToolStrength(), 0.1f);
	KeyUp(KeyCtrl);
	EXPECT_FLOAT_EQ(model->GetToolStrength(), 1.0f);
	EXPECT_EQ(view->GetDrawMode(), GameView::DrawPointsMode);
}

TEST_F(ViewInputTest, AltClickSamplesWithTheMiddleSlotButCtrlAltKeepsTheButton)
{
	sim->CreateParticle(-1, 500, 500, PT_WATR, 0);
	KeyDown(KeyAlt, false, false, true);
	// A left click, but alt makes it use slot 2. The sample tool there writes what it finds into
	// slot 0.
	Click(500, 500);
	KeyUp(KeyAlt);
	EXPECT_EQ(SlotTool(0), "DEFAULT_PT_WATR") << "the sample tool picked up water";
	// Had the left button kept its own slot, dust would have been the tool in use; the water is
	// still there, so the click only read the world.
	EXPECT_EQ(TypeAt(500, 500), PT_WATR);

	// Slot 0 holds water after the sampling, so dust is put back to tell drawing from sampling in
	// the second half.
	SelectTool(0, "DEFAULT_PT_DUST");
	KeyDown(KeyCtrl, false, true);
	KeyDown(KeyAlt, false, true, true);
	// With ctrl held as well, alt no longer redirects the button: the press starts a rectangle
	// with slot 0.
	Press(600, 600);
	EXPECT_EQ(view->GetDrawMode(), GameView::DrawRectMode);
	Release(600, 600);
	KeyUp(KeyAlt, false, true);
	KeyUp(KeyCtrl);
	EXPECT_EQ(TypeAt(600, 600), PT_DUST);
}

TEST_F(ViewInputTest, TheWheelResizesTheBrushOnTheAxesTheModifiersPick)
{
	Brush &brush = *model->GetBrush();
	// Equal radii to start with, so each wheel turn shows which axis it changed: (10, 10), (12,
	// 12), (11, 12), (11, 15).
	brush.SetRadius({10, 10});
	Move(400, 400);
	manager.InputMouseWheel(400, 400, 2);
	EXPECT_EQ(brush.GetRadius(), (ui::Point{12, 12}));
	KeyDown(KeyShift, true);
	manager.InputMouseWheel(400, 400, -1);
	KeyUp(KeyShift);
	EXPECT_EQ(brush.GetRadius(), (ui::Point{11, 12})) << "shift: x only";
	KeyDown(KeyCtrl, false, true);
	manager.InputMouseWheel(400, 400, 3);
	KeyUp(KeyCtrl);
	EXPECT_EQ(brush.GetRadius(), (ui::Point{11, 15})) << "ctrl: y only";
}

TEST_F(ViewInputTest, ACopySelectionTakesTheDraggedAreaAndARightClickCancelsIt)
{
	KeyDown(KeyCtrl, false, true);
	Drag({50, 50}, {80, 80});
	KeyUp(KeyCtrl);
	sim->Clear();

	Key('c', false, true);
	EXPECT_EQ(view->GetSelectMode(), GameView::SelectCopy);
	EXPECT_NE(view->GetButtonTipText().find("area to copy (right click = cancel)"), std::string::npos);
	// The right button ends the selection without an area, so the clipboard stays null.
	Press(200, 200, Right);
	Release(200, 200, Right);
	EXPECT_EQ(view->GetSelectMode(), GameView::SelectNone);
	EXPECT_EQ(model->GetClipboard(), nullptr);

	Key('c', false, true);
	Drag({40, 40}, {90, 90});
	EXPECT_EQ(view->GetSelectMode(), GameView::SelectNone);
	EXPECT_NE(model->GetClipboard(), nullptr);
	EXPECT_EQ(TypeAt(60, 60), 0) << "a copy leaves the world alone";
}

TEST_F(ViewInputTest, APastedClipFollowsTheMouseAndLandsWhereReleased)
{
	KeyDown(KeyCtrl, false, true);
	// The block is 8 by 8 pixels and starts on a multiple of 8; the cut below takes exactly the
	// same area.
	Drag({40, 40}, {47, 47});
	KeyUp(KeyCtrl);
	Key('x', false, true);
	Drag({40, 40}, {47, 47});
	ASSERT_EQ(TypeAt(44, 44), 0) << "a cut clears the area";

	// Placing begins with the mouse here and ends elsewhere, so the last checks tell a clip that
	// follows the mouse from one fixed where ctrl+v was pressed.
	Move(600, 500);
	Key('v', false, true);
	ASSERT_EQ(view->GetSelectMode(), GameView::SelectPlace);
	Move(420, 320);
	Click(420, 320);
	EXPECT_EQ(view->GetSelectMode(), GameView::SelectNone);
	EXPECT_EQ(TypeOfParticleAt(420, 320), PT_DUST) << "centred on the mouse";
	EXPECT_EQ(TypeOfParticleAt(600, 500), 0);

	// A release over the bottom bar ends placing without placing.
	sim->Clear();
	Key('v', false, true);
	Press(420, 320);
	// The press was inside the world, but the position of the release decides: y 930 is in the
	// bar, so nothing is placed.
	Release(420, 930);
	EXPECT_EQ(view->GetSelectMode(), GameView::SelectNone);
	EXPECT_EQ(CountParticles(), 0);
}

TEST_F(ViewInputTest, ZIsAZoomScopeThatAClickFixesInPlace)
{
	KeyDown('z');
	EXPECT_TRUE(model->GetZoomEnabled());
	EXPECT_TRUE(view->IsPlacingZoom());
	Move(300, 300);
	Frame();
	// This click is used up by the scope, which stops following the mouse. Slot 0 still holds
	// dust, yet none is drawn.
	Click(300, 300);
	EXPECT_EQ(TypeAt(300, 300), 0) << "placing the scope draws nothing";
	EXPECT_FALSE(view->IsPlacingZoom());
	KeyUp('z');
	EXPECT_TRUE(model->GetZoomEnabled()) << "a fixed scope stays";

	KeyDown('z');
	EXPECT_TRUE(view->IsPlacingZoom()) << "z again lets it follow the mouse";
	// The scope is still following the mouse after this release, which is why the plain release
	// below can close it without another press.
	KeyUp('z', false, false, true);
	EXPECT_TRUE(model->GetZoomEnabled()) << "releasing z with alt keeps it";
	KeyUp('z');
	EXPECT_FALSE(model->GetZoomEnabled());
}

TEST_F(ViewInputTest, CtrlZUndoesAndCtrlYRedoesButNotDuringAStroke)
{
	Click(700, 700);
	ASSERT_EQ(TypeAt(700, 700), PT_DUST);
	Key('z', false, true);
	EXPECT_EQ(TypeAt(700, 700), 0);
	Key('y', false, true);
	EXPECT_EQ(TypeAt(700, 700), PT_DUST);

	Press(710, 710);
	// The button is still down from the press at (710, 710). An undo here would take the
	// unfinished stroke's dust away, so the dust and the zoom flag are both checked.
	KeyDown('z', false, true);
	EXPECT_TRUE(model->GetZoomEnabled()) << "during a stroke ctrl+z shows the zoom scope";
	EXPECT_EQ(TypeAt(710, 710), PT_DUST);
}

// The wind in slot 0 makes a held line be drawn again every tick, with the slot of the
// button that drags it; the wind in another slot does not.
TEST_F(ViewInputTest, TheWindInSlotZeroRepeatsADraggedLineWhileItIsHeld)
{
	// Paused, so a missing particle at (150, 100) means erased and not fallen.
	model->SetPaused(true);
	controller->SetActiveMenu(GameModel::MenuTools); // the wind's button must be on show
	auto lineOfDust = [&] {
		sim->Clear();
		for (int x = 100; x <= 200; x++)
			sim->CreateParticle(-1, x, 100, PT_DUST, 0);
	};
	// Drags slot 1's tool along the dust with the right button and returns whether the dust went
	// before the release. The result is read after one frame and before the release, because the
	// release erases the line whatever slot 0 holds.
	auto heldLineErases = [&] {
		lineOfDust();
		KeyDown(KeyShift, true);
		Press(100, 100, Right);
		Move(200, 100);
		Frame();
		const bool erased = TypeAt(150, 100) == 0;
		Release(200, 100, Right);
		KeyUp(KeyShift);
		EXPECT_EQ(TypeAt(150, 100), 0) << "the release draws the line in any case";
		return erased;
	};

	SelectTool(0, "DEFAULT_UI_WIND");
	SelectTool(1, "DEFAULT_PT_NONE");
	EXPECT_TRUE(heldLineErases()) << "the eraser on the right button, with the wind in slot 0";

	// The wind itself blows along the line every tick.
	KeyDown(KeyShift, true);
	Press(100, 300);
	Move(300, 300);
	Frame();
	// The air is indexed by cell and row first, so pixel coordinates are divided by CELL. The line
	// runs to the right, hence a positive x velocity.
	EXPECT_GT(sim->velocityX[300 / CELL][100 / CELL], 0.0f) << "it blows around the start";
	Release(300, 300);
	KeyUp(KeyShift);

	SelectTool(0, "DEFAULT_UI_SAMPLE");
	EXPECT_FALSE(heldLineErases()) << "with another tool in slot 0 the line waits for the release";

	SelectTool(1, "DEFAULT_UI_WIND");
	// The check below compares with exactly 0, so the wind of the earlier stroke has to be gone
	// before this one starts.
	sim->Clear();
	KeyDown(KeyShift, true);
	Press(100, 300, Right);
	Move(300, 300);
	Frame();
	EXPECT_EQ(sim->velocityX[300 / CELL][100 / CELL], 0.0f) << "the wind in slot 1 blows only at the release";
	Release(300, 300, Right);
	KeyUp(KeyShift);
}

TEST_F(ViewInputTest, AnEmptySlotDrawsNothingAndFindsNothing)
{
	// A null tool is a valid slot content: the click and ctrl+f both have to cope with it.
	model->SetActiveTool(0, nullptr);
	Click(400, 400);
	EXPECT_EQ(CountParticles(), 0);
	Key('f', false, true);
	EXPECT_EQ(model->GetRenderer()->highlightedElement, 0);

	SelectTool(0, "DEFAULT_PT_WATR");
	Key('f', false, true);
	EXPECT_EQ(model->GetRenderer()->highlightedElement, PT_WATR) << "ctrl+f finds the slot-0 element";
	// The same element is asked for twice in a row, which switches the highlight off; 0 stands for
	// no highlight.
	Key('f', false, true);
	EXPECT_EQ(model->GetRenderer()->highlightedElement, 0) << "and again stops";
}

TEST_F(ViewInputTest, LosingTheFocusEndsTheStrokeAndLetsGoOfTheModifiers)
{
	KeyDown(KeyShift, true);
	Press(100, 100);
	// No key or button release is sent, so the view has to drop the stroke and the shift state by
	// itself.
	view->DispatchBlur();
	EXPECT_FALSE(view->IsMouseDown());
	EXPECT_FLOAT_EQ(model->GetToolStrength(), 1.0f);
	EXPECT_EQ(view->GetDrawMode(), GameView::DrawPointsMode);
}
} // namespace

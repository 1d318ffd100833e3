/*
 * Calls the controller's commands directly and reads the outcome back from the simulation, the
 * model, the canvas or the window stack. Most tests first plant a value that differs from the
 * expected result, so that a command which did nothing would show. Effects that belong to the
 * frame loop, such as movement, the stickman's element or the overlays, appear after an Update or
 * Tick, so those calls are part of the steps under test.
 */
#include "GameControllerTest.h"

#include "gui/game/GameView.h"
#include "simulation/Air.h"

#include <climits>

namespace
{
using ControllerCommandsTest = GameControllerTest;
} // namespace

TEST_F(ControllerCommandsTest, GravityAndAirModesCycleWithTheirTips)
{
	// The tips stand in the order of the cycle: from mode 0 the switches go to 1, 2 and back to 0,
	// so the vertical mode is named last.
	const std::vector<std::string> gravityTips = {"Gravity: Off", "Gravity: Radial", "Gravity: Vertical"};
	for (const std::string &tip : gravityTips) {
		controller->SwitchGravity();
		EXPECT_EQ(Model().GetInfoTip(), tip);
	}
	EXPECT_EQ(Sim().gravityMode, 0);

	Sim().airField->airMode = 2;
	controller->SwitchAir();
	EXPECT_EQ(Model().GetInfoTip(), "Air: Off");
	// With the switch above this makes five, passing through 3, 4, 0 and 1 on the way back to 2.
	for (int i = 0; i < 4; i++)
		controller->SwitchAir();
	EXPECT_EQ(Sim().airField->airMode, 2) << "five switches come back";

	// A mode that a save or script left past the table steps on by the same rule, the next
	// mode being (mode + 1) mod 3 or mod 5; only a negative one starts the cycle again.
	// 2^31 mod 3 is 2 and 2^31 mod 5 is 3.
	struct Case
	{
		int mode, gravity;
		const char *gravityTip;
		int air;
		const char *airTip;
	};
	// For the row that starts at 7, 8 mod 3 is 2 and 8 mod 5 is 3. INT_MAX + 1 does not fit an
	// int, so its row also holds the step to a result worked out without overflow. INT_MIN + 1 is
	// still negative, so both cycles start again at 0.
	for (auto [mode, gravity, gravityTip, air, airTip] : {Case{5, 0, "Gravity: Vertical", 1, "Air: Pressure Off"},
	                                                      {7, 2, "Gravity: Radial", 3, "Air: Off"},
	                                                      {INT_MAX, 2, "Gravity: Radial", 3, "Air: Off"},
	                                                      {-1, 0, "Gravity: Vertical", 0, "Air: On"},
	                                                      {INT_MIN, 0, "Gravity: Vertical", 0, "Air: On"}}) {
		Sim().gravityMode = mode;
		controller->SwitchGravity();
		EXPECT_EQ(Sim().gravityMode, gravity) << "from " << mode;
		EXPECT_EQ(Model().GetInfoTip(), gravityTip);
		Sim().airField->airMode = mode;
		controller->SwitchAir();
		EXPECT_EQ(Sim().airField->airMode, air) << "from " << mode;
		EXPECT_EQ(Model().GetInfoTip(), airTip);
	}
}

TEST_F(ControllerCommandsTest, AFrameStepRunsOneFrameAndLeavesTheWorldPaused)
{
	const int dust = Put(PT_DUST, 300, 300);
	controller->SetPaused(true);
	controller->Update();
	// The cast drops the fraction, so this compares the cell the dust lies in; the exact position
	// is compared further down.
	EXPECT_EQ(int(Sim().parts[dust].y), 300) << "nothing moves while paused";
	controller->FrameStep();
	// This Update uses up the step. The next one must leave y exactly as it is, which is why
	// afterStep is kept as the unrounded float.
	controller->Update();
	const float afterStep = Sim().parts[dust].y;
	EXPECT_GT(afterStep, 300.0f);
	controller->Update();
	EXPECT_EQ(Sim().parts[dust].y, afterStep) << "exactly one frame ran";
	EXPECT_TRUE(Model().GetPaused());

	controller->SetPaused(false);
	controller->FrameStep();
	EXPECT_TRUE(Model().GetPaused()) << "stepping a running world pauses it";
}

TEST_F(ControllerCommandsTest, ResetSparkGivesBackConductorsAndRemovesTheRest)
{
	struct Case
	{
		int ctype;
		int becomes;
	};
	// A spark's ctype names the conductor it came from. Metal comes back as metal, while 300, -4
	// and 0 name nothing to go back to. PT_NUM - 1 lies within the element range and is still
	// removed, so being in range is not enough.
	const Case cases[] = {{PT_METL, PT_METL}, {300, 0}, {-4, 0}, {0, 0}, {PT_NUM - 1, 0}};
	std::vector<int> slots;
	for (std::size_t k = 0; k < std::size(cases); k++) {
		// The sparks lie ten cells apart, the third at (120, 100), so the loop below can find the
		// outcome of a case from its index alone.
		slots.push_back(PutSpark(100 + 10 * int(k), 100, cases[k].ctype));
		Sim().parts[slots.back()].life = 4;
	}
	// A non-zero wireless entry shows that the reset reaches the channels as well as the
	// particles.
	Sim().wirelessData[7][1] = 3;
	controller->ResetSpark();
	for (std::size_t k = 0; k < std::size(cases); k++)
		EXPECT_EQ(TypeAt(100 + 10 * int(k), 100), cases[k].becomes) << "ctype " << cases[k].ctype;
	const Particle &metal = Sim().parts[slots[0]];
	EXPECT_EQ(metal.life, 0);
	EXPECT_EQ(metal.ctype, 0);
	EXPECT_EQ(Sim().wirelessData[7][1], 0);
}

TEST_F(ControllerCommandsTest, ResetAirClearsTheFlowAndThePressureMemory)
{
	const int glass = Put(PT_GLAS, 100, 100);
	Sim().parts[glass].pavg0 = 3;
	Sim().parts[glass].pavg1 = 4;
	Sim().pressure[10][10] = 5;
	controller->ResetAir();
	EXPECT_EQ(Sim().pressure[10][10], 0.0f);
	EXPECT_EQ(Sim().parts[glass].pavg0, 0.0f);
	EXPECT_EQ(Sim().parts[glass].pavg1, 0.0f);
}

TEST_F(ControllerCommandsTest, NamesOfElementsLifeRulesAndWalls)
{
	EXPECT_EQ(controller->GetElementName(PT_LIFE, 3), Sim().lifeTypes[3].name);
	// Index 30 has no life rule of its own, so the name falls back to that of the element.
	EXPECT_EQ(controller->GetElementName(PT_LIFE, 30), Sim().elements[PT_LIFE].Name);
	EXPECT_EQ(controller->GetElementName(PT_DUST, 0), "DUST");
	EXPECT_EQ(controller->GetElementName(-1, 0), "");
	EXPECT_EQ(controller->GetElementName(256, 0), "");
	EXPECT_FALSE(controller->IsValidElement(0));
	EXPECT_FALSE(controller->IsValidElement(-3));
	EXPECT_TRUE(controller->IsValidElement(PT_DUST));
	EXPECT_EQ(controller->GetWallName(14), "GRAVITY WALL");
	EXPECT_EQ(controller->GetWallName(18), "");
	EXPECT_EQ(controller->GetWallName(-1), "");
}

TEST_F(ControllerCommandsTest, AWaitingStickmanTakesUpWhatTheRightButtonHolds)
{
	struct Case
	{
		const char *rightTool;
		int ammunition;
	};
	for (Case c :
	     {Case{"DEFAULT_PT_WATR", PT_WATR}, Case{"DEFAULT_WL_GRVTY", PT_DUST}, Case{"DEFAULT_TOOL_HEAT", PT_DUST}}) {
		Tool *tool = ToolNamed(c.rightTool);
		ASSERT_NE(tool, nullptr) << c.rightTool;
		controller->SetActiveTool(1, tool);
		Sim().player.spawned = 0;
		// An element that none of the cases expects, so a match below proves that Update wrote the
		// field.
		Sim().player.element = PT_NUM - 1;
		controller->Update();
		EXPECT_EQ(Sim().player.element, c.ammunition) << c.rightTool;
	}
	// A slot left empty by a script counts as no element.
	Model().SetActiveTool(1, nullptr);
	// Water is put back first; otherwise the dust left by the last case would satisfy the check
	// without any change.
	Sim().player.element = PT_WATR;
	controller->Update();
	EXPECT_EQ(Sim().player.element, PT_DUST);
}

TEST_F(ControllerCommandsTest, OnlyTheOverlaysOfTheMaskDraw)
{
	Put(PT_DUST, 800, 800); // slot 0: the slot map lights the window's first pixel
	for (unsigned mask : {0u, 0x1u}) {
		// Blackened in both passes, so a lit pixel can come only from the Tick that follows.
		canvas->Pixels()[0] = 0;
		controller->overlayMask = mask;
		controller->Tick();
		EXPECT_EQ(canvas->Pixels()[0] != 0, mask == 0x1u) << "mask " << mask;
	}
}

TEST_F(ControllerCommandsTest, ExitClosesTheGameScreenOnlyWhenItIsOnTop)
{
	ui::WindowManager &manager = ui::WindowManager::Instance();
	manager.ShowWindow(controller->GetView());
	auto *above = new ui::Window({0, 0}, {10, 10});
	manager.ShowWindow(above);
	controller->Exit();
	EXPECT_TRUE(manager.IsOnScreen(controller->GetView())) << "a window lies over it";
	// The exit is recorded even though the window stays, and the second call below still closes it
	// once nothing lies above.
	EXPECT_TRUE(controller->HasExited());
	manager.CloseWindow();
	// CloseWindow takes the window off the stack; freeing it is left to the test.
	delete above;
	controller->Exit();
	EXPECT_FALSE(manager.IsOnScreen(controller->GetView()));
}

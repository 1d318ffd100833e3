/*
 * Drives the render options window with simulated keys and clicks, then compares its ticked boxes
 * with the modes held by a real Renderer. Each test gets a new renderer, controller and shown
 * window, while the simulation and canvas are built once and shared. Tests name a box by its
 * label: Toggle finds it through Box and clicks it, and Ticked reads back the labels of the boxes
 * that are on.
 */
#include "graphics/Canvas.h"
#include "gui/interface/Checkbox.h"
#include "gui/interface/WindowManager.h"
#include "gui/renderoptions/RenderController.h"
#include "gui/renderoptions/RenderView.h"
#include "render/Renderer.h"
#include "simulation/Simulation.h"
#include "support/FakeHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int KeyShift = 304;

// The screen over the game's renderer of one shared world, starting each test from the
// renderer's own modes.
class RenderOptionsTest : public ::testing::Test
{
protected:
	static inline std::unique_ptr<Simulation> sim;
	static inline std::unique_ptr<Canvas> canvas;
	ui::WindowManager &manager = ui::WindowManager::Instance();
	FakeHost host;
	std::unique_ptr<Renderer> renderer;
	std::unique_ptr<RenderController> controller;
	RenderView *view = nullptr;

	static void SetUpTestSuite()
	{
		// Static members survive from one run of the suite to the next, so a repeated run finds
		// them built and keeps them.
		if (!sim) {
			sim = std::make_unique<Simulation>();
			canvas = std::make_unique<Canvas>();
			canvas->Clear();
		}
	}

	void SetUp() override
	{
		// The manager is a singleton that outlives the test, so it is lent the canvas here and
		// TearDown takes it back.
		manager.DrawingCanvas = canvas.get();
		renderer = std::make_unique<Renderer>(canvas.get(), sim.get());
		controller = std::make_unique<RenderController>(renderer.get(), nullptr);
		view = controller->GetView();
		manager.ShowWindow(view);
	}

	void TearDown() override
	{
		// The controller holds a raw pointer to the renderer, so it goes first; the renderer lives
		// on until the fixture is destroyed.
		controller.reset();
		manager.DrawingCanvas = nullptr;
	}

	// Returns the first checkbox whose text matches exactly. A miss records a failure without
	// ending the test, and gives null.
	ui::Checkbox *Box(const std::string &text) const
	{
		for (unsigned i = 0; i < view->GetComponentCount(); i++)
			if (auto *box = dynamic_cast<ui::Checkbox *>(view->GetComponent(i)); box && box->GetText() == text)
				return box;
		ADD_FAILURE() << "no box " << text;
		return nullptr;
	}
	// Labels come in component order, not in the order of clicking, and the vectors are compared
	// element by element, so expected lists must follow the window's own order.
	std::vector<std::string> Ticked() const
	{
		std::vector<std::string> ticked;
		for (unsigned i = 0; i < view->GetComponentCount(); i++)
			if (auto *box = dynamic_cast<ui::Checkbox *>(view->GetComponent(i)); box && box->GetChecked())
				ticked.push_back(box->GetText());
		return ticked;
	}
	void Toggle(const std::string &text)
	{
		const ui::Point at = Box(text)->Position + ui::Point{5, 5};
		FakeHost::Click(at.X, at.Y);
	}
	using Names = std::vector<std::string>;
};
} // namespace

TEST_F(RenderOptionsTest, OpeningShowsTheRenderersModes)
{
	EXPECT_EQ(Ticked(), (Names{"Fire", "Point", "Spark"}));
}

TEST_F(RenderOptionsTest, DigitKeysAndShiftOneLoadThePresets)
{
	struct Case
	{
		int key;
		bool shift;
		Names ticked;
		unsigned colourMode;
	};
	// The rows run one after another in the same window, so each also shows that a preset replaces
	// what was set before: '1' after '7' must drop Fire, Glow, Blur, Spark and Warp.
	const Case cases[] = {
	    {'4', false, {"Effects", "Fire", "Point", "Spark"}, 0},
	    {'7', false, {"Effects", "Fire", "Glow", "Blur", "Point", "Spark", "Warp"}, 0},
	    {'1', false, {"Effects", "Point", "Velocity"}, 0},
	    {'1', true, {"Point", "Life"}, 2},
	    {'6', false, {"Point", "Air-heat", "Heat"}, 1},
	};
	for (const Case &c : cases) {
		// Shift is sent as a key of its own as well as a flag on the digit, and released
		// afterwards so that the next row starts without it.
		if (c.shift)
			manager.InputKeyPress(KeyShift, 0, true, false, false);
		manager.InputKeyPress(c.key, char16_t(c.key), c.shift, false, false);
		if (c.shift)
			manager.InputKeyRelease(KeyShift, 0, false, false, false);
		EXPECT_EQ(Ticked(), c.ticked) << char(c.key) << (c.shift ? " with shift" : "");
		EXPECT_EQ(renderer->GetColourMode(), c.colourMode);
	}
}

TEST_F(RenderOptionsTest, APresetButtonLoadsItsPreset)
{
	// The button is found by fixed screen coordinates, (551, 930), so a change of layout must be
	// followed here. The result is the same as for the '4' key.
	FakeHost::Click(536 + 15, 924 + 6);
	EXPECT_EQ(Ticked(), (Names{"Effects", "Fire", "Point", "Spark"})) << "the fire preset";
}

TEST_F(RenderOptionsTest, AtMostOneAirDisplayIsOn)
{
	Toggle("Pressure");
	// Compares the whole word, so no other display bit may be set beside this one.
	EXPECT_EQ(renderer->displayMode, DISPLAY_AIRP);
	Toggle("Velocity");
	EXPECT_EQ(Ticked(), (Names{"Fire", "Point", "Spark", "Velocity"}));
	// Persistent belongs to the same exclusive group: it displaces Velocity, and a second click
	// leaves the group empty.
	Toggle("Persistent");
	EXPECT_EQ(Ticked(), (Names{"Fire", "Point", "Spark", "Persistent"}));
	Toggle("Persistent");
	EXPECT_EQ(renderer->displayMode, 0u);
}

TEST_F(RenderOptionsTest, TheColourBoxesAreAChoiceOfOneOrNone)
{
	Toggle("Heat");
	Toggle("Life");
	EXPECT_EQ(Ticked(), (Names{"Fire", "Point", "Spark", "Life"}));
	// Heat alone is colour mode 1 and Life is 2, as in the presets above. Combining them would
	// give 3; the later choice has to replace the earlier.
	EXPECT_EQ(renderer->GetColourMode(), 2u);
	Toggle("Life");
	EXPECT_EQ(Ticked(), (Names{"Fire", "Point", "Spark"}));
	EXPECT_EQ(renderer->GetColourMode(), 0u);
}

TEST_F(RenderOptionsTest, ABoxShowsWhetherAllItsBitsArePresentWhateverSuppliesThem)
{
	manager.InputKeyPress('4', '4', false, false, false);
	Toggle("Point");
	EXPECT_EQ(Ticked(), (Names{"Effects", "Fire", "Spark"})) << "effects keep the lines but not the flat points";
	EXPECT_NE(renderer->renderMode & EFFECT_LINES, 0u);

	// Fire's bits include all of Spark's but one; unticking Spark removes its own word, and
	// Fire keeps its box ticked.
	Toggle("Spark");
	EXPECT_FALSE(Box("Spark")->GetChecked());
	EXPECT_TRUE(Box("Fire")->GetChecked());
}

TEST_F(RenderOptionsTest, APressInTheWorldClosesTheScreenButNotOneInTheStrip)
{
	// Both clicks share the same x, so only the height decides: 930 is in the strip, 500 in the
	// world.
	FakeHost::Click(800, 930);
	EXPECT_FALSE(controller->HasExited());
	EXPECT_TRUE(manager.IsOnScreen(view));
	FakeHost::Click(800, 500);
	EXPECT_TRUE(controller->HasExited());
	EXPECT_FALSE(manager.IsOnScreen(view));
}

TEST_F(RenderOptionsTest, EscapeAndAPressRightOfTheWorldCloseItToo)
{
	FakeHost::PressKey(27);
	EXPECT_TRUE(controller->HasExited());
	// The first controller has already exited, so the second way out needs a new one, and the view
	// must be fetched from it again.
	controller = std::make_unique<RenderController>(renderer.get(), nullptr);
	view = controller->GetView();
	manager.ShowWindow(view);
	FakeHost::Click(1605, 920);
	EXPECT_TRUE(controller->HasExited());
}

TEST_F(RenderOptionsTest, ATooltipFadesInWhileHoveredAndOutAfterwards)
{
	const ui::Point blur = Box("Blur")->Position + ui::Point{5, 5};
	FakeHost::MoveMouse(blur.X, blur.Y);
	for (int frame = 0; frame < 120; frame++)
		manager.Tick();
	EXPECT_EQ(view->GetToolTipText(), "Blur effect for liquids");
	EXPECT_GE(view->GetToolTipPresence(), 119);

	FakeHost::MoveMouse(800, 930);
	for (int frame = 0; frame < 60; frame++)
		manager.Tick();
	// Presence falls by about one a tick: from some 120 after hovering to about 60 here, and to 0
	// after 70 more. The range leaves room for a tick more or less around the mouse move.
	EXPECT_GE(view->GetToolTipPresence(), 58);
	EXPECT_LE(view->GetToolTipPresence(), 61);
	for (int frame = 0; frame < 70; frame++)
		manager.Tick();
	EXPECT_EQ(view->GetToolTipPresence(), 0);
}

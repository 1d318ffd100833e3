/*
 * Drives one window through the manager with mouse, wheel, key and tick events and compares what
 * happened with the calls expected. The probe window and its probe components write to one shared
 * log, so the log's order shows how a dispatch moves between them; tests clear it to drop the
 * events of their own set-up. The manager takes screen coordinates, and with the window at (100,
 * 50) a press at (130, 80) is at 30,30 within it. Components added later lie on top of earlier
 * ones.
 */
#include "gui/interface/Window.h"
#include "gui/interface/Button.h"
#include "gui/interface/Panel.h"
#include "gui/interface/Probes.h"
#include "gui/interface/WindowManager.h"
#include "support/FakeHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace
{
constexpr int KeyEscape = 27;
constexpr int KeyReturn = 13;
constexpr int KeyKeypadEnter = 271;

class WindowTest : public ::testing::Test
{
protected:
	ui::WindowManager &manager = ui::WindowManager::Instance();
	FakeHost host;
	EventLog log;
	// At (100, 50), 200 × 100, on the screen.
	ProbeWindow *window = nullptr;
	// Set when the window is destroyed, which may happen inside a dispatch. The window pointer
	// dangles from then on.
	bool windowDeleted = false;

	void SetUp() override
	{
		window = new ProbeWindow({100, 50}, {200, 100}, log, &windowDeleted);
		manager.ShowWindow(window);
	}
	void TearDown() override
	{
		// A test may have had the manager delete the window already; a second deletion would be a
		// double free.
		if (!windowDeleted) {
			window->CloseIfTop();
			delete window;
		}
	}

	ProbeComponent *Add(const std::string &name, ui::Point position, ui::Point size)
	{
		auto *component = new ProbeComponent(name, position, size, log);
		// The window owns the component from here. A test that takes it out again with
		// RemoveComponent has to delete it itself.
		window->AddComponent(component);
		return component;
	}
};

// A button action that runs a function; the function may delete the button.
class RunAction : public ui::ButtonAction
{
public:
	explicit RunAction(std::function<void(ui::Button *)> run) : run(std::move(run)) {}
	void Clicked(ui::Button *sender) override { run(sender); }

private:
	std::function<void(ui::Button *)> run;
};

ui::Button *AddButton(ui::Window &window, ui::Point position, std::function<void(ui::Button *)> run)
{
	auto *button = new ui::Button(position, {40, 16}, "");
	button->SetActionCallback(new RunAction(std::move(run)));
	window.AddComponent(button);
	return button;
}

TEST_F(WindowTest, APressGoesInsideTheTopmostComponentAndIsBroadcastToAll)
{
	ProbeComponent *lower = Add("lower", {10, 10}, {50, 50});
	ProbeComponent *upper = Add("upper", {20, 20}, {50, 50});
	// The point lies in both boxes. The inside event is relative to the component, 30 - 20 = 10,
	// the broadcast is relative to the window, and the window's own event keeps screen
	// coordinates.
	manager.InputMouseDown(100 + 30, 50 + 30, 1);
	EXPECT_THAT(log,
	            ElementsAre("upper down-inside 10,10", "upper down 30,30", "lower down 30,30", "window down 130,80"));
	EXPECT_TRUE(window->IsFocused(upper));
	EXPECT_FALSE(window->IsFocused(lower));
}

TEST_F(WindowTest, PressesOutsideComponentsClearTheFocusAndOnlyOutsideTheWindowAskToExit)
{
	ProbeComponent *box = Add("box", {10, 10}, {20, 20});
	const struct
	{
		int x, y;
		// The window's far edges still count as inside: x 300 and y 150 do not ask to exit, 301
		// and 151 do. None of the points touches the box, which covers 110 to 130 by 60 to 80.
		bool asksToExit;
	} presses[] = {{150, 100, false}, {300, 100, false}, {100, 150, false},
	               {301, 100, true},  {99, 100, true},   {150, 151, true}};
	for (auto press : presses) {
		// Each press clears the focus, so it is set again for the next one, and the log is emptied
		// so that an earlier try-exit is not counted twice.
		window->FocusComponent(box);
		log.clear();
		manager.InputMouseDown(press.x, press.y, 1);
		EXPECT_EQ(window->GetFocusedComponent(), nullptr) << press.x << "," << press.y;
		EXPECT_EQ(press.asksToExit, std::find(log.begin(), log.end(), "window try-exit 0") != log.end())
		    << press.x << "," << press.y;
	}
}

TEST_F(WindowTest, EscapeRunsTheCancelButtonButAPressOutsideDoesNot)
{
	int cancelled = 0;
	window->CancelButton = AddButton(*window, {0, 0}, [&](ui::Button *) { cancelled++; });
	// Left of and above the window, so not on the button, which sits at the window's own 0,0.
	manager.InputMouseDown(0, 0, 1);
	EXPECT_EQ(cancelled, 0);
	FakeHost::PressKey(KeyEscape);
	EXPECT_EQ(cancelled, 1);
}

TEST_F(WindowTest, ReturnAndKeypadEnterRunTheOkayButtonAfterTheFocusedComponent)
{
	int okays = 0;
	window->OkayButton = AddButton(*window, {0, 0}, [&](ui::Button *) {
		okays++;
		// Goes into the probes' log so that its place after the key events can be checked.
		log.push_back("okay");
	});
	ProbeComponent *field = Add("field", {50, 0}, {40, 16});
	window->FocusComponent(field);
	for (int key : {KeyReturn, KeyKeypadEnter}) {
		log.clear();
		manager.InputKeyPress(key, 0, false, false, false);
		EXPECT_THAT(log, ElementsAre("field key " + std::to_string(key), "window key " + std::to_string(key),
		                             "window try-okay 0", "okay"));
	}
	EXPECT_EQ(okays, 2);
}

TEST_F(WindowTest, ADisabledComponentOnTopHidesThoseBelowFromTheWheelButNotFromClicks)
{
	ProbeComponent *lower = Add("lower", {0, 0}, {50, 50});
	ProbeComponent *upper = Add("upper", {0, 0}, {50, 50});
	// The wheel picks the topmost component even if it is disabled, so the lower one gets just the
	// broadcast. A press passes over the disabled one and reaches, and focuses, the one below.
	upper->Enabled = false;
	manager.InputMouseWheel(110, 60, 1);
	EXPECT_THAT(log, Not(Contains("lower wheel-inside 10,10")));
	EXPECT_THAT(log, Contains("lower wheel 10,10"));
	manager.InputMouseDown(110, 60, 1);
	EXPECT_THAT(log, Contains("lower down-inside 10,10"));
	EXPECT_TRUE(window->IsFocused(lower));
}

TEST_F(WindowTest, AComponentAddedUnderThePointerIsEnteredUnlessThePointerIsOnItsEdge)
{
	// This is 10,10 within the window: well inside the first component, but exactly on the corner
	// of the second, which is therefore not entered.
	FakeHost::MoveMouse(110, 60);
	log.clear();
	Add("under", {5, 5}, {20, 20});
	Add("edge", {10, 10}, {20, 20});
	EXPECT_THAT(log, ElementsAre("under enter 5,5"));
}

TEST_F(WindowTest, AComponentOfAnotherWindowOrPanelIsNotTakenOver)
{
	ui::Window other({0, 0}, {10, 10});
	auto *component = new ProbeComponent("c", {0, 0}, {5, 5}, log);
	other.AddComponent(component);
	// Refused, because the component would otherwise have two owners and be deleted by both.
	window->AddComponent(component);
	EXPECT_EQ(window->GetComponentCount(), 0u);
	EXPECT_EQ(other.GetComponentCount(), 1u);

	// A panel not yet in a window gives its children no window either.
	ui::Panel panel({0, 0}, {10, 10});
	auto *child = new ProbeComponent("child", {0, 0}, {5, 5}, log);
	panel.AddChild(child);
	// The child's window is null here, so looking at that alone would let it through; its panel
	// must count as an owner too.
	window->AddComponent(child);
	EXPECT_EQ(window->GetComponentCount(), 0u);
	EXPECT_EQ(panel.GetChildCount(), 1u);
}

TEST_F(WindowTest, MovingTheMouseEntersLeavesAndHoversEveryComponentUnderIt)
{
	Add("a", {0, 0}, {50, 50});
	ProbeComponent *b = Add("b", {0, 0}, {20, 20});
	FakeHost::MoveMouse(110, 60);
	EXPECT_THAT(log, ElementsAre("b moved 10,10", "b moved-inside 10,10", "b enter 10,10", "a moved 10,10",
	                             "a moved-inside 10,10", "a enter 10,10", "window move 110,60 by 110,60"));
	log.clear();
	// 30,10 within the window is past b's width of 20 but still in a, so b is left while a gets no
	// second enter.
	FakeHost::MoveMouse(130, 60);
	EXPECT_THAT(log, ElementsAre("b moved 30,10", "b leave 30,10", "a moved 30,10", "a moved-inside 30,10",
	                             "window move 130,60 by 20,0"));
	// The earliest-added component under the pointer stays hovered until it leaves.
	EXPECT_NE(window->GetHoveredComponent(), b);
}

TEST_F(WindowTest, ATickHoversOnlyTheTopmostEnabledComponentAndTicksAll)
{
	Add("lower", {0, 0}, {50, 50});
	Add("upper", {0, 0}, {50, 50});
	ProbeComponent *disabled = Add("hidden", {0, 0}, {50, 50});
	disabled->Enabled = false;
	// Set directly rather than by a move, so that no move or enter events reach the log.
	manager.MousePosition = {110, 60};
	manager.Tick();
	// The hover comes before the ticks, which run in the order of adding and end with the window.
	EXPECT_THAT(log, ElementsAre("upper hover 10,10", "lower tick", "upper tick", "hidden tick", "window tick"));
}

TEST_F(WindowTest, AButtonThatSchedulesItsWindowsDeletionEndsTheDispatch)
{
	Add("before", {0, 0}, {200, 100});
	AddButton(*window, {0, 0}, [&](ui::Button *) {
		// The window leaves the screen first; its deletion waits until the dispatch that called
		// this handler has returned.
		window->CloseIfTop();
		window->ScheduleDelete();
	});
	Add("after", {100, 0}, {100, 100});
	manager.InputMouseDown(105, 55, 1);
	log.clear();
	// The button acts on the release, before any component hears the broadcast, so neither probe
	// nor the window logs an up.
	manager.InputMouseUp(105, 55, 1);
	EXPECT_TRUE(windowDeleted);
	EXPECT_THAT(log, ElementsAre("window closed"));
	EXPECT_EQ(manager.GetCurrentWindow(), nullptr);
}

TEST_F(WindowTest, ARemovalStopsTheComponentPartOfDispatchesUntilTheNextTick)
{
	ProbeComponent *gone = Add("gone", {0, 0}, {50, 50});
	ProbeComponent *stays = Add("stays", {100, 0}, {50, 50});
	gone->reactTo = "down-inside";
	gone->reaction = [&] { window->RemoveComponent(gone); };
	manager.InputMouseDown(105, 55, 1);
	// The removal cuts off the broadcast to both components, but the window still gets its own
	// event.
	EXPECT_THAT(log, ElementsAre("gone down-inside 5,5", "window down 105,55"));
	log.clear();
	manager.InputMouseUp(205, 55, 1);
	EXPECT_THAT(log, ElementsAre("window up 205,55"));
	log.clear();
	manager.MousePosition = {205, 55};
	// This tick still skips the components and lifts the halt as it ends, so the next one reaches
	// them again.
	manager.Tick();
	EXPECT_THAT(log, ElementsAre("window tick"));
	log.clear();
	manager.Tick();
	EXPECT_THAT(log, ElementsAre("stays hover 5,5", "stays tick", "window tick"));
	delete gone;
	(void)stays;
}

TEST_F(WindowTest, KeysStillReachTheFocusedComponentAfterAHalt)
{
	ProbeComponent *field = Add("field", {0, 0}, {50, 50});
	ProbeComponent *other = Add("other", {100, 0}, {50, 50});
	window->FocusComponent(field);
	// Removes the other component, which halts component dispatch; no tick follows, so the keys
	// below arrive during the halt.
	window->DeleteComponent(1);
	log.clear();
	FakeHost::PressKey('a', 'a');
	EXPECT_THAT(log, ElementsAre("field key 97", "window key 97", "field key-up 97"));
	(void)other;
}

TEST_F(WindowTest, FocusHoverAndTheDialogueButtonsLetGoOfARemovedComponent)
{
	ProbeComponent *box = Add("box", {0, 0}, {50, 50});
	ui::Button *okay = AddButton(*window, {60, 0}, [](ui::Button *) {});
	window->OkayButton = okay;
	// One button in both roles, so a single deletion has to clear both pointers.
	window->CancelButton = okay;
	FakeHost::MoveMouse(110, 60);
	window->FocusComponent(box);
	ASSERT_EQ(window->GetHoveredComponent(), box);
	window->RemoveComponent(box);
	EXPECT_EQ(window->GetFocusedComponent(), nullptr);
	EXPECT_EQ(window->GetHoveredComponent(), nullptr);
	// With the box removed, the button has moved down to index 0.
	window->DeleteComponent(0);
	EXPECT_EQ(window->OkayButton, nullptr);
	EXPECT_EQ(window->CancelButton, nullptr);
	FakeHost::PressKey(KeyReturn);
	FakeHost::PressKey(KeyEscape);
	delete box;
}

TEST_F(WindowTest, AHandlerMayDeleteItsOwnButtonAndKeepUsingItsAction)
{
	// The action outlives the deletion it asks for: it still reads its own state after
	// the button is gone from the window.
	struct CountingAction : ui::ButtonAction
	{
		ui::Window *window;
		int clicks = 0;
		void Clicked(ui::Button *sender) override
		{
			for (unsigned i = 0; i < window->GetComponentCount(); i++)
				if (window->GetComponent(i) == sender)
					window->DeleteComponent(i);
			clicks++;
			// The sender is out of the window but not yet destroyed, since that waits for the
			// dispatch to end.
			sender->SetText("still here");
		}
	};
	auto *action = new CountingAction;
	action->window = window;
	auto *button = new ui::Button({0, 0}, {40, 16}, "delete me");
	button->SetActionCallback(action);
	window->AddComponent(button);
	Add("after", {50, 0}, {40, 16});
	// At 5,5 within the window, on the button. The probe beside it would log a broadcast release
	// at that position if the dispatch went on.
	FakeHost::Click(105, 55);
	EXPECT_EQ(window->GetComponentCount(), 1u);
	EXPECT_THAT(log, Not(Contains("after up 5,5")));
}

TEST_F(WindowTest, ADispatchDrawsTheHoveredAndFocusedComponentsLast)
{
	struct DrawProbe : ui::Component
	{
		DrawProbe(std::string name, int x, EventLog &log)
		    : ui::Component({x, 0}, {10, 10}), name(std::move(name)), log(log)
		{}
		void Draw(const ui::Point &) override { log.push_back(name); }
		std::string name;
		EventLog &log;
	};
	auto *focused = new DrawProbe("focused", 0, log);
	auto *hovered = new DrawProbe("hovered", 20, log);
	auto *plain = new DrawProbe("plain", 40, log);
	auto *hidden = new DrawProbe("hidden", 60, log);
	hidden->Visible = false;
	for (ui::Component *component : std::initializer_list<ui::Component *>{focused, hovered, plain, hidden})
		window->AddComponent(component);
	// 25,5 within the window, which only the second probe covers.
	FakeHost::MoveMouse(125, 55);
	window->FocusComponent(focused);
	log.clear();
	window->DispatchDraw();
	// The focused probe was added first, yet it is drawn last and so ends up above the hovered
	// one; the invisible probe is not drawn.
	EXPECT_THAT(log, ElementsAre("plain", "hovered", "focused"));
}
} // namespace

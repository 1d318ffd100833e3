/*
 * Exercises the options screen over a real game model and window manager, with clicks and keys fed
 * in through a fake host, and checks what reaches the simulation, the manager and the stored
 * preferences. The scratch folder and canvas are made once for the run and the model once for the
 * suite, while each test gets a new controller and view. World, manager and preferences therefore
 * outlive a test: SetUp resets part of that state before the screen reads it, and some tests
 * switch back what they changed. Switches and drop-downs act at once, but the depth is applied
 * only as the screen closes.
 */
#include "client/Client.h"
#include "common/TemporaryFolder.h"
#include "game/GameModel.h"
#include "graphics/Canvas.h"
#include "gui/common/ControllerCallback.h"
#include "gui/interface/Button.h"
#include "gui/interface/Checkbox.h"
#include "gui/interface/DropDown.h"
#include "gui/interface/Textbox.h"
#include "gui/interface/WindowManager.h"
#include "gui/options/OptionsController.h"
#include "gui/options/OptionsView.h"
#include "simulation/Air.h"
#include "simulation/Gravity.h"
#include "simulation/Simulation.h"
#include "support/FakeHost.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace
{
constexpr int KeyBackspace = 8;
constexpr int KeyReturn = 13;
constexpr int KeyEscape = 27;

// Kept apart from the callback so that the count can be read without holding on to the callback,
// which is handed to the controller.
struct Exits
{
	int count = 0;
};

class CountingCallback : public ControllerCallback
{
public:
	explicit CountingCallback(Exits &exits) : exits(exits) {}
	void ControllerExit() override { exits.count++; }

private:
	Exits &exits;
};

// The working directory of the whole run, removed as the program ends.
std::optional<InTemporaryFolder> scratch;

// The options over one game model, made once in a scratch working directory that holds
// the preferences; each test opens the screen afresh on a 1920 × 1080 desktop.
class OptionsTest : public ::testing::Test
{
protected:
	static inline std::unique_ptr<Canvas> canvas;
	static inline std::unique_ptr<GameModel> game;
	ui::WindowManager &manager = ui::WindowManager::Instance();
	FakeHost host;
	// Declared before the controller, so it is destroyed after it; the callback holds a reference
	// to it.
	Exits exits;
	std::unique_ptr<OptionsController> controller;
	OptionsView *view = nullptr;

	static void SetUpTestSuite()
	{
		// The folder and canvas survive the suite, so if the suite is set up again in the same
		// process only the model is made anew.
		if (!scratch) {
			// The folder has to be entered first, because the preferences file below is written by
			// a relative path.
			scratch.emplace("options");
			std::ofstream("quazel.pref") << "{}";
			canvas = std::make_unique<Canvas>();
		}
		game = std::make_unique<GameModel>(canvas.get());
	}

	// The model writes its preferences as it goes, while the client still exists.
	static void TearDownTestSuite() { game.reset(); }

	void SetUp() override
	{
		// All of this has to precede OpenScreen, since the view takes its first state from the
		// world and the manager.
		manager.SetMaxSize(1920, 1080);
		manager.Depth3d = 0;
		manager.Scale = 1;
		Simulation &world = *game->GetSimulation();
		world.legacyHeat = 0;
		world.gravityMode = 0;
		game->SetEdgeMode(0);
		// Gravity must start switched off, or the first toggle in a test would turn it off instead
		// of on.
		world.newtonianGravity->StopWorker();
		OpenScreen();
	}

	void TearDown() override { controller.reset(); }

	// Every call hands a new callback the same exits, so the count runs on across the screens of
	// one test.
	void OpenScreen()
	{
		controller = std::make_unique<OptionsController>(game.get(), new CountingCallback(exits));
		view = controller->GetView();
		manager.ShowWindow(view);
	}

	// The type is part of the match, so widgets of another kind with the same words are passed
	// over. The text need only begin the label, and the first match in component order wins.
	template<class Widget> Widget *Find(const std::string &text) const
	{
		for (unsigned i = 0; i < view->GetComponentCount(); i++) {
			auto *widget = dynamic_cast<Widget *>(view->GetComponent(i));
			if (widget && widget->GetText().starts_with(text))
				return widget;
		}
		ADD_FAILURE() << "nothing reads " << text;
		return nullptr;
	}
	ui::Checkbox *Box(const std::string &text) const { return Find<ui::Checkbox>(text); }
	// The drop-downs in the order of the screen: air, gravity, edge.
	ui::DropDown *Choice(int index) const
	{
		// The counter advances only for drop-downs, because && stops before seen++ for other
		// components. Index 2 thus passes over two drop-downs and returns the third.
		int seen = 0;
		for (unsigned i = 0; i < view->GetComponentCount(); i++)
			if (auto *dropDown = dynamic_cast<ui::DropDown *>(view->GetComponent(i)); dropDown && seen++ == index)
				return dropDown;
		return nullptr;
	}
	// Calls the drop-down's callback directly, without opening its list or setting its option, so
	// a later GetOption tells what the screen itself put there. A text that is not among the
	// options does nothing.
	void Choose(int index, const std::string &text)
	{
		ui::DropDown *dropDown = Choice(index);
		for (const auto &option : dropDown->GetOptions())
			if (option.first == text)
				dropDown->GetActionCallback()->OptionChanged(dropDown, option);
	}
	void ClickAt(const ui::Component &widget, ui::Point offset = {4, 4})
	{
		const ui::Point at = view->Position + widget.Position + offset;
		FakeHost::Click(at.X, at.Y);
	}
	void Toggle(const std::string &text) { ClickAt(*Box(text)); }
	// The height is measured up from the window's bottom edge, so the click stays on the bottom
	// row if Height changes.
	void ClickOK() { FakeHost::Click(view->Position.X + 150, view->Position.Y + OptionsView::Height - 8); }
	ui::Textbox *DepthBox() const
	{
		for (unsigned i = 0; i < view->GetComponentCount(); i++)
			if (auto *box = dynamic_cast<ui::Textbox *>(view->GetComponent(i)))
				return box;
		return nullptr;
	}
	void TypeDepth(const std::string &text)
	{
		// The click gives the box the keyboard. Four backspaces then clear a text of up to four
		// characters before the new one is typed.
		ClickAt(*DepthBox(), {20, 8});
		for (int i = 0; i < 4; i++)
			FakeHost::PressKey(KeyBackspace);
		for (char key : text)
			FakeHost::PressKey(key, char16_t(key));
	}
};
} // namespace

TEST_F(OptionsTest, OpeningShowsTheRunningWorldsModes)
{
	// The box shows the opposite of legacyHeat: 0 is checked, 1 is unchecked.
	EXPECT_TRUE(Box("Heat simulation")->GetChecked());
	controller.reset();
	game->GetSimulation()->legacyHeat = 1;
	game->GetSimulation()->gravityMode = 2;
	OpenScreen();
	EXPECT_FALSE(Box("Heat simulation")->GetChecked());
	EXPECT_EQ(Choice(1)->GetOption().first, "Radial");
}

TEST_F(OptionsTest, EachSwitchChangesTheWorldAtOnceAndTheScreenKeepsShowingIt)
{
	Toggle("Heat simulation");
	EXPECT_EQ(game->GetSimulation()->legacyHeat, 1);
	Toggle("Water equalisation");
	EXPECT_EQ(game->GetSimulation()->waterEqualisation, 1);
	Toggle("Newtonian gravity");
	EXPECT_TRUE(game->GetSimulation()->newtonianGravity->Enabled());
	Choose(0, "No Update");
	EXPECT_EQ(game->GetSimulation()->airField->airMode, 4);
	ClickOK();

	// A new view has no memory of the clicks above, so what it shows must come from the world.
	OpenScreen();
	EXPECT_FALSE(Box("Heat simulation")->GetChecked());
	EXPECT_TRUE(Box("Water equalisation")->GetChecked());
	EXPECT_TRUE(Box("Newtonian gravity")->GetChecked());
	EXPECT_EQ(Choice(0)->GetOption().first, "No Update");
	Toggle("Newtonian gravity");
	EXPECT_FALSE(game->GetSimulation()->newtonianGravity->Enabled());
	// SetUp resets neither water equalisation nor the air mode, so they are put back here for the
	// tests that share this world.
	Toggle("Water equalisation");
	Choose(0, "On");
}

TEST_F(OptionsTest, TheSolidEdgeLaysTheBorderWallsAndVoidClearsThem)
{
	Simulation &world = *game->GetSimulation();
	Choose(2, "Solid");
	EXPECT_EQ(world.edgeMode, 1);
	// One cell in the top left corner and one in the middle of the last row stand for the whole
	// border.
	EXPECT_NE(world.wallMap[0][0], 0);
	EXPECT_NE(world.wallMap[YCELLS - 1][XCELLS / 2], 0);
	Choose(2, "Void");
	EXPECT_EQ(world.wallMap[0][0], 0);
	EXPECT_EQ(Choice(2)->GetOption().first, "Void");
}

TEST_F(OptionsTest, LargeScreenNeedsADesktopTwiceTheWindowsSize)
{
	Toggle("Large screen");
	EXPECT_NE(manager.GetCurrentWindow(), view) << "the resolution error is shown";
	// The click has already flipped the box, so the refusal must set it back.
	EXPECT_FALSE(Box("Large screen")->GetChecked());
	EXPECT_EQ(manager.Scale, 1);
	EXPECT_EQ(Client::Ref().GetPrefInteger("Scale", 0), 1);
	// This closes the error on top, not the options, so that the next click reaches the view
	// again.
	manager.CloseWindow();

	manager.SetMaxSize(3840, 2160);
	Toggle("Large screen");
	EXPECT_EQ(manager.GetCurrentWindow(), view);
	EXPECT_TRUE(Box("Large screen")->GetChecked());
	EXPECT_EQ(manager.Scale, 2);
	EXPECT_EQ(Client::Ref().GetPrefInteger("Scale", 0), 2);
	Toggle("Large screen");
	EXPECT_EQ(manager.Scale, 1);
}

TEST_F(OptionsTest, TheProgramSettingsGoToTheWindowManagerAndThePreferences)
{
	// Both settings persist in the manager, so the test compares with the values it found and
	// toggles them back at the end.
	const bool fullscreen = manager.Fullscreen;
	const bool fastQuit = manager.FastQuit;
	EXPECT_TRUE(Box("Show Avatars")->GetChecked()) << "avatars are shown unless the player said no";
	Toggle("Fullscreen");
	Toggle("Fast Quit");
	Toggle("Show Avatars");
	EXPECT_EQ(manager.Fullscreen, !fullscreen);
	EXPECT_EQ(manager.FastQuit, !fastQuit);
	// The fallback is the old value, so a preference that was never written fails the check: with
	// fullscreen false, a missing entry reads false where true is expected.
	EXPECT_EQ(Client::Ref().GetPrefBool("Fullscreen", fullscreen), !fullscreen);
	EXPECT_EQ(Client::Ref().GetPrefBool("FastQuit", fastQuit), !fastQuit);
	EXPECT_FALSE(Client::Ref().GetPrefBool("ShowAvatars", true));
	Toggle("Fullscreen");
	Toggle("Fast Quit");
	Toggle("Show Avatars");
	EXPECT_EQ(manager.Fullscreen, fullscreen);
}

TEST_F(OptionsTest, TheDepthWaitsForTheScreenToCloseAndDecidesThePointer)
{
	TypeDepth("5");
	EXPECT_EQ(manager.Depth3d, 0) << "nothing changes before the screen closes";
	ClickOK();
	EXPECT_EQ(manager.Depth3d, 5);
	EXPECT_FALSE(host.cursorVisible);

	OpenScreen();
	EXPECT_EQ(DepthBox()->GetText(), "5");
	// Closing applies the box even when it was not edited, so it has to open with the depth in
	// force; an empty one would turn 5 into 0.
	ClickOK();
	EXPECT_EQ(manager.Depth3d, 5) << "an untouched box applies the depth in force";
	EXPECT_FALSE(host.cursorVisible);

	OpenScreen();
	// The depth is 5 at this point, so the 0 below shows that Escape applies the box too. The
	// pointer is hidden at depth 5 and comes back at 0.
	TypeDepth("-");
	FakeHost::PressKey(KeyEscape);
	EXPECT_EQ(manager.Depth3d, 0) << "a text that is no number is depth 0";
	EXPECT_TRUE(host.cursorVisible);
}

TEST_F(OptionsTest, EveryWayOutClosesTheScreenAndTellsTheOpener)
{
	for (int way = 0; way < 4; way++) {
		// The first pass replaces the screen SetUp opened, which nobody closed. The count of 1
		// after that pass shows that destroying an open screen does not tell the opener.
		OpenScreen();
		switch (way) {
		case 0:
			ClickOK();
			break;
		case 1:
			FakeHost::PressKey(KeyEscape);
			break;
		case 2:
			FakeHost::PressKey(KeyReturn);
			break;
		default:
			FakeHost::Click(5, 5);
			break;
		}
		EXPECT_TRUE(controller->HasExited()) << "way " << way;
		EXPECT_FALSE(manager.IsOnScreen(view)) << "way " << way;
		EXPECT_EQ(exits.count, way + 1);
	}
}

TEST_F(OptionsTest, OpenDataFolderOpensTheWorkingDirectory)
{
	ClickAt(*Find<ui::Button>("Open Data Folder"));
	ASSERT_EQ(host.openedLinks.size(), 1u);
	// Compared as paths, so doubled separators in the link make no difference.
	EXPECT_EQ(std::filesystem::path(host.openedLinks[0]), std::filesystem::current_path());
}

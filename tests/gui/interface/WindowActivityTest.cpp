/*
 * Follows windows through showing, hiding, ending and shutdown by watching which one is current
 * and how often a destructor has run. The fixture's game window lies at the bottom of the stack,
 * so its return to the top shows that what covered it has left.
 */
#include "gui/interface/WindowActivity.h"

#include "gui/interface/Label.h"
#include "gui/interface/WindowManager.h"
#include "support/FakeHost.h"

#include <gtest/gtest.h>

namespace
{
class WindowActivityTest : public ::testing::Test
{
protected:
	ui::WindowManager &manager = ui::WindowManager::Instance();
	FakeHost host;
	ui::Window game{{0, 0}, {100, 100}};

	void SetUp() override { manager.ShowWindow(&game); }
	// Runs before the fixture's members are destroyed, so game is off the screen when it goes.
	void TearDown() override { manager.CloseAllWindows(); }
};

class Counted : public WindowActivity
{
public:
	explicit Counted(int &deletions) : WindowActivity({-1, -1}, {50, 50}), deletions(deletions) {}
	~Counted() override { deletions++; }

private:
	// Refers to a local of the test, so the activity must be deleted before the test body ends.
	int &deletions;
};

TEST_F(WindowActivityTest, AnActivityShowsItselfHidesComesBackAndEndsByItself)
{
	int deletions = 0;
	// Construction alone puts it on the screen.
	Activity *activity = new Counted(deletions);
	EXPECT_NE(manager.GetCurrentWindow(), &game);
	activity->Hide();
	EXPECT_EQ(manager.GetCurrentWindow(), &game);
	activity->Show();
	EXPECT_NE(manager.GetCurrentWindow(), &game);
	// Ended from outside its own dispatch, it goes at the end of the next one.
	activity->Exit();
	EXPECT_EQ(manager.GetCurrentWindow(), &game);
	EXPECT_EQ(deletions, 0);
	manager.Tick();
	EXPECT_EQ(deletions, 1);
}

TEST_F(WindowActivityTest, AHiddenActivityIsDeletedAtShutdown)
{
	int deletions = 0;
	(new Counted(deletions))->Hide();
	manager.CloseAllWindows();
	EXPECT_EQ(deletions, 1);
}

TEST_F(WindowActivityTest, AMenuOnTheScreenLeavesItWhenItsComponentGoes)
{
	auto *screen = new ui::Window({0, 0}, {200, 200});
	manager.ShowWindow(screen);
	screen->AddComponent(new ui::Label({10, 10}, {100, 16}, "text"));
	FakeHost::Click(20, 15, 3);
	ASSERT_NE(manager.GetCurrentWindow(), screen);
	// The game, the screen and the label's menu.
	ASSERT_EQ(manager.GetWindowCount(), 3u);
	// The screen's owner deletes it, menu and all, while the menu is open.
	delete screen;
	EXPECT_EQ(manager.GetCurrentWindow(), &game);
	manager.Tick();
	FakeHost::Click(20, 15);
}
} // namespace

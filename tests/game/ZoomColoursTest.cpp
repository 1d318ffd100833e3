/*
 * Drives the game model through its setters and checks both the state it reports and how often the
 * observer hears of a change. The fixture makes a model before a test body runs, so the counts
 * cover only what that body does. They are part of the contract: some setters announce a value
 * that did not change, others keep quiet about a repeat, and tool strength is not announced.
 */
#include "GameFixture.h"

#include "game/Notification.h"
#include "game/Tool.h"

namespace
{
class ZoomColoursTest : public GameTest
{
protected:
	void SetUp() override
	{
		GameTest::SetUp();
		MakeModel();
	}

	// The zoom window of the examples: at (10, 20), 32 world pixels magnified 8 times.
	void ZoomAt(ui::Point scope)
	{
		model->SetZoomWindowPosition({10, 20});
		model->SetZoomSize(32);
		model->SetZoomFactor(8);
		model->SetZoomPosition(scope);
		model->SetZoomEnabled(true);
	}
};

TEST_F(ZoomColoursTest, TheZoomWindowHoldsBothOfItsEdges)
{
	ZoomAt({100, 200});
	// One announcement for each of the five setters ZoomAt calls.
	EXPECT_EQ(observer.Count("Zoom"), 5);
	// The window is 32 * 8 = 256 pixels on a side and both edges count as inside, so x runs from
	// 10 to 266 and y from 20 to 276.
	for (auto [point, inside] : {std::pair{ui::Point(10, 20), true},
	                             {ui::Point(266, 276), true},
	                             {ui::Point(267, 20), false},
	                             {ui::Point(10, 277), false},
	                             {ui::Point(9, 100), false},
	                             {ui::Point(10, 19), false}})
		EXPECT_EQ(model->MouseInZoom(point), inside) << point.X << "," << point.Y;
	model->SetZoomEnabled(false);
	EXPECT_FALSE(model->MouseInZoom({10, 20}));
}

TEST_F(ZoomColoursTest, PointsInTheZoomWindowMapToTheWorldWithinItsEdges)
{
	ZoomAt({100, 200});
	// The offset into the window is divided by the factor and added to the scope: (26 - 10) / 8 =
	// 2, so x is 102. A point outside the window comes back unchanged.
	EXPECT_EQ(model->AdjustZoomCoords({26, 36}), ui::Point(102, 202));
	EXPECT_EQ(model->AdjustZoomCoords({9, 100}), ui::Point(9, 100));
	EXPECT_EQ(model->AdjustZoomCoords({266, 276}), ui::Point(132, 232));

	ZoomAt({1568, 868}); // the scope against the far corner of the world
	// 256 / 8 = 32 would give 1568 + 32 = 1600, so the result is held at 1599. One pixel less
	// gives 255 / 8 = 31, which lands on 1599 without the limit.
	EXPECT_EQ(model->AdjustZoomCoords({266, 276}), ui::Point(1599, 899));
	EXPECT_EQ(model->AdjustZoomCoords({265, 275}), ui::Point(1599, 899));
	EXPECT_EQ(model->AdjustZoomCoords({10, 20}), ui::Point(1568, 868));

	model->SetZoomEnabled(false);
	EXPECT_EQ(model->AdjustZoomCoords({26, 36}), ui::Point(26, 36));
}

TEST_F(ZoomColoursTest, ChoosingAPresetTwiceTakesUpTheSetTool)
{
	model->SetPresetColour({1, 2, 3});
	EXPECT_EQ(model->GetColourPresets()[0], ui::Colour(255, 255, 255));
	EXPECT_EQ(observer.Count("ColourPresets"), 0) << "no preset is selected yet";

	model->SetActiveColourPreset(2);
	EXPECT_EQ(model->GetActiveColourPreset(), 2);
	EXPECT_EQ(observer.Count("ActiveTools"), 0);
	model->SetActiveTool(0, Find("DEFAULT_PT_WATR"));
	// Choosing the preset that is already active puts DEFAULT_DECOR_SET in slot 0 over the tool
	// just set there. The choice is announced again although the index stays 2.
	model->SetActiveColourPreset(2);
	EXPECT_EQ(model->GetActiveTool(0), Find("DEFAULT_DECOR_SET"));
	EXPECT_EQ(model->GetActiveColourPreset(), 2);
	EXPECT_EQ(observer.Count("ColourActivePreset"), 2);

	model->SetPresetColour({1, 2, 3});
	EXPECT_EQ(model->GetColourPresets()[2], ui::Colour(1, 2, 3));
	EXPECT_EQ(observer.Count("ColourPresets"), 1);
	EXPECT_EQ(model->GetColourSelectorColour(), ui::Colour(200, 100, 50)) << "the controller sets the colour";

	model->SetActiveColourPreset(-1);
	EXPECT_EQ(model->GetActiveColourPreset(), -1);
	EXPECT_EQ(model->GetActiveTool(0), Find("DEFAULT_DECOR_SET")) << "clearing the choice takes up no tool";
}

TEST_F(ZoomColoursTest, TheColourSelectorIsAnnouncedOnlyWhenItsVisibilityChanges)
{
	model->SetColourSelectorVisibility(true);
	model->SetColourSelectorVisibility(true);
	EXPECT_EQ(observer.Count("ColourSelectorVisibility"), 1);
	EXPECT_TRUE(model->GetColourSelectorVisibility());
}

TEST_F(ZoomColoursTest, TheLogKeepsTheNewestHundredLines)
{
	for (int line = 1; line <= 101; line++)
		model->Log("line " + std::to_string(line), false);
	ASSERT_EQ(model->GetLog().size(), 100u);
	EXPECT_EQ(model->GetLog().front(), "line 101");
	EXPECT_EQ(model->GetLog().back(), "line 2");
	EXPECT_EQ(observer.logLines.back(), "line 101");

	testing::internal::CaptureStdout();
	model->Log("quiet", false);
	model->Log("loud", true);
	EXPECT_EQ(testing::internal::GetCapturedStdout(), "loud\n");
}

TEST_F(ZoomColoursTest, RemovingANotificationDeletesOnlyOneInTheList)
{
	// Counts its living instances through a reference, which shows when the model deletes a
	// notification it owns.
	struct Counted : Notification
	{
		explicit Counted(int &alive) : Notification("news"), alive(alive) { alive++; }
		~Counted() override { alive--; }
		int &alive;
	};
	int alive = 0;
	model->AddNotification(std::make_unique<Counted>(alive));
	model->AddNotification(std::make_unique<Counted>(alive));
	// A copy of the pointers, so listed[1] can still be compared after the removal; listed[0]
	// dangles from then on.
	const auto listed = model->GetNotifications();
	ASSERT_EQ(listed.size(), 2u);
	model->RemoveNotification(listed[0]);
	EXPECT_EQ(alive, 1);
	EXPECT_EQ(model->GetNotifications(), std::vector<Notification *>{listed[1]});
	// Lives on the stack, so a removal that deleted it without finding it in the list would free
	// memory the model does not own.
	Counted stranger(alive);
	model->RemoveNotification(&stranger);
	EXPECT_EQ(model->GetNotifications().size(), 1u);
	// Two additions and two removals: removing one that is not listed is announced as well.
	EXPECT_EQ(observer.Count("Notifications"), 4);
	// The remaining notification must be destroyed while the local counter it refers to still
	// exists.
	model.reset();
	EXPECT_EQ(alive, 1) << "the model deletes what is left; the stranger remains";
}

TEST_F(ZoomColoursTest, TipsUserAndStrengthAreKeptAsGiven)
{
	model->SetInfoTip("info");
	model->SetToolTip("tool");
	EXPECT_EQ(model->GetInfoTip(), "info");
	EXPECT_EQ(model->GetToolTip(), "tool");
	EXPECT_EQ(observer.Count("InfoTip"), 1);
	EXPECT_EQ(observer.Count("ToolTip"), 1);

	User user(7, "name");
	user.SessionKey = "key";
	model->SetUser(user);
	// Changed after the call to show that the model holds its own copy.
	user.Username = "changed";
	EXPECT_EQ(model->GetUser().Username, "name");
	EXPECT_EQ(model->GetUser().SessionKey, "key");
	EXPECT_EQ(observer.Count("User"), 1);

	model->SetToolStrength(10);
	EXPECT_EQ(model->GetToolStrength(), 10);
	EXPECT_EQ(observer.heard.size(), 3u) << "strength is not announced";
}
} // namespace

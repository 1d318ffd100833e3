/*
 * Tests the controller's debug overlays, the texts that offer an update, and server notifications.
 * The text and label helpers are called directly and compared with exact strings and pixel
 * positions. The particle stepper is driven by pressing f through the controller that the suite
 * shares, with overlayMask deciding whether it listens; its effect is read from the log, the pause
 * state and Sim().debugStepSlot.
 */
#include "GameControllerTest.h"

#include "client/UpdateInfo.h"
#include "game/Notification.h"
#include "gui/game/GameControllerUpdateText.h"
#include "gui/game/debug/DebugLines.h"
#include "gui/game/debug/DebugParts.h"
#include "gui/game/debug/ParticleDebug.h"

namespace
{
using ControllerOverlaysTest = GameControllerTest;
constexpr int keyF = 'f';

bool PressF(bool shift, bool ctrl, bool alt)
{
	// The result says whether the key goes on to its other uses: the tests expect false when the
	// stepper takes the press and true for ctrl+f.
	return GameControllerTest::controller->KeyPress(keyF, keyF, shift, ctrl, alt);
}
} // namespace

TEST_F(ControllerOverlaysTest, TheSlotMapSaysHowFullTheArrayIs)
{
	EXPECT_EQ(DebugParts::UsageText(1440), "1440/1440000 (0.10%)");
	// 1601 / 1440000 is 0.1112 percent, which shows the rounding to two decimals.
	EXPECT_EQ(DebugParts::UsageText(1601), "1601/1440000 (0.11%)");
	EXPECT_EQ(DebugParts::UsageText(0), "0/1440000 (0.00%)");
}

TEST_F(ControllerOverlaysTest, LineGuidesLabelBothEndsTheWidthAndTheHeight)
{
	const auto labels = DebugLines::Labels({100, 100}, {300, 50});
	const auto width = [](const std::string &text) { return Canvas::MeasureTextWidth(text); };
	// The line runs 200 to the right and 50 upwards, and the height still reads as a positive 50.
	// The end's label sits 3 right of and 10 above (300, 50).
	EXPECT_EQ(labels[0].text, "300 x 50");
	EXPECT_EQ(labels[0].x, 303);
	EXPECT_EQ(labels[0].y, 40);
	EXPECT_EQ(labels[1].text, "100 x 100");
	// Labels left of the start are right-aligned: their measured width is taken off, then a gap of
	// 2.
	EXPECT_EQ(labels[1].x, 100 - width("100 x 100") - 2);
	EXPECT_EQ(labels[1].y, 103);
	EXPECT_EQ(labels[2].text, "200");
	// Centred on the middle of the width, (100 + 300) / 2 = 200.
	EXPECT_EQ(labels[2].x, 200 - width("200") / 2);
	EXPECT_EQ(labels[2].y, 103);
	EXPECT_EQ(labels[3].text, "50");
	EXPECT_EQ(labels[3].x, 100 - width("50") - 2);
	// The middle of the height is y = 75, and the text starts 3 above it.
	EXPECT_EQ(labels[3].y, 72);
}

TEST_F(ControllerOverlaysTest, TheStepperWalksTheParticlesOneAtATime)
{
	// Particles in slots 5 and 9 only.
	for (int i = 0; i < 10; i++)
		Put(PT_DUST, 100 + 2 * i, 100);
	// Ten particles in a cleared world fill slots 0 to 9; killing the others leaves gaps the
	// stepper has to skip.
	for (int slot = 0; slot < 10; slot++)
		if (slot != 5 && slot != 9)
			Sim().KillParticle(slot);
	controller->overlayMask = 0x8;

	EXPECT_FALSE(PressF(false, false, true));
	EXPECT_TRUE(Model().GetPaused());
	EXPECT_EQ(Model().GetLog().front(), "Updated particle #5");
	// debugStepSlot is where the next search begins, one past the particle just updated: 5 gives
	// 6, 9 gives 10, and running off the end gives 0 again.
	EXPECT_EQ(Sim().debugStepSlot, 6);
	PressF(false, false, true);
	EXPECT_EQ(Model().GetLog().front(), "Updated particle #9");
	EXPECT_EQ(Sim().debugStepSlot, 10);
	PressF(false, false, true);
	EXPECT_EQ(Model().GetLog().front(), "End of particles reached, updated sim");
	EXPECT_EQ(Sim().debugStepSlot, 0);

	// Without a modifier: a frame partly stepped is finished.
	PressF(false, false, true);
	// Without a frame stopped at slot 6, the plain f below would have nothing to finish.
	ASSERT_EQ(Sim().debugStepSlot, 6);
	EXPECT_FALSE(PressF(false, false, false));
	EXPECT_EQ(Model().GetLog().front(), "Updated particles from #6 to end, updated sim");
	EXPECT_EQ(Sim().debugStepSlot, 0);

	EXPECT_TRUE(PressF(false, true, false)) << "ctrl+f pauses and goes on";
}

TEST_F(ControllerOverlaysTest, TheStepperDoesNothingInAnEmptyWorldButPause)
{
	controller->overlayMask = 0x8;
	const std::size_t logged = Model().GetLog().size();
	EXPECT_FALSE(PressF(false, false, true));
	EXPECT_TRUE(Model().GetPaused());
	EXPECT_EQ(Model().GetLog().size(), logged);
	EXPECT_EQ(Sim().debugStepSlot, 0);
}

TEST_F(ControllerOverlaysTest, WithItsBitOffTheStepperLetsFPass)
{
	// 0x7 sets the three bits below the stepper's 0x8, so other overlays being on must not wake
	// it.
	controller->overlayMask = 0x7;
	controller->SetPaused(false);
	controller->KeyPress(keyF, keyF, false, false, true);
	EXPECT_FALSE(Model().GetPaused());
}

TEST_F(ControllerOverlaysTest, UpdateOffersNameTheirVersion)
{
	UpdateInfo beta;
	beta.Type = UpdateInfo::Beta;
	beta.Major = 93;
	beta.Minor = 0;
	beta.Build = 340;
	EXPECT_EQ(UpdateVersionText(beta), "93 0 Beta, Build 340");
	// This offer was given no changelog, so the heading has to be left out too.
	EXPECT_EQ(UpdateConfirmationText(beta).find("Changelog"), std::string::npos);
	UpdateInfo snapshot(42, "file", "Faster fire", UpdateInfo::Snapshot);
	EXPECT_EQ(UpdateVersionText(snapshot), "Snapshot 42");
	const std::string question = UpdateConfirmationText(snapshot);
	EXPECT_NE(question.find("Current version:\n Snapshot 1\nNew version:\n Snapshot 42"), std::string::npos);
	EXPECT_NE(question.find("\n\nChangelog:\nFaster fire"), std::string::npos);
	EXPECT_EQ(UpdateOfferText(UpdateInfo::Stable), "A new version is available - click here to update");
	EXPECT_EQ(UpdateOfferText(7), "");
}

TEST_F(ControllerOverlaysTest, AServerNotificationOpensItsLink)
{
	controller->NotifyNewNotification(Client::Ref(), {"News", "http://example.invalid/news"});
	// This is a copy of the list holding the same pointers, so the entry is not touched again once
	// it has been removed.
	const std::vector<Notification *> notifications = Model().GetNotifications();
	ASSERT_EQ(notifications.size(), 1u);
	EXPECT_EQ(notifications[0]->message, "News");
	notifications[0]->Action();
	ASSERT_FALSE(host->openedLinks.empty());
	EXPECT_EQ(host->openedLinks.back(), "http://example.invalid/news");
	controller->RemoveNotification(notifications[0]);
	EXPECT_TRUE(Model().GetNotifications().empty());
}

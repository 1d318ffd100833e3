/*
 * Tests the state of the game model: its defaults, the settings it reads when made and stores when
 * destroyed, and what it tells its observers. A restart is played by resetting the model and
 * calling MakeModel again, with the preferences in the client carrying the values across. Whatever
 * a model should read, such as a preference, a brush file or the signed-in user, is therefore put
 * in place before MakeModel.
 */
#include "GameFixture.h"

#include "game/Menu.h"
#include "game/Tool.h"
#include "render/Renderer.h"
#include "simulation/Gravity.h"
#include "simulation/Simulation.h"

namespace
{
using GameModelTest = GameTest;

TEST_F(GameModelTest, ANewPlayerStartsWithTheDefaultModesColourAndTools)
{
	MakeModel();
	Renderer &renderer = *model->GetRenderer();
	EXPECT_EQ(renderer.GetRenderModes(), (std::vector<unsigned>{0x3F380, 0xFF00F270, 0x400F381}));
	EXPECT_TRUE(renderer.GetDisplayModes().empty());
	EXPECT_EQ(renderer.GetColourMode(), 0u);
	EXPECT_FALSE(model->GetGravityGrid());
	EXPECT_TRUE(model->GetDecoration());
	EXPECT_EQ(model->GetEdgeMode(), 0);
	EXPECT_FALSE(World().newtonianGravity->Enabled());
	EXPECT_FALSE(model->GetAHeatEnable());
	EXPECT_EQ(World().tintNewParticles, 0);
	EXPECT_EQ(model->GetColourSelectorColour(), ui::Colour(200, 100, 50, 255));
	EXPECT_EQ(model->GetUndoHistoryLimit(), 5u);
	EXPECT_EQ(model->GetActiveMenu(), 8);
	EXPECT_EQ(ActiveIdentifiers(),
	          (std::vector<std::string>{"DEFAULT_PT_DUST", "DEFAULT_PT_NONE", "DEFAULT_UI_SAMPLE", "DEFAULT_PT_NONE"}));
	EXPECT_EQ(model->GetLastTool(), Find("DEFAULT_PT_DUST"));
	EXPECT_EQ(model->GetBrushList().size(), 3u);
	EXPECT_EQ(model->GetColourPresets().size(), 8u);
	EXPECT_EQ(model->GetActiveColourPreset(), -1);
}

TEST_F(GameModelTest, StoredLimitsAndColourBytesAreReadAsTheGameStoresThem)
{
	// The upper bound is 200 and is itself allowed. -1 ends at 200 just as 500 does, and not at 0,
	// while a stored 0 stays 0.
	for (auto [limit, expected] : {std::pair{500, 200u}, {-1, 200u}, {0, 0u}, {200, 200u}}) {
		model.reset(); // it would store its own limit
		Client::Ref().SetPref("Simulation.UndoHistoryLimit", limit);
		MakeModel();
		EXPECT_EQ(model->GetUndoHistoryLimit(), expected) << "limit " << limit;
	}
	// 300 becomes 255 and not 44, which is what cutting it to a byte would give. -1 also becomes
	// 255 and not 0.
	for (auto [red, expected] : {std::pair{300, 255}, {-1, 255}, {0, 0}, {17, 17}}) {
		model.reset();
		Client::Ref().SetPref("Decoration.Red", red);
		MakeModel();
		EXPECT_EQ(model->GetColourSelectorColour().Red, expected) << "red " << red;
	}
}

TEST_F(GameModelTest, SettingsSurviveARestartThroughThePreferences)
{
	MakeModel();
	Renderer &renderer = *model->GetRenderer();
	renderer.SetColourMode(0x2);
	renderer.SetRenderModes({0x400F381});
	renderer.SetDisplayModes({0x2});
	renderer.gravityField = true;
	renderer.decorations = 0;
	renderer.debugMode = true;
	// Goes through the model, which remembers the player's choice apart from the world's edgeMode.
	// The next line changes only the world, so 2 and not 0 must come back.
	model->SetEdgeMode(2);
	World().edgeMode = 0; // a loaded save's own mode is not the player's
	World().ambientHeatEnabled = 1;
	World().tintNewParticles = 1;
	model->SetColourSelectorColour({1, 2, 3, 4});
	model->SetUndoHistoryLimit(7);
	// Destroying the model is what stores the settings, so everything above has to be set by now.
	model.reset();

	const Client &client = Client::Ref();
	// The debug mode is checked in the preferences alone; the new renderer is not asked for it.
	EXPECT_TRUE(client.GetPrefBool("Renderer.DebugMode", false));
	MakeModel();
	EXPECT_EQ(model->GetRenderer()->GetColourMode(), 0x2u);
	EXPECT_EQ(model->GetRenderer()->GetRenderModes(), std::vector<unsigned>{0x400F381});
	EXPECT_EQ(model->GetRenderer()->GetDisplayModes(), std::vector<unsigned>{0x2});
	EXPECT_TRUE(model->GetGravityGrid());
	EXPECT_FALSE(model->GetDecoration());
	EXPECT_EQ(model->GetEdgeMode(), 2);
	EXPECT_EQ(World().edgeMode, 2);
	EXPECT_TRUE(model->GetAHeatEnable());
	EXPECT_EQ(World().tintNewParticles, 1);
	EXPECT_EQ(model->GetColourSelectorColour(), ui::Colour(1, 2, 3, 4));
	EXPECT_EQ(model->GetUndoHistoryLimit(), 7u);
}

TEST_F(GameModelTest, NoDisplayModeIsStoredAsNullAndComesBackEmpty)
{
	MakeModel();
	model->GetRenderer()->SetDisplayModes({});
	model.reset();
	const Json::Value stored = StoredPreferences();
	// Tells a stored null from a missing key, as both would read as null on the next line.
	EXPECT_TRUE(stored["Renderer"].isMember("DisplayModes"));
	EXPECT_TRUE(stored["Renderer"]["DisplayModes"].isNull());
	MakeModel();
	EXPECT_TRUE(model->GetRenderer()->GetDisplayModes().empty());
}

TEST_F(GameModelTest, NewtonianGravityRunsAgainAfterARestartWhenItRanBefore)
{
	MakeModel();
	// The worker has to be running still when the model is destroyed, because that state is what
	// gets stored as 1.
	World().newtonianGravity->StartWorker();
	model.reset();
	EXPECT_EQ(Client::Ref().GetPrefInteger("Simulation.NewtonianGravity", 0), 1);
	MakeModel();
	EXPECT_TRUE(World().newtonianGravity->Enabled());
	World().newtonianGravity->StopWorker();
}

TEST_F(GameModelTest, ALateViewIsBroughtUpToDateInAFixedOrder)
{
	MakeModel();
	RecordingObserver late;
	model->AddObserver(&late);
	// Comparing the whole list fixes the order and also shows what a new observer is not told:
	// ActiveTools, Log, InfoTip and the like are absent.
	EXPECT_EQ(late.heard,
	          (std::vector<std::string>{"Simulation", "Renderer", "Paused", "Save", "Brush", "MenuList", "ToolList",
	                                    "User", "Zoom", "ColourSelectorVisibility", "ColourSelectorColour",
	                                    "ColourPresets", "ColourActivePreset", "QuickOptions", "LastTool"}));
	EXPECT_TRUE(observer.heard.empty()) << "the first view hears nothing of the second";
}

TEST_F(GameModelTest, BrushIndexesWrapAsSixtyFourBitUnsignedNumbers)
{
	MakeModel();
	// With three brushes the valid indexes are 0 to 2, so 3 wraps to 0.
	model->SetBrushID(3);
	EXPECT_EQ(model->GetBrushID(), 0);
	model->SetBrushID(-1); // 2^64 - 1 is divisible by 3
	EXPECT_EQ(model->GetBrushID(), 0);
	// Both calls end at index 0, and each of them still notifies.
	EXPECT_EQ(observer.Count("Brush"), 2);

	// The brush list is put together as the model is made, so the file must exist before
	// MakeModel. It becomes the fourth brush, after the three built-in ones.
	Write("Brushes/a.qzk", std::vector<unsigned char>(9, 255));
	MakeModel();
	ASSERT_EQ(model->GetBrushList().size(), 4u);
	// With four brushes, 2^64 - 1 leaves a remainder of 3, so -1 now selects the last brush.
	model->SetBrushID(-1);
	EXPECT_EQ(model->GetBrushID(), 3);
	EXPECT_EQ(model->GetBrush(), model->GetBrushList()[3]);
}

TEST_F(GameModelTest, TheSignedInUserComesFromTheClient)
{
	User user(42, "someone");
	user.SessionID = "session";
	user.UserElevation = User::ElevationModerator;
	Client::Ref().SetAuthUser(user);
	MakeModel();
	EXPECT_EQ(model->GetUser().UserID, 42);
	EXPECT_EQ(model->GetUser().Username, "someone");
	EXPECT_EQ(model->GetUser().UserElevation, User::ElevationModerator);
	// The client outlives this test and SetUp does not reset its user, so later models would
	// otherwise start with user 42.
	Client::Ref().SetAuthUser(User(0, ""));
}
} // namespace

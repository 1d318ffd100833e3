/*
 * Follows saves through the model: opening online and local ones, clearing, voting, placing and
 * the clipboard, along with pause and display toggles. Most cases build a save from a world with
 * one dust particle, change fields of it by hand and pass it to the model. They then look at the
 * world's modes and particle slots, at the author record held by the client, and at the notices
 * the observer counted.
 */
#include "GameFixture.h"

#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "game/GameModelException.h"
#include "render/Renderer.h"
#include "save/GameSave.h"
#include "simulation/Air.h"
#include "simulation/Gravity.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

namespace
{
class SavesTest : public GameTest
{
protected:
	void SetUp() override
	{
		GameTest::SetUp();
		MakeModel();
	}

	// A world of one dust particle, saved as the world would save it.
	std::unique_ptr<GameSave> DustWorld(int x = 100, int y = 100)
	{
		// Cleared before, so the save holds one particle, and again after it, so dust found later
		// must come from loading. Anything a test puts in the world must therefore be placed after
		// this call.
		World().Clear();
		World().CreateParticle(PLACE_PLAIN, x, y, PT_DUST);
		auto save = World().SaveAll(true);
		World().Clear();
		return save;
	}

	// Takes over the data, which may be null for a save without a world. Tests often pass the
	// result as a temporary that dies right after SetSave, which works because the model keeps a
	// copy.
	std::unique_ptr<SaveInfo> OnlineSave(std::unique_ptr<GameSave> data)
	{
		auto save = std::make_unique<SaveInfo>(1234, 100, 200, 3, 1, "author", "title");
		save->SetDescription("description");
		save->SetPublished(true);
		save->SetGameSave(std::move(data));
		return save;
	}

	// Loaded particles reach the particle map only at the next frame, so look at the slots.
	bool DustAt(int x, int y)
	{
		for (int i = 0; i <= World().lastActiveIndex; i++) {
			const Particle &part = World().parts[i];
			if (part.type == PT_DUST && PixelOf(part.x) == x && PixelOf(part.y) == y)
				return true;
		}
		return false;
	}
};

TEST_F(SavesTest, APausedSavePausesTheWorldButNoSaveResumesIt)
{
	// The result is worldPaused or savePaused: either one is enough, and a running save leaves a
	// paused world paused.
	for (auto [worldPaused, savePaused, expected] :
	     {std::tuple{false, true, true}, {true, false, true}, {false, false, false}}) {
		model->SetPaused(worldPaused);
		auto data = DustWorld();
		data->paused = savePaused;
		model->SetSave(OnlineSave(std::move(data)).get());
		EXPECT_EQ(model->GetPaused(), expected) << worldPaused << savePaused;
	}
}

TEST_F(SavesTest, OpeningASaveLoadsItsWorldAndModesAndTellsTheViews)
{
	auto data = DustWorld();
	data->gravityMode = 2;
	data->airMode = 3;
	data->edgeMode = 2;
	data->legacyEnable = true;
	data->waterEEnabled = true;
	data->aheatEnable = true;
	const auto save = OnlineSave(std::move(data));
	model->SetSave(save.get());
	EXPECT_TRUE(DustAt(100, 100));
	EXPECT_EQ(World().gravityMode, 2);
	EXPECT_EQ(World().airField->airMode, 3);
	EXPECT_EQ(World().edgeMode, 2);
	EXPECT_EQ(World().legacyHeat, 1);
	EXPECT_EQ(World().waterEqualisation, 1);
	EXPECT_EQ(World().ambientHeatEnabled, 1);
	// Loading sets the world's edge mode to 2 but not the model's. That is why clearing below can
	// bring the world back to 0.
	EXPECT_EQ(model->GetEdgeMode(), 0) << "the player's own edge mode stays";
	ASSERT_NE(model->GetSave(), nullptr);
	EXPECT_NE(model->GetSave(), save.get()) << "the model keeps a copy";
	EXPECT_EQ(model->GetSaveFile(), nullptr);
	EXPECT_EQ(observer.Count("Save"), 1);
	EXPECT_EQ(observer.Count("Paused"), 1);

	model->ClearSimulation();
	EXPECT_FALSE(DustAt(100, 100));
	EXPECT_EQ(World().edgeMode, 0);
	EXPECT_EQ(World().gravityMode, 0);
	EXPECT_EQ(World().airField->airMode, 0);
	EXPECT_EQ(World().legacyHeat, 0);
	EXPECT_EQ(World().waterEqualisation, 0);
	EXPECT_EQ(World().ambientHeatEnabled, 1) << "ambient heat is the player's switch";
	EXPECT_TRUE(Client::Ref().authors.empty());
}

TEST_F(SavesTest, TheOpenSaveCanBeReloadedFromTheModelsOwnCopy)
{
	model->SetSave(OnlineSave(DustWorld()).get());
	// Empties the world behind the model's back, so the open save stays and the dust can only
	// return from it.
	World().Clear();
	// The argument is the very save the model is about to replace, so it must be copied before the
	// old one is released.
	model->SetSave(model->GetSave());
	EXPECT_TRUE(DustAt(100, 100));
}

TEST_F(SavesTest, AnOnlineSaveWithoutAuthorsGetsARecordOfItself)
{
	model->SetSave(OnlineSave(DustWorld()).get());
	const Json::Value &authors = Client::Ref().authors;
	EXPECT_EQ(authors["type"], "save");
	EXPECT_EQ(authors["id"], 1234);
	EXPECT_EQ(authors["username"], "author");
	EXPECT_EQ(authors["title"], "title");
	EXPECT_EQ(authors["description"], "description");
	EXPECT_EQ(authors["published"], 1);
	// The record takes the second of the two times given to SaveInfo, 200 and not 100.
	EXPECT_EQ(authors["date"], 200);
	// The record is also written into the model's copy of the save, not just into the client.
	EXPECT_EQ(model->GetSave()->GetGameSave()->authors, authors);
}

TEST_F(SavesTest, AnOnlineSavesPlaceholderIdBecomesItsOwn)
{
	// Pairs of the stored id and the id expected after opening. Zero, -1 and a missing id become
	// 1234, while 77 is a real id and stays. A null value here means that no id is stored.
	for (auto [id, expected] : {std::pair{Json::Value(0), Json::Value(1234)},
	                            {Json::Value(-1), Json::Value(1234)},
	                            {Json::Value(77), Json::Value(77)},
	                            {Json::Value(), Json::Value(1234)}}) {
		auto data = DustWorld();
		data->authors["username"] = "someone";
		if (!id.isNull())
			data->authors["id"] = id;
		model->SetSave(OnlineSave(std::move(data)).get());
		EXPECT_EQ(Client::Ref().authors["id"], expected) << id;
		EXPECT_EQ(Client::Ref().authors["username"], "someone");
		// A record that already has content only gets its id filled in; the title is not added.
		EXPECT_FALSE(Client::Ref().authors.isMember("title"));
	}
}

TEST_F(SavesTest, ALocalSaveKeepsItsAuthorsAndARunningGravitySolver)
{
	World().newtonianGravity->StartWorker();
	auto data = DustWorld(200, 200);
	// The solver already runs, and a save that wants gravity must leave it running.
	data->gravityEnable = true;
	data->authors["username"] = "local";
	SaveFile file("Saves/test.czv");
	file.SetGameSave(std::move(data));
	// Opens an online save first, so that the next call has one to replace and its author record
	// must give way to the local one.
	model->SetSave(OnlineSave(DustWorld()).get());
	model->SetSaveFile(&file);
	EXPECT_EQ(model->GetSave(), nullptr);
	ASSERT_NE(model->GetSaveFile(), nullptr);
	EXPECT_EQ(model->GetSaveFile()->GetName(), "Saves/test.czv");
	EXPECT_TRUE(World().newtonianGravity->Enabled());
	EXPECT_TRUE(DustAt(200, 200));
	EXPECT_EQ(Client::Ref().authors["username"], "local");
	EXPECT_FALSE(Client::Ref().authors.isMember("id"));

	auto still = DustWorld();
	still->gravityEnable = false;
	SaveFile without("Saves/none.czv");
	without.SetGameSave(std::move(still));
	model->SetSaveFile(&without);
	EXPECT_FALSE(World().newtonianGravity->Enabled()) << "a save without gravity stops it";
}

TEST_F(SavesTest, ASaveWithoutDataReplacesTheOpenSaveButLeavesTheWorld)
{
	World().CreateParticle(PLACE_PLAIN, 300, 300, PT_DUST);
	// A value other than the default, so a load that reset the modes would show.
	World().edgeMode = 1;
	SaveInfo empty(5, 0, 0, 0, 0, "a", "b");
	model->SetSave(&empty);
	EXPECT_EQ(model->GetSave()->GetID(), 5);
	EXPECT_TRUE(DustAt(300, 300));
	EXPECT_EQ(World().edgeMode, 1);
	EXPECT_EQ(observer.Count("Save"), 1);
	// Null closes the open save; the particles stay.
	model->SetSave(nullptr);
	EXPECT_EQ(model->GetSave(), nullptr);
	EXPECT_TRUE(DustAt(300, 300));
}

TEST_F(SavesTest, UnpausingFinishesAFramePartlySteppedByTheDebugger)
{
	model->SetPaused(true);
	World().CreateParticle(PLACE_PLAIN, 100, 100, PT_DUST);
	// Stands for a debugger that has stepped the slots below 1000. Unpausing must update the rest,
	// set this back to 0 and log it once.
	World().debugStepSlot = 1000;
	model->SetPaused(false);
	EXPECT_EQ(World().debugStepSlot, 0);
	ASSERT_EQ(observer.logLines.size(), 1u);
	EXPECT_EQ(observer.logLines[0], "Updated particles from #1000 to end due to unpause");
	EXPECT_FALSE(model->GetPaused());

	// With the step slot at 0 there is no partly done frame, so the same change of pause logs
	// nothing.
	model->SetPaused(true);
	model->SetPaused(false);
	EXPECT_EQ(observer.logLines.size(), 1u) << "nothing to finish";
	model->FrameStep(3);
	EXPECT_EQ(World().framerender, 3);
}

TEST_F(SavesTest, TogglesSetTheirTipAndTheDecorationToggleOnlyOnAChange)
{
	// Decorations are already on, so this changes nothing and gives no tip.
	model->SetDecoration(true);
	EXPECT_EQ(observer.Count("InfoTip"), 0);
	model->SetDecoration(false);
	EXPECT_EQ(model->GetInfoTip(), "Decorations Layer: Off");
	model->SetAHeatEnable(true);
	EXPECT_EQ(model->GetInfoTip(), "Ambient Heat: On");
	model->SetAHeatEnable(true);
	// One tip for decorations and two for ambient heat, although its second call changed nothing.
	EXPECT_EQ(observer.Count("InfoTip"), 3) << "ambient heat tells every time";
	model->ShowGravityGrid(true);
	EXPECT_EQ(model->GetInfoTip(), "Gravity Grid: On");
	EXPECT_TRUE(model->GetGravityGrid());
	model->SetEdgeMode(1);
	EXPECT_EQ(World().edgeMode, 1);
	EXPECT_EQ(model->GetEdgeMode(), 1);
}

TEST_F(SavesTest, VotesNeedAnOpenSaveAndAnswerWithTheServicesReason)
{
	model->SetVote(1);
	EXPECT_TRUE(observer.heard.empty());

	model->SetSave(OnlineSave(nullptr).get());
	// Opening the save sent notices of its own. Dropping them leaves just what voting causes.
	observer.heard.clear();
	model->SetVoteSender([](int, int, std::string &error) {
		error = "Not logged in";
		// A result other than 0 means refused, and the text put in error becomes the end of the
		// exception message. The vote stays 0 and no view is told.
		return 1;
	});
	try {
		model->SetVote(1);
		ADD_FAILURE() << "a refused vote is reported";
	} catch (const GameModelException &exception) {
		EXPECT_STREQ(exception.what(), "Could not vote: Not logged in");
	}
	EXPECT_EQ(model->GetSave()->GetVote(), 0);
	EXPECT_TRUE(observer.heard.empty());

	int votedFor = 0;
	model->SetVoteSender([&](int id, int direction, std::string &) {
		// The product checks both arguments at once: 1234 * -1 = -1234.
		votedFor = id * direction;
		return 0;
	});
	model->SetVote(-1);
	EXPECT_EQ(votedFor, -1234);
	EXPECT_EQ(model->GetSave()->GetVote(), -1);
	EXPECT_EQ(observer.Count("Save"), 1);
}

TEST_F(SavesTest, ThePlacedSaveIsACopyAndClearingItStillTellsTheViews)
{
	auto stamp = DustWorld();
	model->SetPlaceSave(stamp.get());
	ASSERT_NE(model->GetPlaceSave(), nullptr);
	EXPECT_NE(model->GetPlaceSave(), stamp.get());
	model->SetPlaceSave(nullptr);
	EXPECT_EQ(model->GetPlaceSave(), nullptr);
	model->SetPlaceSave(nullptr);
	// One notice for placing and two for clearing, the second of which had nothing left to clear.
	EXPECT_EQ(observer.Count("PlaceSave"), 3);

	// The address is kept before the move, because stamp is null afterwards.
	GameSave *clip = stamp.get();
	model->SetClipboard(std::move(stamp));
	EXPECT_EQ(model->GetClipboard(), clip) << "the clipboard takes the save itself";
}
} // namespace

#include "GameControllerTest.h"

#include "client/SaveFile.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/dialogues/TextPrompt.h"
#include "gui/interface/Label.h"
#include "save/GameSave.h"

namespace
{
using ControllerPlacingTest = GameControllerTest;
} // namespace

TEST_F(ControllerPlacingTest, ACopiedClipIsPlacedWhereAsked)
{
	Put(PT_DUST, 41, 42);
	ASSERT_TRUE(controller->CopyRegion({40, 40}, {47, 47}, true));
	EXPECT_EQ(TypeAt(41, 42), PT_DUST) << "copying leaves the world alone";
	const Json::Value authors = Model().GetClipboard()->authors;
	EXPECT_EQ(authors["type"].asString(), "clipboard");
	EXPECT_EQ(authors["username"].asString(), "") << "nobody is logged in";
	EXPECT_TRUE(authors["date"].isIntegral());

	ASSERT_TRUE(controller->LoadClipboard());
	ASSERT_NE(Model().GetPlaceSave(), nullptr);
	controller->PlaceSave({400, 200}, true);
	EXPECT_EQ(TypeAt(401, 202), PT_DUST);
	EXPECT_EQ(Model().GetHistory().size(), 1u) << "placing can be undone";
	controller->HistoryRestore();
	EXPECT_EQ(TypeAt(401, 202), 0);
}

TEST_F(ControllerPlacingTest, ACutClearsOnlyWhatWasCopied)
{
	Put(PT_DUST, 41, 42);
	controller->CutRegion({40, 40}, {47, 47}, true);
	EXPECT_EQ(TypeAt(41, 42), 0);
	ASSERT_NE(Model().GetClipboard(), nullptr);
	controller->LoadClipboard();
	controller->PlaceSave({100, 100}, true);
	EXPECT_EQ(TypeAt(101, 102), PT_DUST);
}

TEST_F(ControllerPlacingTest, AnEmptyClipboardLoadsNothing)
{
	EXPECT_FALSE(controller->LoadClipboard());
	EXPECT_EQ(Model().GetPlaceSave(), nullptr);
}

TEST_F(ControllerPlacingTest, PlacingPausesForAPausedClipAndNeverUnpauses)
{
	struct Case
	{
		bool clipPaused, worldPaused, pausedAfter;
	};
	for (Case c : {Case{true, false, true}, Case{false, true, true}, Case{false, false, false}}) {
		SetUp();
		Put(PT_DUST, 41, 42);
		Model().SetPaused(c.clipPaused);
		controller->CopyRegion({40, 40}, {47, 47}, true);
		Model().SetPaused(c.worldPaused);
		controller->LoadClipboard();
		controller->PlaceSave({200, 200}, true);
		EXPECT_EQ(Model().GetPaused(), c.pausedAfter) << c.clipPaused << c.worldPaused;
	}
}

TEST_F(ControllerPlacingTest, MovingAndTurningTheClipMovesWhatIsPlaced)
{
	Put(PT_DUST, 40, 40);
	controller->CopyRegion({40, 40}, {47, 43}, true);
	controller->LoadClipboard();
	controller->TranslateSave({4, 0});
	controller->PlaceSave({200, 200}, true);
	EXPECT_EQ(TypeAt(204, 200), PT_DUST);
	EXPECT_EQ(TypeAt(200, 200), 0);
}

TEST_F(ControllerPlacingTest, AStampIsStoredAndComesBack)
{
	Put(PT_DUST, 41, 42);
	const std::string id = controller->MakeStamp({40, 40}, {47, 47}, true);
	ASSERT_FALSE(id.empty());
	EXPECT_TRUE(Client::FileExists("stamps/" + id + ".stm"));
	std::unique_ptr<SaveFile> stamp = Client::Ref().GetStamp(id);
	ASSERT_NE(stamp, nullptr);
	controller->LoadStamp(stamp->GetGameSave());
	controller->PlaceSave({300, 300}, true);
	EXPECT_EQ(TypeAt(301, 302), PT_DUST);
}

TEST_F(ControllerPlacingTest, SavingOverTheOpenFileSaysWhetherItWorked)
{
	struct Case
	{
		std::string path;
		bool written;
	};
	for (const Case &c : {Case{"Saves/ok.czv", true}, Case{"no/such/folder/lost.czv", false}}) {
		SetUp();
		Put(PT_DUST, 41, 42);
		SaveFile file(c.path);
		file.SetGameSave(Sim().SaveAll(true));
		Model().SetSaveFile(&file);
		Model().SetInfoTip("");
		controller->OpenLocalSaveWindow(true);
		EXPECT_EQ(Client::FileExists(c.path), c.written) << c.path;
		EXPECT_EQ(Model().GetInfoTip() == "Saved Successfully", c.written) << c.path;
		EXPECT_EQ(TopWindow<ErrorMessage>() != nullptr, !c.written) << c.path;
	}
}

namespace
{
// Types into the prompt on top and answers it with Return.
void Answer(const std::string &text)
{
	for (char c : text)
		FakeHost::PressKey(c, char16_t(c));
	constexpr int keyReturn = 13;
	FakeHost::PressKey(keyReturn, '\r');
}

// Everything the prompt on top says in its labels.
std::string PromptText()
{
	std::string text;
	auto *prompt = dynamic_cast<TextPrompt *>(ui::WindowManager::Instance().GetCurrentWindow());
	for (unsigned i = 0; prompt && i < prompt->GetComponentCount(); i++)
		if (auto *label = dynamic_cast<ui::Label *>(prompt->GetComponent(i)))
			text += label->GetText() + "\n";
	return text;
}
} // namespace

TEST_F(ControllerPlacingTest, AWorldSavedUnderANameOpensAgainByThatName)
{
	Put(PT_DUST, 41, 42);
	controller->OpenLocalSaveWindow(false);
	Answer("castle");
	ASSERT_TRUE(Client::FileExists("Saves/castle.czv"));
	ASSERT_NE(Model().GetSaveFile(), nullptr);
	EXPECT_EQ(Model().GetSaveFile()->GetName(), "Saves/castle.czv");
	EXPECT_EQ(Model().GetSaveFile()->GetDisplayName(), "castle");

	Sim().Clear();
	std::ofstream("Saves/abbey.czv") << "not a save";
	controller->OpenLocalBrowse();
	EXPECT_NE(PromptText().find("abbey, castle"), std::string::npos) << "the player sees what there is";
	Answer("castle");
	EXPECT_EQ(TypeAt(41, 42), PT_DUST);
	EXPECT_EQ(Model().GetHistory().size(), 1u) << "opening can be undone";

	// A name that would leave the saves folder is refused.
	controller->OpenLocalSaveWindow(false);
	Answer("../outside");
	EXPECT_FALSE(Client::FileExists("outside.czv"));
	EXPECT_NE(TopWindow<ErrorMessage>(), nullptr);
}

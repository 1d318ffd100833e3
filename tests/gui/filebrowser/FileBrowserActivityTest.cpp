#include "gui/filebrowser/FileBrowserActivity.h"

#include "client/SaveFile.h"
#include "client/requestbroker/RequestBroker.h"
#include "gui/filebrowser/FileSelectedCallback.h"
#include "gui/filebrowser/LoadFilesTask.h"
#include "gui/interface/ProgressBar.h"
#include "gui/interface/ScrollPanel.h"
#include "gui/interface/Textbox.h"
#include "gui/save/ScratchFolderTest.h"
#include "gui/widgets/SaveButton.h"
#include "save/GameSave.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

namespace
{
constexpr int KeyBackspace = 8;
constexpr int KeyReturn = 13;
constexpr int KeyEscape = 27;

class KeepSelected : public FileSelectedCallback
{
public:
	explicit KeepSelected(std::vector<std::unique_ptr<SaveFile>> &chosen) : chosen(chosen) {}
	void FileSelected(SaveFile *file) override { chosen.emplace_back(file); }

private:
	std::vector<std::unique_ptr<SaveFile>> &chosen;
};

class FileBrowserActivityTest : public ScratchFolderTest
{
protected:
	void SetUp() override
	{
		ScratchFolderTest::SetUp();
		std::filesystem::create_directory("Saves");
	}
	// A real save of a world two cells wide and as many high as given, so files differ.
	static void WriteSave(const std::string &path, int heightCells = 2)
	{
		GameSave world(2, heightCells);
		const std::vector<unsigned char> bytes = world.EncodeToVector();
		std::ofstream(path, std::ios::binary)
		    .write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
	}
	FileBrowserActivity *Open()
	{
		browser = new FileBrowserActivity("Saves/", new KeepSelected(chosen));
		return browser;
	}
	bool Idle() const { return !browser->IsListing() && !browser->GetProgressBar()->Visible; }
	// Ticks until the listing has ended and every tile is in the grid.
	void Settle()
	{
		for (int i = 0; i < 3000 && !Idle(); i++) {
			manager.Tick();
			if (browser->IsListing())
				std::this_thread::sleep_for(std::chrono::milliseconds(1));
		}
		ASSERT_TRUE(Idle());
	}
	std::vector<std::string> Names() const
	{
		std::vector<std::string> names;
		for (ui::SaveButton *tile : browser->GetTiles())
			names.push_back(tile->GetSaveFile()->GetDisplayName());
		std::sort(names.begin(), names.end());
		return names;
	}
	void Type(const std::string &text)
	{
		for (char c : text)
			FakeHost::PressKey(c, char16_t(c));
	}
	// What the player does in the blocking prompt the next action opens.
	void AnswerPrompt(std::function<void()> answer) { host.QueueFrame(std::move(answer)); }
	void ReplaceNameAndConfirm(const std::string &name)
	{
		AnswerPrompt([this, name] {
			for (int i = 0; i < 20; i++)
				FakeHost::PressKey(KeyBackspace);
			Type(name);
			FakeHost::PressKey(KeyReturn, '\r');
		});
	}
	ui::SaveButton *TileNamed(const std::string &name) const
	{
		for (ui::SaveButton *tile : browser->GetTiles())
			if (tile->GetSaveFile()->GetDisplayName() == name)
				return tile;
		return nullptr;
	}
	static void PickFromMenu(ui::SaveButton *tile, int item) { tile->OnContextMenuItemSelected(item); }

	static constexpr int MenuRename = 2;
	static constexpr int MenuDelete = 3;

	FileBrowserActivity *browser = nullptr;
	std::vector<std::unique_ptr<SaveFile>> chosen;
};

TEST_F(FileBrowserActivityTest, AnEmptyOrMissingFolderShowsThatThereAreNoSaves)
{
	for (bool folder : {true, false}) {
		if (!folder)
			std::filesystem::remove("Saves");
		Open();
		Settle();
		EXPECT_TRUE(browser->GetNoSavesLabel()->Visible) << folder;
		EXPECT_FALSE(browser->GetPanel()->Visible) << folder;
		EXPECT_TRUE(browser->GetTiles().empty()) << folder;
		browser->Exit();
		manager.Tick();
	}
}

TEST_F(FileBrowserActivityTest, OnlyReadableSavesWithTheExactExtensionAreListedByTheirName)
{
	for (const char *name : {"Saves/a.czv", "Saves/My.Save.czv", "Saves/.czv", "Saves/x.CZV", "Saves/b.czv.bak"})
		WriteSave(name);
	std::ofstream("Saves/damaged.czv") << "OZV1 but nothing after";
	std::ofstream("Saves/picture.czv") << "\x89PNG\r\n\x1a\n";
	std::filesystem::create_directory("Saves/folder.czv");

	Open();
	Settle();
	EXPECT_EQ(Names(), (std::vector<std::string>{"My.Save", "a"}));
	EXPECT_FALSE(browser->GetNoSavesLabel()->Visible);
	EXPECT_TRUE(browser->GetPanel()->Visible);
}

TEST_F(FileBrowserActivityTest, FiveSavesMakeARowOfFourAndOneBelowWithTheLastListedFirst)
{
	for (int i = 0; i < 5; i++)
		WriteSave("Saves/save" + std::to_string(i) + ".czv");
	Open();
	Settle();
	ASSERT_EQ(browser->GetTiles().size(), 5u);
	const std::vector<std::string> listing = Client::DirectorySearch("Saves/", "", ".czv");
	std::vector<ui::Point> positions;
	for (ui::SaveButton *tile : browser->GetTiles()) {
		EXPECT_EQ(tile->Size, ui::Point(106, 78));
		positions.push_back(tile->Position);
	}
	EXPECT_EQ(positions, (std::vector<ui::Point>{{2, 2}, {112, 2}, {222, 2}, {332, 2}, {2, 84}}));
	EXPECT_EQ(browser->GetTiles()[0]->GetSaveFile()->GetName(), listing.back());
	EXPECT_EQ(browser->GetPanel()->InnerSize.Y, 2 * 82);
}

TEST_F(FileBrowserActivityTest, TilesAreMadeOneATickAndJoinTheGridTogether)
{
	constexpr int count = 200;
	for (int i = 0; i < count; i++)
		WriteSave("Saves/s" + std::to_string(i) + ".czv");
	Open();
	while (browser->IsListing()) {
		manager.Tick();
		std::this_thread::sleep_for(std::chrono::milliseconds(1));
	}
	// The tick that ended the listing made the first tile; each later one makes one more,
	// and the last places them all.
	int made = 1;
	while (!Idle() && made <= count) {
		EXPECT_TRUE(browser->GetTiles().empty());
		EXPECT_EQ(browser->GetProgressBar()->GetStatus(), "Rendering thumbnails");
		// The share made, worked out in single precision and cut to a whole percent.
		EXPECT_EQ(browser->GetProgressBar()->GetProgress(), int(float(made) / float(count) * 100.0f));
		manager.Tick();
		made++;
	}
	EXPECT_EQ(made, count + 1);
	EXPECT_EQ(browser->GetTiles().size(), size_t(count));
	EXPECT_EQ(browser->GetPanel()->InnerSize.Y, 50 * 82);
}

TEST_F(FileBrowserActivityTest, ClosingWithThumbnailsInFlightLeavesNothingBehind)
{
	for (int i = 0; i < 12; i++)
		WriteSave("Saves/s" + std::to_string(i) + ".czv", 2 + i);
	Open();
	Settle();
	browser->Exit();
	manager.Tick();
	// Whatever the broker finishes now has no one to go to.
	std::this_thread::sleep_for(std::chrono::milliseconds(50));
	RequestBroker::Ref().DeliverCompleted();
	EXPECT_EQ(manager.GetCurrentWindow(), window);
}

// Saves of a whole world take a while to check, so the listing is still under way when
// the player closes the browser.
TEST_F(FileBrowserActivityTest, ClosingWhileTheFolderIsStillReadLeavesNothingBehind)
{
	GameSave world(200, 100);
	const std::vector<unsigned char> bytes = world.EncodeToVector();
	for (int i = 0; i < 200; i++)
		std::ofstream("Saves/w" + std::to_string(i) + ".czv", std::ios::binary)
		    .write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
	Open();
	// Long enough for the first files to have been checked, not for all of them.
	std::this_thread::sleep_for(std::chrono::milliseconds(50));
	ASSERT_TRUE(browser->IsListing());
	browser->Exit();
	manager.Tick();
	EXPECT_EQ(manager.GetCurrentWindow(), window);
}

// A browser that closes abandons its listing, so that the game does not wait while the
// rest of a large folder is read.
TEST_F(FileBrowserActivityTest, AnAbandonedListingStopsBeforeTheNextFile)
{
	for (int i = 0; i < 5; i++)
		WriteSave("Saves/s" + std::to_string(i) + ".czv");
	auto listing = std::make_unique<LoadFilesTask>("Saves/", "");
	listing->Abandon();
	listing->Start();
	for (int i = 0; i < 3000 && !listing->GetDone(); i++) {
		listing->Poll();
		std::this_thread::sleep_for(std::chrono::milliseconds(1));
	}
	ASSERT_TRUE(listing->GetDone());
	EXPECT_TRUE(listing->TakeSaveFiles().empty());
}

TEST_F(FileBrowserActivityTest, TheSearchMatchesTheWholePathAndEditsDuringAListingAreListedAfter)
{
	for (const char *name : {"Saves/bridge.czv", "Saves/tower.czv", "Saves/bridge2.czv"})
		WriteSave(name);
	Open();
	Settle();
	// "g" starts a listing; "e2", typed while it runs, is listed once it ends.
	Type("ge2");
	EXPECT_TRUE(browser->IsListing());
	Settle();
	EXPECT_EQ(Names(), (std::vector<std::string>{"bridge2"}));

	// The folder's name is part of what is searched.
	for (int i = 0; i < 3; i++)
		FakeHost::PressKey(KeyBackspace);
	Type("ave");
	Settle();
	EXPECT_EQ(Names(), (std::vector<std::string>{"bridge", "bridge2", "tower"}));
	EXPECT_EQ(browser->GetSearchBox()->GetText(), "ave");
}

TEST_F(FileBrowserActivityTest, OpeningHandsTheCallbackACopyAndCloses)
{
	WriteSave("Saves/bridge.czv");
	Open();
	Settle();
	ui::SaveButton *tile = browser->GetTiles()[0];
	// Anywhere on the tile above its bottom line, its name included.
	const ui::Point on = tile->GetScreenPosition() + ui::Point(tile->Size.X / 2, tile->Size.Y - 15);
	const SaveFile *tilesOwn = tile->GetSaveFile();
	FakeHost::Click(on.X, on.Y);
	// The window and its tiles are gone once the click has been handled.
	ASSERT_EQ(chosen.size(), 1u);
	EXPECT_NE(chosen[0].get(), tilesOwn);
	EXPECT_EQ(chosen[0]->GetName(), "Saves/bridge.czv");
	EXPECT_EQ(chosen[0]->GetDisplayName(), "bridge");
	EXPECT_NE(chosen[0]->GetGameSave(), nullptr);
	EXPECT_EQ(manager.GetCurrentWindow(), window);
}

TEST_F(FileBrowserActivityTest, APressOutsideOrEscapeCloses)
{
	for (bool escape : {false, true}) {
		Open();
		Settle();
		if (escape)
			FakeHost::PressKey(KeyEscape);
		else
			FakeHost::Click(browser->Position.X, browser->Position.Y + 50);
		EXPECT_EQ(manager.GetCurrentWindow(), window) << escape;
		manager.Tick();
	}
	EXPECT_TRUE(chosen.empty());
}

TEST_F(FileBrowserActivityTest, RenamingRefusesTakenNamesAndNamesOutsideTheFolder)
{
	WriteSave("Saves/bridge.czv");
	WriteSave("Saves/tower.czv", 3);
	const std::vector<unsigned char> towerBytes = Client::ReadFile("Saves/tower.czv");
	Open();
	Settle();
	for (const char *refused : {"tower", "../bridge", "sub/bridge"}) {
		ReplaceNameAndConfirm(refused);
		std::string shown;
		AnswerPrompt([&] {
			shown = Shows(manager.GetCurrentWindow(), "Could not rename file") ? "refused" : "other";
			FakeHost::PressKey(KeyReturn, '\r');
		});
		PickFromMenu(TileNamed("bridge"), MenuRename);
		EXPECT_EQ(shown, "refused") << refused;
		EXPECT_TRUE(std::filesystem::exists("Saves/bridge.czv")) << refused;
	}
	EXPECT_FALSE(std::filesystem::exists("bridge.czv"));
	EXPECT_EQ(Client::ReadFile("Saves/tower.czv"), towerBytes);
}

TEST_F(FileBrowserActivityTest, ARenameMovesTheFileWithinTheFolderAndListsItAgain)
{
	WriteSave("Saves/bridge.czv");
	Open();
	Settle();
	// The same name changes nothing and is no error.
	ReplaceNameAndConfirm("bridge");
	PickFromMenu(TileNamed("bridge"), MenuRename);
	EXPECT_EQ(manager.GetCurrentWindow(), browser);
	EXPECT_TRUE(std::filesystem::exists("Saves/bridge.czv"));

	Settle();
	ReplaceNameAndConfirm("arch");
	PickFromMenu(TileNamed("bridge"), MenuRename);
	EXPECT_TRUE(std::filesystem::exists("Saves/arch.czv"));
	EXPECT_FALSE(std::filesystem::exists("Saves/bridge.czv"));
	Settle();
	EXPECT_EQ(Names(), std::vector<std::string>{"arch"});

	// Cancelling gives no name.
	std::string shown;
	AnswerPrompt([] { FakeHost::PressKey(KeyEscape); });
	AnswerPrompt([&] {
		shown = Shows(manager.GetCurrentWindow(), "No save name given") ? "no name" : "other";
		FakeHost::PressKey(KeyReturn, '\r');
	});
	PickFromMenu(TileNamed("arch"), MenuRename);
	EXPECT_EQ(shown, "no name");
	EXPECT_TRUE(std::filesystem::exists("Saves/arch.czv"));
}

TEST_F(FileBrowserActivityTest, DeletingAsksThenListsTheWholeFolderWhateverTheSearchSays)
{
	for (const char *name : {"Saves/bridge.czv", "Saves/tower.czv", "Saves/bridge2.czv"})
		WriteSave(name);
	Open();
	Settle();
	Type("bridge");
	Settle();
	ASSERT_EQ(Names(), (std::vector<std::string>{"bridge", "bridge2"}));

	std::string asked;
	AnswerPrompt([&] {
		asked = Shows(manager.GetCurrentWindow(), "Are you sure you want to delete bridge2.czv?") ? "asked" : "other";
		FakeHost::PressKey(KeyEscape);
	});
	// The tile's bottom line asks as its menu does.
	const ui::SaveButton *tile = TileNamed("bridge2");
	const ui::Point bottomLine = tile->GetScreenPosition() + ui::Point(tile->Size.X / 2, tile->Size.Y - 3);
	FakeHost::Click(bottomLine.X, bottomLine.Y);
	EXPECT_EQ(asked, "asked");
	EXPECT_TRUE(std::filesystem::exists("Saves/bridge2.czv"));

	AnswerPrompt([] { FakeHost::PressKey(KeyReturn, '\r'); });
	PickFromMenu(TileNamed("bridge2"), MenuDelete);
	EXPECT_FALSE(std::filesystem::exists("Saves/bridge2.czv"));
	Settle();
	EXPECT_EQ(Names(), (std::vector<std::string>{"bridge", "tower"}));
	EXPECT_EQ(browser->GetSearchBox()->GetText(), "bridge");
}
} // namespace

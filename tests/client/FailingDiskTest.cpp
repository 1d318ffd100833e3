#include "support/FailingDisk.h"
#include "InDirectory.h"
#include "client/Client.h"
#include "save/GameSave.h"

#include <algorithm>
#include <cstdio>

// A disk that fills up under a save, and a game killed while it saves: the saved world,
// the stamp index and the preferences that were there stay whole, and a failure is
// reported as one.

namespace
{

// A file written in more than one piece.
constexpr std::size_t bigFileBytes = 100000;

class FailingDiskTest : public InDirectory
{
protected:
	static std::string Index(const std::vector<std::string> &ids)
	{
		std::string text;
		for (const std::string &id : ids)
			text += id;
		return text + '\0';
	}

	static std::vector<std::string> ManyStampIds(int count)
	{
		std::vector<std::string> ids;
		for (int i = 0; i < count; i++) {
			char id[11];
			std::snprintf(id, sizeof(id), "%08x%02x", unsigned(0x100 + i / 100), unsigned(i % 100));
			ids.push_back(id);
		}
		return ids;
	}

	// Whether anything of an interrupted write is left beside the file.
	bool LeftATemporaryBeside(const std::string &folder) const
	{
		for (const auto &entry : std::filesystem::directory_iterator(directory / folder))
			if (entry.path().filename().string().find(".tmp-") != std::string::npos)
				return true;
		return false;
	}

	// Kills a writer after the first byte, half way and one byte short of the end of a
	// file of `size` bytes, and checks what is on the disk after each.
	void KillPartWay(std::size_t size, const std::function<void()> &write, const std::function<void()> &check)
	{
		for (std::size_t bytes : {std::size_t(1), size / 2, size - 1}) {
			EXPECT_TRUE(KilledPartWayThroughAWrite(write, bytes)) << bytes;
			check();
		}
	}
};

TEST_F(FailingDiskTest, AFullDiskKeepsTheEarlierSaveAndSaysItFailed)
{
	std::filesystem::create_directory("Saves");
	const std::vector<unsigned char> earlier(1000, 'e');
	ASSERT_EQ(Client::WriteFile(earlier, "Saves/world.czv"), 0);
	{
		FileSizeLimit limit(4096);
		EXPECT_NE(Client::WriteFile(std::vector<unsigned char>(10000, 'n'), "Saves/world.czv"), 0);
	}
	EXPECT_EQ(Read("Saves/world.czv"), std::string(1000, 'e'));
	EXPECT_FALSE(LeftATemporaryBeside("Saves"));
}

TEST_F(FailingDiskTest, AGameKilledWhileSavingLeavesTheEarlierSave)
{
	std::filesystem::create_directory("Saves");
	ASSERT_EQ(Client::WriteFile(std::vector<unsigned char>(1000, 'e'), "Saves/world.czv"), 0);
	const std::vector<unsigned char> next(bigFileBytes, 'n');
	KillPartWay(
	    next.size(), [&] { Client::WriteFile(next, "Saves/world.czv"); },
	    [&] { EXPECT_EQ(Read("Saves/world.czv"), std::string(1000, 'e')); });
	ASSERT_EQ(Client::WriteFile(next, "Saves/world.czv"), 0) << "and the next save, not killed, goes through";
	EXPECT_EQ(Read("Saves/world.czv").size(), bigFileBytes);
}

// The stamp itself fits on the disk but the longer index does not: the stamp is not
// made, rather than made and missing from the index of the next run.
TEST_F(FailingDiskTest, AFullDiskKeepsTheStampIndexAndMakesNoStamp)
{
	std::filesystem::create_directory("stamps");
	const std::vector<std::string> ids = ManyStampIds(2000);
	Write("stamps/stamps.def", Index(ids));
	Client client;
	client.ReadStamps();
	GameSave clip(4, 4);
	std::string made;
	{
		FileSizeLimit limit(8192);
		made = client.AddStamp(clip);
	}
	EXPECT_EQ(made, "");
	EXPECT_EQ(Read("stamps/stamps.def"), Index(ids));
	EXPECT_EQ(client.GetStampsCount(), int(ids.size()));
	EXPECT_EQ(std::distance(std::filesystem::directory_iterator("stamps"), std::filesystem::directory_iterator()), 1);
}

TEST_F(FailingDiskTest, AGameKilledWhileWritingTheStampIndexLeavesTheEarlierOne)
{
	std::filesystem::create_directory("stamps");
	const std::vector<std::string> ids = ManyStampIds(2000);
	const std::string whole = Index(ids);
	Write("stamps/stamps.def", whole);
	Client client;
	client.ReadStamps();
	KillPartWay(
	    whole.size(), [&] { client.MoveStampToFront(ids.back()); },
	    [&] {
		    EXPECT_EQ(Read("stamps/stamps.def"), whole);
		    Client reader;
		    reader.ReadStamps();
		    EXPECT_EQ(reader.GetStampsCount(), int(ids.size()));
	    });
}

TEST_F(FailingDiskTest, AFullDiskKeepsThePreferencesAndSaysSo)
{
	Write("quazel.pref", R"({"Scale": 2})");
	Client client;
	client.SetPref("Motto", std::string(20000, 'm'));
	testing::internal::CaptureStderr();
	{
		FileSizeLimit limit(4096);
		client.WritePrefs();
	}
	const std::string errors = testing::internal::GetCapturedStderr();
	EXPECT_NE(errors.find("could not write the preferences"), std::string::npos) << errors;
	EXPECT_EQ(Read("quazel.pref"), R"({"Scale": 2})");
}

TEST_F(FailingDiskTest, AGameKilledWhileWritingPreferencesLeavesTheEarlierOnes)
{
	Write("quazel.pref", R"({"Scale": 2})");
	Client client;
	client.SetPref("Motto", std::string(bigFileBytes, 'm'));
	KillPartWay(
	    bigFileBytes, [&] { client.WritePrefs(); },
	    [&] {
		    EXPECT_EQ(Read("quazel.pref"), R"({"Scale": 2})");
		    Client reader;
		    EXPECT_EQ(reader.GetPrefInteger("Scale", 0), 2);
	    });
}
} // namespace

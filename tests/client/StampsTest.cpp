/*
 * Exercises the stamp list of Client against real files in the test's directory. The list lives in
 * memory and is mirrored in stamps/stamps.def, while each stamp has its own .stm file, so the
 * tests compare all three after adding, moving, deleting and rescanning. Several tests write the
 * files first and then call ReadStamps or RescanStamps, since the client's list must be loaded
 * before it is queried.
 */
#include "InDirectory.h"
#include "client/Client.h"
#include "client/SaveFile.h"
#include "save/GameSave.h"

#include <cstdio>
#include <ctime>

namespace
{
class StampsTest : public InDirectory
{
protected:
	// Builds an id from eight hex digits of the second and two of the counter: IdOf(100, 10) gives
	// "000000640a".
	static std::string IdOf(unsigned second, int counter)
	{
		// Ten characters and the terminator; a counter above 255 would need a third digit and be
		// cut off.
		char text[11];
		std::snprintf(text, sizeof(text), "%08x%02x", second, unsigned(counter));
		return text;
	}

	// The ids stand back to back with no separator, which works because each is ten characters
	// long; a single NUL marks the end.
	static std::string Index(const std::vector<std::string> &ids)
	{
		std::string text;
		for (const std::string &id : ids)
			text += id;
		return text + '\0';
	}

	// AddStamp writes its record into this object's authors, so after two calls it describes the
	// second stamp.
	GameSave clip{4, 4};
};

TEST_F(StampsTest, TheIndexReadsInFileOrderUpToItsEnd)
{
	std::filesystem::create_directory("stamps");
	// The second index holds nothing but the end mark and gives an empty list. In the third, the
	// ten characters after the NUL look like an id but must not be read.
	for (auto [index, ids] : {
	         std::pair{Index({"0000000100", "0000000200"}), std::vector<std::string>{"0000000100", "0000000200"}},
	         {std::string(1, '\0'), {}},
	         {std::string("abcdefghij") + '\0' + "klmnopqrst", {"abcdefghij"}},
	     }) {
		Write("stamps/stamps.def", index);
		Client client;
		client.ReadStamps();
		EXPECT_EQ(client.GetStamps(0, 10), ids);
	}
	std::filesystem::remove("stamps/stamps.def");
	Client client;
	client.ReadStamps();
	EXPECT_EQ(client.GetStampsCount(), 0);
}

TEST_F(StampsTest, AddedStampsComeFirstAndCarryTheirOwnRecord)
{
	Client client;
	User maker(3, "maker");
	client.SetAuthUser(maker);
	// What the client held as authors before the stamp was made should turn up under links in the
	// new record.
	client.authors["username"] = "someone";
	const std::string first = client.AddStamp(clip);
	const std::string second = client.AddStamp(clip);
	ASSERT_EQ(first.size(), 10u);
	ASSERT_EQ(second.size(), 10u);
	EXPECT_NE(first, second);
	// Ids differ in their last two digits only if both stamps fell in the same second; if the
	// clock ticked over between them, there is no counter to check.
	if (first.substr(0, 8) == second.substr(0, 8)) {
		EXPECT_EQ(second.substr(8), "01") << "made within one second";
	}
	EXPECT_EQ(client.GetStamps(0, 5), (std::vector<std::string>{second, first}));
	EXPECT_EQ(Read("stamps/stamps.def"), Index({second, first}));

	EXPECT_EQ(clip.authors["type"], "stamp");
	EXPECT_EQ(clip.authors["name"], "stamps/" + second + ".stm");
	EXPECT_EQ(clip.authors["username"], "maker");
	EXPECT_EQ(clip.authors["links"][0]["username"], "someone");

	std::unique_ptr<SaveFile> loaded = client.GetStamp(second);
	EXPECT_EQ(loaded->GetName(), second);
	ASSERT_NE(loaded->GetGameSave(), nullptr);
	EXPECT_EQ(loaded->GetGameSave()->authors, clip.authors);
}

TEST_F(StampsTest, ANewStampNeverTakesAnIdOnDisk)
{
	std::filesystem::create_directory("stamps");
	// Counters 0 to 2 are occupied for this second and the next, so the test still bites if the
	// clock moves on before AddStamp. A stamp made in either second has to end in 03 or higher.
	const auto now = unsigned(std::time(nullptr));
	std::vector<std::string> taken;
	for (unsigned second : {now, now + 1})
		for (int counter = 0; counter < 3; counter++) {
			taken.push_back(IdOf(second, counter));
			Write("stamps/" + taken.back() + ".stm", "older stamp");
		}
	Client client;
	const std::string made = client.AddStamp(clip);
	ASSERT_FALSE(made.empty());
	EXPECT_EQ(std::find(taken.begin(), taken.end(), made), taken.end()) << made;
	// The older files must also keep their content, which shows that none was overwritten on the
	// way to a free id.
	for (const std::string &id : taken)
		EXPECT_EQ(Read("stamps/" + id + ".stm"), "older stamp");
}

TEST_F(StampsTest, AStampThatCannotBeStoredLeavesListAndIndexAlone)
{
	std::filesystem::create_directory("stamps");
	Write("stamps/stamps.def", Index({"0000000100"}));
	Client client;
	client.ReadStamps();
	// The list is already in memory when the directory is moved away. A plain file then takes its
	// name, so nothing can be created beneath it and AddStamp has to report failure with an empty
	// id.
	std::filesystem::rename("stamps", "elsewhere");
	Write("stamps", "a file where the directory should be");
	EXPECT_EQ(client.AddStamp(clip), "");
	EXPECT_EQ(client.GetStamps(0, 5), std::vector<std::string>{"0000000100"});
	EXPECT_EQ(Read("elsewhere/stamps.def"), Index({"0000000100"}));
}

TEST_F(StampsTest, PagesAreClippedToTheList)
{
	std::vector<std::string> ids;
	ids.reserve(25);
	for (int i = 0; i < 25; i++)
		ids.push_back(IdOf(100, i));
	std::filesystem::create_directory("stamps");
	Write("stamps/stamps.def", Index(ids));
	Client client;
	client.ReadStamps();
	// Start 20 with a count of 20 reaches past the 25 entries and gives the last five. A start at
	// or beyond the end gives an empty page.
	EXPECT_EQ(client.GetStamps(20, 20), std::vector<std::string>(ids.begin() + 20, ids.end()));
	EXPECT_TRUE(client.GetStamps(25, 20).empty());
	EXPECT_TRUE(client.GetStamps(30, 20).empty());
}

TEST_F(StampsTest, MovingAndDeletingKeepTheIndexAsTheRulesSay)
{
	std::filesystem::create_directory("stamps");
	const std::vector<std::string> ids{"000000aa00", "000000bb00", "000000cc00"};
	for (const std::string &id : ids)
		Write("stamps/" + id + ".stm", "stamp");
	Write("stamps/stamps.def", Index(ids));
	Client client;
	client.ReadStamps();

	client.MoveStampToFront("000000cc00");
	EXPECT_EQ(Read("stamps/stamps.def"), Index({"000000cc00", "000000aa00", "000000bb00"}));
	// An id that was not in the list is put at the front all the same, which brings the count to
	// four.
	client.MoveStampToFront("000000dd00");
	EXPECT_EQ(client.GetStamps(0, 1), std::vector<std::string>{"000000dd00"});

	const std::string before = Read("stamps/stamps.def");
	// Removes the file and the list entry at once but leaves the index as it was until
	// WriteStamps.
	client.DeleteStamp("000000aa00");
	EXPECT_FALSE(std::filesystem::exists("stamps/000000aa00.stm"));
	EXPECT_EQ(client.GetStampsCount(), 3);
	EXPECT_EQ(Read("stamps/stamps.def"), before) << "the caller rewrites the index once it is done";
	client.WriteStamps();
	EXPECT_EQ(Read("stamps/stamps.def"), Index({"000000dd00", "000000cc00", "000000bb00"}));

	// With the index gone, deleting an unknown id leaves the list alone, yet the index file is
	// written anew from it.
	std::filesystem::remove("stamps/stamps.def");
	client.DeleteStamp("not listed");
	EXPECT_EQ(Read("stamps/stamps.def"), Index({"000000dd00", "000000cc00", "000000bb00"}));
}

TEST_F(StampsTest, RescanningTakesOnlyStampShapedNames)
{
	std::filesystem::create_directory("stamps");
	// Only the first has ten characters followed by .stm and nothing else. The files are empty, so
	// the scan goes by name and not by content.
	for (const char *name : {"0123456789.stm", "x.stm", "0123456789abcd.stmwxyz"})
		Write(std::string("stamps/") + name, "");
	Client client;
	client.RescanStamps();
	EXPECT_EQ(client.GetStamps(0, 5), std::vector<std::string>{"0123456789"});
	EXPECT_EQ(Read("stamps/stamps.def"), Index({"0123456789"}));
}

TEST_F(StampsTest, GettingAStampFallsBackToAPathAndReportsBadFiles)
{
	std::filesystem::create_directory("stamps");
	// Lies outside stamps and has another extension, so GetStamp can find it only by treating its
	// argument as a path.
	Client::WriteFile(clip.EncodeToVector(), "world.czv");
	Write("stamps/broken0000.stm", "not a save");
	Client client;

	std::unique_ptr<SaveFile> byPath = client.GetStamp("world.czv");
	EXPECT_NE(byPath->GetGameSave(), nullptr);
	EXPECT_EQ(byPath->GetError(), "");

	// The complaint about the broken file goes to standard error; it is captured so that its
	// wording can be checked.
	testing::internal::CaptureStderr();
	std::unique_ptr<SaveFile> broken = client.GetStamp("broken0000");
	const std::string errors = testing::internal::GetCapturedStderr();
	EXPECT_EQ(broken->GetGameSave(), nullptr);
	EXPECT_FALSE(broken->GetError().empty());
	EXPECT_EQ(errors.rfind("Client: Invalid stamp file, broken0000 ", 0), 0u) << errors;

	// A missing file still yields a SaveFile, but with neither a world nor an error, which sets it
	// apart from a broken one.
	std::unique_ptr<SaveFile> missing = client.GetStamp("nowhere");
	EXPECT_EQ(missing->GetGameSave(), nullptr);
	EXPECT_EQ(missing->GetError(), "");
}
} // namespace

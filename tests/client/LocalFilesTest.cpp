/*
 * Exercises the client's static file helpers on real files in the test's own folder: reading,
 * writing, existence, making directories and searching them. The helpers report trouble through
 * return values, so the tests pin down which value stands for which outcome.
 */
#include "InDirectory.h"
#include "client/Client.h"

#include <algorithm>
#include <sys/stat.h>

namespace
{
using LocalFilesTest = InDirectory;
using Bytes = std::vector<unsigned char>;

TEST_F(LocalFilesTest, ReadingGivesRegularFilesWholeAndNothingElse)
{
	// The explicit length 3 keeps the zero byte and what follows it; without it the string would
	// end after "a".
	Write("data", std::string("a\0b", 3));
	Write("empty", "");
	std::filesystem::create_directory("folder");
	// Opening a pipe that has no writer normally blocks, so a reader that did not rule it out
	// would hang the test here.
	ASSERT_EQ(mkfifo("pipe", 0600), 0);
	EXPECT_EQ(Client::ReadFile("data"), (Bytes{'a', 0, 'b'}));
	// The limit is inclusive: three bytes pass a limit of 3, while a limit of 2 gives nothing
	// rather than the first two bytes.
	EXPECT_EQ(Client::ReadFile("data", 3), (Bytes{'a', 0, 'b'})) << "a file of the largest size asked for";
	EXPECT_TRUE(Client::ReadFile("data", 2).empty()) << "a larger one is not read";
	// An empty result can mean an empty file as well as a failure; callers cannot tell them apart
	// from it.
	for (const char *name : {"empty", "missing", "folder", "pipe"})
		EXPECT_TRUE(Client::ReadFile(name).empty()) << name;
}

TEST_F(LocalFilesTest, WritingReportsFailureAndExistenceFollows)
{
	EXPECT_EQ(Client::WriteFile({1, 2, 3}, "saved.czv"), 0);
	EXPECT_EQ(Client::ReadFile("saved.czv"), (Bytes{1, 2, 3}));
	EXPECT_TRUE(Client::FileExists("saved.czv"));
	// Missing parent folders are not created; the write returns 1.
	EXPECT_EQ(Client::WriteFile({1}, "no/such/folder/saved.czv"), 1);
	EXPECT_FALSE(Client::FileExists("no/such/folder/saved.czv"));
	EXPECT_FALSE(Client::FileExists("missing"));
	EXPECT_EQ(Client::MakeDirectory("made"), 0);
	// A directory that already exists counts as failure.
	EXPECT_EQ(Client::MakeDirectory("made"), -1);
}

TEST_F(LocalFilesTest, DirectorySearchMatchesThePathAndExtensionsExactly)
{
	std::filesystem::create_directory("Saves");
	// The name ".czv" is an extension with nothing before it, and no search below returns it.
	for (const char *name : {"Rocket.czv", "bridge.czv", ".czv", "UPPER.CZV", "notes.txt"})
		Write(std::string("Saves/") + name, "");
	// Directory iteration has no fixed order, so results are sorted before comparing.
	auto sorted = [](std::vector<std::string> list) {
		std::sort(list.begin(), list.end());
		return list;
	};
	EXPECT_EQ(sorted(Client::DirectorySearch("Saves", "", std::vector<std::string>{".czv"})),
	          (std::vector<std::string>{"Saves/Rocket.czv", "Saves/bridge.czv"}));
	// The single-extension form ignores case in the search text, and a trailing slash is not
	// doubled in the result.
	EXPECT_EQ(Client::DirectorySearch("Saves/", "rocket", ".czv"), std::vector<std::string>{"Saves/Rocket.czv"});
	EXPECT_EQ(Client::DirectorySearch("Saves", "BRIDGE", ".czv"), std::vector<std::string>{"Saves/bridge.czv"});
	EXPECT_EQ(sorted(Client::DirectorySearch("Saves", "saves", ".czv")),
	          (std::vector<std::string>{"Saves/Rocket.czv", "Saves/bridge.czv"}))
	    << "the directory is searched too";
	EXPECT_TRUE(Client::DirectorySearch("Saves", "rocket", std::vector<std::string>{".czv"}).empty())
	    << "the list form compares the search text as given";
	EXPECT_EQ(sorted(Client::DirectorySearch("Saves", "", std::vector<std::string>{".txt", ".CZV"})),
	          (std::vector<std::string>{"Saves/UPPER.CZV", "Saves/notes.txt"}));
	EXPECT_TRUE(Client::DirectorySearch("Nowhere", "", ".czv").empty());
}
} // namespace

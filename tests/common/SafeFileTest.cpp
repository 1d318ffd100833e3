#include "common/SafeFile.h"
#include "common/TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
class SafeFileTest : public ::testing::Test
{
protected:
	const TemporaryFolder scratch{"safefile"};
	const fs::path &folder = scratch.Path();

	static std::string Read(const fs::path &path) { return TemporaryFolder::Read(path); }
};
} // namespace

TEST_F(SafeFileTest, ReplacesTheFileAndLeavesNoTemporary)
{
	const fs::path target = folder / "world.czv";
	ASSERT_TRUE(WriteFileSafely(target.string(), std::string("old")));
	ASSERT_TRUE(WriteFileSafely(target.string(), std::string("new contents")));
	EXPECT_EQ(Read(target), "new contents");
	EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(SafeFileTest, FailureKeepsTheOldFile)
{
	const fs::path target = folder / "world.czv";
	ASSERT_TRUE(WriteFileSafely(target.string(), std::string("precious")));
	// A directory in the way of the rename makes the write fail after the data went out.
	const fs::path blocked = folder / "blocked";
	fs::create_directories(blocked / "inside");
	EXPECT_FALSE(WriteFileSafely(blocked.string(), std::string("lost")));
	EXPECT_TRUE(fs::is_directory(blocked / "inside"));
	EXPECT_FALSE(WriteFileSafely((folder / "missing" / "x").string(), std::string("lost")));
	EXPECT_EQ(Read(target), "precious");
	EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

TEST_F(SafeFileTest, APrivateFileIsTheOwnersAloneFromTheStart)
{
	const fs::path shared = folder / "world.czv";
	const fs::path secret = folder / "quazel.pref";
	ASSERT_TRUE(WriteFileSafely(shared.string(), std::string("sand")));
	ASSERT_TRUE(WriteFileSafely(secret.string(), std::string("key"), FileAccess::Private));
	EXPECT_EQ(fs::status(secret).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
	EXPECT_NE(fs::status(shared).permissions() & fs::perms::owner_read, fs::perms::none);
}

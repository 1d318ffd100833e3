#include "common/Update.h"
#include "common/TemporaryFolder.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
class UpdateTest : public ::testing::Test
{
protected:
	TemporaryFolder temporary{"update"};
	const fs::path &folder = temporary.Path();
	const fs::path program = folder / "quazelbox";

	void SetUp() override
	{
		std::ofstream(program) << "old program";
		fs::permissions(program, fs::perms::owner_all);
	}

	static std::string Read(const fs::path &path) { return TemporaryFolder::Read(path); }

	fs::path NewFile() const { return folder / "quazelbox-update"; }

	// Exits with 0 when the capped write was refused and the old program is intact.
	[[noreturn]] void ReplaceUnderASizeLimit() const
	{
		const std::string update(3000, 'n');
		std::signal(SIGXFSZ, SIG_IGN);
		rlimit limit{1000, 1000};
		setrlimit(RLIMIT_FSIZE, &limit);
		bool replaced = ReplaceExecutable(program.string(), update.data(), update.size());
		bool untouched = Read(program) == "old program" && !fs::exists(NewFile());
		std::_Exit(!replaced && untouched ? 0 : 1);
	}
};
} // namespace

TEST_F(UpdateTest, PutsTheNewExecutableInPlace)
{
	const std::string update = "new program";
	ASSERT_TRUE(ReplaceExecutable(program.string(), update.data(), update.size()));
	EXPECT_EQ(Read(program), update);
	EXPECT_EQ(fs::status(program).permissions() & fs::perms::all, fs::perms(0755));
	EXPECT_FALSE(fs::exists(NewFile()));
}

TEST_F(UpdateTest, AFolderThatCannotTakeTheFileChangesNothing)
{
	const fs::path elsewhere = folder / "missing" / "quazelbox";
	EXPECT_FALSE(ReplaceExecutable(elsewhere.string(), "x", 1));
	EXPECT_FALSE(fs::exists(folder / "missing"));
}

TEST_F(UpdateTest, AFailedRenameRemovesTheNewFile)
{
	// A folder that is not empty cannot be renamed over.
	const fs::path occupied = folder / "occupied";
	fs::create_directories(occupied / "inside");
	EXPECT_FALSE(ReplaceExecutable(occupied.string(), "x", 1));
	EXPECT_FALSE(fs::exists(folder / "occupied-update"));
	EXPECT_TRUE(fs::is_directory(occupied / "inside"));
}

TEST_F(UpdateTest, AShortWriteFoundOnlyAtTheFlushNeverReplacesTheProgram)
{
	// With the file size capped, a small write lands in the stream's buffer and only the
	// flush finds that the disk took less. The limit would hamper the other tests, so
	// this one runs in a child process that reports by its exit status.
	EXPECT_EXIT(ReplaceUnderASizeLimit(), ::testing::ExitedWithCode(0), "");
}

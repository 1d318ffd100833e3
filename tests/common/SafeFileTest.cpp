/*
 * Checks that WriteFileSafely either puts the new contents in place whole or leaves the old file
 * as it was. The tests look at what is left afterwards: the contents, the access rights, the
 * owner, the links on the way and the number of entries in the folder, which shows up a forgotten
 * temporary file. Cases about missing rights go through a second fixture that, under root, does
 * the write in a child process with another user's identity.
 */
#include "common/SafeFile.h"
#include "common/TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
class SafeFileTest : public ::testing::Test
{
protected:
	const TemporaryFolder scratch{"safefile"};
	// This refers into scratch, which must stay declared before it.
	const fs::path &folder = scratch.Path();

	static std::string Read(const fs::path &path) { return TemporaryFolder::Read(path); }
	// The mask keeps the permission bits and drops whatever else the status might carry.
	static fs::perms Rights(const fs::path &path) { return fs::status(path).permissions() & fs::perms::all; }
};

// Root may write anything, so the cases about what the player may not write run as an
// ordinary user: as the player when the tests are not root, as "nobody" when they are.
class SafeFileRightsTest : public SafeFileTest
{
protected:
	static constexpr uid_t nobody = 65534;
	static bool Root() { return geteuid() == 0; }

	SafeFileRightsTest()
	{
		// Others need the search right on the folder, or the child running as nobody could not
		// reach the files in it.
		fs::permissions(folder, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
	}

	// Makes the file or folder the player's own.
	static void GiveToPlayer(const fs::path &path)
	{
		if (Root()) {
			// A failed ASSERT returns from this helper only; the calling test is marked as failed
			// but goes on.
			ASSERT_EQ(chown(path.c_str(), nobody, nobody), 0);
		}
	}

	// Runs the write with the player's rights and tells whether it succeeded. Under root this
	// takes a fork, because a process that has given up root by setuid can't take it back for the
	// tests that follow.
	static bool AsPlayer(const std::function<bool()> &write)
	{
		if (!Root())
			return write();
		const pid_t child = fork();
		if (child == 0) {
			// The group must go first: once the user is no longer root, setgid would be refused.
			const bool dropped = setgid(nobody) == 0 && setuid(nobody) == 0;
			// _exit skips destructors and exit handlers, so the child neither removes the parent's
			// scratch folder nor prints its buffered output a second time. The exit status carries
			// the result, 0 for success.
			_exit(dropped && write() ? 0 : 1);
		}
		int status = 0;
		// A failed fork, a child ended by a signal and a non-zero status all count as false.
		return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
	}
};
} // namespace

TEST_F(SafeFileTest, ReplacesTheFileAndLeavesNoTemporary)
{
	const fs::path target = folder / "world.czv";
	ASSERT_TRUE(WriteFileSafely(target.string(), std::string("old")));
	ASSERT_TRUE(WriteFileSafely(target.string(), std::string("new contents")));
	EXPECT_EQ(Read(target), "new contents");
	// One entry means the target alone, with no temporary beside it.
	EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(SafeFileTest, FailureKeepsTheOldFile)
{
	const fs::path target = folder / "world.czv";
	ASSERT_TRUE(WriteFileSafely(target.string(), std::string("precious")));
	// A directory in the way of the rename makes the write fail after the data went out.
	const fs::path blocked = folder / "blocked";
	// The folder inside keeps blocked from being empty, and a file can't be renamed over a
	// directory in any case.
	fs::create_directories(blocked / "inside");
	EXPECT_FALSE(WriteFileSafely(blocked.string(), std::string("lost")));
	EXPECT_TRUE(fs::is_directory(blocked / "inside"));
	// Here the parent folder is missing, so there is nowhere to make even a temporary file.
	EXPECT_FALSE(WriteFileSafely((folder / "missing" / "x").string(), std::string("lost")));
	EXPECT_EQ(Read(target), "precious");
	// The two entries are world.czv and blocked.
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

TEST_F(SafeFileTest, ASaveThroughLinksUpdatesTheFileAtTheEndAndKeepsTheLinks)
{
	fs::create_directories(folder / "Saves");
	fs::create_directories(folder / "elsewhere");
	const fs::path castle = folder / "elsewhere" / "castle.czv";
	ASSERT_TRUE(WriteFileSafely(castle.string(), std::string("old world")));
	// Relative links are read from the folder the link is in.
	fs::create_symlink("../elsewhere/castle.czv", folder / "Saves" / "middle.czv");
	// This makes a chain of two links: castle.czv leads to middle.czv, and that to the file in
	// elsewhere. Replacing the first or second name instead of the last would turn a link into a
	// plain file.
	fs::create_symlink("middle.czv", folder / "Saves" / "castle.czv");
	// A link to a file not made yet makes it, as writing through the link would.
	fs::create_symlink(folder / "elsewhere" / "fresh.czv", folder / "Saves" / "fresh.czv");

	ASSERT_TRUE(WriteFileSafely((folder / "Saves" / "castle.czv").string(), std::string("new world")));
	ASSERT_TRUE(WriteFileSafely((folder / "Saves" / "fresh.czv").string(), std::string("first world")));

	for (const char *link : {"castle.czv", "middle.czv", "fresh.czv"})
		EXPECT_TRUE(fs::is_symlink(folder / "Saves" / link)) << link;
	EXPECT_EQ(Read(castle), "new world");
	EXPECT_EQ(Read(folder / "elsewhere" / "fresh.czv"), "first world");
	// The two are castle.czv and fresh.czv.
	EXPECT_EQ(std::distance(fs::directory_iterator(folder / "elsewhere"), fs::directory_iterator()), 2)
	    << "no temporary left beside the files";
}

TEST_F(SafeFileTest, LinksInALoopWriteNothing)
{
	fs::create_symlink("b.czv", folder / "a.czv");
	fs::create_symlink("a.czv", folder / "b.czv");
	// Following a to b and back never reaches a file, so the write must give up and leave both
	// links alone.
	EXPECT_FALSE(WriteFileSafely((folder / "a.czv").string(), std::string("world")));
	EXPECT_TRUE(fs::is_symlink(folder / "a.czv"));
	EXPECT_TRUE(fs::is_symlink(folder / "b.czv"));
}

TEST_F(SafeFileTest, AReplacedFileKeepsItsAccessRights)
{
	using enum fs::perms;
	struct Case
	{
		FileAccess access;
		fs::perms before, after;
	} cases[] = {
	    {FileAccess::Shared, owner_read | owner_write, owner_read | owner_write},
	    {FileAccess::Shared, owner_read | owner_write | group_read | group_write | others_read,
	     owner_read | owner_write | group_read | group_write | others_read},
	    // The preferences hold the session key: whatever others could read before, now they cannot.
	    {FileAccess::Private, owner_read | owner_write | group_read | others_read, owner_read | owner_write},
	};
	for (const Case &c : cases) {
		const fs::path target = folder / "world.czv";
		ASSERT_TRUE(WriteFileSafely(target.string(), std::string("old")));
		// The second case includes the group's write right, which a common umask of 022 takes from
		// newly made files. Rights asked for only at creation would lose it, so they have to be
		// set explicitly.
		fs::permissions(target, c.before);
		ASSERT_TRUE(WriteFileSafely(target.string(), std::string("new"), c.access));
		EXPECT_EQ(Read(target), "new");
		EXPECT_EQ(Rights(target), c.after) << unsigned(c.before);
		// The next case must start from a new file, not from one with this case's rights.
		fs::remove(target);
	}
}

TEST_F(SafeFileRightsTest, AReplacedFileStaysItsOwnersWhenTheGameMayKeepItSo)
{
	if (!Root())
		GTEST_SKIP() << "only root may give a file to another user";
	const fs::path target = folder / "world.czv";
	ASSERT_TRUE(WriteFileSafely(target.string(), std::string("old")));
	GiveToPlayer(target);
	// Root is writing here, so a new file would belong to root; the owner and group have to be
	// carried over from the old one.
	ASSERT_TRUE(WriteFileSafely(target.string(), std::string("new")));
	struct stat status = {};
	ASSERT_EQ(stat(target.c_str(), &status), 0);
	EXPECT_EQ(status.st_uid, nobody);
	EXPECT_EQ(status.st_gid, nobody);
	EXPECT_EQ(Read(target), "new");
}

TEST_F(SafeFileRightsTest, AFileThePlayerMayNotWriteIsRefusedAndLeftAsItWas)
{
	using enum fs::perms;
	// The player owns the folder and could rename a new file over the old one whatever the old
	// one's rights. The refusal must therefore come from looking at the file itself.
	GiveToPlayer(folder);
	struct Case
	{
		const char *what;
		bool playersFile;
		fs::perms rights;
	} cases[] = {
	    {"read-only", true, owner_read | group_read | others_read},
	    {"another user's", false, owner_read | owner_write | group_read | others_read},
	};
	for (const Case &c : cases) {
		if (!c.playersFile && !Root())
			continue; // there is no other user to own it
		const fs::path target = folder / "world.czv";
		ASSERT_TRUE(WriteFileSafely(target.string(), std::string("precious")));
		// Without this step the file stays with whoever runs the tests, which under root makes it
		// another user's.
		if (c.playersFile)
			GiveToPlayer(target);
		// The rights are set last, after the contents are written and the owner is settled.
		fs::permissions(target, c.rights);

		EXPECT_FALSE(AsPlayer([&] { return WriteFileSafely(target.string(), std::string("lost")); })) << c.what;
		EXPECT_EQ(Read(target), "precious") << c.what;
		EXPECT_EQ(Rights(target), c.rights) << c.what;
		EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << c.what;
		fs::remove(target);
	}
}

TEST_F(SafeFileRightsTest, AWritableFileInAFolderThatTakesNoNewFilesIsWrittenInPlace)
{
	using enum fs::perms;
	const fs::path target = folder / "world.czv";
	// The old text is the longer one, so that writing in place has to cut the file: otherwise "new
	// world" would be followed by the old tail, giving "new worldd longer world".
	ASSERT_TRUE(WriteFileSafely(target.string(), std::string("an old and longer world")));
	GiveToPlayer(target);
	fs::permissions(target, owner_read | owner_write | group_read);
	GiveToPlayer(folder);
	// The owner may list and enter the folder but not write to it, so neither a temporary file nor
	// a rename is possible there.
	fs::permissions(folder, owner_read | owner_exec | group_exec | others_exec);

	EXPECT_TRUE(AsPlayer([&] { return WriteFileSafely(target.string(), std::string("new world")); }));
	EXPECT_EQ(Read(target), "new world");
	EXPECT_EQ(Rights(target), owner_read | owner_write | group_read);
	// Nothing that is not there yet can be made there.
	EXPECT_FALSE(AsPlayer([&] { return WriteFileSafely((folder / "other.czv").string(), std::string("world")); }));
	EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
	// The write right is given back so that the scratch folder can be emptied when the fixture
	// goes.
	fs::permissions(folder, owner_all);
}

TEST_F(SafeFileTest, ANameWithNoRoomForTheTemporarySuffixIsWrittenInPlace)
{
	// The longest a name may be, so that no temporary name can be made beside it.
	const fs::path target = folder / (std::string(pathconf(folder.c_str(), _PC_NAME_MAX) - 4, 'w') + ".czv");
	ASSERT_TRUE(WriteFileSafely(target.string(), std::string("first world")));
	EXPECT_EQ(Read(target), "first world");
	// The first write made the file and this one overwrites it with a shorter text, so nothing of
	// "first world" may remain.
	ASSERT_TRUE(WriteFileSafely(target.string(), std::string("second")));
	EXPECT_EQ(Read(target), "second");
	EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

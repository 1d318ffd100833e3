/*
 * Checks the platform layer against the real system: symbolic links, the path of the running
 * program, opening links through the desktop's opener, and the clock. The opener tests put a
 * scratch folder into PATH, where a fake script may stand in for xdg-open, and then make sure that
 * no child process is left behind.
 */
#include "common/Platform.h"
#include "common/TemporaryFolder.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
class PlatformTest : public ::testing::Test
{
protected:
	TemporaryFolder temporary{"platform"};
	// This refers into the member above, which must therefore be declared first.
	const fs::path &folder = temporary.Path();

	static std::string Read(const fs::path &path) { return TemporaryFolder::Read(path); }

	static bool WaitForFile(const fs::path &path)
	{
		// Up to 200 looks with 10 ms between them, so it gives up after about two seconds.
		for (int i = 0; i < 200 && !fs::exists(path); i++)
			Platform::SleepMilliseconds(10);
		return fs::exists(path);
	}
};

// A stand-in for the desktop's opener: it records its arguments, then lingers the way a
// browser in the foreground would.
void InstallFakeOpener(const fs::path &folder, const fs::path &record)
{
	const fs::path opener = folder / "xdg-open";
	// The script writes the argument count and then the first argument to a .part file and renames
	// it last, so WaitForFile can't meet a half-written record. Its sleep of 3 seconds exceeds the
	// 2 the test allows, so an OpenLink that waited for it would be caught.
	std::ofstream(opener) << "#!/bin/sh\nexec >/dev/null 2>&1\n"
	                      << "printf '%s\\n' \"$#\" > '" << record.string() << ".part'\n"
	                      << "printf '%s' \"$1\" >> '" << record.string() << ".part'\n"
	                      << "mv '" << record.string() << ".part' '" << record.string() << "'\n"
	                      << "sleep 3\n";
	fs::permissions(opener, fs::perms::owner_all);
}

class SearchPathOverride
{
public:
	explicit SearchPathOverride(const std::string &path) : saved(std::getenv("PATH") ? std::getenv("PATH") : "")
	{
		setenv("PATH", path.c_str(), 1);
	}
	~SearchPathOverride() { setenv("PATH", saved.c_str(), 1); }

private:
	std::string saved;
};
} // namespace

TEST_F(PlatformTest, ReadsLinksOfEveryLengthWhole)
{
	// 63 characters fill the first 64-byte buffer up to its last byte, which might mean
	// the path was cut; the longer ones need the buffer to grow once or twice.
	for (size_t length : {1, 62, 63, 64, 127, 128, 300}) {
		// The targets don't exist, which is no matter: only the text of the link is read.
		const std::string target(length, 'q');
		const fs::path link = folder / ("link" + std::to_string(length));
		fs::create_symlink(target, link);
		EXPECT_EQ(Platform::ReadSymbolicLink(link.c_str()), target) << "length " << length;
	}
	EXPECT_EQ(Platform::ReadSymbolicLink((folder / "missing").c_str()), "");
}

TEST_F(PlatformTest, KnowsWhereItsExecutableLives)
{
	const std::string path = Platform::ExecutableName();
	ASSERT_FALSE(path.empty());
	EXPECT_EQ(path.front(), '/');
	// This compares the files themselves, not the spelling of their paths.
	EXPECT_TRUE(fs::equivalent(path, "/proc/self/exe"));
}

TEST_F(PlatformTest, OpensLinksAsOneUnchangedArgumentWithoutWaiting)
{
	// The folder comes first so that the fake opener is found before a real one; the system
	// folders stay for mv and sleep.
	SearchPathOverride searchPath(folder.string() + ":/usr/bin:/bin");
	int number = 0;
	// A shell would split these at the spaces or run the commands in them, which would change the
	// record or leave a file named pwned.
	for (const std::string uri :
	     {"https://example.org/a b", "it's \"quoted\"", "x; touch pwned", "$(touch pwned) `id`"}) {
		const fs::path record = folder / ("opened" + std::to_string(number++));
		InstallFakeOpener(folder, record);

		const auto before = std::chrono::steady_clock::now();
		Platform::OpenLink(uri);
		EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2)) << uri;

		ASSERT_TRUE(WaitForFile(record)) << uri;
		EXPECT_EQ(Read(record), "1\n" + uri);
	}
	EXPECT_FALSE(fs::exists("pwned"));
	EXPECT_FALSE(fs::exists(folder / "pwned"));

	// The opener is nobody's child of ours: nothing is left for us to reap.
	EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
	EXPECT_EQ(errno, ECHILD);
}

TEST_F(PlatformTest, OpeningWithoutAnOpenerDoesNothing)
{
	// The folder holds no opener here and is the whole search path.
	SearchPathOverride searchPath(folder.string());
	Platform::OpenLink("https://example.org");
	EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

TEST_F(PlatformTest, TheClockNeverGoesBackAndSleepsAreLongEnough)
{
	int64_t previous = Platform::MonotonicMilliseconds();
	for (int i = 0; i < 1000; i++) {
		const int64_t now = Platform::MonotonicMilliseconds();
		// Equal readings are fine, as many calls fall within one millisecond.
		ASSERT_GE(now, previous);
		previous = now;
	}
	const int64_t start = Platform::MonotonicMilliseconds();
	// The time is more than a whole second on purpose: losing the seconds would sleep 30 ms and
	// losing the rest 1000 ms, and both fail below.
	Platform::SleepMilliseconds(1030);
	const int64_t slept = Platform::MonotonicMilliseconds() - start;
	EXPECT_GE(slept, 1030);
	EXPECT_LT(slept, 1500);
}

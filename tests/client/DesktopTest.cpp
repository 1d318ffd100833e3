/*
 * Runs the client's desktop integration with shell scripts in place of the xdg tools, and checks
 * the commands, the files handed over and the return value. SetUp puts the scripts at the front of
 * the PATH and moves into an empty work directory, where the install writes its files. Those are
 * gone when the call returns, so the tests read the scripts' log and copies instead. TearDown has
 * to restore the PATH, which belongs to the whole process.
 */
#include "InDirectory.h"
#include "client/Client.h"
#include "client/DesktopFiles.h"
#include "common/Platform.h"

#include <cstdlib>
#include <sys/stat.h>

namespace
{
// The names are relative, so AnyLeft looks for them in the current directory. A file that the
// install starts to write has to be added here, or its being left behind goes unnoticed.
const char *const integrationFiles[] = {
    "quazelbox-save.xml",    "quazelbox-qzb-qzsave.desktop", "quazelbox-qzb-open.desktop",
    "quazelbox-qzb.desktop", "quazelbox-save-32.png",        "quazelbox-save-16.png",
    "quazelbox.png"};

// Stand-ins for the desktop's three tools, first on the PATH: each writes its command
// line to a log, keeps a copy of the file it was handed, and ends with the status that
// the file "status-<tool>" holds (0 without one).
class DesktopTest : public InDirectory
{
protected:
	void SetUp() override
	{
		InDirectory::SetUp();
		tools = directory / "tools";
		std::filesystem::create_directory(tools);
		for (const char *tool : {"xdg-mime", "xdg-desktop-menu", "xdg-icon-resource"}) {
			const std::filesystem::path script = tools / tool;
			// Arguments such as "install" fail the -f test and are only logged. The copy's name is
			// built from the argument itself, so this works for bare file names, not for paths.
			// All three scripts append to one log, which keeps the order across tools.
			Write(script, std::string("#!/bin/sh\n") + "echo \"" + tool + " $*\" >> \"" + (tools / "log").string() +
			                  "\"\n"
			                  "for f in \"$@\"; do [ -f \"$f\" ] && cp \"$f\" \"" +
			                  tools.string() +
			                  "/copy-$f\"; done\n"
			                  "[ -f \"" +
			                  (tools / "status-").string() + tool + "\" ] && exit $(cat \"" +
			                  (tools / "status-").string() + tool + "\")\nexit 0\n");
			std::filesystem::permissions(script, std::filesystem::perms::owner_all);
		}
		// Copied into a string before setenv, which may change the storage that getenv points to.
		oldPath = std::getenv("PATH");
		// The old PATH stays behind the new entry because the scripts themselves need cp and cat.
		setenv("PATH", (tools.string() + ":" + oldPath).c_str(), 1);
		// Kept apart from the tools, so that a test can take away its write permission and the log
		// can still be written.
		std::filesystem::create_directory(directory / "work");
		std::filesystem::current_path(directory / "work");
	}

	void TearDown() override
	{
		setenv("PATH", oldPath.c_str(), 1);
		// The permissions come back before the base class cleans up. One test may have removed the
		// directory, hence the check.
		if (std::filesystem::exists(directory / "work"))
			std::filesystem::permissions(directory / "work", std::filesystem::perms::owner_all);
		InDirectory::TearDown();
	}

	// The status file stays until the end of the test, so failures set one after another add up.
	void FailTool(const std::string &tool) { Write(tools / ("status-" + tool), "3"); }
	std::vector<std::string> Log() const
	{
		std::vector<std::string> lines;
		std::ifstream log(tools / "log");
		for (std::string line; std::getline(log, line);)
			lines.push_back(line);
		return lines;
	}
	std::string Copy(const std::string &file) const { return Read(tools / ("copy-" + file)); }
	static bool AnyLeft()
	{
		for (const char *file : integrationFiles)
			if (std::filesystem::exists(file))
				return true;
		return false;
	}

	std::filesystem::path tools;
	std::string oldPath;
};

TEST_F(DesktopTest, TheToolsRunInOrderOnFilesThatAreGoneAfterwards)
{
	Client client;
	EXPECT_TRUE(client.InstallDesktopIntegration());
	// The entries and the type are installed before the defaults that name them. The icons go in
	// with --noupdate, and a single forceupdate follows them.
	EXPECT_EQ(Log(), (std::vector<std::string>{
	                     "xdg-desktop-menu install quazelbox-qzb-qzsave.desktop",
	                     "xdg-mime install quazelbox-save.xml",
	                     "xdg-desktop-menu install quazelbox-qzb-open.desktop",
	                     "xdg-desktop-menu install quazelbox-qzb.desktop",
	                     // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): clang-format splits these long commands
	                     "xdg-icon-resource install --noupdate --context mimetypes --size 32 quazelbox-save-32.png "
	                     "application-vnd.quazelbox.save",
	                     "xdg-icon-resource install --noupdate --context mimetypes --size 16 quazelbox-save-16.png "
	                     "application-vnd.quazelbox.save",
	                     "xdg-icon-resource install --noupdate --novendor --size 48 quazelbox.png",
	                     "xdg-icon-resource forceupdate",
	                     "xdg-mime default quazelbox-qzb-open.desktop application/vnd.quazelbox.save",
	                     "xdg-mime default quazelbox-qzb-qzsave.desktop x-scheme-handler/qzsave",
	                 }));
	EXPECT_FALSE(AnyLeft());
}

TEST_F(DesktopTest, TheEntriesStartThisProgramWithTheLinkOrTheFile)
{
	Client client;
	ASSERT_TRUE(client.InstallDesktopIntegration());
	const std::string executable = Platform::ExecutableName();
	const std::string folder = executable.substr(0, executable.rfind('/'));
	// Exec quotes the program for the command line, while Path takes its folder as it is. The
	// desktop replaces %u with the link and, in the next entry, %f with the file.
	EXPECT_EQ(Copy("quazelbox-qzb-qzsave.desktop"),
	          "[Desktop Entry]\nType=Application\nName=Quazelbox\nComment=Physics sandbox game\n"
	          "MimeType=x-scheme-handler/qzsave;\nNoDisplay=true\nCategories=Game;Simulation\nIcon=quazelbox.png\n"
	          "Exec='" +
	              executable + "' qzsave %u\nPath=" + folder + "\n");
	EXPECT_EQ(Copy("quazelbox-qzb-open.desktop"),
	          "[Desktop Entry]\nType=Application\nName=Quazelbox\nComment=Physics sandbox game\n"
	          "MimeType=application/vnd.quazelbox.save;\nNoDisplay=true\nCategories=Game;Simulation\n"
	          "Icon=quazelbox.png\nExec='" +
	              executable + "' open %f\nPath=" + folder + "\n");
	EXPECT_EQ(Copy("quazelbox-qzb.desktop"),
	          "[Desktop Entry]\nVersion=1.0\nEncoding=UTF-8\nName=Quazelbox\nType=Application\n"
	          "Comment=Physics sandbox game\nCategories=Game;Simulation\nIcon=quazelbox.png\nExec='" +
	              executable + "'\nPath=" + folder + "\n");
	EXPECT_EQ(Copy("quazelbox-save.xml"),
	          "<?xml version=\"1.0\"?>\n"
	          "\t<mime-info xmlns='http://www.freedesktop.org/standards/shared-mime-info'>\n"
	          "\t<mime-type type=\"application/vnd.quazelbox.save\">\n"
	          "\t\t<comment>Quazelbox save</comment>\n"
	          "\t\t<glob pattern=\"*.czv\"/>\n"
	          "\t\t<glob pattern=\"*.stm\"/>\n"
	          "\t</mime-type>\n"
	          "</mime-info>\n");
}

// The PNG header: signature, then the IHDR chunk's width, height, depth and colour type.
void ExpectRgbaPng(const std::string &file, unsigned side)
{
	// 8 signature bytes and the IHDR chunk: 4 for its length, 4 for its type, 13 of data and 4 of
	// checksum.
	ASSERT_GE(file.size(), 33u);
	EXPECT_EQ(file.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
	EXPECT_EQ(file.substr(12, 4), "IHDR");
	// PNG numbers are big-endian. Going through uint8_t keeps a byte of 0x80 or more from turning
	// negative where char is signed.
	auto word = [&](size_t at) {
		return unsigned(uint8_t(file[at])) << 24 | unsigned(uint8_t(file[at + 1])) << 16 |
		       unsigned(uint8_t(file[at + 2])) << 8 | unsigned(uint8_t(file[at + 3]));
	};
	EXPECT_EQ(word(16), side);
	EXPECT_EQ(word(20), side);
	EXPECT_EQ(file[24], 8) << "bit depth";
	EXPECT_EQ(file[25], 6) << "red, green, blue and alpha";
	// The last chunk is empty: length, type and checksum of 4 bytes each, so the type starts 8
	// bytes before the end.
	EXPECT_EQ(file.substr(file.size() - 8, 4), "IEND");
}

TEST_F(DesktopTest, TheIconsArePngPicturesOfTheirSizes)
{
	Client client;
	ASSERT_TRUE(client.InstallDesktopIntegration());
	ExpectRgbaPng(Copy("quazelbox-save-32.png"), 32);
	ExpectRgbaPng(Copy("quazelbox-save-16.png"), 16);
	ExpectRgbaPng(Copy("quazelbox.png"), 48);
}

TEST_F(DesktopTest, ItCountsAsDoneUnlessEveryToolFailed)
{
	Client client;
	FailTool("xdg-mime");
	FailTool("xdg-icon-resource");
	// One working tool out of three is enough for success.
	EXPECT_TRUE(client.InstallDesktopIntegration());
	FailTool("xdg-desktop-menu");
	EXPECT_FALSE(client.InstallDesktopIntegration());
	// Each install logs 10 commands, so 20 shows that a failing tool does not stop the ones after
	// it.
	EXPECT_EQ(Log().size(), 20u);
	EXPECT_FALSE(AnyLeft());
}

TEST_F(DesktopTest, AWorkingDirectoryThatCannotBeWrittenRunsNothing)
{
	// Without write permission, or, where permissions do not bind, with the directory gone.
	std::filesystem::permissions(".", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
	// Root may write whatever the mode says. Removing the directory makes creating a file in it
	// fail for root too.
	if (access(".", W_OK) == 0)
		std::filesystem::remove(directory / "work");
	Client client;
	EXPECT_FALSE(client.InstallDesktopIntegration());
	// The log lies outside the work directory, so an empty one means that no tool was started.
	EXPECT_TRUE(Log().empty());
}

TEST_F(DesktopTest, AQuoteInThePathIsEscapedForTheCommandLineOnly)
{
	// Inside single quotes a shell has no escape, so the quote is closed, an escaped one added and
	// the quoting reopened: a'b becomes 'a'\''b'.
	EXPECT_EQ(QuotedCommand("/home/o'neil/games/qb"), "'/home/o'\\''neil/games/qb'");
	EXPECT_EQ(DirectoryOf("/home/o'neil/games/qb"), "/home/o'neil/games");
	// Without a slash the name comes back whole.
	EXPECT_EQ(DirectoryOf("qb"), "qb");
}
} // namespace

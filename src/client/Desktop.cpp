/*
 * Registers the game with the desktop by writing description files and icons into the working
 * directory, running the xdg tools on them and deleting them at the end. A file that cannot be
 * written ends the work at once, while a failed tool is only left uncounted and the next one still
 * runs.
 */
#include "client/Client.h"
#include "client/DesktopFiles.h"
#include "client/DesktopIcons.h"
#include "common/Platform.h"
#include "common/SafeFile.h"

#include <cerrno>
#include <cstdio>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace
{
// Runs one of the desktop's tools, found on the PATH, in the working directory, with
// fixed arguments and no shell, and waits for it. True when it ended with status 0.
bool RunTool(std::vector<std::string> arguments)
{
	// The pointers lead into the strings of `arguments`, which is held by value and so outlives
	// the child's start. The list must end in a null pointer.
	std::vector<char *> argv;
	argv.reserve(arguments.size() + 1);
	for (std::string &argument : arguments)
		argv.push_back(argument.data());
	argv.push_back(nullptr);
	pid_t child = 0;
	if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
		return false;
	int status = 0;
	// A signal can interrupt the wait before the child has ended; only that case is retried.
	while (waitpid(child, &status, 0) < 0)
		if (errno != EINTR)
			return false;
	// A tool killed by a signal has no exit status and counts as failed.
	return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

const char *const mimeFile = "quazelbox-save.xml";
const char *const linkEntryFile = "quazelbox-qzb-qzsave.desktop";
const char *const fileEntryFile = "quazelbox-qzb-open.desktop";
const char *const menuEntryFile = "quazelbox-qzb.desktop";
const char *const saveIcon32File = "quazelbox-save-32.png";
const char *const saveIcon16File = "quazelbox-save-16.png";
const char *const desktopIconFile = "quazelbox.png";

// Counts the tools that succeeded, for the one rule that decides the result.
class ToolRun
{
public:
	void Run(std::vector<std::string> arguments) { succeeded += RunTool(std::move(arguments)) ? 1 : 0; }
	bool AnySucceeded() const { return succeeded > 0; }

private:
	int succeeded = 0;
};
} // namespace

bool Client::InstallDesktopIntegration()
{
	const std::string executable = Platform::ExecutableName();
	if (executable.empty())
		return false;
	const std::string command = QuotedCommand(executable);
	const std::string directory = DirectoryOf(executable);
	// Must match the type named in MimeDescription, or the file entry would be tied to a type that
	// was never declared.
	const std::string saveType = "application/vnd.quazelbox.save";
	ToolRun tools;

	if (!WriteFileSafely(mimeFile, MimeDescription()))
		return false;
	if (!WriteFileSafely(linkEntryFile, HandlerEntry("x-scheme-handler/qzsave", command + " qzsave %u", directory)))
		return false;
	// Each tool reads its file by relative name, so the file has to be written before the tool
	// runs.
	tools.Run({"xdg-desktop-menu", "install", linkEntryFile});
	if (!WriteFileSafely(fileEntryFile, HandlerEntry(saveType, command + " open %f", directory)))
		return false;
	tools.Run({"xdg-mime", "install", mimeFile});
	tools.Run({"xdg-desktop-menu", "install", fileEntryFile});
	if (!WriteFileSafely(menuEntryFile, MenuEntry(command, directory)))
		return false;
	tools.Run({"xdg-desktop-menu", "install", menuEntryFile});
	if (!WriteFileSafely(saveIcon32File, SaveFileIconPng32()) ||
	    !WriteFileSafely(saveIcon16File, SaveFileIconPng16()) || !WriteFileSafely(desktopIconFile, DesktopIconPng48()))
		return false;

	// The save type with its slash turned into a hyphen, which is how icon themes name the icon of
	// a file type.
	const std::string iconName = "application-vnd.quazelbox.save";
	// With --noupdate the icon cache is left alone for each of the three icons; the forceupdate
	// below refreshes it once for all.
	tools.Run({"xdg-icon-resource", "install", "--noupdate", "--context", "mimetypes", "--size", "32", saveIcon32File,
	           iconName});
	tools.Run({"xdg-icon-resource", "install", "--noupdate", "--context", "mimetypes", "--size", "16", saveIcon16File,
	           iconName});
	tools.Run({"xdg-icon-resource", "install", "--noupdate", "--novendor", "--size", "48", desktopIconFile});
	tools.Run({"xdg-icon-resource", "forceupdate"});
	// The defaults refer to the entries by file name, so they come after both entries were
	// installed.
	tools.Run({"xdg-mime", "default", fileEntryFile, saveType});
	tools.Run({"xdg-mime", "default", linkEntryFile, "x-scheme-handler/qzsave"});

	// The tools have run and waited for by now, so the working copies are no longer needed.
	for (const char *file :
	     {desktopIconFile, saveIcon32File, saveIcon16File, mimeFile, menuEntryFile, fileEntryFile, linkEntryFile})
		std::remove(file);
	return tools.AnySucceeded();
}

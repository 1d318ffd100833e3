/*
 * Builds the texts that describe the game to a freedesktop.org desktop: the save file type, the
 * entries that open files and links, and the menu entry. The functions only return strings;
 * Client::InstallDesktopIntegration writes them to files and installs them.
 */
#include "client/DesktopFiles.h"

#include "client/SaveFile.h"

// Quotes the path as a shell would need it. A quote inside closes the string, adds an escaped
// quote and opens it again: /opt/it's becomes '/opt/it'\''s'.
std::string QuotedCommand(const std::string &path)
{
	std::string command = "'";
	for (char c : path) {
		if (c == '\'')
			command += "'\\'";
		command += c;
	}
	return command + "'";
}

// "/opt/game/run" gives "/opt/game"; a path without a slash comes back whole.
std::string DirectoryOf(const std::string &path)
{
	const size_t slash = path.rfind('/');
	return slash == std::string::npos ? path : path.substr(0, slash);
}

std::string MimeDescription()
{
	return "<?xml version=\"1.0\"?>\n"
	       "\t<mime-info xmlns='http://www.freedesktop.org/standards/shared-mime-info'>\n"
	       "\t<mime-type type=\"application/vnd.quazelbox.save\">\n"
	       "\t\t<comment>Quazelbox save</comment>\n"
	       "\t\t<glob pattern=\"*" +
	       std::string(SaveFileExtension) +
	       "\"/>\n"
	       "\t\t<glob pattern=\"*.stm\"/>\n"
	       "\t</mime-type>\n"
	       "</mime-info>\n";
}

// The entries that open links and files carry a type and hide from the menus; the menu
// entry names the format's version and encoding instead.
std::string HandlerEntry(const std::string &mimeType, const std::string &exec, const std::string &directory)
{
	// `exec` already holds the quoted command and its %u or %f, which the desktop replaces by the
	// link or file opened.
	return "[Desktop Entry]\n"
	       "Type=Application\n"
	       "Name=Quazelbox\n"
	       "Comment=Physics sandbox game\n"
	       "MimeType=" +
	       mimeType +
	       ";\n"
	       "NoDisplay=true\n"
	       "Categories=Game;Simulation\n"
	       "Icon=quazelbox.png\n"
	       "Exec=" +
	       exec + "\nPath=" + directory + "\n";
}

std::string MenuEntry(const std::string &exec, const std::string &directory)
{
	return "[Desktop Entry]\n"
	       "Version=1.0\n"
	       "Encoding=UTF-8\n"
	       "Name=Quazelbox\n"
	       "Type=Application\n"
	       "Comment=Physics sandbox game\n"
	       "Categories=Game;Simulation\n"
	       "Icon=quazelbox.png\n"
	       "Exec=" +
	       exec + "\nPath=" + directory + "\n";
}

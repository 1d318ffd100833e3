#pragma once

#include <string>

// The description files that desktop integration hands to the desktop's tools.

// The program's command line for a desktop entry's Exec key: the path in single quotes,
// each quote inside it closed, escaped and reopened.
std::string QuotedCommand(const std::string &path);
// The path up to its last "/", or all of it when it has none.
std::string DirectoryOf(const std::string &path);
// The save file type: ".czv" saves and ".stm" stamps.
std::string MimeDescription();
// A hidden entry that opens links or files of the type with exec, in the directory.
std::string HandlerEntry(const std::string &mimeType, const std::string &exec, const std::string &directory);
// The game's entry in the desktop's menus.
std::string MenuEntry(const std::string &exec, const std::string &directory);

#pragma once

#include <cstddef>
#include <span>
#include <string>

// Writes a whole file so that a crash or a full disk never leaves half of it: the
// data goes to a temporary file beside the target, is flushed and closed, and only
// then renamed over the target. On failure the old file is left as it was, the
// temporary file is removed and the result is false.
//
// A link is written through: the file at the end of it is replaced beside itself (or
// made, when the link names nothing yet) and the link stays. A file the player may not
// write is refused, not replaced. A file in a folder that takes no new files, or whose
// name leaves no room for the temporary's suffix, is written in place, without the guard
// against half a file.
//
// A new shared file is readable by everyone the umask allows, like any saved world; a
// private one (the preferences, which hold the session key) only by its owner, from
// the moment it exists. A replaced file keeps its access rights, and its owner as far
// as the process may give it; a private one keeps only its owner's rights.
enum class FileAccess
{
	Shared,
	Private,
};

bool WriteFileSafely(const std::string &path, std::span<const std::byte> data, FileAccess access = FileAccess::Shared);
bool WriteFileSafely(const std::string &path, std::span<const unsigned char> data,
                     FileAccess access = FileAccess::Shared);
bool WriteFileSafely(const std::string &path, const std::string &data, FileAccess access = FileAccess::Shared);

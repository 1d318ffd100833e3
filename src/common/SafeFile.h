#pragma once

#include <cstddef>
#include <span>
#include <string>

// Writes a whole file so that a crash or a full disk never leaves half of it: the
// data goes to a temporary file beside the target, is flushed and closed, and only
// then renamed over the target. On failure the old file is left as it was, the
// temporary file is removed and the result is false.
//
// A shared file is readable by everyone the umask allows, like any saved world; a
// private one (the preferences, which hold the session key) only by its owner, from
// the moment it exists.
enum class FileAccess
{
	Shared,
	Private,
};

bool WriteFileSafely(const std::string &path, std::span<const std::byte> data, FileAccess access = FileAccess::Shared);
bool WriteFileSafely(const std::string &path, std::span<const unsigned char> data,
                     FileAccess access = FileAccess::Shared);
bool WriteFileSafely(const std::string &path, const std::string &data, FileAccess access = FileAccess::Shared);

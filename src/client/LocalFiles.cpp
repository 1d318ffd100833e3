/*
 * Gives the client its access to the local disk: whole files are read and written, and directories
 * are made and searched. Most failures come back as plain results, such as an empty vector or a
 * nonzero number. Descriptors and directory handles belong to objects that close them on every way
 * out.
 */
#include "client/Client.h"

#include "common/FileDescriptor.h"
#include "common/SafeFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Owns the handle from opendir, which is null when the directory could not be opened. Copying is
// forbidden because two owners would close the same handle twice.
class Directory
{
public:
	explicit Directory(const std::string &path) : handle(opendir(path.c_str())) {}
	Directory(const Directory &) = delete;
	Directory &operator=(const Directory &) = delete;
	~Directory()
	{
		if (handle)
			closedir(handle);
	}
	DIR *handle;
};

// A single read may deliver less than was asked, so this goes on until size bytes are in. The end
// of the file before that, as when it shrank after being measured, gives false.
bool ReadWhole(int fd, unsigned char *data, size_t size)
{
	while (size > 0) {
		const ssize_t got = read(fd, data, size);
		if (got < 0 && errno == EINTR)
			continue;
		if (got <= 0)
			return false;
		data += got;
		size -= size_t(got);
	}
	return true;
}

bool EndsWith(const std::string &text, const std::string &end)
{
	return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string UpperCase(std::string text)
{
	// The cast matters for bytes beyond ASCII: toupper is undefined for the negative values they
	// have where char is signed.
	for (char &c : text)
		c = char(std::toupper(static_cast<unsigned char>(c)));
	return text;
}

// The path without the first extension it ends in; nothing when it ends in none. With
// no extensions every path matches whole.
std::optional<std::string> MatchText(const std::string &path, const std::vector<std::string> &extensions)
{
	if (extensions.empty())
		return path;
	for (const std::string &extension : extensions)
		if (EndsWith(path, extension))
			return path.substr(0, path.size() - extension.size());
	return std::nullopt;
}
} // namespace

std::vector<unsigned char> Client::ReadFile(const std::string &filename, std::size_t largest)
{
	// Without O_NONBLOCK a named pipe would hold the game until someone writes into it.
	FileDescriptor file(open(filename.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
	struct stat status;
	// The status comes from the open descriptor, not the path, so it describes the very file that
	// is read. Directories also open for reading and are turned away here.
	if (file.fd < 0 || fstat(file.fd, &status) != 0 || !S_ISREG(status.st_mode))
		return {};
	// Checked before the buffer is allocated. The caller gets the same empty vector for a file too
	// large, unreadable or truly empty.
	if (std::uintmax_t(status.st_size) > largest)
		return {};
	try {
		std::vector<unsigned char> data(size_t(status.st_size));
		if (!ReadWhole(file.fd, data.data(), data.size()))
			return {};
		return data;
	} catch (const std::exception &error) {
		std::cerr << "Readfile: " << error.what() << std::endl;
		// Running out of memory thus reaches the caller, unlike the failures above.
		throw;
	}
}

int Client::WriteFile(const std::vector<unsigned char> &data, const std::string &filename)
{
	try {
		return WriteFileSafely(filename, std::span(data)) ? 0 : 1;
	} catch (const std::exception &error) {
		std::cerr << "WriteFile:" << error.what() << std::endl;
		return 1;
	}
}

bool Client::FileExists(const std::string &filename)
{
	// Tests whether the file opens for reading; one that exists without read permission counts as
	// absent.
	std::ifstream file(filename, std::ios::binary);
	return bool(file);
}

int Client::MakeDirectory(const std::string &path)
{
	// Gives 0 on success and -1 otherwise, also when the path already exists or its parent is
	// missing.
	return mkdir(path.c_str(), 0755);
}

// The search text must already be in upper case, since only the path is converted here. Results
// come in the order the system lists them, unsorted.
std::vector<std::string> Client::DirectorySearch(std::string directory, const std::string &search,
                                                 const std::vector<std::string> &extensions)
{
	if (!EndsWith(directory, "/") && !EndsWith(directory, "\\"))
		directory += "/";
	Directory listing(directory);
	if (!listing.handle)
		return {};
	std::vector<std::string> found;
	while (const dirent *entry = readdir(listing.handle)) {
		const std::string name = entry->d_name;
		// Skips "." and "..", and names such as ".czv" that have nothing before the extension.
		if (name.size() <= 4)
			continue;
		const std::string path = directory + name;
		// The directory is part of what is searched, as players have always known it.
		const std::optional<std::string> match = MatchText(path, extensions);
		// "Saves/Bomb.czv" is compared as "SAVES/BOMB" when ".czv" is among the extensions: "BOMB"
		// and "SAVES" find it, "CZV" does not.
		if (match && (search.empty() || UpperCase(*match).find(search) != std::string::npos))
			found.push_back(path);
	}
	return found;
}

std::vector<std::string> Client::DirectorySearch(const std::string &directory, const std::string &search,
                                                 const std::string &extension)
{
	return DirectorySearch(directory, UpperCase(search), std::vector{extension});
}

// fileSystem / fs: plain file operations for scripts. Paths are used as given, so relative
// ones start at the working directory. A failing operation answers false (nil for a
// listing) and never raises.
#include "client/Client.h"
#include "lua/LuaArguments.h"
#include "lua/Namespaces.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// One open file descriptor, closed with the object unless Close was called.
class Descriptor
{
public:
	explicit Descriptor(int fd) : fd(fd) {}
	~Descriptor()
	{
		if (fd >= 0)
			close(fd);
	}
	Descriptor(const Descriptor &) = delete;
	Descriptor &operator=(const Descriptor &) = delete;

	int Get() const { return fd; }
	bool Valid() const { return fd >= 0; }
	// False when the system reports that buffered data could not be written.
	bool Close()
	{
		const int result = close(fd);
		fd = -1;
		return result == 0;
	}

private:
	int fd;
};

class Directory
{
public:
	explicit Directory(const std::string &path) : handle(opendir(path.c_str())) {}
	~Directory()
	{
		if (handle)
			closedir(handle);
	}
	Directory(const Directory &) = delete;
	Directory &operator=(const Directory &) = delete;

	DIR *Get() const { return handle; }

private:
	DIR *handle;
};

bool StatPath(const std::string &path, struct stat &status)
{
	return stat(path.c_str(), &status) == 0;
}

bool WriteAll(int fd, const char *bytes, size_t length)
{
	while (length > 0) {
		const ssize_t written = write(fd, bytes, length);
		if (written < 0 && errno == EINTR)
			continue;
		if (written <= 0)
			return false;
		bytes += written;
		length -= size_t(written);
	}
	return true;
}

bool CopyBytes(int from, int to)
{
	char buffer[64 * 1024];
	for (;;) {
		const ssize_t got = read(from, buffer, sizeof buffer);
		if (got < 0 && errno == EINTR)
			continue;
		if (got < 0)
			return false;
		if (got == 0)
			return true;
		if (!WriteAll(to, buffer, size_t(got)))
			return false;
	}
}

bool SameFile(const struct stat &a, const struct stat &b)
{
	return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The target is opened, and so truncated, only once the source is known to be a file
// that is not the target itself: either would otherwise leave the target emptied.
bool CopyFile(const std::string &fromPath, const std::string &toPath)
{
	Descriptor from(open(fromPath.c_str(), O_RDONLY | O_CLOEXEC));
	if (!from.Valid())
		return false;
	struct stat source
	{
	}, target{};
	if (fstat(from.Get(), &source) != 0 || S_ISDIR(source.st_mode))
		return false;
	if (StatPath(toPath, target) && SameFile(source, target))
		return false;
	Descriptor to(open(toPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
	if (!to.Valid())
		return false;
	const bool copied = CopyBytes(from.Get(), to.Get());
	const bool closed = to.Close();
	return copied && closed;
}

int PushResult(lua_State *L, bool result)
{
	lua_pushboolean(L, result);
	return 1;
}

int List(lua_State *L)
{
	const Directory directory(lua::CheckText(L, 1));
	if (!directory.Get()) {
		lua_pushnil(L);
		return 1;
	}
	lua_newtable(L);
	int count = 0;
	while (const dirent *entry = readdir(directory.Get())) {
		if (!std::strcmp(entry->d_name, ".") || !std::strcmp(entry->d_name, ".."))
			continue;
		lua_pushstring(L, entry->d_name);
		lua_rawseti(L, -2, ++count);
	}
	return 1;
}

int Exists(lua_State *L)
{
	struct stat status
	{};
	return PushResult(L, StatPath(lua::CheckText(L, 1), status));
}

int IsFile(lua_State *L)
{
	struct stat status
	{};
	return PushResult(L, StatPath(lua::CheckText(L, 1), status) && S_ISREG(status.st_mode));
}

int IsDirectory(lua_State *L)
{
	struct stat status
	{};
	return PushResult(L, StatPath(lua::CheckText(L, 1), status) && S_ISDIR(status.st_mode));
}

int MakeDirectory(lua_State *L)
{
	return PushResult(L, Client::MakeDirectory(lua::CheckText(L, 1)) == 0);
}

int RemoveDirectory(lua_State *L)
{
	return PushResult(L, rmdir(lua::CheckText(L, 1).c_str()) == 0);
}

int RemoveFile(lua_State *L)
{
	return PushResult(L, unlink(lua::CheckText(L, 1).c_str()) == 0);
}

int Move(lua_State *L)
{
	const std::string from = lua::CheckText(L, 1), to = lua::CheckText(L, 2);
	return PushResult(L, rename(from.c_str(), to.c_str()) == 0);
}

int Copy(lua_State *L)
{
	const std::string from = lua::CheckText(L, 1), to = lua::CheckText(L, 2);
	return PushResult(L, CopyFile(from, to));
}

const luaL_Reg fileSystemFunctions[] = {
    {"list", List},
    {"exists", Exists},
    {"isFile", IsFile},
    {"isDirectory", IsDirectory},
    {"makeDirectory", MakeDirectory},
    {"removeDirectory", RemoveDirectory},
    {"removeFile", RemoveFile},
    {"move", Move},
    {"copy", Copy},
    {nullptr, nullptr},
};
} // namespace

void lua::RegisterFileSystem(lua_State *L)
{
	RegisterNamespace(L, "fileSystem", "fs", fileSystemFunctions);
	lua_pop(L, 1);
}

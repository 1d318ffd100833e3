#include "common/SafeFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
mode_t CurrentUmask()
{
	mode_t mask = umask(0);
	umask(mask);
	return mask;
}

bool WriteAll(int fd, const std::byte *data, size_t size)
{
	while (size > 0) {
		ssize_t written = write(fd, data, size);
		if (written < 0) {
			if (errno == EINTR)
				continue;
			return false;
		}
		data += written;
		size -= size_t(written);
	}
	return true;
}
} // namespace

bool WriteFileSafely(const std::string &path, std::span<const std::byte> data, FileAccess access)
{
	std::string temporary = path + ".tmp-XXXXXX";
	int fd = mkstemp(temporary.data());
	if (fd < 0)
		return false;
	// mkstemp creates the file private to us; a saved world is an ordinary file.
	static const mode_t mask = CurrentUmask();
	if (access == FileAccess::Shared)
		fchmod(fd, 0644 & ~mask);
	bool ok = WriteAll(fd, data.data(), data.size()) && fsync(fd) == 0;
	ok = close(fd) == 0 && ok;
	ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
	if (!ok)
		std::remove(temporary.c_str());
	return ok;
}

bool WriteFileSafely(const std::string &path, std::span<const unsigned char> data, FileAccess access)
{
	return WriteFileSafely(path, std::as_bytes(data), access);
}

bool WriteFileSafely(const std::string &path, const std::string &data, FileAccess access)
{
	return WriteFileSafely(path, std::as_bytes(std::span(data.data(), data.size())), access);
}

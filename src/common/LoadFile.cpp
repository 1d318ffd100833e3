/*
 * Reads a regular file in one go, after measuring it by seeking to its end.
 */
#include "common/LoadFile.h"

#include <cstdio>
#include <memory>
#include <new>
#include <sys/stat.h>

namespace
{
struct FileCloser
{
	// A unique_ptr skips its deleter when null, so a failed fopen never reaches fclose.
	void operator()(std::FILE *file) const { std::fclose(file); }
};
} // namespace

std::vector<unsigned char> LoadFileBytes(const std::string &path)
{
	std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
	// A directory opens too, but has no size to read.
	struct stat status;
	if (!file || fstat(fileno(file.get()), &status) != 0 || !S_ISREG(status.st_mode) ||
	    std::fseek(file.get(), 0, SEEK_END) != 0)
		return {};
	const long size = std::ftell(file.get());
	if (size <= 0 || std::fseek(file.get(), 0, SEEK_SET) != 0)
		return {};
	try {
		std::vector<unsigned char> bytes(size);
		// A file that shrank since it was measured is refused, not returned in part; one that grew
		// is cut at the measured size.
		if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
			return {};
		return bytes;
	} catch (const std::bad_alloc &) {
		return {};
	}
}

#include "common/Update.h"

#include "common/Platform.h"

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr mode_t executableMode = 0755;

// Every step counts: a flush or close that fails means the file on disk may be short,
// and a short executable must never be renamed over the working one.
bool WriteAndClose(std::FILE *file, const char *data, size_t length)
{
	bool written = std::fwrite(data, 1, length, file) == length;
	written = std::fflush(file) == 0 && written;
	return std::fclose(file) == 0 && written;
}
} // namespace

bool ReplaceExecutable(const std::string &path, const char *data, size_t length)
{
	std::string newPath = path + "-update";
	std::FILE *file = std::fopen(newPath.c_str(), "wb");
	if (!file)
		return false;
	bool replaced = WriteAndClose(file, data, length) && chmod(newPath.c_str(), executableMode) == 0 &&
	                std::rename(newPath.c_str(), path.c_str()) == 0;
	if (!replaced)
		std::remove(newPath.c_str());
	return replaced;
}

int InstallUpdate(const char *data, unsigned length)
{
	std::string path = Platform::ExecutableName();
	if (path.empty() || !ReplaceExecutable(path, data, length))
		return 1;
	execl(path.c_str(), "quazel-update", static_cast<char *>(nullptr));
	return 1;
}

int FinishUpdate()
{
	return 0;
}

void CleanupUpdate() {}

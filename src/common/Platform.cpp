#include "common/Platform.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
// The desktop's opener, found through the search path.
constexpr const char *linkOpener = "xdg-open";

// readlink does not say whether it cut the path short; a result that fills the buffer
// up to its last byte might have been, so the buffer doubles until there is room left.
constexpr size_t firstLinkBufferSize = 64;

std::string FindInSearchPath(const std::string &program)
{
	const char *searchPath = std::getenv("PATH");
	std::string directories = searchPath ? searchPath : "/usr/local/bin:/usr/bin:/bin";
	size_t start = 0;
	while (start <= directories.size()) {
		size_t end = directories.find(':', start);
		if (end == std::string::npos)
			end = directories.size();
		std::string directory = directories.substr(start, end - start);
		std::string candidate = (directory.empty() ? std::string(".") : directory) + "/" + program;
		if (access(candidate.c_str(), X_OK) == 0)
			return candidate;
		start = end + 1;
	}
	return {};
}

// Starts the program detached from us: an intermediate child starts it and exits at
// once, so we reap that child straight away and the program itself is adopted and
// reaped by the system when it ends. Only async-signal-safe calls run between fork and
// exec, since other threads may hold locks at the moment of the fork.
// Waiting for the browser instead would freeze the game until the player closed it.
void StartDetached(const std::string &path, const char *name, const std::string &argument)
{
	std::vector<char> programName(name, name + std::char_traits<char>::length(name) + 1);
	std::vector<char> argumentText(argument.c_str(), argument.c_str() + argument.size() + 1);
	char *arguments[] = {programName.data(), argumentText.data(), nullptr};

	pid_t intermediate = fork();
	if (intermediate < 0)
		return;
	if (intermediate == 0) {
		pid_t opener = fork();
		if (opener == 0) {
			execv(path.c_str(), arguments);
			_exit(127);
		}
		_exit(opener < 0 ? 1 : 0);
	}
	while (waitpid(intermediate, nullptr, 0) < 0 && errno == EINTR) {
	}
}
} // namespace

namespace Platform
{
std::string ReadSymbolicLink(const char *link)
{
	std::vector<char> buffer(firstLinkBufferSize);
	for (;;) {
		ssize_t length = readlink(link, buffer.data(), buffer.size());
		if (length <= 0)
			return {};
		if (size_t(length) < buffer.size() - 1)
			return std::string(buffer.data(), size_t(length));
		buffer.assign(buffer.size() * 2, '\0');
	}
}

std::string ExecutableName()
{
	return ReadSymbolicLink("/proc/self/exe");
}

void Restart()
{
	std::string path = ExecutableName();
	if (!path.empty())
		execl(path.c_str(), "quazel", static_cast<char *>(nullptr));
	std::exit(-1);
}

void OpenLink(const std::string &uri)
{
	std::string opener = FindInSearchPath(linkOpener);
	if (!opener.empty())
		StartDetached(opener, linkOpener, uri);
}

void SleepMilliseconds(long milliseconds)
{
	timespec duration{};
	duration.tv_sec = milliseconds / 1000;
	duration.tv_nsec = (milliseconds % 1000) * 1000000;
	nanosleep(&duration, nullptr);
}

int64_t MonotonicMilliseconds()
{
	timespec now{};
	clock_gettime(CLOCK_MONOTONIC, &now);
	return int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}
} // namespace Platform

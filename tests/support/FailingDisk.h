#pragma once

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Disks that fail under a save, for the tests that prove a failed or interrupted write
// loses nothing.

// While one lives, no file of this process grows past `bytes`: a write that would cross
// the limit writes what fits and then fails, as it would on a full disk. The signal such
// a write raises is ignored, so the failure reaches the writer as an error.
class FileSizeLimit
{
public:
	explicit FileSizeLimit(rlim_t bytes)
	{
		getrlimit(RLIMIT_FSIZE, &previous);
		const rlimit limited{bytes, previous.rlim_max};
		setrlimit(RLIMIT_FSIZE, &limited);
		previousHandler = std::signal(SIGXFSZ, SIG_IGN);
	}
	~FileSizeLimit()
	{
		setrlimit(RLIMIT_FSIZE, &previous);
		std::signal(SIGXFSZ, previousHandler);
	}
	FileSizeLimit(const FileSizeLimit &) = delete;
	FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
	rlimit previous{};
	void (*previousHandler)(int) = SIG_DFL;
};

// Runs `write` in a child process that is killed with SIGKILL in the middle of it, once
// `bytes` of the file being written are on the disk, as a crash or a power cut would.
// The child stops itself at that moment, so the kill always lands there. True when the
// child was caught there and killed; false when the write finished without crossing.
inline bool KilledPartWayThroughAWrite(const std::function<void()> &write, rlim_t bytes)
{
	const pid_t child = fork();
	if (child == 0) {
		rlimit limited{};
		getrlimit(RLIMIT_FSIZE, &limited);
		limited.rlim_cur = bytes;
		setrlimit(RLIMIT_FSIZE, &limited);
		std::signal(SIGXFSZ, [](int) { raise(SIGSTOP); });
		write();
		_exit(0);
	}
	if (child < 0)
		return false;
	int status = 0;
	waitpid(child, &status, WUNTRACED);
	const bool caught = WIFSTOPPED(status);
	if (caught) {
		kill(child, SIGKILL);
		waitpid(child, &status, 0);
	}
	return caught && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

#pragma once

#include <cstdint>
#include <string>

// The few things the game asks of the operating system.
namespace Platform
{
// Absolute path of the running executable; empty when it cannot be found.
std::string ExecutableName();

// Starts the executable again in place of this process, keeping the working directory
// but none of the arguments. Never returns: when the new image cannot start, the
// process ends with status -1.
[[noreturn]] void Restart();

// Hands a link or a path to the desktop's opener as its one argument, through no shell,
// and returns at once: a browser that stays in the foreground must not freeze the game.
void OpenLink(const std::string &uri);

// Sleeps on the calling thread; a signal may cut the sleep short.
void SleepMilliseconds(long milliseconds);

// Milliseconds of a clock that never goes back, from an arbitrary origin.
int64_t MonotonicMilliseconds();

// The target of a symbolic link, read whole however long it is; empty when the link
// cannot be read. ExecutableName reads "/proc/self/exe" through it.
std::string ReadSymbolicLink(const char *link);
} // namespace Platform

#pragma once

#include <unistd.h>
#include <utility>

// One open file descriptor, closed with the object unless Close was called first.
class FileDescriptor
{
public:
	explicit FileDescriptor(int fd) : fd(fd) {}
	FileDescriptor(const FileDescriptor &) = delete;
	FileDescriptor &operator=(const FileDescriptor &) = delete;
	~FileDescriptor() { Close(); }
	// False when the system reports that buffered data could not be written.
	bool Close() { return fd < 0 || close(std::exchange(fd, -1)) == 0; }
	int fd;
};

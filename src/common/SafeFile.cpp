#include "common/SafeFile.h"

#include "common/FileDescriptor.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace
{
// As many links in a row as the kernel itself follows before it calls it a loop.
constexpr int mostLinksFollowed = 40;
// The access rights a replacement may take over from the file it replaces: read, write and
// run for owner, group and others, never the set-id bits.
constexpr mode_t accessRights = 0777;
constexpr mode_t ownerRights = 0700;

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

// The file a save to `path` lands in: at the end of a chain of links, the name the last one
// holds, whether or not that file exists yet. A save to a link keeps the link and updates the
// file it names, as writing through it would. Nothing when the chain does not end.
std::optional<std::filesystem::path> FinalTarget(const std::filesystem::path &path)
{
	std::filesystem::path name = path;
	for (int followed = 0; followed <= mostLinksFollowed; followed++) {
		std::error_code error;
		if (!std::filesystem::is_symlink(std::filesystem::symlink_status(name, error)))
			return name;
		const std::filesystem::path next = std::filesystem::read_symlink(name, error);
		if (error)
			return std::nullopt;
		name = next.is_absolute() ? next : name.parent_path() / next;
	}
	return std::nullopt;
}

// The file that is there, held open for writing but untouched. That it opens is the proof
// that the player may change it: a file they may not write is refused, never replaced.
struct ExistingFile
{
	FileDescriptor descriptor{-1};
	struct stat status = {};
};

enum class Opening
{
	Opened,
	Missing,
	Refused,
};

// O_NONBLOCK keeps a named pipe with nobody reading it from holding the game.
Opening OpenExisting(const std::filesystem::path &target, ExistingFile &file)
{
	file.descriptor.fd = open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
	if (file.descriptor.fd < 0)
		return errno == ENOENT ? Opening::Missing : Opening::Refused;
	if (fstat(file.descriptor.fd, &file.status) != 0)
		return Opening::Refused;
	return Opening::Opened;
}

// A new shared file is readable by everyone the umask allows, like any saved world; a
// private one only by its owner.
mode_t NewFileMode(FileAccess access)
{
	static const mode_t mask = CurrentUmask();
	return access == FileAccess::Shared ? 0644 & ~mask : 0600;
}

// A replaced file keeps the rights the player gave it; a private one never gains readers.
mode_t KeptMode(const struct stat &status, FileAccess access)
{
	return status.st_mode & (access == FileAccess::Shared ? accessRights : ownerRights);
}

// Gives the replacement the owner and group of the file it replaces, as far as this process
// may: another user's file becomes ours, but stays in its group when we are in that group.
bool KeepOwner(int fd, const struct stat &status)
{
	return fchown(fd, status.st_uid, status.st_gid) == 0 || fchown(fd, uid_t(-1), status.st_gid) == 0;
}

// A folder that takes no new file from us, or no rename over another user's file (a sticky
// folder), or a name too long for the suffix. A full disk is none of these: it is no reason
// to put the old file at risk by writing over it.
bool FolderRefuses(int error)
{
	return error == EACCES || error == EPERM || error == EROFS || error == ENAMETOOLONG;
}

enum class Replacing
{
	Replaced,
	Failed,
	FolderRefused,
};

// Writes the data to a temporary file beside the target, flushes it and only then renames
// it over the target, so that a crash or a full disk leaves the old file whole.
Replacing ReplaceBeside(const std::filesystem::path &target, std::span<const std::byte> data, mode_t mode,
                        const ExistingFile *existing)
{
	std::string temporary = target.string() + ".tmp-XXXXXX";
	FileDescriptor file(mkstemp(temporary.data()));
	if (file.fd < 0)
		return FolderRefuses(errno) ? Replacing::FolderRefused : Replacing::Failed;
	if (existing)
		KeepOwner(file.fd, existing->status);
	bool ok = fchmod(file.fd, mode) == 0 && WriteAll(file.fd, data.data(), data.size()) && fsync(file.fd) == 0;
	ok = file.Close() && ok;
	if (ok && std::rename(temporary.c_str(), target.c_str()) == 0)
		return Replacing::Replaced;
	const bool refused = ok && FolderRefuses(errno);
	std::remove(temporary.c_str());
	return refused ? Replacing::FolderRefused : Replacing::Failed;
}

// Where no file can be made beside it, the file is rewritten through its own descriptor.
// Something other than a plain file (a device, a pipe) is written to, never cut short.
bool WriteInPlace(ExistingFile &existing, std::span<const std::byte> data, FileAccess access)
{
	const int fd = existing.descriptor.fd;
	const bool plainFile = S_ISREG(existing.status.st_mode);
	if (plainFile && access == FileAccess::Private)
		fchmod(fd, KeptMode(existing.status, access));
	bool ok = (!plainFile || ftruncate(fd, 0) == 0) && WriteAll(fd, data.data(), data.size());
	ok = ok && (!plainFile || fsync(fd) == 0);
	return existing.descriptor.Close() && ok;
}

// A file that is not there yet, where no temporary can be made beside it (its name leaves
// no room for the suffix), is made under its own name. Half of one is removed again.
bool CreateInPlace(const std::filesystem::path &target, std::span<const std::byte> data, FileAccess access)
{
	FileDescriptor file(open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, NewFileMode(access)));
	if (file.fd < 0)
		return false;
	bool ok = WriteAll(file.fd, data.data(), data.size()) && fsync(file.fd) == 0;
	ok = file.Close() && ok;
	if (!ok)
		std::remove(target.c_str());
	return ok;
}
} // namespace

bool WriteFileSafely(const std::string &path, std::span<const std::byte> data, FileAccess access)
{
	const std::optional<std::filesystem::path> target = FinalTarget(path);
	if (!target)
		return false;
	ExistingFile existing;
	const Opening opening = OpenExisting(*target, existing);
	if (opening == Opening::Refused)
		return false;
	if (opening == Opening::Opened && !S_ISREG(existing.status.st_mode))
		return WriteInPlace(existing, data, access);

	const bool there = opening == Opening::Opened;
	const mode_t mode = there ? KeptMode(existing.status, access) : NewFileMode(access);
	switch (ReplaceBeside(*target, data, mode, there ? &existing : nullptr)) {
	case Replacing::Replaced:
		return true;
	case Replacing::FolderRefused:
		return there ? WriteInPlace(existing, data, access) : CreateInPlace(*target, data, access);
	case Replacing::Failed:
		break;
	}
	return false;
}

bool WriteFileSafely(const std::string &path, std::span<const unsigned char> data, FileAccess access)
{
	return WriteFileSafely(path, std::as_bytes(data), access);
}

bool WriteFileSafely(const std::string &path, const std::string &data, FileAccess access)
{
	return WriteFileSafely(path, std::as_bytes(std::span(data.data(), data.size())), access);
}

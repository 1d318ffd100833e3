/*
 * Checks and unpacks an update package held in memory; CheckHeader must pass first, because
 * DeclaredSize and Unpack rely on the length it has checked.
 */
#include "gui/update/UpdatePackage.h"

#include <algorithm>
#include <bzlib.h>
#include <new>

namespace update_package
{
namespace
{
constexpr unsigned char Magic[4] = {'B', 'u', 'T', 'T'};
}

std::optional<std::string> CheckHeader(std::span<const unsigned char> package)
{
	if (package.size() < ShortestPackage)
		return "Unsufficient data, got " + std::to_string(package.size()) + " bytes";
	if (!std::equal(std::begin(Magic), std::end(Magic), package.begin()))
		return "Invalid update format";
	return std::nullopt;
}

std::uint32_t DeclaredSize(std::span<const unsigned char> package)
{
	// Lowest byte first: 00 10 00 00 gives 16 << 8 = 4096. The casts come before the shifts so
	// that a high top byte does not shift into an int's sign bit.
	return std::uint32_t(package[4]) | std::uint32_t(package[5]) << 8 | std::uint32_t(package[6]) << 16 |
	       std::uint32_t(package[7]) << 24;
}

std::optional<std::string> Unpack(std::span<const unsigned char> package, std::vector<char> &executable)
{
	const std::uint32_t declared = DeclaredSize(package);
	try {
		executable.assign(declared, 0);
	} catch (const std::bad_alloc &) {
		return "Unable to allocate " + std::to_string(declared) + " bytes of memory for decompression";
	}
	// Goes in as the room available and comes out as the bytes written, so a stream larger than
	// declared fails instead of overrunning.
	unsigned int unpacked = declared;
	std::vector<char> stream(package.begin() + HeaderSize, package.end());
	const int result = BZ2_bzBuffToBuffDecompress(executable.data(), &unpacked, stream.data(),
	                                              static_cast<unsigned int>(stream.size()), 0, 0);
	if (result != BZ_OK)
		return "Unable to decompress update: " + std::to_string(result);
	executable.resize(unpacked);
	return std::nullopt;
}
} // namespace update_package

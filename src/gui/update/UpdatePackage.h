#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The update package: the magic "BuTT", the size of the new executable as a little-endian
// 32-bit number, and one bzip2 stream that holds the executable. Each check gives the
// reason it refuses, or nothing.
namespace update_package
{
constexpr std::size_t HeaderSize = 8;
// Anything shorter cannot hold a bzip2 stream.
constexpr std::size_t ShortestPackage = 16;

std::optional<std::string> CheckHeader(std::span<const unsigned char> package);
// Only for a package whose header passed.
std::uint32_t DeclaredSize(std::span<const unsigned char> package);
// Unpacks into at most the declared size; the result is as long as what came out.
std::optional<std::string> Unpack(std::span<const unsigned char> package, std::vector<char> &executable);
} // namespace update_package

/*
 * Computes the CRC-32 known from PNG and zlib, one byte at a time through a 256-entry table. Crc32
 * adds the inversions before and after; a caller feeding Crc32Update piece by piece applies them
 * itself.
 */
#include "graphics/ImageFormats.h"

namespace
{
constexpr std::array<uint32_t, 256> BuildCrc32Table()
{
	std::array<uint32_t, 256> table{};
	for (uint32_t n = 0; n < 256; n++) {
		uint32_t value = n;
		for (int bit = 0; bit < 8; bit++)
			value = value & 1 ? 0xEDB88320u ^ (value >> 1) : value >> 1;
		table[n] = value;
	}
	return table;
}

// Built by the compiler, so every thread sees it complete without a lock.
constexpr std::array<uint32_t, 256> crc32Table = BuildCrc32Table();
} // namespace

const std::array<uint32_t, 256> &Crc32Table()
{
	return crc32Table;
}

uint32_t Crc32Update(uint32_t crc, const unsigned char *bytes, size_t length)
{
	for (size_t i = 0; i < length; i++)
		crc = (crc >> 8) ^ crc32Table[(crc ^ bytes[i]) & 0xFF];
	return crc;
}

uint32_t Crc32(const unsigned char *bytes, int length)
{
	// Stops a negative length from becoming a huge size_t.
	if (length <= 0)
		return 0;
	return ~Crc32Update(0xFFFFFFFFu, bytes, size_t(length));
}

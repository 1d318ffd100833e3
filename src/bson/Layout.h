#pragma once

#include <cstdint>
#include <cstring>

// Byte-level helpers shared by the builder and the reader. All numbers in a document are
// little-endian whatever the machine.
namespace bson_layout
{
inline std::int32_t ReadInt32(const char *bytes)
{
	const auto *b = reinterpret_cast<const unsigned char *>(bytes);
	return std::int32_t(std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
	                    std::uint32_t(b[3]) << 24);
}

inline std::int64_t ReadInt64(const char *bytes)
{
	return std::int64_t(std::uint64_t(std::uint32_t(ReadInt32(bytes))) |
	                    std::uint64_t(std::uint32_t(ReadInt32(bytes + 4))) << 32);
}

inline void WriteInt32(char *bytes, std::int32_t value)
{
	const auto v = std::uint32_t(value);
	for (int i = 0; i < 4; i++)
		bytes[i] = char((v >> (8 * i)) & 0xFF);
}

inline void WriteInt64(char *bytes, std::int64_t value)
{
	WriteInt32(bytes, std::int32_t(std::uint64_t(value) & 0xFFFFFFFF));
	WriteInt32(bytes + 4, std::int32_t(std::uint64_t(value) >> 32));
}

inline double ReadDouble(const char *bytes)
{
	const std::int64_t bits = ReadInt64(bytes);
	double value;
	std::memcpy(&value, &bits, sizeof value);
	return value;
}

inline void WriteDouble(char *bytes, double value)
{
	std::int64_t bits;
	std::memcpy(&bits, &value, sizeof bits);
	WriteInt64(bytes, bits);
}

// Size of the value of an element of a known type (1..18), read from the value itself
// with no byte at or beyond `end` touched (a null end bounds nothing). False when the
// value does not fit before `end` or declares a negative length.
bool ValueSize(int type, const char *value, const char *end, std::int64_t &size);

// The shared 5-byte empty document.
char *EmptyDocument();
} // namespace bson_layout

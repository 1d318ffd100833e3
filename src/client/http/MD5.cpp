/*
 * Computes MD5 digests over data that may arrive in pieces. md5_init sets the starting state,
 * md5_update fills a 64-byte block and hands it to md5_transform when full, and md5_final pads the
 * message and writes out the state. They must run in that order on one MD5Context. The bit count
 * in the context also tells how full the block is, so no separate fill level is stored.
 */
#include "client/http/MD5.h"

#include <algorithm>
#include <cstring>

namespace
{
// The sine-derived constants and the rotations of RFC 1321, one per step.
constexpr std::uint32_t SINES[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};
constexpr int SHIFTS[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

std::uint32_t RotateLeft(std::uint32_t value, int bits)
{
	// Needs bits from 1 to 31, since shifting a 32-bit value by 32 is undefined; SHIFTS holds 4 to
	// 23.
	return (value << bits) | (value >> (32 - bits));
}

std::uint32_t LittleEndianWord(const unsigned char *bytes)
{
	// Widened before shifting, so a top byte of 0x80 or more does not land in an int's sign bit.
	return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
	       std::uint32_t(bytes[3]) << 24;
}

void PutLittleEndianWord(unsigned char *bytes, std::uint32_t word)
{
	for (int i = 0; i < 4; i++)
		bytes[i] = (unsigned char)(word >> (8 * i));
}

// Bytes waiting in the block buffer.
std::uint32_t Buffered(const MD5Context &context)
{
	return (context.bits[0] >> 3) & 0x3F;
}
} // namespace

void md5_init(MD5Context &context)
{
	context.state[0] = 0x67452301;
	context.state[1] = 0xefcdab89;
	context.state[2] = 0x98badcfe;
	context.state[3] = 0x10325476;
	// A zero count also marks the block as empty, so its bytes need no clearing.
	context.bits[0] = 0;
	context.bits[1] = 0;
}

void md5_transform(MD5Context &context, const unsigned char block[64])
{
	std::uint32_t words[16];
	for (int i = 0; i < 16; i++)
		words[i] = LittleEndianWord(block + 4 * i);
	std::uint32_t a = context.state[0], b = context.state[1], c = context.state[2], d = context.state[3];
	for (int step = 0; step < 64; step++) {
		const int round = step / 16;
		std::uint32_t mixed;
		int word;
		switch (round) {
		case 0:
			mixed = (b & c) | (~b & d);
			word = step;
			break;
		case 1:
			mixed = (d & b) | (~d & c);
			// Step 16 takes word 1 and step 17 word 6; each round uses all 16 words once, in its
			// own order.
			word = (5 * step + 1) % 16;
			break;
		case 2:
			mixed = b ^ c ^ d;
			word = (3 * step + 5) % 16;
			break;
		default:
			mixed = c ^ (b | ~d);
			word = (7 * step) % 16;
			break;
		}
		const std::uint32_t rotated = RotateLeft(a + mixed + SINES[step] + words[word], SHIFTS[round][step % 4]);
		// The order matters: each value moves on before it is overwritten, and b is changed last.
		a = d;
		d = c;
		c = b;
		b += rotated;
	}
	context.state[0] += a;
	context.state[1] += b;
	context.state[2] += c;
	context.state[3] += d;
}

void md5_update(MD5Context &context, const unsigned char *bytes, std::uint32_t length)
{
	// Read before the count changes below, because it is derived from that count.
	std::uint32_t used = Buffered(context);
	const std::uint32_t before = context.bits[0];
	context.bits[0] += length << 3;
	// A sum below the old value has wrapped and carries one. The bits that length << 3 drops are
	// added separately: 0x20000000 bytes add 0 to the low word and 1 to the high one.
	if (context.bits[0] < before)
		context.bits[1]++;
	context.bits[1] += length >> 29;
	while (length > 0) {
		const std::uint32_t take = std::min<std::uint32_t>(64 - used, length);
		std::memcpy(context.block + used, bytes, take);
		used += take;
		bytes += take;
		length -= take;
		if (used == 64) {
			md5_transform(context, context.block);
			used = 0;
		}
	}
}

void md5_final(unsigned char digest[16], MD5Context &context)
{
	unsigned char lengthBytes[8];
	// Saved before padding, because md5_update counts the padding bytes too.
	PutLittleEndianWord(lengthBytes, context.bits[0]);
	PutLittleEndianWord(lengthBytes + 4, context.bits[1]);
	// One 0x80 byte, then zeros up to 56 bytes into a block, then the bit count.
	static constexpr unsigned char padding[64] = {0x80};
	const std::uint32_t used = Buffered(context);
	// With 3 bytes waiting, 53 are added. With 56 waiting, the count no longer fits in this block,
	// so 64 are added and it ends the next one.
	md5_update(context, padding, used < 56 ? 56 - used : 120 - used);
	md5_update(context, lengthBytes, 8);
	for (int i = 0; i < 4; i++)
		PutLittleEndianWord(digest + 4 * i, context.state[i]);
}

void md5_digest_to_hex(char hex[33], const unsigned char digest[16])
{
	static constexpr char digits[] = "0123456789abcdef";
	for (int i = 0; i < 16; i++) {
		hex[2 * i] = digits[digest[i] >> 4];
		hex[2 * i + 1] = digits[digest[i] & 0x0F];
	}
	hex[32] = 0;
}

void md5_hex(char hex[33], const char *data, std::uint32_t length)
{
	if (length == 0)
		length = std::uint32_t(std::strlen(data));
	MD5Context context;
	md5_init(context);
	md5_update(context, reinterpret_cast<const unsigned char *>(data), length);
	unsigned char digest[16];
	md5_final(digest, context);
	md5_digest_to_hex(hex, digest);
}

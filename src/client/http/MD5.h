#pragma once

#include <cstdint>

// MD5 as RFC 1321 defines it. The client hashes credentials with it.
struct MD5Context
{
	std::uint32_t state[4];
	std::uint32_t bits[2];   // message length in bits, low word first
	unsigned char block[64]; // bytes not transformed yet
};

void md5_init(MD5Context &context);
void md5_update(MD5Context &context, const unsigned char *bytes, std::uint32_t length);
void md5_transform(MD5Context &context, const unsigned char block[64]);
void md5_final(unsigned char digest[16], MD5Context &context);
// The digest as 32 lower-case hex digits and a zero byte. A length of 0 takes the data
// as text up to its zero byte.
void md5_hex(char hex[33], const char *data, std::uint32_t length);
// The 16 bytes as md5_hex writes them.
void md5_digest_to_hex(char hex[33], const unsigned char digest[16]);

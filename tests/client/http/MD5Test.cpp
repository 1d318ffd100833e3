#include "client/http/MD5.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
std::string Hex(const std::string &data)
{
	char hex[33];
	md5_hex(hex, data.data(), std::uint32_t(data.size()));
	return hex;
}

// The digest fed in pieces of the given sizes, the last piece taking the rest.
std::string HexInPieces(const std::string &data, const std::vector<std::size_t> &pieces)
{
	MD5Context context;
	md5_init(context);
	std::size_t at = 0;
	for (const std::size_t size : pieces) {
		md5_update(context, reinterpret_cast<const unsigned char *>(data.data() + at), std::uint32_t(size));
		at += size;
	}
	md5_update(context, reinterpret_cast<const unsigned char *>(data.data() + at), std::uint32_t(data.size() - at));
	unsigned char digest[16];
	md5_final(digest, context);
	char hex[33];
	md5_digest_to_hex(hex, digest);
	return hex;
}

// Bytes of every value, so that no byte is treated as text.
std::string Pattern(std::size_t length)
{
	std::string data;
	for (std::size_t i = 0; i < length; i++)
		data += char((i * 7 + 3) % 256);
	return data;
}

TEST(MD5Test, ReproducesTheTestSuiteOfTheRfc)
{
	const std::pair<const char *, const char *> suite[] = {
	    {"", "d41d8cd98f00b204e9800998ecf8427e"},
	    {"a", "0cc175b9c0f1b6a831c399e269772661"},
	    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
	    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
	    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
	    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
	    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
	     "57edf4a22be3c955ac49da2e2107b67a"},
	};
	for (const auto &[text, digest] : suite) {
		char hex[33];
		md5_hex(hex, text, 0); // a length of 0 reads the text up to its zero byte
		EXPECT_STREQ(hex, digest) << '"' << text << '"';
	}
}

// Lengths around the point where the bit count no longer fits the last block.
TEST(MD5Test, DataEndingNearABlockBoundaryDigestsTheSameWhicheverWayItIsFed)
{
	const std::pair<std::size_t, const char *> vectors[] = {
	    {55, "52c0e574e1198de5fe3f8f11440dcb1b"},  {56, "46c9907fc908ee68b1e7b8e71286a518"},
	    {57, "1c805dd236c35cab25fcb1bc73802c51"},  {63, "a62f6d59e837867693f042f5b8f5a236"},
	    {64, "7160b8fb5e9e4023d549c3971fbaeead"},  {65, "70bd662e7aefbda85a0f7244167b7897"},
	    {119, "e84905d4214f4d1ca56c2cdcc152b143"}, {120, "e3eb5a6c8669ea01a8c185b8abc8a5dc"},
	    {121, "82f02aff7c685d5ef5f6abdfc38fd04f"}, {128, "10b2da1a82f16d99a81a7203fe9f02cb"},
	};
	for (const auto &[length, digest] : vectors) {
		const std::string data = Pattern(length);
		EXPECT_EQ(Hex(data), digest) << length;
		for (std::size_t split = 0; split <= length; split++)
			ASSERT_EQ(HexInPieces(data, {split}), digest) << length << " split at " << split;
		EXPECT_EQ(HexInPieces(data, std::vector<std::size_t>(length, 1)), digest) << length << " byte by byte";
	}
}
} // namespace

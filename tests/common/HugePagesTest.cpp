#include "common/HugePages.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <new>
#include <sstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
#endif

namespace
{
// The flags of the mapping of this process that holds `address`, as the system lists them.
std::string MappingFlags(const void *address)
{
	const auto where = reinterpret_cast<std::uintptr_t>(address);
	std::ifstream smaps("/proc/self/smaps");
	std::string line;
	bool inside = false;
	while (std::getline(smaps, line)) {
		unsigned long long start = 0, end = 0;
		if (std::sscanf(line.c_str(), "%llx-%llx ", &start, &end) == 2)
			inside = start <= where && where < end;
		else if (inside && line.rfind("VmFlags:", 0) == 0)
			return line;
	}
	return {};
}

// The bytes of every mapping of this process together. Reading the list once first lets the reader's own
// buffers settle, so that two readings differ only by what the test mapped in between.
std::size_t MappedBytes()
{
	std::size_t total = 0;
	for (int reading = 0; reading < 2; reading++) {
		total = 0;
		std::ifstream maps("/proc/self/maps");
		for (std::string line; std::getline(maps, line);) {
			unsigned long long start = 0, end = 0;
			if (std::sscanf(line.c_str(), "%llx-%llx ", &start, &end) == 2)
				total += end - start;
		}
	}
	return total;
}

TEST(HugePagesTest, BlocksAreAlignedZeroedAndWritableToTheirEnd)
{
	for (std::size_t bytes : {std::size_t{0}, std::size_t{1}, HugePages::pageSize - 1, HugePages::pageSize,
	                          HugePages::pageSize + 1, std::size_t{130} << 20}) {
		auto *block = static_cast<unsigned char *>(HugePages::Allocate(bytes));
		ASSERT_NE(block, nullptr) << bytes;
		EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % HugePages::pageSize, 0u) << bytes;
		const std::size_t places[] = {0, bytes / 2, bytes ? bytes - 1 : 0};
		for (std::size_t at : places)
			EXPECT_EQ(block[at], 0) << bytes << " at " << at;
		for (std::size_t at : places)
			block[at] = 0xA5;
		HugePages::Release(block, bytes);
	}
}

TEST(HugePagesTest, ABlockMapsOnlyItsOwnPagesAndGivesThemAllBack)
{
	// The alignment maps a page more than the block and must give the spare ends back at once.
	const std::size_t bytes = 3 * HugePages::pageSize + 1;
	const std::size_t before = MappedBytes();
	void *block = HugePages::Allocate(bytes);
	const std::size_t during = MappedBytes();
	HugePages::Release(block, bytes);
	EXPECT_EQ(during - before, 4 * HugePages::pageSize);
	EXPECT_EQ(MappedBytes(), before);
	EXPECT_EQ(MappingFlags(block), "");
}

TEST(HugePagesTest, AnArrayStartsAtZeroAndGivesItsBlockBackWhenItGoes)
{
	const std::size_t pixels = 1617 * 940; // a window's picture: a little under three large pages
	const std::size_t before = MappedBytes();
	{
		HugePages::Array<std::uint32_t> picture = HugePages::MakeArray<std::uint32_t>(pixels);
		EXPECT_EQ(MappedBytes() - before, 3 * HugePages::pageSize);
		EXPECT_EQ(picture[0], 0u);
		EXPECT_EQ(picture[pixels - 1], 0u);
		picture[pixels - 1] = 0xFF00FF00;
		HugePages::Array<std::uint32_t> moved = std::move(picture);
		EXPECT_EQ(moved[pixels - 1], 0xFF00FF00);
	}
	EXPECT_EQ(MappedBytes(), before);
	EXPECT_THROW(HugePages::MakeArray<std::uint32_t>(SIZE_MAX / 2), std::bad_alloc);
}

TEST(HugePagesTest, BlocksAreAdvisedForLargePages)
{
	if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage"))
		GTEST_SKIP() << "this system has no large pages for ordinary memory";
	void *block = HugePages::Allocate(4 * HugePages::pageSize);
	const std::string flags = MappingFlags(block);
	std::istringstream words(flags);
	bool advised = false;
	for (std::string word; words >> word;)
		advised = advised || word == "hg";
	EXPECT_TRUE(advised) << flags;
	HugePages::Release(block, 4 * HugePages::pageSize);
}

TEST(HugePagesTest, ImpossibleSizesThrowAndNullIsIgnored)
{
	EXPECT_THROW(HugePages::Allocate(SIZE_MAX), std::bad_alloc);
	EXPECT_THROW(HugePages::Allocate(SIZE_MAX - HugePages::pageSize), std::bad_alloc);
	HugePages::Release(nullptr, HugePages::pageSize);
}
#if defined(__SANITIZE_ADDRESS__)
TEST(HugePagesTest, TheAddressCheckerSeesTheEndOfABlockAndThePointersInIt)
{
	const std::size_t bytes = HugePages::pageSize + 3;
	auto *block = static_cast<unsigned char *>(HugePages::Allocate(bytes));
	EXPECT_FALSE(__asan_address_is_poisoned(block + bytes - 1));
	EXPECT_TRUE(__asan_address_is_poisoned(block + bytes));
	EXPECT_TRUE(__asan_address_is_poisoned(block + 2 * HugePages::pageSize - 1));
	// A list that only the block points to is not lost.
	int *const list = new int[16]();
	std::memcpy(block + 64, &list, sizeof(list));
	EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
	delete[] list;
	HugePages::Release(block, bytes);
}
#endif
} // namespace

#include "common/Random.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace
{
std::vector<int> Draws(int (*source)(), int count)
{
	std::vector<int> values;
	values.reserve(size_t(count));
	for (int i = 0; i < count; i++)
		values.push_back(source());
	return values;
}

int LibraryRand()
{
	return rand();
}
} // namespace

// Players' machines depend on the order of random draws, so our generator must be
// the C library's own, draw for draw. Each check runs on a fresh thread so that it
// sees the unseeded state.
TEST(RandomTest, GivesTheLibrarySequenceUnseededAndSeeded)
{
	std::thread([] {
		srand(1);
		std::vector<int> expected = Draws(LibraryRand, 1000);
		EXPECT_EQ(Draws(Random, 1000), expected);
	}).join();
	std::thread([] {
		for (unsigned int seed : {0u, 2u, 12345u, 4294967295u}) {
			srand(seed);
			std::vector<int> expected = Draws(LibraryRand, 500);
			SeedRandom(seed);
			EXPECT_EQ(Draws(Random, 500), expected) << "seed " << seed;
		}
	}).join();
}

TEST(RandomTest, ThreadsDoNotShareState)
{
	SeedRandom(7);
	std::vector<int> first = Draws(Random, 100);
	std::vector<int> other;
	std::thread([&] {
		SeedRandom(7);
		other = Draws(Random, 100);
	}).join();
	EXPECT_EQ(first, other);
}

// Over long runs both cursors wrap round the table many times; every draw must still be the library's own step.
TEST(RandomTest, MatchesTheLibraryStepOverLongRuns)
{
	std::thread([] {
		for (unsigned int seed : {1u, 3u, 20261228u, 2147483647u, 2147483648u}) {
			std::array<char, 128> buffer{};
			random_data data{};
			initstate_r(seed, buffer.data(), buffer.size(), &data);
			SeedRandom(seed);
			int mismatches = 0;
			for (int k = 0; k < 200000; k++) {
				std::int32_t expected;
				random_r(&data, &expected);
				mismatches += Random() != expected;
			}
			EXPECT_EQ(mismatches, 0) << "seed " << seed;
		}
	}).join();
}

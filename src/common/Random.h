#pragma once

#include <cstdint>

// The one source of chance in the game. It is the C library's generator, so it gives
// exactly the numbers rand() gives for the same seed, but on per-thread state so that
// no draw takes a lock. A thread that never seeds it starts as rand() does, with seed 1.
int Random();
void SeedRandom(unsigned int seed);

// The largest value Random() returns (RAND_MAX).
constexpr int RandomMax = 2147483647;

// True one time in n on average: Random() % n == 0.
inline bool OneIn(int n)
{
	return Random() % n == 0;
}

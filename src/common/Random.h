#pragma once

#include <array>
#include <cstdint>

// The one source of chance in the game. It is the C library's generator, so it gives
// exactly the numbers rand() gives for the same seed, but on per-thread state so that
// no draw takes a lock. A thread that never seeds it starts as rand() does, with seed 1.
void SeedRandom(unsigned int seed);

// The largest value Random() returns (RAND_MAX).
constexpr int RandomMax = 2147483647;

namespace random_stream
{
// The library's generator is additive feedback: each raw value is the sum, modulo 2^32, of
// the values Lag and Tap places before it, and a draw is the top 31 bits of a raw value.
constexpr int Lag = 31;
constexpr int Tap = 3;
// The values are made this many at a time, a few at once, since a particle draws several
// times a frame and taking the library's step one draw at a time costs several times
// reading a value made ahead. A whole number of Tap, the width of one step of the batch.
constexpr int Batch = 256 * Tap;

// One thread's generator. Its draws are raw[Lag] to raw[Lag + Batch - 1] in turn; the Lag
// values before them are the ones the batch was made from.
struct State
{
	const std::uint32_t *next; // the raw value of the next draw
	const std::uint32_t *end;  // past the batch: next == end asks for more
	// One word more than the values, which the batch's last wide step writes and nothing reads.
	alignas(16) std::array<std::uint32_t, Lag + Batch + 1> raw;
};

// Zero until first use, so that reaching it costs no per-thread set-up check: next and
// end are both null, which asks for a batch, and the first batch seeds with 1.
inline constinit thread_local State state{};

// Makes the next batch of the calling thread's values, seeding the thread first if it never was.
void Refill();
} // namespace random_stream

inline int Random()
{
	random_stream::State &stream = random_stream::state;
	if (stream.next == stream.end) [[unlikely]]
		random_stream::Refill();
	return int(*stream.next++ >> 1);
}

// True one time in n on average: Random() % n == 0.
inline bool OneIn(int n)
{
	return Random() % n == 0;
}

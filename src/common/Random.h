#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>

// The one source of chance in the game. It is the C library's generator, so it gives
// exactly the numbers rand() gives for the same seed, but on per-thread state so that
// no draw takes a lock. A thread that never seeds it starts as rand() does, with seed 1.
void SeedRandom(unsigned int seed);

// The largest value Random() returns (RAND_MAX).
constexpr int RandomMax = 2147483647;

namespace random_stream
{
// One thread's generator: the library's own state record over a table of the size rand()
// uses (a word for the library's bookkeeping, then 31 words of additive feedback). The
// library seeds it; each draw is its step, taken here inline, since a particle draws
// several times a frame and a call into the library costs many times the step.
struct State
{
	std::array<std::int32_t, 32> table;
	random_data data; // data.fptr stays null until the thread is first seeded
};

// Zero until first use, so that reaching it costs no per-thread set-up check.
inline constinit thread_local State state{};

// Seeds the calling thread's state with 1, as rand() starts.
void Start();
} // namespace random_stream

// The library's additive-feedback step: the front word takes the rear one's value added
// to it, the top 31 bits of the sum are the draw, and both cursors move on round the table.
inline int Random()
{
	random_data &data = random_stream::state.data;
	if (!data.fptr) [[unlikely]]
		random_stream::Start();
	std::int32_t *front = data.fptr, *rear = data.rptr;
	const std::uint32_t sum = std::uint32_t(*front) + std::uint32_t(*rear);
	*front = std::int32_t(sum);
	if (++front >= data.end_ptr) {
		front = data.state;
		++rear;
	} else if (++rear >= data.end_ptr)
		rear = data.state;
	data.fptr = front;
	data.rptr = rear;
	return int(sum >> 1);
}

// True one time in n on average: Random() % n == 0.
inline bool OneIn(int n)
{
	return Random() % n == 0;
}

#include "common/Random.h"

#include <cstdlib>
#include <cstring>

namespace random_stream
{
namespace
{
// Four raw values, of which a step of the batch makes Tap.
typedef std::uint32_t Lanes __attribute__((vector_size(16)));
static_assert(Tap < 4 && Batch % Tap == 0);

Lanes LoadLanes(const std::uint32_t *values)
{
	Lanes lanes;
	std::memcpy(&lanes, values, sizeof(lanes));
	return lanes;
}

// Makes raw[Lag] onwards from the Lag values before them. Each value depends on the one Tap
// places back, so a step makes Tap values at once; its fourth lane is overwritten by the
// next step, or lands in the spare word after the last.
void MakeBatch()
{
	std::uint32_t *raw = state.raw.data();
	// Unrolled, the loop's own count and test are a small share of its steps of four instructions each.
#pragma GCC unroll 16
	for (int k = Lag; k < Lag + Batch; k += Tap) {
		const Lanes sum = LoadLanes(raw + k - Lag) + LoadLanes(raw + k - Tap);
		std::memcpy(raw + k, &sum, sizeof(sum));
	}
	state.next = raw + Lag;
	state.end = raw + Lag + Batch;
}
} // namespace

void Refill()
{
	if (!state.end) {
		SeedRandom(1);
		return;
	}
	std::memcpy(state.raw.data(), state.raw.data() + Batch, Lag * sizeof(std::uint32_t));
	MakeBatch();
}
} // namespace random_stream

// The library seeds a table of the size rand() uses; its front cursor points at the oldest
// of the Lag values, and the rest follow it round the table.
void SeedRandom(unsigned int seed)
{
	using namespace random_stream;
	std::array<std::int32_t, Lag + 1> table{}; // a word for the library's bookkeeping, then the values
	random_data data{};
	initstate_r(seed, reinterpret_cast<char *>(table.data()), sizeof(table), &data);
	const std::int32_t *values = data.state;
	const long front = data.fptr - values;
	for (int k = 0; k < Lag; k++)
		state.raw[std::size_t(k)] = std::uint32_t(values[(front + k) % Lag]);
	MakeBatch();
}

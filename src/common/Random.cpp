#include "common/Random.h"

#include <array>
#include <cstdlib>

namespace
{
// random_r keeps its state in a caller-owned buffer. 128 bytes of state is the size
// that rand() itself uses, so that the sequences agree.
struct RandomState
{
	std::array<char, 128> buffer{};
	random_data data{};

	explicit RandomState(unsigned int seed) { initstate_r(seed, buffer.data(), buffer.size(), &data); }
};

RandomState &ThreadState()
{
	thread_local RandomState state(1);
	return state;
}
} // namespace

int Random()
{
	int32_t value;
	random_r(&ThreadState().data, &value);
	return value;
}

void SeedRandom(unsigned int seed)
{
	srandom_r(seed, &ThreadState().data);
}

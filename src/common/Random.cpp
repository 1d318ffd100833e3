#include "common/Random.h"

namespace random_stream
{
void Start()
{
	initstate_r(1, reinterpret_cast<char *>(state.table.data()), sizeof(state.table), &state.data);
}
} // namespace random_stream

void SeedRandom(unsigned int seed)
{
	if (!random_stream::state.data.fptr)
		random_stream::Start();
	srandom_r(seed, &random_stream::state.data);
}

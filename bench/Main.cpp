#include "Benchmarks.h"

#include <benchmark/benchmark.h>
#include <xmmintrin.h>

// The game runs its simulation with denormals flushed to zero, so the benchmark does too: the scenes must come
// out exactly as they would in the game.
int main(int argc, char **argv)
{
	_mm_setcsr(_mm_getcsr() | 0x8040);
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
		return 1;
	RegisterBenchmarks();
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}

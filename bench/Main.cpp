#include "Benchmarks.h"

#include "simulation/FloatModes.h"

#include <benchmark/benchmark.h>

#include <string_view>

namespace
{
// Takes our own --brief out of the arguments, before the benchmark library sees them, and says whether it was there.
bool TakeBriefFlag(int &argc, char **argv)
{
	bool brief = false;
	int kept = 1;
	for (int k = 1; k < argc; k++) {
		if (std::string_view(argv[k]) == "--brief")
			brief = true;
		else
			argv[kept++] = argv[k];
	}
	argc = kept;
	argv[argc] = nullptr;
	return brief;
}
} // namespace

// The scenes are worked out in the game's floating-point modes: they must come out exactly as they would in the game.
//
// --brief times only a few frames of each scene: continuous integration runs it to see the table printed and the
// scenes run through without a crash, on a machine too busy for the times to mean anything.
int main(int argc, char **argv)
{
	UseTheWorldsFloatModes();
	const bool brief = TakeBriefFlag(argc, argv);
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
		return 1;
	RegisterBenchmarks(brief);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}

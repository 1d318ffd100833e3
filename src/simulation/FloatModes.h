#pragma once

#include <xmmintrin.h>

// The floating-point modes the world's rules are worked out in, set on the calling thread: results too small to be
// normal become zero, and every other mode stays as the C library leaves it. A world's bits depend on them, so the
// game sets them on its own thread at start, and so does every other program that runs a world (the tests, the
// benchmark, the fuzz targets), for the world to come out there as it does in the game. The worker pool's helpers
// take on the modes of the thread that hands them a job.
inline void UseTheWorldsFloatModes()
{
	_MM_SET_FLUSH_ZERO_MODE(_MM_FLUSH_ZERO_ON);
}

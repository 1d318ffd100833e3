#include <gtest/gtest.h>
#include <xmmintrin.h>

// The game runs its simulation with denormals flushed to zero; so do the tests, or a
// world would not come out the same as in the game.
int main(int argc, char **argv)
{
	_mm_setcsr(_mm_getcsr() | 0x8040);
	::testing::InitGoogleTest(&argc, argv);
	return RUN_ALL_TESTS();
}

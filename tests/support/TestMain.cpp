#include <gtest/gtest.h>
#include <xmmintrin.h>

// The game flushes results too small to be normal to zero, and leaves the other
// floating-point modes as they are; so do the tests, or a world would not come out the
// same as in the game.
int main(int argc, char **argv)
{
	_MM_SET_FLUSH_ZERO_MODE(_MM_FLUSH_ZERO_ON);
	::testing::InitGoogleTest(&argc, argv);
	return RUN_ALL_TESTS();
}

#include "simulation/FloatModes.h"

#include <gtest/gtest.h>

// The tests work their worlds out in the game's floating-point modes, or a world would not
// come out as it does in the game.
int main(int argc, char **argv)
{
	UseTheWorldsFloatModes();
	::testing::InitGoogleTest(&argc, argv);
	return RUN_ALL_TESTS();
}

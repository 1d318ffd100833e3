#include "simulation/elements/electronics/Probability.h"

#include <gtest/gtest.h>

// The odds behind the electromagnetic pulse.

TEST(Probability, AnyOfSeveralTriesSucceeds)
{
	EXPECT_EQ(ProbabilityOfAny(0, 0.5f), 0.0f);
	EXPECT_EQ(ProbabilityOfAny(-3, 0.5f), 0.0f);
	EXPECT_EQ(ProbabilityOfAny(1, 1.0f / 48), 1.0f - (1.0f - 1.0f / 48));
	EXPECT_EQ(ProbabilityOfAny(2, 0.5f), 0.75f);
	EXPECT_EQ(ProbabilityOfAny(3, 0.5f), 0.875f);
	EXPECT_EQ(ProbabilityOfAny(100000, 0.01f), 1.0f);
}

TEST(Probability, BinomialTablePicksTheCountOfSuccesses)
{
	// Four fair tries: P(X <= k) = 1/16, 5/16, 11/16, 15/16.
	const BinomialTable fair(4, 4, 0.5f);
	for (auto [u, picked] : {std::pair{0.0f, 0u},
	                         {0.06f, 0u},
	                         {0.07f, 1u},
	                         {0.31f, 1u},
	                         {0.32f, 2u},
	                         {0.68f, 2u},
	                         {0.69f, 3u},
	                         {0.93f, 3u},
	                         {0.94f, 4u},
	                         {0.999f, 4u}})
		EXPECT_EQ(fair.Pick(u), picked) << u;

	// One try at 1 %: nothing happens 99 times in 100, and the count never exceeds one.
	const BinomialTable single(1, 4, 0.01f);
	EXPECT_EQ(single.Pick(0.98f), 0u);
	EXPECT_EQ(single.Pick(0.995f), 1u);
	EXPECT_EQ(single.Pick(1.0f), 4u); // not below any entry: the cap

	// So many tries that none failing underflows: every draw gives the cap.
	EXPECT_EQ(BinomialTable(100000, 5, 0.01f).Pick(0.0f), 5u);
	EXPECT_EQ(BinomialTable(10, 0, 0.5f).Pick(0.0f), 0u);
}

#pragma once

#include <vector>

// Small probability tools of the electromagnetic pulse. All arithmetic is single
// precision, as the pulse's odds have always been.

// The chance that at least one of n independent tries succeeds when each has chance p:
// 1 - (1 - p)^n, the power taken by repeated squaring. 0 for n of 0 or less.
float ProbabilityOfAny(int n, float p);

// A uniform number in [0, 1] from one draw of the world's random stream.
float RandomUnitFloat();

// The cumulative distribution of a binomial count (n tries, chance p each) for the
// counts 0 .. count - 1, for drawing how many of the tries succeeded.
class BinomialTable
{
public:
	BinomialTable(unsigned int n, unsigned int count, float p);

	// The first count k whose cumulative chance lies above u, or count when none does: with
	// u uniform in [0, 1) a binomial draw capped at count.
	unsigned int Pick(float u) const;

private:
	std::vector<float> cumulative; // entry k: the chance of k or fewer successes
};

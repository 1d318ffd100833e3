#include "simulation/elements/electronics/Probability.h"

#include "common/Random.h"

#include <cmath>

float ProbabilityOfAny(int n, float p)
{
	float none = 1.0f;
	float factor = 1.0f - p;
	for (unsigned int e = n > 0 ? unsigned(n) : 0u; e; e >>= 1) {
		if (e & 1)
			none *= factor;
		factor *= factor;
	}
	return 1.0f - none;
}

float RandomUnitFloat()
{
	return float(Random()) * 0x1p-31f;
}

namespace
{
// n over k, exact: each partial product divides evenly, and 128 bits hold it for any
// count of pulses a world can have.
double BinomialCoefficient(unsigned int n, unsigned int k)
{
	if (k > n)
		return 0.0;
	unsigned __int128 c = 1;
	for (unsigned int j = 1; j <= k; j++)
		c = c * (n - k + j) / j;
	return double(c);
}
} // namespace

BinomialTable::BinomialTable(unsigned int n, unsigned int count, float p) : cumulative(count)
{
	const float noneSucceed = std::pow(1.0f - p, float(n));
	const float odds = p / (1.0f - p);
	float oddsPower = 1.0f; // (p / (1 - p))^k, one multiplication a step
	float sum = 0.0f;
	for (unsigned int k = 0; k < count; k++) {
		sum += float(BinomialCoefficient(n, k)) * noneSucceed * oddsPower;
		cumulative[k] = sum;
		oddsPower *= odds;
	}
}

unsigned int BinomialTable::Pick(float u) const
{
	for (unsigned int k = 0; k < cumulative.size(); k++)
		if (u < cumulative[k])
			return k;
	return unsigned(cumulative.size());
}

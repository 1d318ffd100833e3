#include "gui/preview/VoteBars.h"

#include <algorithm>

namespace
{
// Fewer votes than this are drawn against this many, so that one vote is no full bar.
constexpr int smallestScale = 10;

int Scaled(int count, int largest)
{
	float length;
	if (largest < VoteBarsLength)
		length = float(count) * (float(VoteBarsLength) / float(largest));
	else
		length = float(count) / (float(largest) * (1.0f / float(VoteBarsLength)));
	return std::clamp(int(length), 0, VoteBarsLength);
}
} // namespace

VoteBars ScaleVoteBars(int votesUp, int votesDown)
{
	const int largest = std::max({votesUp, votesDown, smallestScale});
	return {Scaled(votesUp, largest), Scaled(votesDown, largest)};
}

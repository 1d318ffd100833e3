#pragma once

// The lengths of the preview's two vote bars: the larger count spans the full length,
// and counts below ten votes are drawn as if out of ten.
struct VoteBars
{
	int up = 0;
	int down = 0;
};

// Pixels, growing leftwards from this column of the preview window.
constexpr int VoteBarsRight = 796;
constexpr int VoteBarsLength = 50;

VoteBars ScaleVoteBars(int votesUp, int votesDown);

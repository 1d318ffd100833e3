#pragma once

#include "simulation/Helpers.h"

#include <algorithm>
#include <climits>

// Shared by the renderer's passes: every float that reaches a pixel position or an alpha
// may be anything a save or a script wrote, so each goes through a saturating conversion.

// The screen pixel of a particle coordinate: a single-precision half added, then
// truncated (PixelOf adds in double precision, which the particle pass must not). NaN
// lies far outside the world, as it does for PixelOf, so such a particle is not drawn.
// Every drawn particle takes two, so the common case is the one conversion.
inline int ScreenCoord(float position)
{
	const float shifted = position + 0.5f;
	if (const int truncated = TruncateOrIntMin(shifted); truncated != INT_MIN) [[likely]]
		return truncated;
	if (!(shifted == shifted))
		return INT_MIN;
	return SaturateToInt(shifted);
}

// The largest alpha worth keeping: the adding rule already saturates every channel at
// 256, so clamping there changes no pixel and keeps the products within an int.
constexpr int AlphaCeiling = 1 << 16;

inline int SaturatedAlpha(double alpha)
{
	return std::min(SaturateToInt(alpha), AlphaCeiling);
}

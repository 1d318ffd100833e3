#pragma once

#include "common/Geometry.h"
#include "common/LineWalk.h"
#include "simulation/Brush.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

// The shapes the editing tools sweep over the world: the line between two pixels, a
// brush mask around a pixel and a box. Scripts may pass any int, so every shape is
// clipped to what can touch the world before anything loops.

// The line of the editing tools. After every step of the minor axis a thin line plots
// once more, unless it has passed the end, which keeps it 4-connected. Points farther
// than reach from the world are not plotted: they cannot touch it.
template<class Plot> void StepWorldLine(int x1, int y1, int x2, int y2, bool thin, int reach, Plot &&plot)
{
	WalkLineWithin(x1, y1, x2, y2, thin, {XRES, YRES, reach}, plot);
}

// A range of ints already clipped to the world.
struct Span
{
	int first, last; // inclusive; empty when first > last
};

// Both ends are held within [-1, size] before narrowing, so a span far outside the world
// (a script may pass any int, and a brush adds its radius) stays empty instead of wrapping.
inline Span ClipSpan(std::int64_t first, std::int64_t last, int size)
{
	return {int(std::clamp<std::int64_t>(first, 0, size)), int(std::clamp<std::int64_t>(last, -1, size - 1))};
}

// The run of pixels along row y through x whose pixels match, reaching left no further
// than `left` and right no further than `right` (a start beyond a limit does not extend
// that way). Each pop of a flood fill covers such a run.
template<class Matches> Span ExtendRun(int x, int y, int left, int right, Matches &&matches)
{
	Span run{x, x};
	while (run.first > left && matches(run.first - 1, y))
		run.first--;
	while (run.last < right && matches(run.last + 1, y))
		run.last++;
	return run;
}

// The mask indices of `length` mask cells starting at world pixel `origin` that lie in
// the world; empty when none do, however far away the origin is.
inline Span MaskSpan(std::int64_t origin, int length, int size)
{
	const Span world = ClipSpan(origin, origin + length - 1, size);
	if (world.first > world.last)
		return {0, -1};
	return {int(world.first - origin), int(world.last - origin)};
}

// The columns and rows of a brush mask centred on (x, y) that lie in the world, as mask
// indices: mask column i is world pixel x - rx + i, mask row j is y - ry + j.
struct BrushWindow
{
	Span columns, rows;
	std::int64_t left, top; // world pixel of mask column 0 and row 0
};

inline BrushWindow ClipBrush(int x, int y, ui::Point radius, ui::Point size)
{
	const std::int64_t left = std::int64_t(x) - radius.X, top = std::int64_t(y) - radius.Y;
	return {MaskSpan(left, size.X, XRES), MaskSpan(top, size.Y, YRES), left, top};
}

// The part of a brush centred on (x, y) that lies in the world, and which of its cells
// are set. A brush that keeps its whole mask is read in place; a larger one is made over
// this part alone, which the world keeps small however large the radius.
class BrushStamp
{
public:
	BrushStamp(Brush &brush, int x, int y);

	const BrushWindow &Window() const { return window; }
	// Mask column i and row j, both within the window.
	bool Set(int i, int j) const
	{
		return cells[std::ptrdiff_t(j - window.rows.first) * stride + (i - window.columns.first)] != 0;
	}

private:
	BrushWindow window;
	std::vector<unsigned char> made;
	const unsigned char *cells = nullptr;
	std::ptrdiff_t stride = 0;
};

// The mask cells of a window, as an area of the mask; empty when the window is.
inline MaskArea AreaOf(const BrushWindow &window)
{
	return {window.columns.first, window.rows.first, window.columns.last - window.columns.first + 1,
	        window.rows.last - window.rows.first + 1};
}

inline int BrushReach(const Brush *brush)
{
	return brush ? std::max(brush->GetRadius().X, brush->GetRadius().Y) + 1 : 1;
}

inline bool ThinBrush(const Brush *brush)
{
	return brush && brush->GetRadius().X + brush->GetRadius().Y == 0;
}

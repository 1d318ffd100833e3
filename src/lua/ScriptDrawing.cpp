#include "lua/ScriptDrawing.h"

#include "common/Geometry.h"
#include "common/LineWalk.h"
#include "graphics/Canvas.h"
#include "lua/LuaArguments.h"
#include "lua/ScriptState.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

namespace
{
// One axis of a rectangle, kept within a pixel of the window: the edges that fall
// outside it are not seen either way.
bool ClipSpan(int start, int size, int limit, int &clippedStart, int &clippedSize)
{
	const int64_t from = std::max<int64_t>(start, -1);
	const int64_t to = std::min<int64_t>(int64_t(start) + size, limit + 1);
	if (from == start && to == int64_t(start) + size) {
		clippedStart = start;
		clippedSize = size;
		return true;
	}
	if (to <= from)
		return false;
	clippedStart = int(from);
	clippedSize = int(to - from);
	return true;
}

// A radius is a magnitude; the most negative int has none of its own.
int Magnitude(int radius)
{
	return std::abs(std::max(radius, -INT_MAX));
}
} // namespace

namespace lua
{
Components ReadComponents(lua_State *L, int first)
{
	return {OptionalComponent(L, first), OptionalComponent(L, first + 1), OptionalComponent(L, first + 2),
	        OptionalComponent(L, first + 3)};
}

Canvas &Surface()
{
	return *Script().canvas;
}

// The surface's own line, walked so that the steps before the window cost nothing and
// the walk ends where it leaves it: the pixels are those the surface would draw.
void DrawClippedLine(int x1, int y1, int x2, int y2, Components colour)
{
	Canvas &surface = Surface();
	WalkLineWithin(x1, y1, x2, y2, false, {WINDOWW, WINDOWH, 0}, [&](int x, int y) {
		surface.BlendPixel(x, y, colour.red, colour.green, colour.blue, colour.alpha);
	});
}

void DrawClippedRect(int x, int y, int width, int height, Components colour)
{
	if (ClipSpan(x, width, WINDOWW, x, width) && ClipSpan(y, height, WINDOWH, y, height))
		Surface().DrawRect(x, y, width, height, colour.red, colour.green, colour.blue, colour.alpha);
}

void FillClippedRect(int x, int y, int width, int height, Components colour)
{
	if (ClipSpan(x, width, WINDOWW, x, width) && ClipSpan(y, height, WINDOWH, y, height))
		Surface().FillRect(x, y, width, height, colour.red, colour.green, colour.blue, colour.alpha);
}

void DrawClippedEllipse(int x, int y, int rx, int ry, Components colour)
{
	Surface().DrawEllipse(x, y, Magnitude(rx), Magnitude(ry), colour.red, colour.green, colour.blue, colour.alpha);
}

void FillClippedEllipse(int x, int y, int rx, int ry, Components colour)
{
	Surface().FillEllipse(x, y, Magnitude(rx), Magnitude(ry), colour.red, colour.green, colour.blue, colour.alpha);
}

void DrawClippedText(int x, int y, const char *text, Components colour)
{
	Surface().DrawText(x, y, text, colour.red, colour.green, colour.blue, colour.alpha);
}
} // namespace lua

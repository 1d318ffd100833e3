#include "lua/ScriptDrawing.h"

#include "common/Geometry.h"
#include "graphics/Canvas.h"
#include "lua/LuaArguments.h"
#include "lua/ScriptState.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace
{
// A line whose ends lie within this distance of the window is drawn untouched.
constexpr int64_t nearWindow = 16384;

bool Near(int64_t value)
{
	return value >= -nearWindow && value <= nearWindow;
}

// Cuts one bound of the parametric segment from 0 to 1 (Liang and Barsky).
bool CutBound(double p, double q, double &enter, double &leave)
{
	if (p == 0)
		return q >= 0;
	const double t = q / p;
	if (p < 0)
		enter = std::max(enter, t);
	else
		leave = std::min(leave, t);
	return enter <= leave;
}

// Keeps the part of the segment that lies within the window with a margin around it.
bool ClipSegment(int &x1, int &y1, int &x2, int &y2)
{
	const double low = -1, right = WINDOWW, bottom = WINDOWH;
	const double dx = double(x2) - x1, dy = double(y2) - y1;
	double enter = 0, leave = 1;
	if (!CutBound(-dx, x1 - low, enter, leave) || !CutBound(dx, right - x1, enter, leave) ||
	    !CutBound(-dy, y1 - low, enter, leave) || !CutBound(dy, bottom - y1, enter, leave))
		return false;
	const double fromX = x1, fromY = y1;
	x1 = int(std::lround(fromX + enter * dx));
	y1 = int(std::lround(fromY + enter * dy));
	x2 = int(std::lround(fromX + leave * dx));
	y2 = int(std::lround(fromY + leave * dy));
	return true;
}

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

void DrawClippedLine(int x1, int y1, int x2, int y2, Components colour)
{
	if (!(Near(x1) && Near(y1) && Near(x2) && Near(y2)) && !ClipSegment(x1, y1, x2, y2))
		return;
	Surface().DrawLine(x1, y1, x2, y2, colour.red, colour.green, colour.blue, colour.alpha);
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

#pragma once

#include <lua.hpp>

class Canvas;

// What the graphics namespace and the legacy drawing functions share. The shapes run in
// C++, where the script time-out cannot reach, so each is clipped to the window before
// it loops: whatever its size and wherever it lies, what reaches the window is drawn
// exactly as asked, and what does not costs nothing.
namespace lua
{
struct Components
{
	int red, green, blue, alpha;
};

// Four optional colour components from the position on, each 255 by default and held
// within 0..255.
Components ReadComponents(lua_State *L, int first);

Canvas &Surface();

// Each of these draws nothing when the shape lies wholly off the window. A line with an
// end far off it walks only the part that reaches the window.
void DrawClippedLine(int x1, int y1, int x2, int y2, Components colour);
void DrawClippedRect(int x, int y, int width, int height, Components colour);
void FillClippedRect(int x, int y, int width, int height, Components colour);
void DrawClippedEllipse(int x, int y, int rx, int ry, Components colour);
void FillClippedEllipse(int x, int y, int rx, int ry, Components colour);
// The text ends at its first zero byte, as the surface has always drawn it.
void DrawClippedText(int x, int y, const char *text, Components colour);
} // namespace lua

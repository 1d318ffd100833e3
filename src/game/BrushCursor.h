#pragma once

#include "common/Point.h"

class Brush;
class Renderer;

// How the game view shows the brush under the mouse, in colours that stand out from the
// world beneath, for a point, a line being drawn, a box being drawn and a fill.
namespace BrushCursor
{
void RenderPoint(Brush &brush, Renderer &renderer, ui::Point position);
void RenderLine(Brush &brush, Renderer &renderer, ui::Point from, ui::Point to);
void RenderRect(Brush &brush, Renderer &renderer, ui::Point corner, ui::Point opposite);
void RenderFill(Brush &brush, Renderer &renderer, ui::Point position);
} // namespace BrushCursor

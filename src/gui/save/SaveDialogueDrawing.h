#pragma once

class Canvas;
class PixelImage;

namespace ui
{
class Window;
}

// What both save dialogues draw: a picture at the screen's left edge, behind them, their
// black box with a white frame over it, and the world's thumbnail in a grey frame.
void DrawSaveDialogueBox(Canvas &canvas, const ui::Window &dialogue, const unsigned char *picture, int pictureX);
void DrawFramedThumbnail(Canvas &canvas, const PixelImage &thumbnail, int x, int y);

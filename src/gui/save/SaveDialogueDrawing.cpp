#include "gui/save/SaveDialogueDrawing.h"

#include "graphics/Canvas.h"
#include "graphics/PixelImage.h"
#include "gui/interface/Window.h"

namespace
{
// The picture is added faintly, so that it does not outshine the dialogue.
constexpr float pictureIntensity = 0.7f;
constexpr int thumbnailFrameGrey = 180;
} // namespace

void DrawSaveDialogueBox(Canvas &canvas, const ui::Window &dialogue, const unsigned char *picture, int pictureX)
{
	const ui::Point at = dialogue.Position;
	const ui::Point size = dialogue.Size;
	// The picture sits at the screen's corner, whatever the dialogue's place.
	canvas.DrawSprite(picture, pictureX, 0, pictureIntensity);
	// A clear leaves its box's edge alone, so this blackens one pixel all round the window.
	canvas.ClearRect(at.X - 2, at.Y - 2, size.X + 3, size.Y + 3);
	canvas.DrawRect(at.X, at.Y, size.X, size.Y, 255, 255, 255, 255);
}

void DrawFramedThumbnail(Canvas &canvas, const PixelImage &thumbnail, int x, int y)
{
	canvas.DrawImage(thumbnail, x, y, 255);
	canvas.DrawRect(x, y, thumbnail.Width(), thumbnail.Height(), thumbnailFrameGrey, thumbnailFrameGrey,
	                thumbnailFrameGrey, 255);
}

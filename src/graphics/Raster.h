#pragma once

#include "common/Geometry.h"
#include "graphics/Pixel.h"

#include <cstdint>
#include <string_view>

class PixelImage;
class WorkerPool;

// The drawing primitives of the game, over a window-sized pixel array: WINDOWW × WINDOWH
// pixels, row stride WINDOWW, pixel (x, y) at target[x + WINDOWW * y]. The canvas that
// the windows draw into is one; the world renderer, which switches its target between
// the canvas and buffers of its own, is another.
//
// Every pixel is clipped on its own to the clip rectangle, which is the whole surface
// unless a panel narrows it, except that the contrast primitives (tool and brush
// outlines) keep to the world, 0..XRES-1 × 0..YRES-1, so that they never mark the tool
// bar or the menu bar. Colours are ints red, green, blue and alpha in 0..255, not
// masked; blending and adding follow Pixel.h.
class Raster
{
public:
	explicit Raster(Pixel *target) : target(target) {}

	// The array drawn into now.
	Pixel *target;
	// Threads that large fills may share out their rows among; none when null.
	WorkerPool *workers = nullptr;

	// A rectangle that drawing keeps to, inside the surface; the whole surface unless a
	// panel narrows it while its children draw. The contrast primitives keep to the world.
	struct ClipRect
	{
		int X = 0;
		int Y = 0;
		int Width = WINDOWW;
		int Height = WINDOWH;

		// The part that lies in both; empty ones have no width or height.
		ClipRect Intersection(const ClipRect &other) const;
	};
	// Limited to the surface.
	void SetClipRect(const ClipRect &rect);
	ClipRect GetClipRect() const { return clip; }

	void BlendPixel(int x, int y, int red, int green, int blue, int alpha);
	void AddPixel(int x, int y, int red, int green, int blue, int alpha);

	// Both end points included; the same pixels whichever end comes first.
	void DrawLine(int x1, int y1, int x2, int y2, int red, int green, int blue, int alpha);
	// The outline of the box x..x+width-1 × y..y+height-1. A box one pixel high or wide
	// blends that row or those side pixels twice.
	void DrawRect(int x, int y, int width, int height, int red, int green, int blue, int alpha);
	void FillRect(int x, int y, int width, int height, int red, int green, int blue, int alpha);
	// Ellipses with centre (x, y) and radii rx, ry; a zero radius gives a straight segment.
	// Only the columns that meet the clip rectangle are worked out, so any radius and any
	// centre cost no more than the window's width.
	void DrawEllipse(int x, int y, int rx, int ry, int red, int green, int blue, int alpha);
	void FillEllipse(int x, int y, int rx, int ry, int red, int green, int blue, int alpha);
	// Sets to 0 the inside of the outline that DrawRect draws with the same box:
	// x+1..x+width-1 × y+1..y+height-1.
	void ClearRect(int x, int y, int width, int height);

	// Light on dark and dark on light, in the world area only.
	void DrawContrastLine(int x1, int y1, int x2, int y2);
	// Every other pixel of the box's outline, as a checkerboard.
	void DrawContrastRect(int x, int y, int width, int height);
	// Where the width × height row-major mask is nonzero.
	void DrawContrastBitmap(const unsigned char *mask, int x, int y, int width, int height);

	// A width × height array with one alpha; at alpha 255 its rows are copied as they are.
	// Rows above and below the surface and columns left of it are cut, but an array that
	// overhangs the right edge is not drawn at all.
	void DrawPixels(const Pixel *pixels, int x, int y, int width, int height, int alpha);
	void DrawImage(const PixelImage &image, int x, int y, int alpha);
	// Adds a sprite: a width byte, a height byte, then red, green, blue, alpha for each
	// pixel, row by row; each alpha is scaled by the factor.
	void DrawSprite(const unsigned char *sprite, int x, int y, float factor);

	// Text in the built-in font. Texts end at their end or at a zero byte and carry the
	// font's colour escapes. The glyph operations return x plus the glyph's width.
	int DrawGlyph(int x, int y, unsigned char character, int red, int green, int blue, int alpha);
	int AddGlyph(int x, int y, unsigned char character, int red, int green, int blue, int alpha);
	// Draws a text with its escapes and line breaks; returns x.
	int DrawTextRun(int x, int y, std::string_view text, int red, int green, int blue, int alpha);
	// Nothing for an empty text (returns 0), otherwise DrawTextRun.
	int DrawText(int x, int y, std::string_view text, int red, int green, int blue, int alpha);
	// The text over a faint dark outline.
	void DrawOutlinedText(int x, int y, std::string_view text, int red, int green, int blue, int alpha);
	// One of the user-interface icons built from the font's symbol glyphs, for a dark
	// background or, with light set, a light one.
	void DrawIcon(int x, int y, int icon, int alpha, bool light);

	// Measuring needs no surface. The one-line measures skip the colour escapes but count
	// every other byte, 0x01, 0x0E and the line break included, at its glyph's width.
	static int GlyphWidth(unsigned char character);
	// Width of a one-line text minus its last pixel of spacing; -1 for an empty text.
	static int MeasureTextWidth(std::string_view text);
	// The same over the first n measured characters; -1 for an empty text or n = 0.
	static int MeasureTextPrefixWidth(std::string_view text, int n);
	// How many measured characters lie left of x (a character counts once x passes its
	// middle).
	static int CharIndexAtX(std::string_view text, int x);
	// Pixel position of a byte index in a multi-line text; returns its line number from 1.
	static int CharPosition(std::string_view text, int index, int &x, int &y);
	// Byte index at a pixel position of a multi-line text.
	static int CharIndexAtPoint(std::string_view text, int x, int y);
	// The widest line's width and the text's height (10, plus 12 for each line break).
	static void MeasureTextSize(std::string_view text, int &width, int &height);
	// Walks at most limit bytes of the text wrapped to the width; gives the last line's
	// width minus 1 and its y offset.
	static void MeasureWrappedText(std::string_view text, int limit, int width, int &lastLineWidth, int &y);
	// Height of the text wrapped to the width: 12 for each line.
	static int WrappedTextHeight(std::string_view text, int width);

protected:
	// Blends rows top..bottom of column x, as far as they lie in the clip rectangle.
	void BlendColumn(std::int64_t x, std::int64_t top, std::int64_t bottom, int red, int green, int blue, int alpha);

	// Whether a pixel lies in the clip rectangle.
	bool InClip(int x, int y) const
	{
		return unsigned(x - clip.X) < unsigned(clip.Width) && unsigned(y - clip.Y) < unsigned(clip.Height);
	}

	ClipRect clip;
};

/*
 * Draws single font glyphs onto the raster's target and into pixel images. Each drawing method
 * pairs a pixel array and its clip with a pixel rule, and one shared template replaces every
 * visible cell's pixel by what the rule makes of the old pixel and the cell's level. The result is
 * x plus the glyph's full width, even when the clip hides cells.
 */
#include "graphics/FontGlyphs.h"

#include "graphics/PixelImage.h"
#include "graphics/Raster.h"

namespace
{
// Draws a glyph into a row-major pixel array through one of the pixel rules.
template<class Rule>
int PutGlyph(Pixel *pixels, int stride, const GlyphClip &clip, int x, int y, unsigned char character, Rule rule)
{
	const Glyph glyph(character);
	ForEachGlyphCell(glyph, x, y, clip, [&](int px, int py, int column, int row) {
		// Nothing checks bounds here, so the clip must lie inside the array and stride must be its
		// full row length.
		Pixel &pixel = pixels[px + py * stride];
		pixel = rule(pixel, glyph.Level(column, row));
	});
	return x + glyph.Width();
}

auto BlendRule(int red, int green, int blue, int alpha)
{
	// Level 1 at alpha 255 blends with 85. Level 0 still writes, taking a lit channel from 200 to
	// 199.
	return [=](Pixel old, int level) { return BlendedPixel(old, red, green, blue, alpha * level / 3); };
}

auto AddRule(int red, int green, int blue, int alpha)
{
	return [=](Pixel old, int level) { return AddedPixel(old, red, green, blue, alpha * level / 3); };
}

// Stores the colour darkened by the coverage, so the empty cells of the box turn black.
auto StoreRule(int red, int green, int blue, int alpha)
{
	return [=](Pixel, int level) {
		const int a = alpha * level / 3;
		// The shift divides by 256, so a channel of 255 at a = 255 is stored as 254.
		return PixelRGB((red * a) >> 8, (green * a) >> 8, (blue * a) >> 8);
	};
}

GlyphClip ClipOf(const Raster::ClipRect &rect)
{
	// X 10 with Width 5 gives an exclusive right edge of 15.
	return {rect.X, rect.Y, rect.X + rect.Width, rect.Y + rect.Height};
}
} // namespace

int Raster::GlyphWidth(unsigned char character)
{
	return Glyph(character).Width();
}

int Raster::DrawGlyph(int x, int y, unsigned char character, int red, int green, int blue, int alpha)
{
	return PutGlyph(target, WINDOWW, ClipOf(clip), x, y, character, BlendRule(red, green, blue, alpha));
}

int Raster::AddGlyph(int x, int y, unsigned char character, int red, int green, int blue, int alpha)
{
	return PutGlyph(target, WINDOWW, ClipOf(clip), x, y, character, AddRule(red, green, blue, alpha));
}

int PixelImage::SetGlyph(int x, int y, unsigned char character, int red, int green, int blue, int alpha)
{
	return PutGlyph(Pixels(), width, {0, 0, width, height}, x, y, character, StoreRule(red, green, blue, alpha));
}

int PixelImage::BlendGlyph(int x, int y, unsigned char character, int red, int green, int blue, int alpha)
{
	return PutGlyph(Pixels(), width, {0, 0, width, height}, x, y, character, BlendRule(red, green, blue, alpha));
}

int PixelImage::AddGlyph(int x, int y, unsigned char character, int red, int green, int blue, int alpha)
{
	return PutGlyph(Pixels(), width, {0, 0, width, height}, x, y, character, AddRule(red, green, blue, alpha));
}

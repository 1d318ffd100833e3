/*
 * Paints the small pictures that stand for walls in the tool menu. MakeWallIcon looks the wall up
 * in a table copied once, then picks a painter by wall id, and for the remaining walls a pattern
 * by draw style. The painters write through IconPainter, whose Set drops pixels outside the image,
 * so fixed offsets are harmless on a small icon. Pixels that no pattern claims keep the image's
 * initial colour.
 */
#include "graphics/FontSymbols.h"
#include "graphics/PixelImage.h"
#include "render/Renderer.h"
#include "render/WallStyles.h"
#include "simulation/Tables.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace
{
const std::vector<WallTypeInfo> &WallTable()
{
	// Copied on the first call and shared by later ones; the language makes this initialisation
	// safe when threads race to it.
	static const std::vector<WallTypeInfo> table = CopyWallTypeTable();
	return table;
}

// Icons are drawn a shade darker than the walls themselves.
Pixel Shaded(std::uint32_t colour)
{
	// A full channel of 255 becomes 254 and 128 becomes 127, while 0 stays 0.
	return PixelRGB((PixelRed(colour) * 255) >> 8, (PixelGreen(colour) * 255) >> 8, (PixelBlue(colour) * 255) >> 8);
}

constexpr Pixel crossRed = 0xFE0000;

class IconPainter
{
public:
	explicit IconPainter(PixelImage &image) : image(image) {}

	void Set(int x, int y, Pixel colour)
	{
		if (x >= 0 && x < image.Width() && y >= 0 && y < image.Height())
			image.At(x, y) = colour;
	}
	// Asks colourAt for each pixel, row by row; an empty answer leaves the pixel as it was.
	template<class Colour> void Fill(Colour &&colourAt)
	{
		for (int y = 0; y < image.Height(); y++)
			for (int x = 0; x < image.Width(); x++)
				if (const auto colour = colourAt(x, y))
					Set(x, y, *colour);
	}

	PixelImage &image;
};

using Maybe = std::optional<Pixel>;

// A closed wall on the left that opens along a diagonal (or the reverse, for holes).
void PaintOpening(IconPainter &paint, Pixel pc, bool closedOnLeft)
{
	const int width = paint.image.Width();
	paint.Fill([&](int x, int y) -> Maybe {
		// The edge moves one pixel right per row: at width 28 it lies at x = 7 on row 0 and x = 12
		// on row 5. The closed side fills three pixels in four, the open side the remaining one.
		const bool left = x < width / 4 + y;
		const bool bothOdd = (x & 1) && (y & 1);
		const bool closed = left == closedOnLeft;
		if (closed ? !bothOdd : bothOdd)
			return pc;
		return std::nullopt;
	});
}

void PaintEraser(IconPainter &paint, Pixel pc)
{
	const int width = paint.image.Width();
	paint.Fill([&](int x, int y) -> Maybe {
		if (x >= width / 2)
			return pc;
		if ((x & 1) ? y % 4 == 0 : (x >= 2 && y % 4 == 2))
			return pc;
		return std::nullopt;
	});
	// Two strokes, each two pixels wide, cross at x = 13 between rows 6 and 7. The width sets only
	// how many rows they run, not where they cross.
	const int c = (width - 4) / 2;
	for (int k = 3; k < c; k++)
		for (int x : {k + 6, k + 7, 19 - k, 20 - k})
			paint.Set(x, k, crossRed);
}

void PaintEraseAll(IconPainter &paint)
{
	const int width = paint.image.Width();
	// A rainbow band, the same on every row.
	int counters[3] = {100, 150, 50};
	int steps[3] = {15, -15, -15};
	const int ceilings[3] = {150, 200, 200};
	std::vector<Pixel> band(std::size_t(std::max(width, 0)));
	for (int x = 0; x < width; x++) {
		int channels[3];
		for (int c = 0; c < 3; c++) {
			// Each counter swings between just under 15 and just over 200, turning after it passes
			// a limit. The third goes 50, 35, 20, 5, then climbs again. The ceiling clips only the
			// colour, so the first channel stays at 150 while its counter runs on to 205 and back.
			counters[c] += steps[c];
			channels[c] = counters[c] < 1 ? 0 : std::min(std::max(counters[c], 0), ceilings[c]);
			channels[c] = (channels[c] * 255) >> 8;
		}
		band[x] = PixelRGB(channels[0], channels[1], channels[2]);
		for (int c = 0; c < 3; c++) {
			if (counters[c] < 15)
				steps[c] = 15;
			else if (counters[c] > 200)
				steps[c] = -15;
		}
	}
	paint.Fill([&](int x, int) -> Maybe { return band[x]; });
	const int c = (width - 4) / 2;
	for (int i = 3; i < c; i++) {
		// Two crosses side by side, centred at x = 7 and x = 18; on row 3 the first covers 3, 4,
		// 10 and 11, the second 14, 15, 21 and 22.
		const int q = 25 - i;
		for (int x : {i, i + 1, q - 12, q - 11, i + 11, i + 12, q - 1, q})
			paint.Set(x, i, crossRed);
	}
}

void PaintStreamline(IconPainter &paint)
{
	const int width = paint.image.Width(), height = paint.image.Height();
	constexpr Pixel frame = 0x9F9F9F;
	paint.Fill([&](int x, int y) -> Maybe {
		if (y == 0 || y == height - 1 || x == 0 || x == width - 1)
			return frame;
		return std::nullopt;
	});
	paint.image.SetGlyph(4, 2, Glyphs::SmallDiamond, 255, 255, 255, 255);
	for (int x = width / 3; x < width; x++) {
		// The conversion truncates towards zero, so the wave stays on rows 4 to 10.
		const int y = int(std::cos(float(x) * 0.3f) * 3.9000001) + 7;
		paint.Set(x, y, 0xFEFEFE);
	}
}
} // namespace

std::unique_ptr<PixelImage> Renderer::MakeWallIcon(int wallId, int width, int height)
{
	const std::vector<WallTypeInfo> &table = WallTable();
	if (wallId < 0 || wallId >= int(table.size()))
		return nullptr;
	auto image = std::make_unique<PixelImage>(std::max(width, 0), std::max(height, 0));
	IconPainter paint(*image);
	const WallTypeInfo &info = table[wallId];
	const Pixel pc = Shaded(info.colour), gc = Shaded(info.eglow);

	// These walls have pictures of their own and return before their draw style is looked at.
	switch (wallId) {
	case WL_EWALL:
		PaintOpening(paint, pc, true);
		return image;
	case WL_EHOLE:
		PaintOpening(paint, pc, false);
		return image;
	case WL_CNDTW:
		paint.Fill([&](int x, int y) -> Maybe { return (x & 1) || (y & 1) ? Pixel(0x7F7F7F) : pc; });
		return image;
	case WL_ERASE:
		PaintEraser(paint, pc);
		return image;
	case WL_ERASEA:
		PaintEraseAll(paint);
		return image;
	case WL_STRM:
		PaintStreamline(paint);
		return image;
	default:
		break;
	}
	switch (info.drawstyle) {
	case STYLE_SPARSE:
		paint.Fill([&](int x, int y) -> Maybe {
			// Even rows only, with the dots shifted by one on every second of them: even x on row
			// 0, odd x on row 2.
			if (y % 2 == 0 && x % 2 == (y / 2) % 2)
				return pc;
			return std::nullopt;
		});
		break;
	case STYLE_DOTTED:
		paint.Fill([&](int x, int y) -> Maybe {
			if (x % 2 == 0 && y % 2 == 0)
				return pc;
			return std::nullopt;
		});
		break;
	case STYLE_SOLID:
		paint.Fill([&](int, int) -> Maybe { return pc; });
		break;
	case STYLE_STRIPED:
		paint.Fill([&](int x, int y) -> Maybe {
			if (x % 4 == y % 4)
				return pc;
			// The glow colour follows one pixel to the right of each diagonal. The second test
			// handles the wrap: on row 3 the diagonal is at x = 3 and its glow at x = 4, where x %
			// 4 is 0.
			if (x % 4 == y % 4 + 1 || (x % 4 == 0 && y % 4 == 3))
				return gc;
			return Pixel(0x1F1F1F);
		});
		break;
	default:
		break; // other walls of style 0 stay black
	}
	return image;
}

#include "graphics/FontSymbols.h"
#include "graphics/Raster.h"

#include <array>

namespace
{
struct Rgb
{
	int red, green, blue;
};

// One glyph of an icon, in its colours for dark and for light backgrounds.
struct Layer
{
	unsigned char glyph;
	Rgb dark;
	Rgb light;
};

// Where an icon's glyphs go relative to the point the caller gives.
struct Offset
{
	int dx, dy;
};

constexpr Offset A{0, -1}, B{0, 0}, C{1, -1}, D{1, 0};
constexpr Rgb white{255, 255, 255}, black{0, 0, 0};

constexpr Layer Plain(unsigned char glyph, Rgb colour)
{
	return {glyph, colour, colour};
}

// White on dark, black on light.
constexpr Layer Ink(unsigned char glyph)
{
	return {glyph, white, black};
}

struct IconArt
{
	Offset at;
	std::array<Layer, 3> layers;
	int layerCount;
	// The three colour circles of render options mix by adding on a dark background.
	bool added = false;
};

constexpr IconArt One(Offset at, Layer a)
{
	return {at, {a}, 1};
}

constexpr IconArt Two(Offset at, Layer a, Layer b)
{
	return {at, {a, b}, 2};
}

// Icons 1 to 36; icon 4 also writes a word and is drawn on its own.
constexpr std::array<IconArt, Icons::Count + 1> iconArt = {
    // unknown numbers: the letter t
    One(A, Ink('t')),
    // 1 open: a folder
    One(A, Ink(129)),
    // 2 reload
    One(A, Ink(145)),
    // 3 save: a floppy disk
    One(A, Ink(130)),
    // 4 vote up, with the word
    One({-11, 0}, {203, {0, 187, 18}, {0, 100, 0}}),
    // 5 vote down
    One(A, {202, {187, 40, 0}, {100, 10, 0}}),
    // 6 tags: a note and pencil
    One(A, Ink(131)),
    // 7 erase everything: a bin
    One(A, Ink(146)),
    // 8 sign in: a key
    One(B, Ink(132)),
    // 9 render options: three colour circles
    IconArt{B, {Plain(216, {255, 0, 0}), Plain(217, {0, 255, 0}), Plain(218, {0, 0, 255})}, 3, true},
    // 10 simulation options: a gear
    One(B, Ink(207)),
    // 11 pause
    One(A, Ink(144)),
    // 12 sort by votes
    IconArt{A,
            {Layer{169, {144, 48, 32}, {44, 48, 32}}, Layer{168, {32, 144, 32}, {32, 44, 32}},
             Layer{167, white, {128, 128, 128}}},
            3},
    // 13 sort by date: a clock
    One(A, {166, white, {32, 32, 32}}),
    // 14 my own: a house
    Two(A, Plain(148, {192, 160, 64}), {147, white, {32, 32, 32}}),
    // 15 favourites: a star
    One(A, {204, {192, 160, 64}, {100, 80, 32}}),
    // 16 search: a glass
    Two(A, Plain(142, {30, 30, 180}), Plain(143, white)),
    // 17 remove: minus on a red disc
    Two(A, Plain(134, {159, 47, 31}), Ink(133)),
    // 18 add: plus on a green disc
    Two(A, Plain(134, {32, 144, 32}), Ink(137)),
    // 19 a light bulb
    One(A, {227, {255, 255, 0}, {140, 140, 0}}),
    // 20 user name: a person
    Two(A, Plain(139, {32, 64, 128}), Ink(138)),
    // 21 password: a key
    Two(A, Plain(140, {160, 144, 32}), Ink(132)),
    // 22 clear: a cross
    One(A, {170, {230, 230, 230}, {20, 20, 20}}),
    // 23 effects: sparkles
    One(C, Plain(225, {255, 255, 160})),
    // 24 fire
    Two(D, Plain(155, {255, 0, 0}), Plain(156, {255, 255, 64})),
    // 25 glow
    One(C, Plain(223, {200, 255, 255})),
    // 26 blur: a drop
    One(C, {196, {100, 150, 255}, {50, 70, 180}}),
    // 27 blob
    One(C, {191, {55, 255, 55}, {55, 180, 55}}),
    // 28 basic: points
    One(D, {219, {255, 255, 200}, {50, 50, 0}}),
    // 29 alternative air
    Two(D, {212, {255, 55, 55}, {180, 55, 55}}, {213, {55, 255, 55}, {55, 180, 55}}),
    // 30 pressure: a gauge
    One(D, {153, {255, 212, 32}, {180, 160, 16}}),
    // 31 velocity
    One(C, Plain(152, {128, 160, 255})),
    // 32 gravity lensing
    One(C, Plain(222, white)),
    // 33 persistence
    One(D, {154, {212, 212, 212}, {20, 20, 20}}),
    // 34 heat: a thermometer
    Two({3, -1}, Plain(190, {255, 0, 0}), Ink(189)),
    // 35 life: an hourglass
    One(B, Ink(224)),
    // 36 heat gradient
    One(D, {211, {205, 50, 205}, {255, 50, 255}}),
};
} // namespace

void Raster::DrawIcon(int x, int y, int icon, int alpha, bool light)
{
	// Unknown numbers show the letter t, so a wrong number is noticed but harmless.
	const IconArt &art = iconArt[icon >= 1 && icon <= Icons::Count ? icon : 0];
	const int atX = x + art.at.dx;
	const int atY = y + art.at.dy;
	for (int i = 0; i < art.layerCount; i++) {
		const Layer &layer = art.layers[i];
		const Rgb &colour = light ? layer.light : layer.dark;
		if (art.added && !light)
			AddGlyph(atX, atY, layer.glyph, colour.red, colour.green, colour.blue, alpha);
		else
			DrawGlyph(atX, atY, layer.glyph, colour.red, colour.green, colour.blue, alpha);
	}
	if (icon == Icons::VoteUp) {
		const Rgb &colour = light ? art.layers[0].light : art.layers[0].dark;
		DrawText(x + 2, y, "Vote", colour.red, colour.green, colour.blue, alpha);
	}
}

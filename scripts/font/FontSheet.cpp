// Draws every glyph of the built-in font, every icon on dark and light backgrounds, the
// composite marks the screens build from glyphs, and some running text, so that whoever
// edits the art can look at it. Usage: FontSheet OUTPUT.ppm [SCALE]
// The picture is a binary PPM, each pixel repeated SCALE times in both directions.

#include "graphics/Canvas.h"
#include "graphics/FontSymbols.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace
{
constexpr int sheetWidth = 640;
constexpr int sheetHeight = 680;
constexpr Pixel darkBackground = 0x181818;
constexpr Pixel lightBackground = 0xE8E8E8;

void Fill(Canvas &canvas, int x, int y, int width, int height, Pixel colour)
{
	canvas.FillRect(x, y, width, height, PixelRed(colour), PixelGreen(colour), PixelBlue(colour), 255);
}

std::string Hex(int value)
{
	char text[4];
	std::snprintf(text, sizeof text, "%02X", value);
	return text;
}

// Sixteen rows of sixteen glyphs, each under its code.
int DrawGlyphTable(Canvas &canvas, int top)
{
	constexpr int cellWidth = 36, cellHeight = 26;
	for (int code = 0; code < 256; code++) {
		const int x = 8 + (code % 16) * cellWidth;
		const int y = top + (code / 16) * cellHeight;
		canvas.DrawText(x, y, Hex(code), 110, 110, 110, 255);
		// A faint box shows the glyph's width, so spacing can be judged.
		Fill(canvas, x, y + 12, Canvas::GlyphWidth(code), 10, 0x303030);
		canvas.DrawGlyph(x, y + 12, code, 255, 255, 255, 255);
	}
	return top + 16 * cellHeight;
}

// The icons in two rows of eighteen, each under its number.
int DrawIcons(Canvas &canvas, int top, bool light)
{
	constexpr int cellWidth = 34, cellHeight = 32, perRow = 18;
	Fill(canvas, 0, top, sheetWidth, 2 * cellHeight, light ? lightBackground : darkBackground);
	for (int icon = 1; icon <= Icons::Count; icon++) {
		const int x = 14 + ((icon - 1) % perRow) * cellWidth;
		const int y = top + 2 + ((icon - 1) / perRow) * cellHeight;
		const int shade = light ? 90 : 140;
		canvas.DrawText(x, y, std::to_string(icon), shade, shade, shade, 255);
		canvas.DrawIcon(x + 2, y + 16, icon, 255, light);
	}
	return top + 2 * cellHeight;
}

// The marks that screens build from several glyphs.
void DrawComposites(Canvas &canvas, int top)
{
	int x = 8;
	// A save's vote bubble showing -12.
	const std::string background = {char(Glyphs::BubbleFillLeft), char(Glyphs::BubbleFillDigit),
	                                char(Glyphs::BubbleFillDigit), char(Glyphs::BubbleFillLast),
	                                char(Glyphs::BubbleFillRight)};
	std::string border = background;
	for (char &c : border)
		c = char(c - 14);
	const std::string votes = {'-', char(Glyphs::SmallDigitZero + 1), char(Glyphs::SmallDigitZero + 2)};
	canvas.DrawText(x, top, background, 16, 72, 16, 255);
	canvas.DrawText(x, top, border, 192, 192, 192, 255);
	canvas.DrawText(x + 3, top, votes, 255, 255, 255, 255);
	x += 40;
	// The save history clock over its white patch, and the padlock of an unpublished save.
	canvas.FillRect(x + 1, top + 1, 7, 8, 255, 255, 255, 255);
	canvas.DrawText(x, top, std::string(1, char(Glyphs::Clock)), 200, 100, 80, 255);
	x += 20;
	canvas.DrawText(x, top, std::string(1, char(Glyphs::PadlockLight)), 255, 255, 255, 255);
	canvas.DrawText(x, top, std::string(1, char(Glyphs::PadlockBody)), 212, 151, 81, 255);
	x += 20;
	// The sign tool: the board filled in blue under its outline.
	canvas.DrawGlyph(x, top, Glyphs::SignBoard, 32, 64, 128, 255);
	canvas.DrawGlyph(x, top, Glyphs::SignPointerLeft, 255, 255, 255, 255);
	x += 16;
	// The sample tool's dropper with the blue in its tube.
	canvas.DrawGlyph(x, top, Glyphs::Dropper, 255, 255, 255, 255);
	for (auto [dx, dy] : {std::pair{2, 7}, {3, 6}, {4, 5}})
		canvas.BlendPixel(x + dx, top + dy, 100, 180, 255, 255);
	x += 16;
	std::string marks;
	for (unsigned char mark : {Glyphs::SignPointerLeft, Glyphs::SignPointerMiddle, Glyphs::SignPointerRight,
	                           Glyphs::SignNoPointer, Glyphs::Close, Glyphs::ElementSearch, Glyphs::FavouriteMark})
		marks += std::string(1, char(mark)) + " ";
	marks += std::string(3, char(Glyphs::SmallDiamond));
	canvas.DrawText(x, top, marks, 255, 255, 255, 255);
	x += Canvas::MeasureTextWidth(marks) + 12;
	canvas.DrawText(x, top, "123. " + std::string(1, char(Glyphs::Record)) + " REC", 255, 50, 20, 255);
	x += 60;
	canvas.DrawText(x, top, std::string(1, char(Glyphs::PreviousPage)) + " Prev", 255, 255, 255, 255);
	x += 44;
	canvas.DrawText(x, top, "Next " + std::string(1, char(Glyphs::NextPage)), 255, 255, 255, 255);
	x += 44;
	canvas.DrawText(x, top, std::string(19, char(Glyphs::Rule)), 255, 255, 255, 255);
}

const char *const paragraph =
    "Quazelbox: paint sand, water, fire and wires into the world and watch them fall,\n"
    "flow, burn, conduct and explode. The quick brown fox jumps over the lazy dog; 0123456789.\n"
    "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG! (ctrl+g) [x: 1024, y: 768] {a|b} #$%&*@~^_`'\"\n"
    "Sand effect \bg(ctrl+g)\x0e  Temp: 22.00 C, Pressure: -3.14  \x0f\xef\xef\x10Yellow hint\x0e  \brRed \btblue";

void DrawParagraph(Canvas &canvas, int top)
{
	Fill(canvas, 0, top, sheetWidth, 50, darkBackground);
	canvas.DrawText(8, top + 2, paragraph, 255, 255, 255, 255);
	Fill(canvas, 0, top + 50, sheetWidth, 50, lightBackground);
	canvas.DrawText(8, top + 52, paragraph, 0, 0, 0, 255);
}

bool WritePpm(const Canvas &canvas, const char *path, int scale)
{
	std::ofstream file(path, std::ios::binary);
	file << "P6\n" << sheetWidth * scale << " " << sheetHeight * scale << "\n255\n";
	for (int y = 0; y < sheetHeight * scale; y++)
		for (int x = 0; x < sheetWidth * scale; x++) {
			const Pixel pixel = canvas.Pixels()[x / scale + WINDOWW * (y / scale)];
			const char rgb[3] = {char(PixelRed(pixel)), char(PixelGreen(pixel)), char(PixelBlue(pixel))};
			file.write(rgb, 3);
		}
	file.close();
	return bool(file);
}
} // namespace

int main(int argc, char **argv)
{
	if (argc < 2) {
		std::cerr << "usage: " << argv[0] << " OUTPUT.ppm [SCALE]\n";
		return 2;
	}
	const int scale = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
	Canvas canvas;
	canvas.Clear();
	Fill(canvas, 0, 0, sheetWidth, sheetHeight, darkBackground);
	int y = DrawGlyphTable(canvas, 6);
	y = DrawIcons(canvas, y, false);
	y = DrawIcons(canvas, y, true);
	Fill(canvas, 0, y, sheetWidth, 26, 0x303030);
	DrawComposites(canvas, y + 6);
	DrawParagraph(canvas, y + 26);
	if (!WritePpm(canvas, argv[1], scale)) {
		std::cerr << argv[1] << ": cannot be written\n";
		return 1;
	}
	return 0;
}

// Build step: packs the font art under assets/font into the C++ tables the game draws
// text with. Usage: PackFont OUTPUT.cpp ART.txt...
// Refuses (exit status 1, nothing written) any art that the text layout cannot rely on.

#include "graphics/FontArt.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace
{
std::string ReadFile(const std::string &path)
{
	std::ifstream file(path, std::ios::binary);
	if (!file)
		throw FontArtError(path + ": cannot be read");
	std::ostringstream text;
	text << file.rdbuf();
	return text.str();
}

void WriteFile(const std::string &path, const std::string &text)
{
	std::ofstream file(path, std::ios::binary | std::ios::trunc);
	file << text;
	file.close();
	if (!file)
		throw FontArtError(path + ": cannot be written");
}
} // namespace

int main(int argc, char **argv)
{
	if (argc < 3) {
		std::cerr << "usage: " << argv[0] << " OUTPUT.cpp ART.txt...\n";
		return 2;
	}
	try {
		std::vector<GlyphArt> glyphs;
		for (int i = 2; i < argc; i++) {
			auto parsed = ParseFontArt(ReadFile(argv[i]), argv[i]);
			glyphs.insert(glyphs.end(), parsed.begin(), parsed.end());
		}
		WriteFile(argv[1], FontDataSource(PackFont(glyphs)));
	} catch (const FontArtError &error) {
		std::cerr << "font: " << error.what() << "\n";
		return 1;
	}
	return 0;
}

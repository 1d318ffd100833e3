#include "simulation/Tables.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

#include <array>
#include <cstdint>

namespace
{
// The colours of the variants, taken once from the Life menu table. A constant, so the
// worlds of both threads may read it.
const std::array<std::uint32_t, NGOL> &VariantColours()
{
	static const std::array<std::uint32_t, NGOL> colours = [] {
		std::array<std::uint32_t, NGOL> table{};
		const std::vector<LifeTypeInfo> variants = CopyLifeMenuTable();
		for (int v = 0; v < NGOL && v < int(variants.size()); v++)
			table[v] = variants[v].colour;
		return table;
	}();
	return colours;
}

// The variants with more than two states, by ctype.
constexpr int LOTE = 19, FRG2 = 20, STAR = 21, FROG = 22, BRAN = 23;

struct Rgb
{
	int r, g, b;
};

// A dying cell of a many-state variant darkens as its remaining states run down.
Rgb DyingColour(int variant, int states)
{
	switch (variant) {
	case LOTE:
		return {255, states == 2 ? 128 : (states == 1 ? 255 : 0), 0};
	case FRG2:
		return states == 2 ? Rgb{0, 100, 50} : Rgb{0, 255, 90};
	case STAR: {
		constexpr int blues[] = {70, 230, 190, 150, 128};
		return {0, 0, states >= 1 && states <= 4 ? blues[states] : 70};
	}
	case FROG:
		return states == 2 ? Rgb{0, 100, 0} : Rgb{0, 255, 0};
	default: // BRAN
		return states == 1 ? Rgb{150, 150, 0} : Rgb{255, 255, 0};
	}
}
} // namespace

// The element behind every Game of Life variant; the Life step evolves it and the menu offers each variant as its own
// tool.
Element_LIFE::Element_LIFE()
{
	Name = "LIFE";
	Colour = 0x0CAC00;
	MakeSolid(*this);
	HoldStill(*this);
	MenuSection = SC_LIFE;
	Enabled = 1;
	Hardness = 0;
	Temperature = 9000.0f;
	HeatConduct = 40;
	Properties = TYPE_SOLID | PROP_LIFE;
	Description = "Game Of Life! B3/S23";
	Graphics = &Element_LIFE::graphics;
	VariantColours();
}

// Each variant has its colour; a cell outside the variants shows the element's own.
int Element_LIFE::graphics(GraphicsContext &, const Particle &cpart, int, int, int &, int &, int &colr, int &colg,
                           int &colb, int &, int &, int &, int &)
{
	const int variant = cpart.ctype;
	if (variant >= 0 && variant < LOTE) {
		const std::uint32_t colour = VariantColours()[variant];
		colr = (colour >> 16) & 0xFF;
		colg = (colour >> 8) & 0xFF;
		colb = colour & 0xFF;
	} else if (variant >= LOTE && variant <= BRAN) {
		const Rgb colour = DyingColour(variant, cpart.tmp);
		colr = colour.r;
		colg = colour.g;
		colb = colour.b;
	}
	// Any other value keeps the element's colour, which the renderer has passed in.
	return 0;
}

#include "simulation/GraphicsContext.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/fire/Flames.h"
#include <array>
#include <cstdint>
#include <utility>

namespace
{
struct Rgb
{
	int r, g, b;
};

// The cold flame's colours at a few points of its life; the table runs straight between them.
constexpr std::pair<int, Rgb> ColdFlameStops[] = {
    {0, {0, 0, 0}}, {50, {33, 31, 78}}, {100, {64, 89, 138}}, {150, {84, 150, 174}}, {199, {94, 193, 196}},
};

constexpr int Between(int from, int to, int step, int steps)
{
	return from + ((to - from) * step * 2 + (to >= from ? steps : -steps)) / (2 * steps);
}

constexpr std::array<std::uint8_t, GraphicsContext::GradientSize * 3> MakeColdFlameColours()
{
	std::array<std::uint8_t, GraphicsContext::GradientSize * 3> table{};
	for (std::size_t stop = 0; stop + 1 < std::size(ColdFlameStops); stop++) {
		const auto [first, from] = ColdFlameStops[stop];
		const auto [last, to] = ColdFlameStops[stop + 1];
		for (int k = first; k <= last; k++) {
			table[3 * k] = std::uint8_t(Between(from.r, to.r, k - first, last - first));
			table[3 * k + 1] = std::uint8_t(Between(from.g, to.g, k - first, last - first));
			table[3 * k + 2] = std::uint8_t(Between(from.b, to.b, k - first, last - first));
		}
	}
	return table;
}
} // namespace

// 200 colours from black through blue to pale cyan, RGB byte triples.
constexpr std::array<std::uint8_t, GraphicsContext::GradientSize * 3> ColdFlameColours = MakeColdFlameColours();

// A cold flame glows blue, fading twice as slowly as it burns down.
int Element_CFLM::graphics(GraphicsContext &, const Particle &cpart, int, int, int &pixelMode, int &, int &colr,
                           int &colg, int &colb, int &firea, int &firer, int &fireg, int &fireb)
{
	const int fade = cpart.life / 2; // the colour table moves in whole steps
	DrawAsFlame(ColdFlameColours.data(), float(fade), pixelMode, colr, colg, colb, firea, firer, fireg, fireb);
	return 0;
}

// Cold flame burns at absolute zero and has no update routine: its record is its behaviour. Saves know it by an
// older identifier.
Element_CFLM::Element_CFLM()
{
	Name = "CFLM";
	Colour = 0x8080FF;
	ShowInMenu(*this, SC_EXPLOSIVE);
	MoveLikeFlame(*this);
	HotAir = 0.0005f;
	Hardness = 1;
	Weight = 2;
	Temperature = 0.0f;
	HeatConduct = 88;
	Properties = TYPE_GAS | PROP_LIFE_DEC | PROP_LIFE_KILL;
	Description = "Sub-zero flame.";
	Graphics = &Element_CFLM::graphics;
}

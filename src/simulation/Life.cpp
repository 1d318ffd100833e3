#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

#include <cstring>

// One generation of the Life elements over the whole world at once. Pass 1 counts, for
// every pixel, the living cells around it by variant; pass 2 gives births, survivals
// and deaths. The working area wraps round as a torus whatever the edge mode.

namespace
{
constexpr int AreaLeft = UPDATE_MARGIN, AreaTop = UPDATE_MARGIN;
constexpr int AreaWidth = XRES - 2 * UPDATE_MARGIN;  // 1592
constexpr int AreaHeight = YRES - 2 * UPDATE_MARGIN; // 892

// Neighbours are at most one pixel outside the area, so wrapping is one step back in.
int WrapX(int x)
{
	return x < AreaLeft ? x + AreaWidth : (x >= AreaLeft + AreaWidth ? x - AreaWidth : x);
}

int WrapY(int y)
{
	return y < AreaTop ? y + AreaHeight : (y >= AreaTop + AreaHeight ? y - AreaHeight : y);
}

// Variants met around a pixel are listed as variant << 4 | count.
constexpr int VariantOf(std::uint16_t word)
{
	return word >> 4;
}

constexpr int CountOf(std::uint16_t word)
{
	return word & 0xF;
}
} // namespace

void Simulation::StepLife()
{
	lifeStepCounter = 0;
	for (int y = AreaTop; y < AreaTop + AreaHeight; y++)
		for (int x = AreaLeft; x < AreaLeft + AreaWidth; x++)
			CountLifeNeighbours(x, y);
	for (int y = AreaTop; y < AreaTop + AreaHeight; y++)
		for (int x = AreaLeft; x < AreaLeft + AreaWidth; x++)
			ApplyLifeRules(x, y);
}

void Simulation::CountLifeNeighbours(int x, int y)
{
	const MapEntry entry = pmap[y][x];
	if (!entry) {
		lifeState[y][x] = 0;
		return;
	}
	if (TypeOf(entry) != PT_LIFE)
		return;
	Particle &cell = parts[SlotOf(entry)];
	if (cell.ctype < 0 || cell.ctype >= NGOL) {
		KillParticle(SlotOf(entry));
		return;
	}
	const int v = cell.ctype + 1;
	lifeState[y][x] = std::uint8_t(v);
	if (cell.tmp != lifeRules[v][LIFE_RULE_STATES] - 1) {
		cell.tmp--; // a dying stage fades by one each generation
		return;
	}
	for (int dx = -1; dx <= 1; dx++)
		for (int dy = -1; dy <= 1; dy++) {
			const int ax = WrapX(x + dx), ay = WrapY(y + dy);
			const MapEntry around = pmap[ay][ax];
			if (around && TypeOf(around) != PT_LIFE)
				continue;
			std::uint16_t *words = lifeNeighbours[ay][ax];
			words[0]++;
			for (int k = 1; k < LIFE_NEIGHBOUR_WORDS; k++) {
				if (!words[k]) {
					words[k] = std::uint16_t(v << 4 | 1);
					break;
				}
				if (VariantOf(words[k]) == v) {
					words[k]++;
					break;
				}
			}
		}
}

// The variant born on an empty pixel with n living neighbours: the lowest one that has
// a birth rule for n and holds at least half of them. 0 for none.
int Simulation::LifeBirthVariant(const std::uint16_t *words, int n) const
{
	int winner = 0;
	for (int k = 1; k < LIFE_NEIGHBOUR_WORDS && words[k]; k++) {
		const int g = VariantOf(words[k]);
		if ((lifeRules[g][n] & LIFE_RULE_BORN) && CountOf(words[k]) >= (n >> 1) + (n & 1) && (!winner || g < winner))
			winner = g;
	}
	return winner;
}

void Simulation::ApplyLifeRules(int x, int y)
{
	const MapEntry entry = pmap[y][x];
	const bool wasLife = entry && TypeOf(entry) == PT_LIFE;
	if (entry && !wasLife)
		return;
	std::uint16_t *words = lifeNeighbours[y][x];
	const int n = words[0];
	if (n) {
		if (!entry) {
			const int g = LifeBirthVariant(words, n);
			if (g)
				CreateParticle(PLACE_PLAIN, x, y, PT_LIFE, g - 1);
		} else {
			Particle &cell = parts[SlotOf(entry)];
			const int g = lifeState[y][x];
			const int states = lifeRules[g][LIFE_RULE_STATES];
			if (!(lifeRules[g][n - 1] & LIFE_RULE_SURVIVE) && cell.tmp == states - 1)
				cell.tmp = states - 2; // it starts dying
		}
		std::memset(words, 0, sizeof(std::uint16_t) * LIFE_NEIGHBOUR_WORDS);
	}
	if (wasLife && parts[SlotOf(entry)].tmp < 1)
		KillParticle(SlotOf(entry));
}

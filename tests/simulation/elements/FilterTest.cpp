#include "common/Random.h"
#include "simulation/GraphicsContext.h"
#include "simulation/PixelModes.h"
#include "simulation/elements/energy/FILT.h"
#include "simulation/elements/energy/WavelengthColour.h"

#include <gtest/gtest.h>

#include <cstdint>

// What light comes out of a filter, bit for bit: players build colour logic out of
// filters, so every bit of every mode matters.

namespace
{
Particle Filter(int mode, float temp, int ctype = 0)
{
	Particle filter{};
	filter.tmp = mode;
	filter.temp = temp;
	filter.ctype = ctype;
	return filter;
}

int Bits(std::uint32_t value)
{
	return int(value);
}
} // namespace

TEST(Filter, ItsOwnColourComesFromItsCtypeOrElseFromItsTemperature)
{
	struct Case
	{
		int ctype;
		float temp;
		int set;
	} cases[] = {
	    {0, 295.15f, 0x1F},          // n = 0: the five bluest bands
	    {0, 313.15f, 0x3E},          // n = 1
	    {0, 1313.15f, 0x3E000000},   // n = 26 and above: the five reddest
	    {0, 200.0f, 0x1F},           // below 273 K
	    {0x40000000, 313.15f, 0x3E}, // bit 30 alone is no band
	    {0x40000001, 313.15f, 0x40000001},
	    {0x1234, 5000.0f, 0x1234},
	};
	for (const Case &c : cases)
		EXPECT_EQ(Element_FILT::OwnWavelengths(Filter(FILT_SET, c.temp, c.ctype)), c.set)
		    << std::hex << c.ctype << " at " << c.temp;
}

TEST(Filter, EachModeChangesTheLightByItsRule)
{
	constexpr float blueWindow = 313.15f; // own set 0x3E, shifts by 1
	struct Case
	{
		int mode;
		float temp;
		int ctype;
		int w;
		int out;
	} cases[] = {
	    {FILT_SET, blueWindow, 0, 0x3FFFFFFF, 0x3E},
	    {FILT_AND, blueWindow, 0, 0x0F, 0x0E},
	    {FILT_OR, blueWindow, 0, 0x101, 0x13F},
	    {FILT_OR, blueWindow, 0x40000001, Bits(0x80000000), Bits(0xC0000001)}, // no mask: bits 30, 31 stay
	    {FILT_SUBTRACT, blueWindow, 0, 0x3FFFFFFF, Bits(~0x3Eu & 0x3FFFFFFFu)},
	    {FILT_SUBTRACT, blueWindow, 0, -1, Bits(~0x3Eu)},
	    {FILT_RED_SHIFT, 295.15f, 0, 0x3FFFFFFF, 0x3FFFFFFE}, // n = 0 still shifts by one
	    {FILT_RED_SHIFT, 1553.0f, 0, 0x3FFFFFFF, 0x3FFFFFFF}, // n = 32 shifts by 32 mod 32
	    {FILT_RED_SHIFT, 393.15f, 0, 0x1, 0x8},               // n = 3
	    {FILT_BLUE_SHIFT, blueWindow, 0, 0x3E, 0x1F},
	    {FILT_BLUE_SHIFT, 393.15f, 0, Bits(0x80000000), 0x30000000}, // arithmetic: the sign fills in
	    {FILT_NO_EFFECT, blueWindow, 0, 0, 0},
	    {FILT_NO_EFFECT, blueWindow, 0, Bits(0xC0000001), Bits(0xC0000001)},
	    {FILT_XOR, blueWindow, 0, 0x3F, 0x01},
	    {FILT_NOT, blueWindow, 0, 0x3E, 0x3FFFFFC1},
	    {FILT_NOT, blueWindow, 0, Bits(0xC0000000), 0x3FFFFFFF},
	    {FILT_VARIABLE_RED, 295.15f, 0, 0x3FFFFFFF, 0x3FFFFFFF},   // lowest band 0: no shift
	    {FILT_VARIABLE_RED, 9000.0f, 0, 0x1, 0x2000000},           // own set 0x3E000000: by 25
	    {FILT_VARIABLE_RED, blueWindow, 0, Bits(0xA0000001), 0x2}, // wraps at 32 bits
	    {FILT_VARIABLE_BLUE, blueWindow, 0, 0x3FFFFFFF, 0x1FFFFFFF},
	    {FILT_VARIABLE_BLUE, blueWindow, 0, -3, 0x3FFFFFFF}, // -3 / 2 truncates to -1
	    {12, blueWindow, 0, 0x1, 0x3E},                      // unknown modes set the colour
	    {-1, blueWindow, 0, 0x1, 0x3E},
	    // The same modes with the filter's own set from its ctype.
	    {FILT_SET, 295.15f, 0x00F0, 0x3FFFFFFF, 0x00F0},
	    {FILT_AND, 295.15f, 0x00F0, 0x0FF0, 0x00F0},
	    {FILT_OR, 295.15f, 0x00F0, 0x0F00, 0x0FF0},
	    {FILT_SUBTRACT, 295.15f, 0x00F0, 0x0FF0, 0x0F00},
	    {FILT_BLUE_SHIFT, 295.15f, 0, 0x3FFFFFFF, 0x1FFFFFFF},
	    {FILT_NO_EFFECT, 295.15f, 0x00F0, 0x7FFFFFFF, 0x7FFFFFFF},
	    {FILT_XOR, 295.15f, 0x00F0, 0x0FF0, 0x0F00},
	    {FILT_NOT, 295.15f, 0x00F0, 0x0000FFFF, 0x3FFF0000},
	    {FILT_VARIABLE_RED, 295.15f, 0x3E000000, 0x1, 0x02000000},
	    {FILT_VARIABLE_BLUE, 295.15f, 0x3E, 0x3FFFFFFF, 0x1FFFFFFF},
	    {12, 295.15f, 0x40000001, 0x3FFFFFFF, 0x40000001},
	    {-1, 200.0f, 0x40000000, 0x3FFFFFFF, 0x1F}, // no band in ctype: the temperature's
	};
	for (const Case &c : cases)
		EXPECT_EQ(Element_FILT::ApplyToWavelengths(Filter(c.mode, c.temp, c.ctype), c.w), c.out)
		    << "mode " << c.mode << " at " << c.temp << std::hex << " on 0x" << c.w;
}

TEST(Filter, OldQuartzScatteringJittersEachLowByteWithOneDrawApiece)
{
	for (int w : {0, 0x3FFFFFFF, 0x00FF00FF, 0x00808080, Bits(0xAB000000)}) {
		SeedRandom(7);
		int expected = w & Bits(0xFF000000);
		for (int shift = 0; shift <= 16; shift += 8) {
			const int moved = ((w >> shift) & 0xFF) + Random() % 5 - 2;
			expected |= Bits(std::uint32_t(moved) << shift); // below 0 or above 255 spills upward
		}
		SeedRandom(7);
		EXPECT_EQ(Element_FILT::ApplyToWavelengths(Filter(FILT_QRTZ_SCATTER, 295.15f), w), expected) << std::hex << w;
	}
}

TEST(Filter, ScatteringNoLightCanTurnNegative)
{
	// A byte pushed below 0 sets every bit above it, the sign bit too.
	bool sawNegative = false;
	for (unsigned int seed = 1; seed < 40; seed++) {
		SeedRandom(seed);
		bool anyBelowZero = false;
		for (int draw = 0; draw < 3; draw++)
			anyBelowZero |= Random() % 5 < 2;
		SeedRandom(seed);
		const int out = Element_FILT::ApplyToWavelengths(Filter(FILT_QRTZ_SCATTER, 295.15f), 0);
		EXPECT_EQ(out < 0, anyBelowZero) << "seed " << seed;
		sawNegative |= out < 0;
	}
	EXPECT_TRUE(sawNegative);
}

TEST(Filter, DrawsItsOwnSetBlendedAndFlashesWhenCrossed)
{
	GraphicsContext gfx;
	int mode = PMODE_FLAT | FIRE_ADD, cola = 0, colr = 0, colg = 0, colb = 0, fa = 0, fr = 0, fg = 0, fb = 0;
	Particle white = Filter(FILT_SET, 295.15f, 0x3FFFFFFF);
	Element_FILT::graphics(gfx, white, 0, 0, mode, cola, colr, colg, colb, fa, fr, fg, fb);
	EXPECT_EQ(colr, 192);
	EXPECT_EQ(colg, 192);
	EXPECT_EQ(colb, 192);
	EXPECT_EQ(cola, 127);
	EXPECT_EQ(unsigned(mode), PMODE_BLEND | FIRE_ADD);

	Particle blue = Filter(FILT_SET, 295.15f);
	blue.life = 4;
	Element_FILT::graphics(gfx, blue, 0, 0, mode, cola, colr, colg, colb, fa, fr, fg, fb);
	EXPECT_EQ(colb, 520); // the renderer clamps it
	EXPECT_EQ(colr, 0);
	EXPECT_EQ(cola, 247);
}

TEST(Filter, TheColourOfLightHasGreenOverlapRedAndBlue)
{
	const WavelengthColour c = ColourOfWavelengths(0x1F);
	EXPECT_EQ(c.blue, 5 * 104);
	EXPECT_EQ(c.green, 0);
	const WavelengthColour overlap = ColourOfWavelengths(1 << 19);
	EXPECT_EQ(overlap.red, overlap.green);
	EXPECT_EQ(overlap.blue, 0);
}

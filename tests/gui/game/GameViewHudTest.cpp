/*
 * Checks the text lines and the wavelength colours of the game's head-up display without a
 * controller or a world. Samples and status values are filled in by hand and passed to the
 * GameViewHud functions, whose strings are compared whole. Names come from a table of callbacks,
 * so the expected texts depend on the small element map here and not on the real element names.
 */
#include "gui/game/GameViewHud.h"

#include "simulation/elements/ElementList.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
using namespace GameViewHud;

// Names as the controller gives them, for the few elements these cases meet.
const std::map<int, std::string> ElementNames{
    {PT_DUST, "DUST"}, {PT_WATR, "WATR"}, {PT_LAVA, "LAVA"}, {PT_STNE, "STNE"}, {PT_PHOT, "PHOT"},
    {PT_FILT, "FILT"}, {PT_PIPE, "PIPE"}, {PT_CRAY, "CRAY"}, {PT_RFRG, "RFRG"}, {PT_SPRK, "SPRK"},
};

Names TestNames()
{
	Names names;
	names.element = [](int type, int ctype) {
		if (type == PT_LIFE)
			return "LIFE rule " + std::to_string(ctype);
		auto found = ElementNames.find(type);
		std::string name = found != ElementNames.end() ? found->second : "?";
		// A ctype of 0 adds nothing, so water is "WATR", while a ctype of 7 makes it "WATR/7".
		return ctype ? name + "/" + std::to_string(ctype) : name;
	};
	// Debug mode spells out a ctype only when it is an element known here, which is why 999 ends
	// up as empty brackets.
	names.isValidElement = [](int type) { return ElementNames.count(type) > 0; };
	names.wall = [](int wall) { return "WALL" + std::to_string(wall); };
	return names;
}

CursorSample At(int type, float celsius = 22)
{
	// Value initialisation zeroes the fields not set below, so pressure reads 0.00 and gravity
	// stays hidden.
	CursorSample sample{};
	sample.inside = true;
	sample.particle.type = type;
	// Particles hold kelvin: the default 22 becomes 295.15 and must be printed as 22.00 C again.
	sample.particle.temp = celsius + 273.15f;
	return sample;
}

TEST(GameViewHudTest, TheCursorLineNamesWhatLiesUnderTheMouse)
{
	const Names names = TestNames();
	CursorSample wall{};
	wall.inside = true;
	wall.wall = 3;
	CursorSample outside{};
	outside.inside = false;
	CursorSample empty{};
	empty.inside = true;
	empty.pressure = -1.5f;
	CursorSample lava = At(PT_LAVA, 1000);
	lava.particle.ctype = PT_STNE;
	CursorSample pipe = At(PT_PIPE);
	// The pipe's content type is in the low eight bits of tmp; the 0x100 above them must be masked
	// off for WATR to be found. pavg1 gives the content's ctype, cut from 7.9 to 7.
	pipe.particle.tmp = 0x100 | PT_WATR;
	pipe.particle.pavg1 = 7.9f;

	struct Case
	{
		CursorSample sample;
		std::string line;
	};
	for (const auto &[sample, line] : {
	         Case{At(PT_WATR), "WATR, Temp: 22.00 C, Pressure: 0.00"},
	         Case{wall, "WALL3, Pressure: 0.00"},
	         Case{empty, "Empty, Pressure: -1.50"},
	         Case{outside, "Empty"},
	         Case{lava, "Molten STNE, Temp: 1000.00 C, Pressure: 0.00"},
	         Case{pipe, "PIPE with WATR/7, Temp: 22.00 C, Pressure: 0.00"},
	     }) {
		EXPECT_EQ(CursorLine(sample, false, names), line);
	}
}

TEST(GameViewHudTest, DebugModeAddsWhatTheParticleHolds)
{
	const Names names = TestNames();
	CursorSample photon = At(PT_PHOT);
	photon.particle.ctype = 0x3FFFFFFF;
	photon.particle.life = 5;
	photon.particle.tmp = 2;
	CursorSample filter = At(PT_FILT);
	filter.particle.tmp = 12;
	CursorSample knownFilter = At(PT_FILT);
	knownFilter.particle.tmp = 9;
	CursorSample ray = At(PT_CRAY);
	// Two values share the ctype: the element in the low eight bits and 3 above them, shown as
	// "SPRK/3".
	ray.particle.ctype = PT_SPRK | (3 << 8);
	ray.particle.tmp2 = 4;
	// Dust prints "Tmp: 0" but this element prints no Tmp, so the element decides that and not the
	// zero.
	CursorSample refrigerant = At(PT_RFRG);
	CursorSample dust = At(PT_DUST);
	dust.particle.ctype = PT_WATR;
	CursorSample odd = At(PT_DUST);
	// No element in the map has this number.
	odd.particle.ctype = 999;

	struct Case
	{
		CursorSample sample;
		std::string name;
		std::string rest;
	};
	for (const auto &[sample, name, rest] : {
	         Case{photon, "PHOT/1073741823 (1073741823)", ", Temp: 22.00 C, Life: 5, Tmp: 2, Pressure: 0.00"},
	         Case{filter, "FILT (unknown mode)", ", Temp: 22.00 C, Life: 0, Tmp: 12, Pressure: 0.00"},
	         Case{knownFilter, "FILT (old QRTZ scattering)", ", Temp: 22.00 C, Life: 0, Tmp: 9, Pressure: 0.00"},
	         Case{ray, "CRAY/" + std::to_string(ray.particle.ctype) + " (SPRK/3)",
	              ", Temp: 22.00 C, Life: 0, Tmp: 0, Tmp2: 4, Pressure: 0.00"},
	         Case{refrigerant, "RFRG ()", ", Temp: 22.00 C, Life: 0, Pressure: 0.00"},
	         Case{dust, "DUST/2 (WATR)", ", Temp: 22.00 C, Life: 0, Tmp: 0, Pressure: 0.00"},
	         Case{odd, "DUST/999 ()", ", Temp: 22.00 C, Life: 0, Tmp: 0, Pressure: 0.00"},
	     }) {
		EXPECT_EQ(CursorLine(sample, true, names), name + rest);
	}
	EXPECT_EQ(ParticleName(filter.particle, false, names), "FILT") << "the mode shows only in debug mode";
}

TEST(GameViewHudTest, TheDebugLineGivesSlotPositionGravityAndAmbientHeat)
{
	CursorSample sample = At(PT_DUST);
	sample.slot = 42;
	sample.x = 10;
	sample.y = 20;
	EXPECT_EQ(DebugLine(sample, false), "#42, X:10 Y:20");
	// A magnitude other than 0 brings in the gravity part. The ambient heat depends on the flag
	// passed instead: 273.15 K shows as 0.00 C, and is gone again when the flag is false.
	sample.gravityMagnitude = 1;
	sample.gravityX = 0.5f;
	sample.gravityY = -0.25f;
	sample.ambientHeat = 273.15f;
	EXPECT_EQ(DebugLine(sample, true), "#42, X:10 Y:20, GX: 0.50 GY: -0.25, AHeat: 0.00 C");
	// With type 0 there is no particle, so the slot number is dropped although sample.slot is
	// still 42.
	sample.particle.type = 0;
	EXPECT_EQ(DebugLine(sample, false), "X:10 Y:20, GX: 0.50 GY: -0.25");
}

TEST(GameViewHudTest, TheStatusLineListsTheModesThatAreOn)
{
	Status status;
	status.fps = 59.5f;
	EXPECT_EQ(StatusLine(status), "FPS: 59.50");
	status.debug = true;
	status.particleCount = 1234;
	// 3 sets the two lowest bits, and each brings its own tag: replace mode and specific delete.
	status.replaceModeFlags = 3;
	status.gridSize = 4;
	status.findingElement = PT_DUST;
	EXPECT_EQ(StatusLine(status), "FPS: 59.50 Parts: 1234 [REPLACE MODE] [SPECIFIC DELETE] [GRID: 4] [FIND]");
}

TEST(GameViewHudTest, EachWavelengthBitHasItsColour)
{
	// Bit 0: c = 0x1F >> 2 = 0x7, three blue bits: k = 624 / 4 = 156, blue min(468, 255).
	EXPECT_EQ(WavelengthColour(0), (ui::Colour{0, 0, 255, 255}));
	// Bit 29: c = 0x1F << 27, whose bits 27..31 hold three red bits (27..29).
	EXPECT_EQ(WavelengthColour(29), (ui::Colour{255, 0, 0, 255}));
	// Bit 11: c = 0x1F << 9, bits 9..13: green 5, blue 3 (9..11): k = 624 / 9 = 69.
	EXPECT_EQ(WavelengthColour(11), (ui::Colour{0, 255, 207, 255}));
	CursorSample sample = At(PT_WATR);
	// All thirty wavelength bits are set, so the 0 must come from the element being water and not
	// from an empty ctype.
	sample.particle.ctype = 0x3FFFFFFF;
	EXPECT_EQ(Wavelength(sample.particle), 0) << "only photon-like elements carry one";
}
} // namespace

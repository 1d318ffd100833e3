/*
 * Calls the functions of the qzb table from Lua and checks their effect on the simulation, the
 * canvas, the renderer and the window manager. Every test starts from a cleared world and places
 * particles or map values directly when it needs known ones. Three grids are in play: the window
 * of 1617 by 940 pixels, the world of 1600 by 900, and the maps of 400 by 225 cells. Dialogues
 * block inside the script call, so their answer has to be queued before it. Several settings are
 * put back after use, since they belong to the program and not to the snippet.
 */
#include "ScriptHostTest.h"

#include "common/TemporaryFolder.h"
#include "graphics/Pixel.h"
#include "gui/dialogues/ConfirmPrompt.h"
#include "render/Renderer.h"
#include "simulation/Gravity.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

using ::testing::HasSubstr;

namespace
{
// In these dialogues Return accepts and Escape cancels.
constexpr int keyReturn = 13;
constexpr int keyEscape = 27;
} // namespace

class LegacyFunctionsTest : public ScriptHostTest
{
protected:
	void SetUp() override
	{
		ScriptHostTest::SetUp();
		// Checks on slots, element counts and map cells expect no particles but the test's own.
		World().Clear();
	}

	static Simulation &World() { return *Model().GetSimulation(); }
	// Returns the slot index, which the tests use with parts and pass to the script functions.
	static int Put(int type, int x, int y) { return World().CreateParticle(-1, x, y, type); }
	// The map is indexed by row first and keeps the type in the low 8 bits, so an empty pixel
	// gives 0.
	static int TypeAt(int x, int y) { return World().pmap[y][x] & 0xFF; }
	static Canvas &Surface() { return *ui::WindowManager::Instance().DrawingCanvas; }
	static bool Lit(int x, int y) { return Surface().Pixels()[x + WINDOWW * y] != 0; }
	// Answers the next blocking dialogue with the key.
	static void Answer(int key)
	{
		// Has to be called before the script runs: the dialogue holds up the script call, and the
		// queued key is pressed in a frame that passes meanwhile.
		host->QueueFrame([key] { FakeHost::PressKey(key); });
	}
};

TEST_F(LegacyFunctionsTest, WindowDrawingChecksTheStartAndDrawsOnePixelLarger)
{
	EXPECT_THAT(Run("qzb.drawtext(1617, 0, 'x')"), HasSubstr("Screen coordinates out of range (1617,0)"));
	EXPECT_THAT(Run("qzb.drawpixel(-1, 3)"), HasSubstr("Screen coordinates out of range (-1,3)"));
	// The start (1616, 0) is still inside the window. The error names (1617, 1) because the fill
	// begins one pixel further in on both axes, and that is the point checked.
	EXPECT_THAT(Run("qzb.fillrect(1616, 0)"), HasSubstr("Screen coordinates out of range (1617,1)"));
	EXPECT_THAT(Run("qzb.drawrect('x')"), HasSubstr("bad argument"));

	Surface().Clear();
	ASSERT_EQ(Run("qzb.drawrect(1610, 930, 10, 10)"), "");
	// Only the start is checked. The box runs past the last column, 1616, and its right edge is
	// drawn there instead of an error being raised.
	EXPECT_TRUE(Lit(1610, 930) && Lit(1616, 930) && Lit(1616, 939) && Lit(1610, 939));
	EXPECT_FALSE(Lit(1611, 935));

	Surface().Clear();
	ASSERT_EQ(Run("qzb.fillrect(0, 0, 10, 10)"), "");
	// A fill of 10 by 10 from 0 covers 1 to 9 on both axes, the inside of a frame that runs from 0
	// to 10.
	EXPECT_TRUE(Lit(1, 1) && Lit(9, 9));
	EXPECT_FALSE(Lit(0, 0) || Lit(10, 10) || Lit(10, 5) || Lit(5, 10));

	Surface().Clear();
	ASSERT_EQ(Run("qzb.drawpixel(3, 4, 10, 20, 30)"), "");
	EXPECT_EQ(Surface().Pixels()[3 + WINDOWW * 4], PixelRGB(10, 20, 30));

	// Empty text measures -1 and not 0, which matters to a script that adds widths up.
	EXPECT_EQ(Eval("qzb.textwidth('')"), "-1");
	EXPECT_EQ(Eval("qzb.textwidth() == qzb.textwidth(nil)"), "true");
}

TEST_F(LegacyFunctionsTest, CreatingParticles)
{
	// Signs are dropped, so -10 lands on x 10.
	EXPECT_NE(Eval("qzb.create(-10, 5, 'WATR')"), "-1");
	EXPECT_EQ(TypeAt(10, 5), PT_WATR);
	// Without a type, dust is made.
	ASSERT_NE(Eval("qzb.create(20, 5)"), "-1");
	EXPECT_EQ(TypeAt(20, 5), PT_DUST);
	ASSERT_NE(Eval("qzb.create(30, 5, 2)"), "-1");
	EXPECT_EQ(TypeAt(30, 5), PT_WATR);

	EXPECT_THAT(Run("qzb.create(5, 5, 'nosuch')"), HasSubstr("Unrecognised element 'nosuch'"));
	EXPECT_THAT(Run("qzb.create(5, 5, 999)"), HasSubstr("Unrecognised element number '999'"));
	EXPECT_THAT(Run("qzb.create(1600, 0)"), HasSubstr("Coordinates out of range (1600,0)"));
	// The message says 900 and not -900, because the sign is gone before the range check.
	EXPECT_THAT(Run("qzb.create(0, -900)"), HasSubstr("Coordinates out of range (0,900)"));
	// Nothing comes of type 0.
	EXPECT_EQ(Eval("qzb.create(40, 5, 0)"), "-1");
	EXPECT_EQ(World().pmap[5][40], 0u);
}

TEST_F(LegacyFunctionsTest, DeletingByIndexOrPosition)
{
	const int first = Put(PT_DUST, 5, 6);
	const int second = Put(PT_DUST, 7, 1);
	ASSERT_GE(first, 0);
	// One argument is a slot index; two are a position.
	ASSERT_EQ(Run("qzb.delete(" + std::to_string(second) + ")"), "");
	EXPECT_EQ(World().parts[second].type, 0);
	EXPECT_EQ(TypeAt(5, 6), PT_DUST);
	ASSERT_EQ(Run("qzb.delete(5, 6)"), "");
	EXPECT_EQ(TypeAt(5, 6), 0);

	// -1 picks the index before magnitudes are taken: slot b, not the pixel (b, 1).
	const int b = Put(PT_DUST, 50, 50);
	// b serves as a slot and as an x coordinate. With this grain on pixel (b, 1), the two readings
	// of "b, -1" would delete different particles, so the checks can tell them apart.
	const int onPixel = Put(PT_DUST, b, 1);
	ASSERT_EQ(Run("qzb.delete(" + std::to_string(b) + ", -1)"), "");
	EXPECT_EQ(World().parts[b].type, 0);
	EXPECT_EQ(World().parts[onPixel].type, PT_DUST);
	// Here the second argument is not -1, so the magnitudes are taken and the call means pixel (b,
	// 1).
	ASSERT_EQ(Run("qzb.delete(-" + std::to_string(b) + ", 1)"), "");
	EXPECT_EQ(World().parts[onPixel].type, 0);

	EXPECT_THAT(Run("qzb.delete(2000000)"), HasSubstr("Invalid coordinates or particle ID"));
	EXPECT_THAT(Run("qzb.delete(5, 900)"), HasSubstr("Invalid coordinates or particle ID"));
}

TEST_F(LegacyFunctionsTest, SettingPropertiesOfOneParticleAnAreaOrAll)
{
	const int dust = Put(PT_DUST, 10, 10);
	const int water = Put(PT_WATR, 30, 30);
	auto temp = [](int i) { return World().parts[i].temp; };

	// With no target the write reaches every particle. A lone element name, as in the next call,
	// limits it to that type.
	ASSERT_EQ(Run("qzb.set_property('temp', 300)"), "");
	EXPECT_FLOAT_EQ(temp(dust), 300);
	EXPECT_FLOAT_EQ(temp(water), 300);
	ASSERT_EQ(Run("qzb.set_property('temp', 400, 'dust')"), "");
	EXPECT_FLOAT_EQ(temp(dust), 400);
	EXPECT_FLOAT_EQ(temp(water), 300);
	// Four numbers are a rectangle: 20 by 20 from the origin takes in the dust at (10, 10) but not
	// the water at (30, 30).
	ASSERT_EQ(Run("qzb.set_property('life', 9, 0, 0, 20, 20)"), "");
	EXPECT_EQ(World().parts[dust].life, 9);
	EXPECT_NE(World().parts[water].life, 9);
	ASSERT_EQ(Run("qzb.set_property('tmp', 5, " + std::to_string(water) + ")"), "");
	EXPECT_EQ(World().parts[water].tmp, 5);
	// A type after the position works as a filter. The pixel holds water, so nothing is written
	// and tmp keeps its 5.
	ASSERT_EQ(Run("qzb.set_property('tmp', 6, 30, 30, 'dust')"), "");
	EXPECT_EQ(World().parts[water].tmp, 5);

	ASSERT_EQ(Run("qzb.set_property('type', 'watr', 10, 10)"), "");
	EXPECT_EQ(TypeAt(10, 10), PT_WATR);
	// The type write also keeps the element counts and the map in step. The only dust has become
	// water, so its count drops to 0.
	EXPECT_EQ(World().elementCount[PT_DUST], 0);

	EXPECT_THAT(Run("qzb.set_property('nosuch', 1)"), HasSubstr("Invalid property 'nosuch'"));
	EXPECT_THAT(Run("qzb.set_property('type', 999, 10, 10)"), HasSubstr("Unrecognised element number '999'"));
	EXPECT_THAT(Run("qzb.set_property('type', 'nosuch')"), HasSubstr("Unrecognised element 'nosuch'"));
	EXPECT_THAT(Run("qzb.set_property('tmp', 1, 2000000)"), HasSubstr("Invalid particle ID '2000000'"));
	EXPECT_THAT(Run("qzb.set_property('tmp', 1, 1600, 0)"), HasSubstr("Coordinates out of range (1600,0)"));
	// A string in third place is read as an element name, hence this message and not one about a
	// particle ID.
	EXPECT_THAT(Run("qzb.set_property('tmp', 1, 'nosuch')"), HasSubstr("Unrecognised element 'nosuch'"));
}

TEST_F(LegacyFunctionsTest, ReadingProperties)
{
	const int dust = Put(PT_DUST, 10, 10);
	World().parts[dust].life = 42;
	EXPECT_EQ(Eval("qzb.get_property('type', 10, 10)"), std::to_string(PT_DUST));
	EXPECT_EQ(Eval("qzb.get_property('life', " + std::to_string(dust) + ")"), "42");
	EXPECT_EQ(Eval("qzb.get_property('id', " + std::to_string(dust) + ")"), std::to_string(dust));
	EXPECT_EQ(Eval("qzb.get_property('x', 10, 10)"), "10");

	// An empty pixel reads as type 0, so a script can probe for a particle. Other properties raise
	// an error there.
	EXPECT_EQ(Eval("qzb.get_property('type', 11, 10)"), "0");
	EXPECT_THAT(Run("qzb.get_property('life', 11, 10)"), HasSubstr("Particle does not exist"));
	EXPECT_THAT(Run("qzb.get_property('nosuch', 10, 10)"), HasSubstr("Invalid property"));
	EXPECT_THAT(Run("qzb.get_property('life', 10, 900)"), HasSubstr("Coordinates out of range (10,900)"));
	// A negative index is refused here, while qzb.delete drops the signs of a position.
	EXPECT_THAT(Run("qzb.get_property('life', -3)"), HasSubstr("Invalid particle ID '-3'"));
}

TEST_F(LegacyFunctionsTest, WalkingTheLiveSlots)
{
	// The walk stands before the first live slot after start, so next has to be called before
	// getPartIndex gives an index. Outside a walk the index is -1.
	EXPECT_EQ(Eval("qzb.start_getPartIndex()"), "nil");
	EXPECT_EQ(Eval("qzb.getPartIndex()"), "-1");
	EXPECT_EQ(Eval("qzb.next_getPartIndex()"), "false");
	const int a = Put(PT_DUST, 1, 1), b = Put(PT_WATR, 2, 2);
	ASSERT_EQ(Run("seen = {} qzb.start_getPartIndex() while qzb.next_getPartIndex() do seen[#seen + 1] = "
	              "qzb.getPartIndex() end"),
	          "");
	// Slots come in ascending order. The test does not assume that the particle made first got the
	// lower slot, hence min and max.
	EXPECT_EQ(Eval("table.concat(seen, ' ')"), std::to_string(std::min(a, b)) + " " + std::to_string(std::max(a, b)));
	EXPECT_EQ(Eval("qzb.getPartIndex()"), "-1");

	// The lookup works both ways: a name gives the number, and a number gives the name.
	EXPECT_EQ(Eval("qzb.element('watr')"), std::to_string(PT_WATR));
	EXPECT_EQ(Eval("qzb.element(" + std::to_string(PT_WATR) + ")"), "WATR");
	EXPECT_THAT(Run("qzb.element(256)"), HasSubstr("Unrecognised element number '256'"));
	EXPECT_THAT(Run("qzb.element('nosuch')"), HasSubstr("Unrecognised element 'nosuch'"));
	EXPECT_THAT(Run("qzb.element()"), HasSubstr("bad argument"));
}

TEST_F(LegacyFunctionsTest, CellRectanglesAndMaps)
{
	// The rectangle covers the whole map, and 1000 is clamped to 256.
	ASSERT_EQ(Run("qzb.set_pressure(0, 0, 400, 225, 1000)"), "");
	EXPECT_FLOAT_EQ(World().pressure[0][0], 256);
	EXPECT_FLOAT_EQ(World().pressure[224][399], 256);
	// Without arguments the whole map goes back to 0, which the two zero checks below rely on.
	ASSERT_EQ(Run("qzb.set_pressure()"), "");
	// The signs are dropped, so the 2 by 2 block covers cells 5 and 6 on both axes, and 3.9 loses
	// its fraction.
	ASSERT_EQ(Run("qzb.set_pressure(-5, -5, 2, 2, 3.9)"), "");
	EXPECT_FLOAT_EQ(World().pressure[5][5], 3);
	EXPECT_FLOAT_EQ(World().pressure[6][6], 3);
	EXPECT_FLOAT_EQ(World().pressure[7][6], 0);
	EXPECT_FLOAT_EQ(World().pressure[4][5], 0);

	World().velocityX[3][3] = 2;
	World().gravityX[3][3] = 2;
	World().gravityMass[3][3] = 2;
	ASSERT_EQ(Run("qzb.reset_velocity(3, 3, 1, 1) qzb.reset_gravity_field(3, 3, 1, 1)"), "");
	EXPECT_FLOAT_EQ(World().velocityX[3][3], 0);
	EXPECT_FLOAT_EQ(World().gravityX[3][3], 0);
	// Only the gravity field is reset; the mass map, which qzb.set_gravity writes, keeps its
	// value.
	EXPECT_FLOAT_EQ(World().gravityMass[3][3], 2);
	ASSERT_EQ(Run("qzb.set_gravity(3, 3, 1, 1, -500)"), "");
	EXPECT_FLOAT_EQ(World().gravityMass[3][3], -256);

	ASSERT_EQ(Run("qzb.set_wallmap(10, 10, 8)"), "");
	EXPECT_EQ(World().wallMap[10][10], 8);
	EXPECT_EQ(Eval("qzb.get_wallmap(-10, 10)"), "8");
	// A write outside the map is pulled back to the last cell, column 399 of row 224, whereas a
	// read outside raises an error.
	ASSERT_EQ(Run("qzb.set_wallmap(500, 500, 8)"), "");
	EXPECT_EQ(World().wallMap[224][399], 8);
	ASSERT_EQ(Run("qzb.set_wallmap(0, 0, 400, 225, 0)"), "");
	EXPECT_EQ(World().wallMap[10][10], 0);
	EXPECT_EQ(World().wallMap[224][399], 0);
	EXPECT_THAT(Run("qzb.set_wallmap(1, 1, 18)"), HasSubstr("Unrecognised wall number 18"));
	EXPECT_THAT(Run("qzb.get_wallmap(400, 0)"), HasSubstr("Out of range"));

	ASSERT_EQ(Run("qzb.set_elecmap(3, 4, 300)"), "");
	// The cell keeps only the low 8 bits: 300 - 256 = 44.
	EXPECT_EQ(Eval("qzb.get_elecmap(3, 4)"), "44");
	EXPECT_THAT(Run("qzb.get_elecmap(0, 225)"), HasSubstr("Out of range"));
}

TEST_F(LegacyFunctionsTest, HandlerListsAddAndRemoveEveryCopy)
{
	ASSERT_EQ(Run("f = function() end qzb.register_step(f) qzb.register_step(f) qzb.register_step(5)"), "");
	// Registering the same function twice gives two entries, and the 5 is ignored without an
	// error.
	EXPECT_EQ(Eval("#debug.getregistry().stepfunctions"), "2");
	ASSERT_EQ(Run("g = function() end qzb.register_step(g) qzb.unregister_step(f)"), "");
	// The list was f, f, g. One unregister takes out both copies of f, and g moves up to index 1
	// with no gap left.
	EXPECT_EQ(Eval("#debug.getregistry().stepfunctions == 1 and debug.getregistry().stepfunctions[1] == g"), "true");

	EXPECT_EQ(Eval("qzb.register_mouseevent == qzb.register_mouseclick and "
	               "qzb.unregister_keyevent == qzb.unregister_keypress"),
	          "true");
	ASSERT_EQ(Run("calls = 0 qzb.register_keyevent(function() calls = calls + 1 end)"), "");
	Host().OnKeyPress('a', 'a', false, false, false);
	EXPECT_EQ(Eval("calls"), "1");
}

TEST_F(LegacyFunctionsTest, SwitchesReadWithNothingAndSetWithANumber)
{
	// Only 1 switches heat on. The 2 is accepted but reads back as 0.
	for (auto [on, reads] : {std::pair{"1", "1"}, {"0", "0"}, {"2", "0"}}) {
		ASSERT_EQ(Run(std::string("qzb.heat(") + on + ")"), "");
		EXPECT_EQ(Eval("qzb.heat()"), reads) << on;
	}
	ASSERT_EQ(Run("qzb.heat(1)"), "");

	ASSERT_EQ(Run("qzb.set_pause(1)"), "");
	EXPECT_EQ(Eval("qzb.set_pause()"), "1");
	// The toggle returns the new state, not the one it replaced.
	EXPECT_EQ(Eval("qzb.toggle_pause()"), "0");
	EXPECT_FALSE(Model().GetPaused());
	// An explicit nil counts as an argument, so this is a faulty write and not a read.
	EXPECT_THAT(Run("qzb.set_pause(nil)"), HasSubstr("bad argument"));

	EXPECT_THAT(Run("qzb.setfpscap(1)"), HasSubstr("fps cap too small"));
	ASSERT_EQ(Run("qzb.setfpscap(30)"), "");
	EXPECT_EQ(Eval("qzb.setfpscap()"), "30");
	ASSERT_EQ(Run("qzb.setfpscap(60)"), "");

	EXPECT_THAT(Run("qzb.active_menu(16)"), HasSubstr("Invalid menu"));
	// This switch wants a boolean, unlike its neighbours that take 0 or 1.
	EXPECT_THAT(Run("qzb.menu_enabled(3, 1)"), HasSubstr("boolean expected"));
	EXPECT_THAT(Run("qzb.menu_enabled(-1)"), HasSubstr("Invalid menu"));
	ASSERT_EQ(Run("qzb.menu_enabled(3, false)"), "");
	EXPECT_EQ(Eval("qzb.menu_enabled(3)"), "false");
	ASSERT_EQ(Run("qzb.menu_enabled(3, true)"), "");
	EXPECT_EQ(Eval("qzb.menu_enabled(3)"), "true");

	// watertest flips the setting and returns the new value. The starting state is not assumed,
	// and the second call restores it.
	const int water = World().waterEqualisation;
	EXPECT_EQ(Eval("qzb.watertest()"), water ? "0" : "1");
	EXPECT_EQ(Eval("qzb.watertest()"), water ? "1" : "0");

	ASSERT_EQ(Run("qzb.set_shortcuts(0)"), "");
	EXPECT_EQ(Eval("qzb.set_shortcuts()"), "0");
	// With shortcuts off the host answers a key press with false, even though no script handler
	// asked for that.
	EXPECT_FALSE(Host().OnKeyPress('a', 'a', false, false, false));
	ASSERT_EQ(Run("qzb.set_shortcuts(1)"), "");

	ASSERT_EQ(Run("qzb.setwindowsize(2, 1)"), "");
	EXPECT_EQ(ui::WindowManager::Instance().Scale, 2);
	EXPECT_TRUE(ui::WindowManager::Instance().Fullscreen);
	ASSERT_EQ(Run("qzb.setwindowsize(3)"), "");
	// A scale of 3 falls back to 1, and the missing second argument means windowed.
	EXPECT_EQ(ui::WindowManager::Instance().Scale, 1);
	EXPECT_FALSE(ui::WindowManager::Instance().Fullscreen);

	ASSERT_EQ(Run("qzb.newtonian_gravity(1)"), "");
	EXPECT_EQ(Eval("qzb.newtonian_gravity()"), "1");
	ASSERT_EQ(Run("qzb.newtonian_gravity(0)"), "");
	EXPECT_FALSE(World().newtonianGravity->Enabled());

	// The number goes into the overlay mask as it is. Calling setdebug without an argument clears
	// the mask and does not read it.
	ASSERT_EQ(Run("qzb.setdebug(5)"), "");
	EXPECT_EQ(Controller().overlayMask, 5u);
	ASSERT_EQ(Run("qzb.setdebug()"), "");
	EXPECT_EQ(Controller().overlayMask, 0u);
}

TEST_F(LegacyFunctionsTest, DisplayModesAreRenderPresetsOneAlong)
{
	Renderer &renderer = *Model().GetRenderer();
	// Mode n picks preset n + 1, so 1 gives presets[2], and the last mode, 10, wraps round to
	// presets[0]. With no argument presets[4] is chosen, as mode 3 would do.
	ASSERT_EQ(Run("qzb.display_mode(10)"), "");
	EXPECT_EQ(renderer.GetDisplayModes(), renderer.presets[0].displayModes);
	ASSERT_EQ(Run("qzb.display_mode(1)"), "");
	EXPECT_EQ(renderer.GetDisplayModes(), renderer.presets[2].displayModes);
	EXPECT_THAT(Run("qzb.display_mode(11)"), HasSubstr("Invalid display mode"));
	EXPECT_THAT(Run("qzb.display_mode(-2)"), HasSubstr("Invalid display mode"));
	ASSERT_EQ(Run("qzb.display_mode()"), "");
	EXPECT_EQ(renderer.GetRenderModes(), renderer.presets[4].renderModes);
}

TEST_F(LegacyFunctionsTest, BlockingDialoguesAnswerTheScript)
{
	Answer(keyEscape);
	// A cancelled input gives an empty string and not nil.
	EXPECT_EQ(Eval("qzb.input()"), "");
	Answer(keyReturn);
	EXPECT_EQ(Eval("qzb.confirm()"), "true");
	Answer(keyEscape);
	EXPECT_EQ(Eval("qzb.confirm('Sure?', 'Really?', 'Yes')"), "false");
	Answer(keyReturn);
	// The message is shown in a dialogue and raises no Lua error, so Run comes back empty once
	// Return has closed it.
	EXPECT_EQ(Run("qzb.throw_error('it broke')"), "");
}

TEST_F(LegacyFunctionsTest, ScreenshotsNeverOverwriteAFile)
{
	// The counter runs through the whole program, so take up where it stands.
	const std::string first = Eval("qzb.screenshot()");
	// The pattern has to hold before the digits are cut out: "screenshot_" is 11 characters long,
	// and six digits follow.
	ASSERT_THAT(first, ::testing::MatchesRegex("screenshot_[0-9]{6}\\.png"));
	const int counter = std::stoi(first.substr(11, 6));
	auto named = [](int n, const char *extension) {
		char name[32];
		std::snprintf(name, sizeof name, "screenshot_%06d%s", n, extension);
		return std::string(name);
	};
	// A file planted two numbers ahead blocks that name. The next picture takes counter + 1, and
	// the one after it has to skip to counter + 3.
	std::ofstream(named(counter + 2, ".bmp")) << "older";
	EXPECT_EQ(Eval("qzb.screenshot(1, 2)"), named(counter + 1, ".ppm"));
	EXPECT_EQ(Eval("qzb.screenshot(0, 1)"), named(counter + 3, ".bmp"));
	EXPECT_EQ(TemporaryFolder::Read(named(counter + 2, ".bmp")), "older");

	const std::string png = TemporaryFolder::Read(first);
	ASSERT_GE(png.size(), 24u);
	// A PNG file stores its width at byte 16 and its height at byte 20, after the signature and
	// the header chunk's length and type, with the highest byte first. Both need 24 bytes, hence
	// the size check above.
	auto bigEndian = [&](size_t at) {
		return (unsigned char)png[at] << 24 | (unsigned char)png[at + 1] << 16 | (unsigned char)png[at + 2] << 8 |
		       (unsigned char)png[at + 3];
	};
	EXPECT_EQ(bigEndian(16), XRES);
	EXPECT_EQ(bigEndian(20), YRES);
	// With 1 as its first argument the picture covers the whole window, 1617 by 940, and not just
	// the world as in the PNG.
	EXPECT_EQ(TemporaryFolder::Read(named(counter + 1, ".ppm")).substr(0, 12), "P6\n1617 940\n");

	// Where nothing can be written, nothing is named.
	const std::filesystem::path here = std::filesystem::current_path();
	// New files cannot be created in /proc, whichever user runs the test.
	std::filesystem::current_path("/proc");
	EXPECT_EQ(Eval("qzb.screenshot()"), "nil");
	// The current directory belongs to the whole process, so later relative file names depend on
	// this step back.
	std::filesystem::current_path(here);
}

TEST_F(LegacyFunctionsTest, AScriptDownloadAsksFirstAndStopsAtAFailedRequest)
{
	bool asked = false;
	// The queued function runs while the prompt is blocking the script, the one time it can be
	// seen as the current window. Escape then declines it.
	host->QueueFrame([&] {
		asked = dynamic_cast<ConfirmPrompt *>(ui::WindowManager::Instance().GetCurrentWindow()) != nullptr;
		FakeHost::PressKey(keyEscape);
	});
	// Declining is not an error: the script goes on, and no file is made.
	EXPECT_EQ(Run("qzb.getscript(42, 'got.lua', 1, 0)"), "");
	EXPECT_TRUE(asked);
	EXPECT_FALSE(std::filesystem::exists("got.lua"));

	// No service answers here.
	Answer(keyReturn);
	EXPECT_THAT(Run("qzb.getscript(42, 'got.lua', 1)"), HasSubstr("Server did not return data"));
	EXPECT_FALSE(std::filesystem::exists("got.lua"));
	EXPECT_THAT(Run("qzb.getscript(42)"), HasSubstr("bad argument"));
}

TEST_F(LegacyFunctionsTest, TheSignedOutPlayerHasNoName)
{
	EXPECT_EQ(Eval("qzb.get_name()"), "");
	// qzb.test writes to the standard output and not to the script's log, so the output has to be
	// captured.
	testing::internal::CaptureStdout();
	ASSERT_EQ(Run("qzb.test(7)"), "");
	EXPECT_EQ(testing::internal::GetCapturedStdout(), "Test successful, got 7\n");
}

TEST_F(LegacyFunctionsTest, TheTableHoldsTheSixtyFiveFunctionsAndNoOthers)
{
	const std::string names =
	    "test drawtext create set_pause toggle_pause set_console log set_pressure set_gravity reset_gravity_field "
	    "reset_velocity reset_spark set_property get_property set_wallmap get_wallmap set_elecmap get_elecmap "
	    "drawpixel drawrect fillrect drawline textwidth get_name set_shortcuts delete register_step unregister_step "
	    "register_mouseclick unregister_mouseclick register_keypress unregister_keypress register_mouseevent "
	    "unregister_mouseevent register_keyevent unregister_keyevent input message_box confirm get_numOfParts "
	    "start_getPartIndex next_getPartIndex getPartIndex hud newtonian_gravity ambient_heat active_menu "
	    "menu_enabled num_menus decorations_enable display_mode throw_error heat setfire setdebug setfpscap "
	    "getscript setwindowsize watertest screenshot element element_func graphics_func get_clipboard set_clipboard";
	// The check goes both ways. Each listed name must be a function, and the total must be 65, so
	// a function added without being listed shows up in the count.
	ASSERT_EQ(Run("missing = {} for name in ('" + names +
	              "'):gmatch('%S+') do if type(qzb[name]) ~= 'function' then missing[#missing + 1] = name end end "
	              "count = 0 for _, v in pairs(qzb) do if type(v) == 'function' then count = count + 1 end end"),
	          "");
	EXPECT_EQ(Eval("table.concat(missing, ' ')"), "");
	EXPECT_EQ(Eval("count"), "65");
	EXPECT_EQ(Eval("qzb.log == print"), "true");
}

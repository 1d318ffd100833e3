/*
 * Checks the Lua proxies qzb.parts, qzb.el and qzb.eltransition, whose fields are read from and
 * written to the live particle and element records. Each test starts with one dust particle at
 * (100, 100), whose slot number is spliced into the snippets as text. Some writes do more than
 * store a value: a type change updates the particle map, and certain element fields rebuild the
 * movement table or the menus. Tests therefore look at the simulation, the picture and the tools
 * after a write, not just at the field.
 */
#include "ElementFixture.h"

#include "game/Tool.h"
#include "graphics/Pixel.h"

#include <gmock/gmock.h>
#include <utility>

using ::testing::HasSubstr;

class LegacyProxiesTest : public ElementScriptTest
{
protected:
	void SetUp() override
	{
		ElementScriptTest::SetUp();
		particle = Put(PT_DUST, 100, 100);
		// A failed assertion here keeps the test body from running with a slot of -1.
		ASSERT_GE(particle, 0);
		slot = std::to_string(particle);
	}

	int particle = -1;
	std::string slot;
};

// ---- qzb.parts ----

TEST_F(LegacyProxiesTest, EveryIndexOfPartsGivesTheOneProxyOfTheSlotIndexedLast)
{
	// There is a single proxy, and each index aims it at another slot. The second lookup therefore
	// changes what first refers to, so a script has to copy the fields it needs before it indexes
	// again.
	ASSERT_EQ(Run("first = qzb.parts[" + slot + "] second = qzb.parts[" + std::to_string(particle + 1) + "]"), "");
	EXPECT_EQ(Eval("first == second"), "true");
	EXPECT_EQ(Eval("first.id"), std::to_string(particle + 1));
	EXPECT_EQ(Eval("first.type"), "0") << "the slot after the dust is free";
	EXPECT_EQ(Eval("qzb.parts[0].id"), "0");
	// A nil index counts as 0.
	EXPECT_EQ(Eval("qzb.parts[nil].id"), "0");
	EXPECT_EQ(Eval("qzb.parts[1439999].id"), "1439999");
	// There is one slot for each pixel of the world, 1600 * 900 = 1440000, so 1439999 is the last
	// index. The huge values have to be refused as well, not wrapped into range.
	for (const char *index : {"1440000", "-1", "1e300", "-1e300"})
		EXPECT_TRUE(Raises(std::string("local p = qzb.parts[") + index + "]", "array index out of bounds")) << index;
	EXPECT_THAT(Run("local p = qzb.parts.x"), HasSubstr("bad argument"));
	EXPECT_TRUE(Raises("qzb.parts[1] = 5", "table readonly"));
}

TEST_F(LegacyProxiesTest, ParticleFieldsReadTheWorldAsItIsNow)
{
	Particle &dust = Sim().parts[particle];
	dust.temp = 300.5f;
	dust.ctype = -7;
	dust.dcolour = 0xFF0000FF;
	const std::string p = "qzb.parts[" + slot + "].";
	EXPECT_EQ(Eval(p + "type"), std::to_string(PT_DUST));
	EXPECT_EQ(Eval(p + "x .. ',' .. " + p + "y"), "100,100");
	EXPECT_EQ(Eval(p + "temp"), "300.5");
	EXPECT_EQ(Eval(p + "ctype"), "-7");
	EXPECT_EQ(Eval(p + "dcolour == " + p + "dcolor"), "true");
	// 0xFF0000FF does not fit a signed 32-bit integer, so it reads as 4278190335 - 4294967296 =
	// -16776961.
	EXPECT_EQ(Eval(p + "dcolour"), std::to_string(int32_t(0xFF0000FF))) << "integers read signed";
	EXPECT_EQ(Eval(p + "id"), slot);
	// Names are case-sensitive, and a key that can be read as a string but names no field gives
	// this error. A table key fails earlier, as a bad argument.
	for (const char *name : {"flags", "Temp", "nope", "", "1"})
		EXPECT_TRUE(Raises("local v = qzb.parts[" + slot + "]['" + name + "']", "Invalid property")) << name;
	EXPECT_TRUE(Raises("local v = qzb.parts[" + slot + "][nil]", "Invalid property"));
	EXPECT_THAT(Run("local v = qzb.parts[" + slot + "][{}]"), HasSubstr("bad argument"));
}

TEST_F(LegacyProxiesTest, ParticleFieldsWriteStraightIntoTheWorld)
{
	const std::string p = "qzb.parts[" + slot + "].";
	ASSERT_EQ(
	    Run(p + "life = 12.9 " + p + "tmp = -3 " + p + "vx = 1.25 " + p + "dcolour = 0xFF0000FF " + p + "tmp2 = nil"),
	    "");
	const Particle &dust = Sim().parts[particle];
	EXPECT_EQ(dust.life, 12) << "the fraction is dropped";
	EXPECT_EQ(dust.tmp, -3);
	EXPECT_EQ(dust.vx, 1.25f);
	EXPECT_EQ(dust.dcolour, 0xFF0000FFu) << "a colour arrives whole";
	EXPECT_EQ(dust.tmp2, 0) << "nil is 0";

	// Moving a particle changes only its coordinate; the maps follow at the next frame.
	ASSERT_EQ(Run(p + "x = 150"), "");
	EXPECT_EQ(dust.x, 150.0f);
	EXPECT_EQ(TypeOf(Sim().pmap[100][100]), PT_DUST);

	EXPECT_THAT(Run(p + "temp = 'hot'"), HasSubstr("bad argument"));
	EXPECT_THAT(Run(p + "life = {}"), HasSubstr("bad argument"));
	// id can be read but not written, because it is the slot itself.
	EXPECT_TRUE(Raises(p + "id = 3", "Invalid property"));
	EXPECT_TRUE(Raises(p + "flags = 3", "Invalid property"));
}

TEST_F(LegacyProxiesTest, ATypeWriteGoesThroughTheWorldsTypeChange)
{
	const std::string p = "qzb.parts[" + slot + "].";
	ASSERT_EQ(Run(p + "type = elem.DEFAULT_PT_WATR"), "");
	EXPECT_EQ(Sim().parts[particle].type, PT_WATR);
	EXPECT_EQ(TypeOf(Sim().pmap[100][100]), PT_WATR);

	// The map entry is where the position rounds to, not where it is cut off.
	Sim().parts[particle].x = 100.6f;
	// x 100.6 rounds to 101 but is cut off to 100. Moving the map entry to 101 and emptying 100
	// makes the two differ, so a type change that cut the position off would be caught by the
	// checks below.
	Sim().pmap[100][101] = std::exchange(Sim().pmap[100][100], 0u);
	ASSERT_EQ(Run(p + "type = elem.DEFAULT_PT_SAND"), "");
	EXPECT_EQ(TypeOf(Sim().pmap[100][101]), PT_SAND);
	EXPECT_EQ(Sim().pmap[100][100], 0u);

	// Writing type 0 removes the particle along with its map entry. The slot then refuses every
	// write, even one to an unknown field.
	ASSERT_EQ(Run(p + "type = 0"), "");
	EXPECT_EQ(Sim().parts[particle].type, 0);
	EXPECT_EQ(Sim().pmap[100][101], 0u);
	EXPECT_TRUE(Raises(p + "life = 5", "Dead particle"));
	EXPECT_TRUE(Raises(p + "nope = 5", "Dead particle")) << "a free slot is refused first";
	EXPECT_EQ(Eval("type(" + p + "life)"), "number") << "a free slot still reads";
}

// ---- qzb.el and qzb.eltransition ----

TEST_F(LegacyProxiesTest, ElementTablesAreKeyedByLowerCaseName)
{
	EXPECT_EQ(Eval("qzb.el.dust.id"), std::to_string(PT_DUST));
	EXPECT_EQ(Eval("qzb.el['c-4'].id"), std::to_string(PT_PLEX));
	EXPECT_EQ(Eval("qzb.el.DUST"), "nil");
	// Element 0 gets no entry.
	EXPECT_EQ(Eval("qzb.el.none"), "nil") << "ids start at 1";
	EXPECT_EQ(Eval("qzb.eltransition.dust.value"), std::to_string(PT_DUST));
	// Several slots have the same empty key, and the one with the highest id is left in the table.
	EXPECT_EQ(Eval("qzb.el[''].id"), "255") << "the free slots share the empty name";

	// The name tables are filled when the host starts, so an element allocated later has no entry.
	ASSERT_EQ(Run("elem.element(elem.allocate('mod', 'quaz'), {Name = 'QUAZ'})"), "");
	EXPECT_EQ(Eval("qzb.el.quaz"), "nil") << "made after the host";
}

TEST_F(LegacyProxiesTest, ElementFieldsReadAndWriteTheRecord)
{
	struct Case
	{
		std::string write;
		std::string read;
		std::string expected;
	};
	// Values are fitted to the field: 7.9 loses its fraction, 257 wraps to 1 in a single byte, nil
	// becomes 0 or empty text, and a colour with the top bit set reads back negative. The state
	// field accepts anything but still reads 0.
	const Case cases[] = {
	    {"qzb.el.dust.hardness = 7.9", "qzb.el.dust.hardness", "7"},
	    {"qzb.el.dust.heat = 300.5", "qzb.el.dust.heat", "300.5"},
	    {"qzb.el.dust.hconduct = 257", "qzb.el.dust.hconduct", "1"},
	    {"qzb.el.dust.airdrag = nil", "qzb.el.dust.airdrag", "0"},
	    {"qzb.el.dust.colour = 0xFFFF0000", "qzb.el.dust.colour", std::to_string(int32_t(0xFFFF0000))},
	    {"qzb.el.dust.description = 'Fine.'", "qzb.el.dust.description", "Fine."},
	    {"qzb.el.dust.description = nil", "qzb.el.dust.description", ""},
	    {"qzb.el.dust.state = 'anything'", "qzb.el.dust.state", "0"},
	    {"qzb.eltransition.dust.tempHighType = 300", "qzb.eltransition.dust.tempHighType", "300"},
	    {"qzb.eltransition.dust.presLowValue = -5.5", "qzb.eltransition.dust.presLowValue", "-5.5"},
	};
	for (const Case &c : cases) {
		EXPECT_EQ(Run(c.write), "") << c.write;
		EXPECT_EQ(Eval(c.read), c.expected) << c.write;
	}
	EXPECT_EQ(Sim().elements[PT_DUST].Colour, 0xFFFF0000u);
	// 300 lies beyond the last element id, 255, and is stored all the same.
	EXPECT_EQ(Sim().elements[PT_DUST].HighTemperatureTransition, 300) << "targets are not checked";

	// Ice turns to snow under high pressure.
	EXPECT_EQ(Eval("qzb.eltransition.ice.presHighType"), std::to_string(PT_SNOW));
	EXPECT_EQ(Eval("qzb.el.dust.enabled"), "1");

	// The two proxies do not share these fields: presLowValue is reached through eltransition
	// only, and weight through el only.
	for (const char *access :
	     {"local v = qzb.el.dust.Name", "local v = qzb.el.dust.presLowValue", "qzb.el.dust.nope = 1",
	      "local v = qzb.eltransition.dust.weight", "local v = qzb.el.dust[nil]"})
		EXPECT_TRUE(Raises(access, "Invalid property")) << access;
	EXPECT_THAT(Run("qzb.el.dust.weight = 'heavy'"), HasSubstr("bad argument"));
	EXPECT_THAT(Run("local v = qzb.el.dust[true]"), HasSubstr("bad argument"));
}

TEST_F(LegacyProxiesTest, AProxysOwnIdFieldSaysWhichElementItIs)
{
	// id is an ordinary field of the proxy table, and each access uses it to find the record.
	// Changing it turns the dust proxy into one for water.
	ASSERT_EQ(Run("proxy = qzb.el.dust proxy.id = elem.DEFAULT_PT_WATR"), "");
	EXPECT_EQ(Eval("proxy.name"), "WATR");
	ASSERT_EQ(Run("proxy.id = 256"), "");
	EXPECT_TRUE(Raises("local v = proxy.name", "Invalid property"));
	EXPECT_TRUE(Raises("proxy.name = 'X'", "Invalid property"));
	// The id has to be a number; an element name is not looked up.
	ASSERT_EQ(Run("proxy.id = 'dust'"), "");
	EXPECT_TRUE(Raises("local v = proxy.weight", "Invalid property"));
	// proxy is the same table as qzb.el.dust, so its id is put back.
	ASSERT_EQ(Run("proxy.id = elem.DEFAULT_PT_DUST"), "");
}

TEST_F(LegacyProxiesTest, ANewNameIsUpperCaseAndMayNotBeTaken)
{
	// The name is put into upper case before the comparison, which is why 'sand' clashes with
	// SAND.
	EXPECT_TRUE(Raises("qzb.el.dust.name = 'sand'", "Name in use"));
	EXPECT_TRUE(Raises("qzb.el.dust.name = 'dust'", "Name in use")) << "its own name counts too";
	EXPECT_TRUE(Raises("qzb.el.dust.name = 'c4'", "Name in use")) << "the names players type count";
	EXPECT_STREQ(Sim().elements[PT_DUST].Name, "DUST");

	// Sand is renamed first to free its name for dust. That name is joined at run time, so after
	// the collection no Lua string need be left to hold it, and the record has to have its own
	// copy.
	ASSERT_EQ(Run("qzb.el.sand.name = 'grit' qzb.el.dust.name = 'sa' .. 'nd' collectgarbage('collect')"), "");
	EXPECT_STREQ(Sim().elements[PT_DUST].Name, "SAND");
	EXPECT_STREQ(Sim().elements[PT_SAND].Name, "GRIT");
	EXPECT_EQ(Model().GetToolFromIdentifier("DEFAULT_PT_DUST")->GetName(), "SAND") << "the menus were rebuilt";
}

TEST_F(LegacyProxiesTest, ColourRedrawsAtOnceButColorAlsoRepaintsTheMenuButton)
{
	// The tool is looked up afresh on each call, because a rebuild of the menus may replace it.
	auto buttonRed = [] { return Model().GetToolFromIdentifier("DEFAULT_PT_DUST")->GetColour().Red; };
	// This first draw lets the renderer remember the look of dust. Without it the later picture
	// could not show whether a stale look had been dropped.
	Draw();
	ASSERT_EQ(At(100, 100), Sim().elements[PT_DUST].Colour);
	const int oldRed = buttonRed();

	ASSERT_EQ(Run("qzb.el.dust.colour = 0x0000FF"), "");
	Draw();
	EXPECT_EQ(At(100, 100), PixelRGB(0, 0, 255)) << "the remembered look was forgotten";
	EXPECT_EQ(buttonRed(), oldRed) << "the button keeps its colour until the menus are rebuilt";

	// The next write that rebuilds the menus catches up, even when it changes nothing.
	ASSERT_EQ(Run("qzb.el.dust.color = 0x0000FF"), "");
	EXPECT_EQ(buttonRed(), 0);
	ASSERT_EQ(Run("qzb.el.dust.color = 0xFF0000"), "");
	EXPECT_EQ(buttonRed(), 0xFF);
}

TEST_F(LegacyProxiesTest, FieldsThatLeaveTheMenusAloneStayOutOfTheRebuildAnEarlierWriteAskedFor)
{
	// The menu field's write rebuilds the menus from the records as they are then; a
	// colour or an enabled flag written after it reaches the menus only with a later rebuild.
	auto sandButton = [] { return Model().GetToolFromIdentifier("DEFAULT_PT_SAND"); };
	const int oldRed = int(sandButton()->GetColour().Red);
	// The new colour has no red, so the old one must have some, or the comparison after the write
	// would prove nothing.
	ASSERT_NE(oldRed, 0);
	ASSERT_EQ(Run("qzb.el.sand.menu = qzb.el.sand.menu qzb.el.sand.colour = 0x0000FF"), "");
	EXPECT_EQ(int(sandButton()->GetColour().Red), oldRed);
	ASSERT_EQ(Run("qzb.el.sand.menu = qzb.el.sand.menu qzb.el.sand.enabled = 0"), "");
	EXPECT_NE(sandButton(), nullptr) << "a disabled element keeps its button until the menus are rebuilt";
}

TEST_F(LegacyProxiesTest, AWeightWriteDecidesWhoSinksThroughWhom)
{
	ASSERT_NE(Sim().canMove[PT_DUST][PT_WATR], 0);
	// At weight 1 dust is too light to sink into water; at 85 it can again. The change shows at
	// once in the movement table.
	ASSERT_EQ(Run("qzb.el.dust.weight = 1"), "");
	EXPECT_EQ(Sim().canMove[PT_DUST][PT_WATR], 0);
	ASSERT_EQ(Run("qzb.el.dust.weight = 85"), "");
	EXPECT_NE(Sim().canMove[PT_DUST][PT_WATR], 0);
}

TEST_F(LegacyProxiesTest, AWriteRebuildsWhatItsFieldAsksForEvenWhenItChangesNothing)
{
	// Weight and properties rebuild the movement table, undoing a script's edit of it;
	// the other fields leave the table alone.
	const std::string built = std::to_string(Sim().canMove[PT_DUST][PT_WATR]);
	// 3 marks a script's edit that has survived, so the built value must be a different one.
	ASSERT_NE(built, "3");
	// Each write assigns a field to itself, so a rebuild that happened only on a changed value
	// would fail the first two.
	const std::pair<std::string, bool> writes[] = {
	    {"qzb.el.dust.weight = qzb.el.dust.weight", true},
	    {"qzb.el.dust.properties = qzb.el.dust.properties", true},
	    {"qzb.el.dust.hardness = qzb.el.dust.hardness", false},
	    {"qzb.el.dust.menu = qzb.el.dust.menu", false},
	    {"qzb.eltransition.dust.tempHighType = qzb.eltransition.dust.tempHighType", false},
	};
	for (const auto &[write, rebuilds] : writes)
		EXPECT_EQ(DustIntoWaterAfter(write), rebuilds ? built : "3") << write;

	// A menu field rebuilds the menus, which gives the decoration tools their defaults again.
	ASSERT_EQ(Run("qzb.active_menu(elem.SC_DECO) qzb.selectedl = 'DEFAULT_DECOR_ADD' "
	              "qzb.el.dust.menu = qzb.el.dust.menu held = qzb.selectedl qzb.active_menu(elem.SC_POWDERS)"),
	          "");
	// held is read before the menu is switched back, so it shows the effect of the rebuild alone.
	// The selected tool has gone from DEFAULT_DECOR_ADD back to the default.
	EXPECT_EQ(Eval("held"), "DEFAULT_DECOR_SET");
}

TEST_F(LegacyProxiesTest, OddKeysAndValuesGiveAResultOrAnError)
{
	ASSERT_EQ(Run("dust = " + slot), "");
	// The list starts with nil, so the loops use the fixed count of 22 instead of its length.
	// Every entry is tried both as a key and as a value. Each attempt may succeed or fail, but a
	// failure has to carry a string as its error.
	ASSERT_EQ(Run("local odd = {nil, -1, 0, 1, 1e300, -1e300, 0/0, 2^32 + 5, 'x', 'type', 'life', 'x', 'temp', "
	              "  'dcolour', 'name', 'weight', 'hconduct', 'properties', 'state', 'tempHighType', {}, true} "
	              "local function try(f) local ok, e = pcall(f) assert(ok or type(e) == 'string') end "
	              "for k = 1, 22 do "
	              "  try(function() return qzb.parts[odd[k]] end) "
	              "  for v = 1, 22 do "
	              "    try(function() return qzb.parts[dust][odd[k]] end) "
	              "    try(function() qzb.parts[dust][odd[k]] = odd[v] end) "
	              "    try(function() qzb.el.sand[odd[k]] = odd[v] end) "
	              "    try(function() return qzb.el.sand[odd[k]] end) "
	              "    try(function() qzb.eltransition.sand[odd[k]] = odd[v] end) "
	              "  end "
	              "end"),
	          "");
	// Odd values may have been stored by now, so the world also has to get through a step and a
	// draw with them.
	Step();
	Draw();
}

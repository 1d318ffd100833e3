/*
 * Drives the script table of elements, reachable as both elem and elements: making and freeing
 * elements, reading and writing their definitions, and restoring the built-in ones. The tests run
 * short scripts and then look at the results from scripts and from the C++ records. Writing a
 * definition also brings the tools, the menus and the movement table up to date, while making or
 * freeing an element does not, and several tests pin exactly when that shows. Expected slot
 * numbers such as 255 rely on the fixture having restored the elements after the test before.
 */
#include "ElementFixture.h"

#include "game/Tool.h"
#include "graphics/Pixel.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <iostream>
#include <utility>

using ElementsNamespaceTest = ElementScriptTest;
using ::testing::HasSubstr;

namespace
{
// The built-in elements have the ids below this; all slots from it on are free at start.
constexpr int firstBuiltInBeyond = 186;
} // namespace

TEST_F(ElementsNamespaceTest, NewElementsTakeTheHighestFreeSlotUnderAnIdentifierOfTheirOwn)
{
	// Slots are handed out from the top, 255 and then 254. The identifier is the group and the
	// name in capitals with _PT_ between them, so 'mod' and 'gold' clash with 'MOD' and 'GOLD'
	// below.
	EXPECT_EQ(Eval("elem.allocate('mod', 'gold')"), "255");
	EXPECT_EQ(Eval("elements.MOD_PT_GOLD"), "255");
	EXPECT_TRUE(Raises("elem.allocate('MOD', 'GOLD')", "Element identifier already in use"));
	EXPECT_EQ(Eval("elem.allocate('mod', 'silver')"), "254");
	// The group is compared without regard to case.
	for (const char *group : {"default", "DEFAULT", "Default"})
		EXPECT_TRUE(Raises(std::string("elem.allocate('") + group + "', 'x')",
		                   "You cannot create elements in the 'default' group."))
		    << group;

	// A new element starts from the defaults of an unconfigured one.
	EXPECT_EQ(Eval("elem.property(255, 'Identifier')"), "MOD_PT_GOLD");
	// The display name starts empty; the identifier is not used in its place.
	EXPECT_EQ(Eval("elem.property(255, 'Name')"), "");
	EXPECT_EQ(Eval("elem.property(255, 'Description')"), "No description");
	EXPECT_EQ(Eval("elem.property(255, 'Colour')"), std::to_string(0xFF00FF));
	EXPECT_EQ(Eval("elem.property(255, 'Properties')"), std::to_string(TYPE_SOLID));
	EXPECT_THAT(Run("elem.allocate({}, 'x')"), HasSubstr("bad argument"));
}

TEST_F(ElementsNamespaceTest, AFullElementTableGivesNoSlot)
{
	// Counts the free slots first, so the number of allocations that should succeed is known and
	// not assumed.
	int unused = 0;
	for (const Element &element : Sim().elements)
		unused += !element.Enabled;
	ASSERT_GE(unused, PT_NUM - firstBuiltInBeyond);
	// The counter is part of the name, so no identifier repeats. The loop ends at the first
	// negative answer, which is not counted, and so `made` must equal the free slots.
	ASSERT_EQ(Run("made = 0 while elem.allocate('fill', 'e' .. made) >= 0 do made = made + 1 end"), "");
	EXPECT_EQ(Eval("made"), std::to_string(unused));
	for (int id = 0; id < PT_NUM; id++)
		EXPECT_TRUE(Sim().elements[std::size_t(id)].Enabled) << id;
	// A full table is answered with -1 and not with an error, and no identifier is entered for the
	// element that was not made.
	EXPECT_EQ(Eval("elem.allocate('fill', 'more')"), "-1");
	EXPECT_EQ(Eval("elements.FILL_PT_MORE"), "nil");
}

TEST_F(ElementsNamespaceTest, OnlyElementsOutsideTheDefaultGroupCanBeFreed)
{
	EXPECT_TRUE(Raises("elem.free(1)", "Cannot free default elements"));
	// Slot 255 exists but is not in use here, which counts as invalid just like a number outside
	// the table.
	EXPECT_TRUE(Raises("elem.free(255)", "Invalid element"));
	for (const char *id : {"-1", "256", "1e300"})
		EXPECT_TRUE(Raises(std::string("elem.free(") + id + ")", "Invalid element")) << id;
	EXPECT_THAT(Run("elem.free('dust')"), HasSubstr("bad argument"));

	// 'defaults' is not the reserved group, so allocating works, but its identifier begins with
	// DEFAULT and free refuses it. The element therefore keeps slot 255 and the next one gets 254.
	ASSERT_EQ(Eval("elem.allocate('defaults', 'x')"), "255");
	EXPECT_TRUE(Raises("elem.free(255)", "Cannot free default elements"));

	ASSERT_EQ(Eval("elem.allocate('mod', 'gold')"), "254");
	EXPECT_EQ(Run("elem.free(254)"), "");
	EXPECT_EQ(Sim().elements[254].Enabled, 0);
	EXPECT_EQ(Eval("elements.MOD_PT_GOLD"), "nil");
	EXPECT_TRUE(Raises("elem.property(254, 'Name')", "Invalid element"));
	EXPECT_EQ(Eval("elem.allocate('mod', 'gold')"), "254") << "the identifier is free again";
}

TEST_F(ElementsNamespaceTest, FreeingAnElementInUseTakesItsParticlesOutOfTheWorld)
{
	// The id is local to this chunk, so the lines below use 255, the first slot handed out.
	ASSERT_EQ(Run("local id = elem.allocate('mod', 'gold') elem.property(id, 'Name', 'GOLD')"), "");
	const int first = Put(255, 100, 100);
	const int second = Put(255, 101, 100);
	ASSERT_GE(first, 0);
	ASSERT_GE(second, 0);
	ASSERT_EQ(Run("elem.free(255)"), "");

	// CreateParticle reports the refusal with -1.
	EXPECT_EQ(Put(255, 102, 100), -1) << "a freed element cannot be painted";
	// The frame and the drawing come before the checks, so they too have to cope with an element
	// that has just been freed.
	Step();
	Draw();
	EXPECT_EQ(Sim().parts[first].type, 0);
	EXPECT_EQ(Sim().parts[second].type, 0);
	// The map entry is cleared along with the particle; 0 means that the spot is empty.
	EXPECT_EQ(Sim().pmap[100][100], 0u);
}

TEST_F(ElementsNamespaceTest, ElementGivesTheWholeDefinitionAsATable)
{
	EXPECT_EQ(Eval("elem.element(1).Identifier"), "DEFAULT_PT_DUST");
	EXPECT_EQ(Eval("elem.element(1).Name"), "DUST");
	// Both spellings of the colour appear in the table with the same value.
	EXPECT_EQ(Eval("elem.element(1).Colour == elem.element(1).Color"), "true");
	// State is no longer a property, so the table has no entry for it.
	EXPECT_EQ(Eval("elem.element(1).State"), "nil");
	EXPECT_EQ(Eval("elem.element(1).Weight"), "85");
	EXPECT_EQ(Eval("elem.element(elem.DEFAULT_PT_WATR).Falldown"), "2");
	// 255 is within the table but unused, and is refused like the two numbers outside it.
	for (const char *id : {"-1", "256", "255"})
		EXPECT_TRUE(Raises(std::string("elem.element(") + id + ")", "Invalid element")) << id;
	EXPECT_THAT(Run("elem.element(1, 5)"), HasSubstr("table expected"));
}

TEST_F(ElementsNamespaceTest, ElementWithATableWritesEveryNamedPropertyLoosely)
{
	ASSERT_EQ(Eval("elem.allocate('mod', 'gold')"), "255");
	// The table form takes what it can: 'hot' becomes 0, 257 keeps its low byte, 1, and State is
	// ignored. The same 'hot' raises an error when it is written through elem.property.
	ASSERT_EQ(Run("elem.element(255, {Name = 'GOLD', Colour = 0xFFD700, MenuVisible = 1, MenuSection = "
	              "elem.SC_SOLIDS, Temperature = 'hot', Weight = 100, HeatConduct = 257, State = 3, "
	              "Description = 'Shiny.'})"),
	          "");
	const Element &gold = Sim().elements[255];
	EXPECT_STREQ(gold.Name, "GOLD");
	EXPECT_EQ(gold.Colour, 0xFFD700u);
	EXPECT_EQ(gold.Temperature, 0.0f) << "a non-number is 0";
	EXPECT_EQ(gold.HeatConduct, 1) << "one byte";
	EXPECT_EQ(gold.Weight, 100);
	EXPECT_STREQ(gold.Description, "Shiny.");

	// The menus were rebuilt: the new element has its tool, in its colour.
	Tool *tool = Model().GetToolFromIdentifier("MOD_PT_GOLD");
	// Tools are made when the menus are rebuilt, so finding one here shows that the write caused
	// that.
	ASSERT_NE(tool, nullptr);
	EXPECT_EQ(tool->GetName(), "GOLD");
	// 0xFFD700 splits into red FF, green D7 and blue 00.
	EXPECT_EQ(tool->GetColour().Red, 0xFF);
	EXPECT_EQ(tool->GetColour().Green, 0xD7);
}

TEST_F(ElementsNamespaceTest, PropertyReadsAndWritesOneValueStrictlyByItsKind)
{
	ASSERT_EQ(Eval("elem.allocate('mod', 'gold')"), "255");
	struct Case
	{
		const char *write;
		const char *read;
		const char *expected;
	};
	// The rows run in order on one element: writing nil to Weight still reads 2147483647, left by
	// the row with 1e300. Whole numbers stop at the 32-bit maximum, 0/0 becomes 0, and a one-byte
	// property keeps the low byte, so 300 reads as 300 - 256 = 44. The colour -1 is read back as
	// 4294967295.
	const Case cases[] = {
	    {"elem.property(255, 'Name', 'GOLD')", "elem.property(255, 'Name')", "GOLD"},
	    // Colours cross as unsigned 32-bit numbers, whatever sign they were given with.
	    {"elem.property(255, 'Colour', 0xFFFF0000)", "elem.property(255, 'Colour')", "4294901760"},
	    {"elem.property(255, 'Color', -1)", "elem.property(255, 'Colour')", "4294967295"},
	    {"elem.property(255, 'PhotonReflectWavelengths', 0xFFFFFFFF)", "elem.property(255, 'PhotonReflectWavelengths')",
	     "4294967295"},
	    {"elem.property(255, 'HeatConduct', 300)", "elem.property(255, 'HeatConduct')", "44"},
	    {"elem.property(255, 'Temperature', 1000.5)", "elem.property(255, 'Temperature')", "1000.5"},
	    {"elem.property(255, 'Weight', 1e300)", "elem.property(255, 'Weight')", "2147483647"},
	    {"elem.property(255, 'Hardness', 0/0)", "elem.property(255, 'Hardness')", "0"},
	    {"elem.property(255, 'HighTemperatureTransition', elem.DEFAULT_PT_LAVA)",
	     "elem.property(255, 'HighTemperatureTransition')", "6"},
	    // nil writes nothing, and a removed property neither reads nor writes.
	    {"elem.property(255, 'Weight', nil)", "elem.property(255, 'Weight')", "2147483647"},
	    {"elem.property(255, 'State', 5)", "elem.property(255, 'State')", "nil"},
	};
	for (const Case &c : cases) {
		EXPECT_EQ(Run(c.write), "") << c.write;
		EXPECT_EQ(Eval(c.read), c.expected) << c.write;
	}

	// Unlike the table form, a value of the wrong kind is an error here.
	EXPECT_THAT(Run("elem.property(255, 'Temperature', 'hot')"), HasSubstr("number expected, got string"));
	EXPECT_THAT(Run("elem.property(255, 'Weight', {})"), HasSubstr("number expected, got table"));
	EXPECT_THAT(Run("elem.property(255, 'Name', {})"), HasSubstr("string expected, got table"));
	EXPECT_THAT(Run("elem.property(255, 5)"), HasSubstr("Invalid element property"));
	// Update and Graphics can be set but not read back, and property names are matched by case.
	for (const char *name : {"Update", "Graphics", "Nope", "name", ""})
		EXPECT_TRUE(Raises(std::string("elem.property(255, '") + name + "')", "Invalid element property")) << name;
	// The identifier can be read but not written, so an element keeps the one it was allocated
	// under.
	EXPECT_TRUE(Raises("elem.property(255, 'Identifier', 'X')", "Invalid element property"));
	EXPECT_TRUE(Raises("elem.property(254, 'Name')", "Invalid element"));
	EXPECT_TRUE(Raises("elem.property(1000, 'Name', 'X')", "Invalid element"));
}

TEST_F(ElementsNamespaceTest, ElementTextsOutliveTheScriptStringsTheyCameFrom)
{
	// The texts are put together at run time and dropped before the collection, so no script value
	// keeps them alive. A record that merely pointed into Lua's memory would be left with a
	// dangling pointer.
	ASSERT_EQ(Run("elem.property(1, 'Description', string.rep('fine ', 3) .. 'dust') "
	              "elem.element(1, {Name = ('d'):upper() .. 'UST2'}) collectgarbage('collect')"),
	          "");
	EXPECT_STREQ(Sim().elements[1].Description, "fine fine fine dust");
	EXPECT_STREQ(Sim().elements[1].Name, "DUST2");
	// The tool was rebuilt with the new name, although the element keeps its identifier.
	EXPECT_EQ(Model().GetToolFromIdentifier("DEFAULT_PT_DUST")->GetName(), "DUST2");
}

TEST_F(ElementsNamespaceTest, AWeightChangeDecidesWhoSinksThroughWhom)
{
	// Heavier matter sinks through lighter: dust through water, until dust is lighter.
	ASSERT_NE(Sim().canMove[PT_DUST][PT_WATR], 0);
	// Dust now weighs less than water, so the two entries change places. The first index is the
	// element that moves, the second the one it moves into.
	ASSERT_EQ(Run("elem.property(elem.DEFAULT_PT_DUST, 'Weight', 1)"), "");
	EXPECT_EQ(Sim().canMove[PT_DUST][PT_WATR], 0);
	EXPECT_NE(Sim().canMove[PT_WATR][PT_DUST], 0);
}

TEST_F(ElementsNamespaceTest, EveryPropertyWriteRebuildsTheMovementTableEvenWhenItChangesNothing)
{
	// The table is rebuilt from the records, so any write of a definition undoes a
	// script's own edit of it, even one of the value already there or of nil. Attaching
	// a routine is not such a write.
	const std::string built = std::to_string(Sim().canMove[PT_DUST][PT_WATR]);
	// The helper writes 3 into the entry; if the built value were 3 as well, an edit that was kept
	// could not be told from one that was undone.
	ASSERT_NE(built, "3");
	// The flag says whether the write is expected to rebuild the table. The snippets use the local
	// `dust` that the helper declares in front of them.
	const std::pair<std::string, bool> writes[] = {
	    {"elem.property(dust, 'Weight', elem.property(dust, 'Weight'))", true},
	    {"elem.property(dust, 'Hardness', nil)", true},
	    {"elem.property(dust, 'State', 1)", true},
	    {"elem.element(dust, elem.element(dust))", true},
	    {"elem.element(dust, {})", true},
	    {"elem.property(dust, 'Update', function() end)", false},
	    {"elem.property(dust, 'Graphics', function() end)", false},
	};
	// The helper reads the entry within the same script as the write, so a rebuild must already
	// show there and not just after the script has ended.
	for (const auto &[write, rebuilds] : writes)
		EXPECT_EQ(DustIntoWaterAfter(write), rebuilds ? built : "3") << write;
}

TEST_F(ElementsNamespaceTest, EveryPropertyWriteRebuildsTheMenusEvenWhenItChangesNothing)
{
	// Rebuilt menus give the decoration tools their defaults again, which a script sees in
	// the tool it holds; a tool it picks afterwards stays picked.
	for (const std::string write : {"elem.property(dust, 'Hardness', elem.property(dust, 'Hardness'))",
	                                "elem.property(dust, 'Hardness', nil)", "elem.element(dust, {})"}) {
		// The script picks ADD, writes, and reads the tool it holds, which the rebuild has put
		// back to SET. It then writes again, picks ADD and reads once more: a rebuild that came
		// late would undo that second pick.
		ASSERT_EQ(Run("local dust = elem.DEFAULT_PT_DUST qzb.active_menu(elem.SC_DECO) "
		              "qzb.selectedl = 'DEFAULT_DECOR_ADD' " +
		              write + " held = qzb.selectedl " + write +
		              " qzb.selectedl = 'DEFAULT_DECOR_ADD' picked = qzb.selectedl"),
		          "");
		EXPECT_EQ(Eval("held .. ' ' .. picked"), "DEFAULT_DECOR_SET DEFAULT_DECOR_ADD") << write;
	}
	// Leaves the decoration menu, which the loop had opened.
	ASSERT_EQ(Run("qzb.active_menu(elem.SC_POWDERS)"), "");
}

TEST_F(ElementsNamespaceTest, TheGameGoesOnWithMenusAndMovementTableUpToDateAfterEveryScript)
{
	// However the game ran the script, the rebuilds it asked for are made by the time the
	// game goes on.
	ASSERT_EQ(Run("function rewrite() "
	              "  local dust, water = elem.DEFAULT_PT_DUST, elem.DEFAULT_PT_WATR "
	              "  sim.can_move(dust, water, 3) qzb.active_menu(elem.SC_DECO) "
	              "  qzb.selectedl = 'DEFAULT_DECOR_ADD' elem.property(dust, 'Hardness', nil) "
	              "end"),
	          "");
	// Read before any entry runs, as the rewrite function overwrites this value with 3.
	const std::int8_t built = Sim().canMove[PT_DUST][PT_WATR];
	// In rewrite() the property write is the last step, and the script reads neither the table nor
	// the tool afterwards. So what the C++ checks see is the state after the script was run in
	// each of these ways.
	const std::pair<const char *, std::function<void()>> entries[] = {
	    {"a step handler",
	     [] {
		     // Step handlers are kept as a list in Lua's registry, and OnTick calls them.
		     ASSERT_EQ(Run("debug.getregistry().stepfunctions = {rewrite}"), "");
		     Host().OnTick();
	     }},
	    {"a console line", [] { Host().Command("rewrite()"); }},
	    {"the start-up script",
	     [] {
		     // The stream is a temporary, destroyed at the end of this statement, so the file is
		     // written and closed before Init looks for it. It is removed again so that a later
		     // start does not run it.
		     std::ofstream("autorun.lua") << "rewrite()";
		     Host().Init();
		     std::filesystem::remove("autorun.lua");
	     }},
	    {"an element's update routine",
	     [] {
		     ASSERT_EQ(Run("elem.property(elem.DEFAULT_PT_WATR, 'Update', rewrite)"), "");
		     // The routine runs for existing particles only, so one of water is needed before the
		     // step.
		     Put(PT_WATR, 50, 50);
		     Step();
	     }},
	    {"an element's graphics routine",
	     [] {
		     // The 0 returned keeps the answer from being cached, and rewrite() runs while the
		     // picture is being drawn.
		     ASSERT_EQ(Run("elem.property(elem.DEFAULT_PT_WATR, 'Graphics', function() rewrite() return 0 end)"), "");
		     Put(PT_WATR, 50, 50);
		     Draw();
	     }},
	};
	for (const auto &[entry, run] : entries) {
		run();
		EXPECT_EQ(Sim().canMove[PT_DUST][PT_WATR], built) << entry;
		EXPECT_EQ(Model().GetActiveTool(0)->GetIdentifier(), "DEFAULT_DECOR_SET") << entry;
		// Undoes what an entry left behind, or its routine would run again during the next one.
		// Passing false also takes water's own routines away, so its definition has to be loaded
		// again afterwards.
		ASSERT_EQ(Run("debug.getregistry().stepfunctions = nil qzb.active_menu(elem.SC_POWDERS) "
		              "elem.property(elem.DEFAULT_PT_WATR, 'Update', false) "
		              "elem.property(elem.DEFAULT_PT_WATR, 'Graphics', false) "
		              "elem.loadDefault(elem.DEFAULT_PT_WATR)"),
		          "");
		Sim().Clear();
	}
}

TEST_F(ElementsNamespaceTest, AnElementMadeOrFreedAfterAWriteReachesMenusAndMovementTableWithTheNextWrite)
{
	// A write rebuilds the menus and the movement table from the records as they are at
	// that moment; making or freeing an element rebuilds neither, so what it changes shows
	// only with the next write. Here the slot of a freed heavy element is taken again.
	ASSERT_EQ(Run("dust = elem.DEFAULT_PT_DUST heavy = elem.allocate('mod', 'heavy') "
	              "elem.property(heavy, 'Weight', 1000) elem.free(heavy) elem.property(dust, 'Hardness', nil) "
	              "again = elem.allocate('mod', 'again') sinks = sim.can_move(again, dust) "
	              "picked = pcall(function() qzb.selectedr = 'MOD_PT_AGAIN' end)"),
	          "");
	// Freeing the heavy element made its slot the highest free one again, so the new element took
	// it; the checks below depend on that.
	ASSERT_EQ(Eval("heavy == again"), "true");
	// The last rebuild happened while the slot was free but its record still had the weight of
	// 1000, and allocating did not rebuild the table.
	EXPECT_EQ(Eval("sinks"), "1") << "the slot still weighs what the freed element did";
	EXPECT_EQ(Eval("picked"), "false") << "the new element has no button yet";
	EXPECT_EQ(Model().GetToolFromIdentifier("MOD_PT_AGAIN"), nullptr);

	// Naming the element is a write, so both the table and the menus are now built from its new
	// record. The entry is read before the element is freed, and the button made by that write is
	// still there afterwards.
	ASSERT_EQ(Run("elem.property(again, 'Name', 'AGAIN') sinks = sim.can_move(again, dust) elem.free(again)"), "");
	EXPECT_EQ(Eval("sinks"), "0") << "a new element weighs as little as an unconfigured one";
	EXPECT_NE(Model().GetToolFromIdentifier("MOD_PT_AGAIN"), nullptr) << "freeing leaves the menus as they are";
}

TEST_F(ElementsNamespaceTest, LoadDefaultRestoresBuiltInDefinitionsAndForgetsScriptIdentifiers)
{
	ASSERT_EQ(Eval("elem.allocate('mod', 'gold')"), "255");
	ASSERT_EQ(Run("elem.property(1, 'Weight', 3)"), "");

	// With an id, just that slot is restored. It was not a built-in one, so it becomes unused and
	// its script identifier disappears.
	ASSERT_EQ(Run("elem.loadDefault(255)"), "");
	EXPECT_EQ(Sim().elements[255].Enabled, 0);
	// The emptied slot is listed under the identifier of an unconfigured element, in contrast to
	// the full reload below.
	EXPECT_EQ(Eval("elem.DEFAULT_INVALID"), "255");
	EXPECT_EQ(Eval("elem.MOD_PT_GOLD"), "nil");
	EXPECT_TRUE(Raises("elem.loadDefault(256)", "Invalid element"));
	EXPECT_THAT(Run("elem.loadDefault('x')"), HasSubstr("bad argument"));

	ASSERT_EQ(Eval("elem.allocate('mod', 'silver')"), "255");
	// Without an id the whole elements table is made anew, so the old one is saved here for the
	// comparison below.
	ASSERT_EQ(Run("oldElements = elements elem.loadDefault()"), "");
	// The earlier change to 3 outlasted the reload of slot 255 and is undone by the full one.
	EXPECT_EQ(Sim().elements[1].Weight, 85);
	EXPECT_EQ(Sim().elements[255].Enabled, 0);
	EXPECT_EQ(Eval("elem.MOD_PT_SILVER"), "nil");
	EXPECT_EQ(Eval("elements.DEFAULT_INVALID"), "nil") << "no slot is in use under it";
	// Both global names must refer to the new table, and so must package.loaded, or require would
	// still hand out the old one.
	EXPECT_EQ(Eval("elements == elem and elements ~= oldElements"), "true");
	EXPECT_EQ(Eval("package.loaded.elements == elements"), "true");
	// DUST is 1 and TYPE_GAS is 8, so constants of both sorts are back in the new table.
	EXPECT_EQ(Eval("elements.DEFAULT_PT_DUST + elements.TYPE_GAS"), "9");
	EXPECT_EQ(Model().GetToolFromIdentifier("MOD_PT_SILVER"), nullptr) << "the menus were rebuilt";
}

TEST_F(ElementsNamespaceTest, IdentifiersAndDisplayNamesBothReachAnElement)
{
	EXPECT_EQ(Eval("elem.DEFAULT_PT_DUST"), "1");
	// The lookup works by identifier although the element is shown under another name.
	EXPECT_EQ(Eval("elem.DEFAULT_PT_PLEX"), std::to_string(PT_PLEX));
	// Plastic explosive is shown as C-4.
	EXPECT_EQ(Eval("elem['DEFAULT_PT_C-4']"), std::to_string(PT_PLEX));
	EXPECT_EQ(Eval("elem.DEFAULT_PT_NONE"), "0");
	// The two newer holes are shown as the older ones, whose entries they must not take.
	EXPECT_EQ(Eval("elem.DEFAULT_PT_BHOL .. ' ' .. elem.DEFAULT_PT_WHOL"),
	          std::to_string(PT_BHOL) + " " + std::to_string(PT_WHOL));
	EXPECT_EQ(Eval("elem.DEFAULT_PT_NBHL .. ' ' .. elem.DEFAULT_PT_NWHL"),
	          std::to_string(PT_NBHL) + " " + std::to_string(PT_NWHL));
	// Adding them checks four constants in one go, each from a different group.
	EXPECT_EQ(Eval("elem.TYPE_ENERGY + elem.PROP_NOCTYPEDRAW + elem.SC_DECO + elem.FLAG_PHOTDECO"),
	          std::to_string(16 + 1048576 + 15 + 8));
	EXPECT_EQ(Eval("elem.ST_GAS"), "0");
}

TEST_F(ElementsNamespaceTest, SettingFiveHundredPropertiesAtStartUpTakesNoNoticeableTime)
{
	// Fifty new elements of ten properties each, as a mod's start-up script defines them.
	const auto start = std::chrono::steady_clock::now();
	// The loop writes ten properties for each of fifty elements, 500 writes in all, and each write
	// calls for the menus and the movement table to be brought up to date.
	ASSERT_EQ(Run("for n = 1, 50 do "
	              "  local id = elem.allocate('mod', 'e' .. n) "
	              "  elem.property(id, 'Name', 'E' .. n) elem.property(id, 'Colour', 0x101010 * (n % 16)) "
	              "  elem.property(id, 'MenuVisible', 1) elem.property(id, 'MenuSection', elem.SC_SOLIDS) "
	              "  elem.property(id, 'Weight', 100) elem.property(id, 'Temperature', 300 + n) "
	              "  elem.property(id, 'HeatConduct', 200) elem.property(id, 'Description', 'Number ' .. n) "
	              "  elem.property(id, 'Properties', elem.TYPE_PART) elem.property(id, 'Falldown', 1) "
	              "end"),
	          "");
	const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
	RecordProperty("milliseconds", std::to_string(seconds * 1000));
	std::cout << "500 element properties took " << seconds * 1000 << " ms\n";
	// A generous bound: it is there to catch a cost per write that grows out of hand, not small
	// differences between machines.
	EXPECT_LT(seconds, 1.0);
	// The last element must have its tool, so the speed is not gained by leaving the menus out of
	// date.
	EXPECT_NE(Model().GetToolFromIdentifier("MOD_PT_E50"), nullptr);
}

// The list of odd values begins with nil, so the loops count to 16 instead of using ipairs, which
// would stop at once. Seven functions with 16 times 16 pairs make 1792 calls, besides one call to
// each without arguments. The functions are gathered in a local table beforehand, because
// loadDefault replaces the table they came from.
TEST_F(ElementsNamespaceTest, EveryFunctionAnswersOddArgumentsWithAResultOrAnError)
{
	// Each call either returns or raises a script error with a text; nothing else may
	// happen, whatever it is given.
	ASSERT_EQ(
	    Run("local odd = {nil, -1, 0, 1, 255, 256, 1e300, -1e300, 0/0, 2^31, 'x', 'Name', 'Update', {}, true, "
	        "  function() return true end} "
	        "local functions = {elem.allocate, elem.element, elem.property, elem.free, elem.loadDefault, "
	        "  qzb.element_func, qzb.graphics_func} "
	        "for _, f in ipairs(functions) do "
	        "  local ok, e = pcall(f) assert(ok or type(e) == 'string') "
	        "  for a = 1, 16 do for b = 1, 16 do "
	        "    local ok, e = pcall(f, odd[a], odd[b]) "
	        "    assert(ok or type(e) == 'string') "
	        "  end end "
	        "end "
	        "local id = elem.allocate('odd', 'one') "
	        "for _, name in ipairs({'Name', 'Colour', 'HeatConduct', 'Temperature', 'State', 'Update', 'Graphics'}) do "
	        "  for v = 1, 16 do for m = 1, 16 do "
	        "    local ok, e = pcall(elem.property, id, name, odd[v], odd[m]) "
	        "    assert(ok or type(e) == 'string') "
	        "  end end "
	        "end"),
	    "");
	// Routines attached by the calls above may still be in place, so a frame and a drawing have to
	// get through with them as well.
	Step();
	Draw();
}

/*
 * Checks the script calls that find, read, create, change and remove single particles, along with
 * the element counts, the movement table and the constants. Particles are mostly placed with Put,
 * whose slot number is pasted into the script text, and the outcome is read from the slots and the
 * particle map. Many cases turn on how a call reports failure: no value, nil, -1, or a raised
 * error. Lua helpers such as select('#', ...) are there to tell these apart.
 */
#include "SimulationTest.h"

using ::testing::HasSubstr;

using SimulationParticlesTest = SimulationTest;

TEST_F(SimulationParticlesTest, PartsWalksTheLiveSlotsInOrderAndThenStops)
{
	EXPECT_EQ(Eval("(function() local n = 0 for i in sim.parts() do n = n + 1 end return n end)()"), "0");
	const int first = Put(PT_DUST, 10, 10), second = Put(PT_DUST, 11, 10), third = Put(PT_DUST, 12, 10);
	// Frees the middle slot, so the walk has to step over a gap.
	World().KillParticle(second);
	EXPECT_EQ(Eval("(function() local seen = {} for i in sim.parts() do seen[#seen + 1] = i end "
	               "return table.concat(seen, ',') end)()"),
	          Str(first) + "," + Str(third));
	// A spent iterator stays spent, even once the world has particles again.
	EXPECT_EQ(Eval("(function() local it = sim.parts() while it() do end return it() end)()"), "nil");
}

TEST_F(SimulationParticlesTest, LookupsReadTheParticleMapBeforeTheEnergyMap)
{
	const int photon = Put(PT_PHOT, 20, 30);
	ASSERT_GE(photon, 0);
	// An empty pixel gives no value at all, not a nil. The photon is in the energy map alone,
	// which sim.photons reads and sim.partID falls back on.
	EXPECT_EQ(Eval("select('#', sim.pmap(20, 30))"), "0");
	EXPECT_EQ(Eval("sim.photons(20, 30)"), Str(photon));
	EXPECT_EQ(Eval("sim.partID(20, 30)"), Str(photon));
	const int dust = Put(PT_DUST, 20, 30);
	EXPECT_EQ(Eval("sim.partID(20, 30)"), Str(dust));
	EXPECT_EQ(Eval("sim.pmap(20, 30)"), Str(dust));

	// partID answers nil outside the world, whereas pmap and photons raise an error for the same
	// kind of position.
	for (const char *outside : {"sim.partID(-1, 0)", "sim.partID(1600, 0)", "sim.partID(0 / 0, 1e300)"})
		EXPECT_EQ(Eval(outside), "nil") << outside;
	EXPECT_THAT(Run("sim.pmap(1600, 0)"), HasSubstr("coordinates out of range (1600,0)"));
	EXPECT_THAT(Run("sim.photons(0, -1)"), HasSubstr("coordinates out of range (0,-1)"));
	EXPECT_THAT(Run("sim.pmap('a', 0)"), HasSubstr("bad argument #1"));
}

TEST_F(SimulationParticlesTest, PartPropertyNamesFieldsByTheFieldList)
{
	const int i = Put(PT_DUST, 40, 40);
	World().parts[i].dcolour = 0xFF102030;
	// The top bit is set, so a signed reading would come back negative instead of 2147483649.
	World().parts[i].flags = 0x80000001;
	// The call is left open; each use adds the field, an optional value and the closing bracket.
	const std::string part = "sim.partProperty(" + Str(i) + ", ";
	EXPECT_EQ(Eval(part + "'dcolour')"), Str(0xFF102030));
	EXPECT_EQ(Eval(part + "sim.FIELD_DCOLOUR)"), Str(0xFF102030));
	EXPECT_EQ(Eval(part + "'flags')"), "2147483649");
	EXPECT_EQ(Eval(part + "'type')"), Str(PT_DUST));
	EXPECT_THAT(Run(part + "'dcolor')"), HasSubstr("Unknown field (dcolor)"));
	// The last field, FIELD_PAVG1, is 13, so 14 is the first number past the list.
	EXPECT_THAT(Run(part + "14)"), HasSubstr("Invalid field ID (14)"));
	EXPECT_THAT(Run(part + "true)"), HasSubstr("Field ID must be an name (string) or identifier (integer)"));

	ASSERT_EQ(Run(part + "'temp', 1234.5) " + part + "'tmp', -7) " + part + "'dcolour', 0xFFFFFFFF)"), "");
	EXPECT_FLOAT_EQ(World().parts[i].temp, 1234.5f);
	EXPECT_EQ(World().parts[i].tmp, -7);
	EXPECT_EQ(World().parts[i].dcolour, 0xFFFFFFFFu);
	// Text that is not a number raises no error and leaves the field at 0.
	ASSERT_EQ(Run(part + "'tmp2', 'not a number')"), "");
	EXPECT_EQ(World().parts[i].tmp2, 0);
}

TEST_F(SimulationParticlesTest, PartPropertyOfAnEmptySlotChangesNothing)
{
	const int i = Put(PT_DUST, 40, 40);
	World().KillParticle(i);
	const std::string part = "sim.partProperty(" + Str(i) + ", 'temp'";
	// For an empty slot, reading returns no value and writing returns one nil; counting the
	// results is what separates the two.
	EXPECT_EQ(Eval("select('#', " + part + "))"), "0");
	EXPECT_EQ(Eval("select('#', " + part + ", 300))"), "1");
	EXPECT_EQ(Eval(part + ", 300)"), "nil");
	EXPECT_EQ(World().parts[i].type, 0);
	EXPECT_THAT(Run("sim.partProperty('x', 'temp')"), HasSubstr("bad argument #1"));
}

TEST_F(SimulationParticlesTest, WritingATypeNoElementHasRemovesTheParticle)
{
	// Types end at 255, so 256 is the first number no element can have.
	for (auto [type, kept] : {std::pair{PT_WATR, true}, {256, false}, {-1, false}, {1 << 30, false}}) {
		const int i = Put(PT_DUST, 50, 50);
		ASSERT_EQ(Run("sim.partProperty(" + Str(i) + ", 'type', " + Str(type) + ")"), "");
		EXPECT_EQ(World().parts[i].type, kept ? type : 0) << type;
		// Frees the pixel for the Put of the next round.
		World().Clear();
	}
}

TEST_F(SimulationParticlesTest, PartCreateTakesTheCreationValueFromTheUpperBits)
{
	const std::string life = Str(PT_LIFE);
	// The number is the type plus 256 times the creation value, so the 3 ends up in ctype while
	// the type stays PT_LIFE.
	const int variant = std::stoi(Eval("sim.partCreate(-1, 10, 10, " + life + " + 256 * 3)"));
	ASSERT_GE(variant, 0);
	EXPECT_EQ(World().parts[variant].type, PT_LIFE);
	EXPECT_EQ(World().parts[variant].ctype, 3);
	// Below -1 there is no variant: nothing is made.
	EXPECT_EQ(Eval("sim.partCreate(-1, 14, 10, " + life + " - 256 * 5)"), "-1");
	EXPECT_EQ(World().pmap[10][14], 0u);

	// In turn: a slot number of -4, type 0, 256 (type 0 with creation value 1), the slot 1600 *
	// 900 - 1, which holds no particle, and two columns outside the world.
	for (const char *refused :
	     {"sim.partCreate(-4, 20, 20, 1)", "sim.partCreate(-1, 20, 20, 0)", "sim.partCreate(-1, 20, 20, 256)",
	      "sim.partCreate(1439999, 20, 20, 1)", "sim.partCreate(-1, 1600, 20, 1)", "sim.partCreate(-1, 1e300, 20, 1)"})
		EXPECT_EQ(Eval(refused), "-1") << refused;
	// Replacing a particle by nothing is refused too, and leaves it.
	EXPECT_EQ(Eval("sim.partCreate(" + Str(variant) + ", 10, 10, 0)"), "-1");
	EXPECT_EQ(World().parts[variant].type, PT_LIFE);
}

TEST_F(SimulationParticlesTest, ChangingKillingAndMovingParticles)
{
	const int i = Put(PT_DUST, 5, 6);
	const int other = Put(PT_DUST, 30, 30);
	ASSERT_EQ(Run("sim.partChangeType(" + Str(i) + ", " + Str(PT_WATR) + ")"), "");
	EXPECT_EQ(TypeAt(5, 6), PT_WATR);
	// The change has to reach the element count as well as the particle map.
	EXPECT_EQ(World().elementCount[PT_WATR], 1);

	// The number of arguments picks the meaning, and an explicit nil counts: this is pixel (i, 0),
	// not slot i.
	ASSERT_EQ(Run("sim.partKill(" + Str(i) + ", nil)"), "");
	EXPECT_EQ(World().parts[i].type, PT_WATR) << "two arguments name a pixel, here (i, 0)";
	ASSERT_EQ(Run("sim.partKill(5, 6)"), "");
	EXPECT_EQ(World().parts[i].type, 0);
	// Slots and pixels that do not exist are ignored without an error.
	ASSERT_EQ(Run("sim.partKill(-1) sim.partKill(2000000) sim.partKill(1e300, 1e300)"), "");

	const std::string id = Str(other);
	ASSERT_EQ(Run("sim.partPosition(" + id + ", 10.5, 20.25)"), "");
	EXPECT_EQ(Eval("table.concat({sim.partPosition(" + id + ")}, ' ')"), "10.5 20.25");
	EXPECT_EQ(Eval("sim.partPosition(" + Str(i) + ")"), "nil");
	// An empty slot still gives two results, both nil, so assigning to x and y works as usual.
	EXPECT_EQ(Eval("select('#', sim.partPosition(" + Str(i) + "))"), "2");
}

TEST_F(SimulationParticlesTest, NeighboursSkipTheCentreAndStayInTheWorld)
{
	for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}})
		Put(PT_DUST, x, y);
	const std::string walk = "(function(...) local seen = {} for i, x, y in sim.neighbours(...) do "
	                         "seen[#seen + 1] = x .. ':' .. y end return table.concat(seen, ' ') end)";
	// The centre (0,0) is left out, and (2,0) is beyond the radius of 1.
	EXPECT_EQ(Eval(walk + "(0, 0, 1, 1)"), "1:0 0:1 1:1");
	EXPECT_EQ(Eval(walk + "(1599, 10)"), "");
	EXPECT_EQ(Eval(walk + "(0, 0, 1e12, 0)"), "1:0 2:0");
	EXPECT_EQ(Eval(walk + "(0, 0, -1, -1)"), "");
	// The centre may lie outside the world. From column -10 a radius of 20 reaches column 10, so
	// all five particles are found, (0,0) among them.
	EXPECT_EQ(Eval(walk + "(-10, 0, 20, 1e12)"), "0:0 1:0 2:0 0:1 1:1");

	// Keyed from 0, column by column.
	EXPECT_EQ(Eval("(function() local t = sim.partNeighbours(0, 0, 1) return #t .. ' ' .. tostring(t[0] ~= nil) .. "
	               "' ' .. tostring(t[3]) end)()"),
	          "2 true nil");
	// Counts with pairs because # would miss the entry at key 0.
	EXPECT_EQ(Eval("(function() local n = 0 for _ in pairs(sim.partNeighbours(1, 0, 1e9)) do n = n + 1 end "
	               "return n end)()"),
	          "4");
	EXPECT_EQ(Eval("#sim.partNeighbours(1, 1, -1)"), "0");
	Put(PT_PHOT, 3, 0);
	// The fourth argument filters by type: the dust at (1,0) and (1,1) is also within reach, but
	// only the photon at (3,0) counts.
	EXPECT_EQ(Eval("(function() local n = 0 for _ in pairs(sim.partNeighbours(2, 0, 1, " + Str(PT_PHOT) +
	               ")) do n = n + 1 end return n end)()"),
	          "1");
}

TEST_F(SimulationParticlesTest, ElementCountsAndTheMovementTable)
{
	Put(PT_DUST, 1, 1);
	Put(PT_DUST, 2, 1);
	EXPECT_EQ(Eval("sim.elementCount(" + Str(PT_DUST) + ")"), "2");
	// Without an argument the count of type 0 is returned.
	EXPECT_EQ(Eval("sim.elementCount()"), Str(World().elementCount[0]));
	EXPECT_THAT(Run("sim.elementCount(256)"), HasSubstr("Invalid element ID (256)"));
	EXPECT_THAT(Run("sim.can_move(1, 300)"), HasSubstr("Invalid element ID (300)"));
	// Both ids are wrong here, and the first is the one reported.
	EXPECT_THAT(Run("sim.can_move(-1, 300)"), HasSubstr("Invalid element ID (-1)"));

	const std::string pair = Str(PT_DUST) + ", " + Str(PT_WATR);
	EXPECT_EQ(Eval("sim.can_move(" + pair + ")"), Str(World().canMove[PT_DUST][PT_WATR]));
	// Only the part below 256 is stored, so 256 + 3 becomes 3.
	ASSERT_EQ(Run("sim.can_move(" + pair + ", 256 + 3)"), "");
	EXPECT_EQ(World().canMove[PT_DUST][PT_WATR], 3);
	// Rebuilds the table so that the changed rule does not stay in it.
	World().BuildMoveTable();
}

TEST_F(SimulationParticlesTest, ConstantsOfTheNamespace)
{
	EXPECT_EQ(Eval("sim.XRES .. ' ' .. sim.YRES .. ' ' .. sim.PT_NUM .. ' ' .. sim.MAX_TEMP .. ' ' .. sim.R_TEMP"),
	          "1600 900 256 9999 22");
	// The digits are joined without a separator: heat 0, mix 6, wind 7 and smudge 6.
	EXPECT_EQ(Eval("sim.TOOL_HEAT .. sim.TOOL_MIX .. sim.TOOL_WIND .. sim.DECO_SMUDGE"), "0676");
	EXPECT_EQ(Eval("sim.FIELD_TYPE .. ' ' .. sim.FIELD_FLAGS .. ' ' .. sim.FIELD_PAVG1"), "0 8 13");
	// Lua compares functions and tables by identity, so both spellings must be the very same value
	// and not just behave alike.
	EXPECT_EQ(Eval("sim.partNeighbors == sim.partNeighbours and sim.neighbors == sim.neighbours and "
	               "sim.decoColour == sim.decoColor and sim.waterEqualization == sim.waterEqualisation and sim == "
	               "simulation"),
	          "true");
}

/*
 * Runs the rules for flames, lava, plasma and embers on a few hand-placed particles and checks
 * what they turn into, then how they are drawn. The burning tests place a burner and a target, set
 * pressure or element ratings, call the fire rule through Burn and read the same slots back. Two
 * tests run whole frames with Step instead, and the drawing tests pass a bare Particle to Draw.
 * Pressure and ratings must be set before Burn, because the rule works from them as they stand at
 * the call.
 */
#include "simulation/elements/ElementCalls.h"

#include <limits>

// Burn sends a particle through Element_FIRE::update whatever its type, so lava, plasma, sparks
// and light meet the same rule as fire. The free space is passed in rather than counted from the
// world: 8 means open all round, 0 means enclosed.
class FireTest : public ElementTest
{
protected:
	// Runs the fire rule for the particle in slot, with the given free space around it.
	int Burn(int slot, int surroundSpace = 8) { return Run(&Element_FIRE::update, slot, surroundSpace); }

	// How many of `trials` fresh fuel particles beside a flame of type `flame` catch in one frame.
	int Catches(int flame, int fuel, float pressure, int trials, int surroundSpace = 8)
	{
		int caught = 0;
		for (int n = 0; n < trials; n++) {
			// Each trial builds a new pair and sets the pressure again, since a burning frame can
			// change both; killing the two slots afterwards keeps one trial from feeding the next.
			const int burner = Put(flame, 100, 100);
			const int target = Put(fuel, 101, 100);
			PressureAt(101, 100) = pressure;
			PressureAt(100, 100) = pressure;
			Burn(burner, surroundSpace);
			caught += TypeAt(target) == PT_FIRE;
			sim->KillParticle(burner);
			sim->KillParticle(target);
		}
		return caught;
	}
};

TEST_F(FireTest, ADyingFlameLeavesSmokeWaterOrNothing)
{
	struct Case
	{
		int type, tmp, ctype;
		float temp;
		int becomes;
	};
	for (auto [type, tmp, ctype, temp, becomes] : {
	         // At life 1, a plain flame below 625 turns to smoke while one at exactly 625.0 stays
	         // fire. A tmp of 3 gives PT_DSTW, but plasma with ctype PT_NBLE goes back to PT_NBLE
	         // even when tmp is 3.
	         Case{PT_FIRE, 0, 0, 624.9f, PT_SMKE},
	         Case{PT_FIRE, 0, 0, 625.0f, PT_FIRE},
	         Case{PT_FIRE, 3, 0, 1000.0f, PT_DSTW},
	         Case{PT_FIRE, 1, 0, 1000.0f, PT_FIRE},
	         Case{PT_FIRE, 2, 0, 1000.0f, PT_FIRE},
	         Case{PT_PLSM, 3, 0, 5000.0f, PT_DSTW},
	         Case{PT_PLSM, 0, PT_NBLE, 5000.0f, PT_NBLE},
	         Case{PT_PLSM, 3, PT_NBLE, 5000.0f, PT_NBLE},
	     }) {
		sim->Clear();
		const int flame = PutHot(type, 100, 100, temp);
		Part(flame).life = 1;
		Part(flame).tmp = tmp;
		Part(flame).ctype = ctype;
		// The result is 0 even when the type changes, because the slot still holds a live
		// particle.
		EXPECT_EQ(Burn(flame), 0);
		EXPECT_EQ(TypeAt(flame), becomes) << "type " << type << " tmp " << tmp << " temp " << temp;
		if (becomes == PT_SMKE) {
			EXPECT_GE(Part(flame).life, 250);
			EXPECT_LE(Part(flame).life, 269);
		}
		if (becomes == PT_DSTW) {
			EXPECT_EQ(Part(flame).ctype, PT_FIRE);
		}
	}
}

TEST_F(FireTest, WoodCatchesByOddsThatPressureRaisesAndSuctionLowers)
{
	// Wood's Flammable is 20: 20 in 1000 at no pressure, none at -2, every time at 98.
	EXPECT_EQ(Catches(PT_FIRE, PT_WOOD, -2.0f, 500), 0);
	// The three checks fit odds of 20 + 10 x pressure in 1000: 20 - 20 = 0 at -2, and 20 + 980 =
	// 1000 at 98, so there all 50 trials must catch.
	EXPECT_EQ(Catches(PT_FIRE, PT_WOOD, 98.0f, 50), 50);
	const int atRest = Catches(PT_FIRE, PT_WOOD, 0.0f, 2000);
	// 2000 trials at 20 in 1000 give 40 on average with a spread of about 6, so the bounds leave
	// several spreads of room on either side.
	EXPECT_GT(atRest, 20);
	EXPECT_LT(atRest, 70);
}

TEST_F(FireTest, CaughtFuelBurnsHotterTheMoreFlammableItIs)
{
	const int flame = Put(PT_FIRE, 100, 100);
	const int nitro = Put(PT_NITR, 101, 100);
	// A single frame has to be enough here: the test relies on PT_NITR catching on its first draw.
	Burn(flame);
	ASSERT_EQ(TypeAt(nitro), PT_FIRE);
	EXPECT_FLOAT_EQ(Part(nitro).temp, 695.15f + 500.0f);
	EXPECT_GE(Part(nitro).life, 180);
	EXPECT_LE(Part(nitro).life, 259);

	sim->Clear();
	// With so high a rating the sum of base heat and added heat would pass the top temperature, so
	// the fuel must end at the limit of 9999 exactly.
	sim->elements[PT_NITR].Flammable = 100000;
	const int again = Put(PT_FIRE, 100, 100);
	const int hot = Put(PT_NITR, 101, 100);
	PressureAt(101, 100) = -1000.0f; // the odds stay above 1000 even so
	sim->elements[PT_NITR].Flammable = 100000;
	Burn(again);
	ASSERT_EQ(TypeAt(hot), PT_FIRE);
	EXPECT_FLOAT_EQ(Part(hot).temp, 9999.0f);
}

TEST_F(FireTest, AnEnclosedFlameLightsOnlyExplosivesAndPushesTheAir)
{
	// Pressure 98 lights wood every time in the open, so a count of zero here comes from the free
	// space of 0 alone.
	EXPECT_EQ(Catches(PT_FIRE, PT_WOOD, 98.0f, 20, 0), 0);
	sim->Clear();
	const int flame = Put(PT_FIRE, 100, 100);
	const int powder = Put(PT_GUNP, 101, 100);
	// Zeroed so that the 0.25 read at the end is just what this one frame pushed into the air.
	PressureAt(101, 100) = 0.0f;
	// A rating of 1000 makes the single draw certain at zero pressure.
	sim->elements[PT_GUNP].Flammable = 1000;
	Burn(flame, 0);
	EXPECT_EQ(TypeAt(powder), PT_FIRE);
	EXPECT_FLOAT_EQ(PressureAt(100, 100), 0.25f);
}

TEST_F(FireTest, SparksAndLightPassOverSomeFuels)
{
	// At this pressure every fuel here would catch on its first draw.
	constexpr float crushing = 200.0f;
	struct Case
	{
		int caller, fuel;
		bool catches;
	};
	for (auto [caller, fuel, catches] :
	     {Case{PT_SPRK, PT_RBDM, false}, Case{PT_SPRK, PT_LRBD, false}, Case{PT_SPRK, PT_INSL, false},
	      Case{PT_PHOT, PT_INSL, false}, Case{PT_NEUT, PT_RBDM, true}, Case{PT_PHOT, PT_RBDM, true},
	      Case{PT_SPRK, PT_WOOD, true}}) {
		sim->Clear();
		const int burner = Put(caller == PT_SPRK ? PT_METL : caller, 100, 100);
		// The spark is made on top of the metal and takes over its slot, so burner still names the
		// right particle when its type is checked below.
		if (caller == PT_SPRK)
			sim->CreateParticle(PLACE_PLAIN, 100, 100, PT_SPRK);
		const int target = Put(fuel, 101, 100);
		PressureAt(101, 100) = crushing;
		EXPECT_EQ(Burn(burner), 0);
		EXPECT_EQ(TypeAt(burner), caller) << "the caller never changes";
		EXPECT_EQ(TypeAt(target) == PT_FIRE, catches) << "caller " << caller << " fuel " << fuel;
	}
}

TEST_F(FireTest, SpongeBurnsOnlyWhenDry)
{
	// The pressure of 200 settles the odds, which leaves the sponge's life as the only difference
	// between the rows.
	for (auto [life, catches] : {std::pair{0, true}, {5, false}}) {
		sim->Clear();
		const int flame = Put(PT_FIRE, 100, 100);
		const int sponge = Put(PT_SPNG, 101, 100);
		Part(sponge).life = life;
		PressureAt(101, 100) = 200.0f;
		Burn(flame);
		EXPECT_EQ(TypeAt(sponge) == PT_FIRE, catches) << "life " << life;
	}
}

TEST_F(FireTest, ThermiteTouchedByHeatBurnsIntoMoltenMetal)
{
	int burst = 0;
	for (int n = 0; n < 1000; n++) {
		// Odd rounds use lava and even rounds plasma, so both are shown to set thermite off, here
		// from a diagonal neighbour.
		const int flame = Put(n % 2 ? PT_LAVA : PT_PLSM, 100, 100);
		const int thermite = Put(PT_THRM, 101, 101);
		// A burst leaves a pressure of 50 behind, so the cell is cleared each round to keep one
		// burst from showing in the next reading.
		PressureAt(101, 101) = 0.0f;
		Burn(flame);
		ASSERT_EQ(TypeAt(thermite), PT_LAVA);
		EXPECT_FLOAT_EQ(Part(thermite).temp, 3500.0f);
		// There are two outcomes: a rare burst that leaves molten PT_BMTL and high pressure, or
		// molten thermite with a set life and tmp. The ctype tells them apart.
		if (Part(thermite).ctype == PT_BMTL) {
			burst++;
			EXPECT_FLOAT_EQ(PressureAt(101, 101), 50.0f);
		} else {
			ASSERT_EQ(Part(thermite).ctype, PT_THRM);
			EXPECT_EQ(Part(thermite).life, 400);
			EXPECT_EQ(Part(thermite).tmp, 20);
		}
		sim->KillParticle(flame);
		sim->KillParticle(thermite);
	}
	// Only an upper bound is checked, since a run with no burst at all is possible.
	EXPECT_LT(burst, 10);

	sim->Clear();
	const int metal = Put(PT_METL, 100, 100);
	sim->CreateParticle(PLACE_PLAIN, 100, 100, PT_SPRK);
	const int thermite = Put(PT_THRM, 101, 100);
	Burn(metal);
	EXPECT_EQ(TypeAt(thermite), PT_THRM) << "a spark does not burn thermite";
}

TEST_F(FireTest, WithoutHeatSimulationWaterPutsFlamesOutAndCoolsLava)
{
	sim->legacyHeat = 1;
	struct Case
	{
		int flame, other;
		int flameBecomes, otherBecomes;
	};
	// A type of 0 means the slot is empty. Fire is used up and lava sets to stone; water vanishes,
	// while ice and snow are left as water.
	for (auto [flame, other, flameBecomes, otherBecomes] :
	     {Case{PT_FIRE, PT_WATR, 0, 0}, Case{PT_FIRE, PT_ICEI, 0, PT_WATR}, Case{PT_LAVA, PT_WATR, PT_STNE, 0},
	      Case{PT_LAVA, PT_SNOW, PT_STNE, PT_WATR}}) {
		sim->Clear();
		const int burner = Put(flame, 100, 100);
		// Two pixels away, so this also shows that the rule reaches beyond the nearest ring.
		const int target = Put(other, 100, 102);
		Burn(burner);
		EXPECT_EQ(TypeAt(burner), flameBecomes) << "flame " << flame << " other " << other;
		EXPECT_EQ(TypeAt(target), otherBecomes) << "flame " << flame << " other " << other;
	}
}

TEST_F(FireTest, WithoutHeatSimulationFlamesNeverMeltMetalButLavaMay)
{
	sim->legacyHeat = 1;
	// Set once before the loop, so the test relies on sim->Clear leaving the element table and
	// legacyHeat as they are.
	sim->elements[PT_METL].Meltable = 1000; // melts on every draw that is allowed
	for (auto [flame, melts] : {std::pair{PT_FIRE, false}, {PT_PLSM, false}, {PT_LAVA, true}}) {
		sim->Clear();
		const int burner = Put(flame, 100, 100);
		// Well above 1, the life at which a flame ends, so the burner keeps its type during the
		// frame.
		Part(burner).life = 50;
		const int metal = Put(PT_METL, 101, 100);
		Burn(burner);
		EXPECT_EQ(TypeAt(metal) == PT_LAVA, melts) << "flame " << flame;
		if (melts) {
			EXPECT_EQ(Part(metal).ctype, PT_METL);
		}
	}
}

// Lava inside its pool and a flame among flames tell at one look that nothing round them burns;
// water and fire, whose ids are made of lava's bits, pass that look, so whether they burn is
// asked of their element as the game stands, out to the corners of the 5 x 5 square.
TEST_F(FireTest, LavaAndFlamesAmongTheirOwnKindLightWhateverBurnsAmongThem)
{
	struct Case
	{
		int burner, fuel;
		bool flammable;
	};
	for (auto [burner, fuel, flammable] :
	     {Case{PT_LAVA, PT_WATR, true}, Case{PT_LAVA, PT_WATR, false}, Case{PT_LAVA, PT_FIRE, true},
	      Case{PT_LAVA, PT_FIRE, false}, Case{PT_FIRE, PT_FIRE, true}, Case{PT_FIRE, PT_FIRE, false}}) {
		for (auto [fx, fy] : {std::pair{102, 102}, {98, 98}, {102, 98}}) {
			sim->Clear();
			sim->elements[fuel].Flammable = flammable ? 1000 : 0;
			int centre = -1;
			for (int y = 98; y <= 102; y++)
				for (int x = 98; x <= 102; x++) {
					// Two inner pixels stay empty. With the fuel's own place also skipped, 25 - 3
					// = 22 burners fill the square, and neither gap falls on a place where the
					// fuel is put.
					const bool hole = (x == 99 && y == 101) || (x == 101 && y == 99);
					if (hole || (x == fx && y == fy))
						continue;
					const int slot = Put(burner, x, y);
					Part(slot).life = 50;
					if (x == 100 && y == 100)
						centre = slot;
				}
			const int target = Put(fuel, fx, fy);
			// A fire that catches is still a fire, so its type proves nothing in the rows where
			// the fuel is PT_FIRE. Starting from life 5 makes the difference visible: a fuel that
			// catches gets a new life of 180 or more.
			Part(target).life = 5;
			Burn(centre);
			const char *what = flammable ? " flammable" : " not flammable";
			EXPECT_EQ(TypeAt(target), flammable ? PT_FIRE : fuel) << burner << " " << fuel << what << " " << fx;
			EXPECT_EQ(Part(target).life >= 180, flammable) << burner << " " << fuel << what << " " << fx;
		}
		// Each row sets only its own fuel's rating, so it goes back to 0 here to keep it from
		// leaking into a row with another fuel.
		sim->elements[fuel].Flammable = 0;
	}
}

TEST_F(FireTest, FireSpreadsThroughAWoodenBeam)
{
	for (int x = 100; x < 140; x++)
		for (int y = 300; y < 303; y++)
			Put(PT_WOOD, x, y);
	Put(PT_FIRE, 99, 301);
	Step(150);
	// The beam starts as 40 x 3 = 120 pieces, so this asks only that some wood has gone; the next
	// check shows that the fire travelled its whole length.
	EXPECT_LT(Count(PT_WOOD), 120);
	EXPECT_EQ(TypeOn(139, 301), 0) << "the far end burned too";
}

TEST_F(FireTest, FireSpreadsOverAPoolOfOil)
{
	sim->ambientHeatEnabled = 0;
	for (int x = 200; x < 230; x++) {
		Put(PT_DMND, x, 400);
		for (int y = 396; y < 400; y++)
			Put(PT_OIL, x, y);
	}
	Put(PT_DMND, 199, 399);
	// One block at each end holds in the bottom row of oil; the three rows above have no wall.
	Put(PT_DMND, 230, 399);
	Put(PT_FIRE, 200, 394);
	Step(600);
	// Gas is counted with the oil, so oil that had merely turned to gas would not pass as burned.
	EXPECT_EQ(Count(PT_OIL) + Count(PT_GAS), 0);
}

TEST_F(FireTest, EmbersDieOnMatterButPassGasesFlamesAndBombs)
{
	for (auto [neighbour, dies] : {std::pair{PT_SAND, true},
	                               {PT_WATR, true},
	                               {PT_GAS, false},
	                               {PT_FIRE, false},
	                               {PT_BOMB, false},
	                               {PT_EMBR, false}}) {
		sim->Clear();
		const int ember = Put(PT_EMBR, 100, 100);
		Put(neighbour, 101, 101);
		// Update returns 1 when the ember has been removed and 0 when it lives on, so the result
		// must agree with the emptied slot.
		EXPECT_EQ(Update(ember), dies ? 1 : 0) << "neighbour " << neighbour;
		EXPECT_EQ(TypeAt(ember), dies ? 0 : PT_EMBR) << "neighbour " << neighbour;
	}
}

TEST_F(FireTest, FlamesAreDrawnFromTheirTablesByLife)
{
	// Each table byte gets a value that tells its place, kept below 256 by the remainder. Entry
	// 120 starts at byte 360, so its red reads 360 % 251 = 109.
	for (int k = 0; k < GraphicsContext::GradientSize * 3; k++)
		gfx.flameGradient[k] = gfx.plasmaGradient[k] = std::uint8_t(k % 251);
	Particle flame{};
	flame.type = PT_FIRE;
	// Lives outside the table are held to its ends: -50 reads entry 0, and 250 and INT_MAX read
	// entry 199.
	for (auto [life, entry] : {std::pair{0, 0}, {-50, 0}, {120, 120}, {199, 199}, {250, 199}, {INT_MAX, 199}}) {
		flame.life = life;
		const Look look = Draw(flame);
		EXPECT_EQ(look.pixelMode, int(FIRE_ADD));
		EXPECT_EQ(look.colr, (3 * entry) % 251) << "life " << life;
		EXPECT_EQ(look.fireb, (3 * entry + 2) % 251) << "life " << life;
		EXPECT_EQ(look.firea, 255);
		EXPECT_EQ(look.result, 0);
	}
	flame.type = PT_PLSM;
	EXPECT_EQ(Draw(flame).pixelMode, int(FIRE_ADD | PMODE_GLOW | PMODE_ADD));
}

TEST_F(FireTest, ColdFlameFadesThroughBlueTwiceAsSlowly)
{
	struct Row
	{
		int entry, r, g, b;
	};
	Particle flame{};
	flame.type = PT_CFLM;
	for (auto [entry, r, g, b] : {Row{0, 0, 0, 0}, Row{50, 33, 31, 78}, Row{100, 64, 89, 138}, Row{150, 84, 150, 174},
	                              Row{199, 94, 193, 196}}) {
		// The entry is half the life, rounded down. An odd life checks the rounding: entry 50 is
		// asked for with life 101.
		flame.life = 2 * entry + 1;
		const Look look = Draw(flame);
		EXPECT_EQ(look.colr, r) << "entry " << entry;
		EXPECT_EQ(look.colg, g) << "entry " << entry;
		EXPECT_EQ(look.colb, b) << "entry " << entry;
	}
	int previous = -1;
	// Steps of 2 visit each entry from 0 to 199 once, and blue may stay level but never drop along
	// the way.
	for (int life = 0; life < 400; life += 2) {
		flame.life = life;
		const int blue = Draw(flame).colb;
		EXPECT_GE(blue, previous) << "life " << life;
		previous = blue;
	}
}

TEST_F(FireTest, EmbersShowTheirOwnColourNoDimmerThanItsBrightestAt60)
{
	Particle ember{};
	ember.type = PT_EMBR;
	// The only lit channel is blue at 16, below the floor of 60, so it is raised to 60 while red
	// and green stay 0.
	ember.ctype = 0x000010;
	ember.tmp = 1;
	ember.life = 30;
	Look look = Draw(ember);
	EXPECT_EQ(look.colr, 0);
	EXPECT_EQ(look.colg, 0);
	EXPECT_EQ(look.colb, 60);
	EXPECT_EQ(look.pixelMode, int(FIRE_ADD | PMODE_BLEND | PMODE_GLOW));
	// At life 30 the glow is 120 - 60 = 60 and the pixel's own alpha 120 + 60 = 180.
	EXPECT_EQ(look.firea, 4 * 30 - 60);
	EXPECT_EQ(look.cola, 4 * 30 + 60);

	// An ember with no colour of its own still has to show, here with full red.
	ember.ctype = 0;
	ember.tmp = 2;
	look = Draw(ember);
	EXPECT_EQ(look.colr, 255);
	EXPECT_EQ(look.pixelMode, int(FIRE_ADD | PMODE_FLAT));

	ember.tmp = 0;
	ember.life = 10;
	look = Draw(ember);
	EXPECT_EQ(look.pixelMode, int(PMODE_SPARK | PMODE_ADD));
	EXPECT_EQ(look.cola, 40);
}

TEST_F(FireTest, LavaGlowsWhiteWhenFreshAndOrangeWhenOld)
{
	Particle lava{};
	lava.type = PT_LAVA;
	lava.life = 0;
	Look look = Draw(lava);
	EXPECT_EQ(look.colr, 224);
	EXPECT_EQ(look.colg, 80);
	EXPECT_EQ(look.colb, 16);
	EXPECT_EQ(look.firea, 40);
	EXPECT_EQ(look.pixelMode, int(PMODE_FLAT | FIRE_ADD | PMODE_BLUR));
	// Life 400 reaches the bright end of the range, where life 0 above gave the dark end.
	lava.life = 400;
	look = Draw(lava);
	EXPECT_EQ(look.colr, 255);
	EXPECT_EQ(look.colg, 192);
	EXPECT_EQ(look.colb, 128);
}

TEST_F(FireTest, MoltenQuartzMixesWithMoltenClayAndMoltenHeacMeltsHotHeacAllRound)
{
	for (auto [dx, dy] : Neighbours<2>) {
		// The two temperatures lie on either side of the mixing point of 2937.15, so only the
		// hotter quartz may mix.
		for (float temp : {2937.0f, 2938.0f}) {
			const int quartz = PutHot(PT_LAVA, 100, 100, temp);
			Part(quartz).ctype = PT_QRTZ;
			const int clay = Put(PT_LAVA, 100 + dx, 100 + dy);
			Part(clay).ctype = PT_CLST;
			Burn(quartz, 0);
			const bool mixes = temp > 2937.15f;
			EXPECT_EQ(Part(quartz).ctype, mixes ? PT_CRMC : PT_QRTZ) << dx << "," << dy << " at " << temp;
			EXPECT_EQ(Part(clay).ctype, mixes ? PT_CRMC : PT_CLST) << dx << "," << dy << " at " << temp;
			RemoveAll();
		}

		const int molten = Put(PT_LAVA, 100, 100);
		Part(molten).ctype = PT_HEAC;
		const int heac = PutHot(PT_HEAC, 100 + dx, 100 + dy, 2000.0f);
		// The melting is given up to 20 frames, and the loop stops as soon as the type changes.
		for (int n = 0; n < 20 && TypeAt(heac) == PT_HEAC; n++)
			Burn(molten, 0);
		EXPECT_EQ(TypeAt(heac), PT_LAVA) << dx << "," << dy;
		EXPECT_EQ(Part(heac).ctype, PT_HEAC) << dx << "," << dy;
		RemoveAll();
	}
}

// Flames and lava pass over what they do not act on, so coal of either kind must still be
// met when it lies beside them alone: a flame lights it, and molten iron smelts with it
// into metal, using it up.
TEST_F(FireTest, FlamesLightCoalAndMoltenIronSmeltsWithItInEitherForm)
{
	for (int coal : {PT_COAL, PT_BCOL}) {
		const int flame = Put(PT_FIRE, 100, 100);
		const int fuel = Put(coal, 101, 100);
		// A life of 99 marks lit coal. At odds of one in 500 a frame, 20000 misses in a row are
		// practically impossible, so the limit only stops a broken rule from looping forever.
		for (int n = 0; n < 20000 && Part(fuel).life != 99; n++)
			Burn(flame);
		EXPECT_EQ(Part(fuel).life, 99) << "coal type " << coal;
		RemoveAll();

		const int lava = Put(PT_LAVA, 100, 100);
		Part(lava).ctype = PT_IRON;
		const int ore = Put(coal, 101, 100);
		// Smelting uses up the coal, so a change of its type ends the wait.
		for (int n = 0; n < 20000 && TypeAt(ore) == coal; n++)
			Burn(lava);
		EXPECT_EQ(Part(lava).ctype, PT_METL) << "coal type " << coal;
		EXPECT_EQ(TypeAt(ore), 0) << "coal type " << coal;
		RemoveAll();
	}
}

#include "simulation/elements/ElementCalls.h"

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

// A routine that turns a particle into an element the world has disabled loses that
// particle instead: its slot joins the free chain, whose links are the free slots' life.
// Nothing the routine does afterwards may write into that slot, or the next particles
// made would be handed live or repeated slots.

class DisabledTargetTest : public ElementTest
{
protected:
	static constexpr int X = 200, Y = 200;

	// The free chain from its head: true when it runs through every free slot once and
	// through nothing else.
	::testing::AssertionResult FreeChainIsWhole() const
	{
		std::vector<bool> seen(NPART);
		int free = 0;
		for (int i = sim->freeHead; i >= 0; i = sim->parts[i].life) {
			if (i >= NPART || sim->parts[i].type || seen[i])
				return ::testing::AssertionFailure()
				       << "the chain reaches slot " << i << " after " << free << " free ones";
			seen[i] = true;
			free++;
		}
		int live = 0;
		for (int i = 0; i < NPART; i++)
			live += sim->parts[i].type != 0;
		if (free + live != NPART)
			return ::testing::AssertionFailure() << free << " free and " << live << " live slots";
		return ::testing::AssertionSuccess();
	}

	// A spark in a metal particle, without going through the brush.
	int PutSpark(int x, int y, int life)
	{
		const int metal = Put(PT_METL, x, y);
		sim->ChangeParticleType(metal, x, y, PT_SPRK);
		Part(metal).ctype = PT_METL;
		Part(metal).life = life;
		return metal;
	}
};

TEST_F(DisabledTargetTest, AParticleLostToADisabledTypeLeavesTheFreeChainWhole)
{
	struct Case
	{
		const char *name;
		int disabled;
		// Builds the scene around (X, Y); returns the updated particle, and sets `lost`
		// to the one that is to turn into the disabled type.
		std::function<int(int &lost)> build;
	};
	const Case cases[] = {
	    {"steam on rubidium", PT_FIRE,
	     [&](int &lost) {
		     Put(PT_RBDM, X + 1, Y);
		     return lost = PutHot(PT_WTRV, X, Y, 400.0f);
	     }},
	    {"plant on lava", PT_FIRE,
	     [&](int &lost) {
		     Put(PT_LAVA, X + 1, Y);
		     return lost = Put(PT_PLNT, X, Y);
	     }},
	    {"vine growing", PT_PLNT, [&](int &lost) { return lost = PutHot(PT_VINE, X, Y, 400.0f); }},
	    {"gold sparked", PT_SPRK,
	     [&](int &lost) {
		     PutSpark(X + 4, Y, 3);
		     return lost = Put(PT_GOLD, X, Y);
	     }},
	    {"switch sparked", PT_SPRK,
	     [&](int &lost) {
		     PutSpark(X + 1, Y, 2);
		     lost = Put(PT_SWCH, X, Y);
		     Part(lost).life = 10;
		     return lost;
	     }},
	    {"thunder on metal", PT_SPRK,
	     [&](int &lost) {
		     lost = Put(PT_METL, X + 1, Y);
		     return Put(PT_THDR, X, Y);
	     }},
	    {"freezing powder in water", PT_FRZW,
	     [&](int &lost) {
		     lost = Put(PT_WATR, X + 1, Y);
		     return Put(PT_FRZZ, X, Y);
	     }},
	    {"a flame dying", PT_SMKE,
	     [&](int &lost) {
		     lost = PutHot(PT_FIRE, X, Y, 400.0f);
		     Part(lost).life = 1;
		     return lost;
	     }},
	    {"quartz shattering", PT_PQRT,
	     [&](int &lost) {
		     lost = Put(PT_QRTZ, X, Y);
		     Part(lost).pavg1 = 0.0f;
		     PressureAt(X, Y) = 20.0f;
		     return lost;
	     }},
	    {"broken electronics crushed hot", PT_EXOT,
	     [&](int &lost) {
		     lost = PutHot(PT_BREC, X, Y, 9500.0f);
		     Part(lost).life = 1;
		     PressureAt(X, Y) = 40.0f;
		     return lost;
	     }},
	};
	for (const Case &c : cases) {
		ResetWithFrozenAir();
		// Particles beyond the scene, so that a stray link would point at live slots.
		for (int k = 0; k < 20; k++)
			Put(PT_DMND, 20 + k, 20);
		int lost = -1;
		const int updated = c.build(lost);
		ASSERT_GE(updated, 0) << c.name;
		ASSERT_GE(lost, 0) << c.name;
		const int before = TypeAt(lost);
		sim->elements[c.disabled].Enabled = 0;
		const int updatedType = TypeAt(updated);
		for (int k = 0; k < 20000 && TypeAt(lost) == before && TypeAt(updated) == updatedType; k++)
			Update(updated);
		EXPECT_EQ(TypeAt(lost), 0) << c.name << ": the particle goes, as its new type is disabled";
		EXPECT_TRUE(FreeChainIsWhole()) << c.name;

		std::set<int> made;
		for (int k = 0; k < 30; k++) {
			const int slot = Put(PT_DMND, 20 + k, 40);
			if (slot < 0) {
				ADD_FAILURE() << c.name << ": creation " << k << " found no free slot";
				break;
			}
			EXPECT_TRUE(made.insert(slot).second) << c.name << ": slot " << slot << " handed out twice";
		}
	}
}

// A flame whose end is disabled goes, and still does the rest of its frame as a flame:
// fuel beside it catches, and the routine answers 0 as it always does.
TEST_F(DisabledTargetTest, AFlameLostToItsDisabledEndStillLightsTheFuelBesideIt)
{
	struct Case
	{
		int type, ctype, tmp, disabled;
	};
	for (auto [type, ctype, tmp, disabled] :
	     {Case{PT_FIRE, 0, 0, PT_SMKE}, {PT_FIRE, 0, 3, PT_DSTW}, {PT_PLSM, PT_NBLE, 0, PT_NBLE}}) {
		ResetWithFrozenAir();
		const int flame = PutHot(type, X, Y, 400.0f);
		Part(flame).life = 1;
		Part(flame).ctype = ctype;
		Part(flame).tmp = tmp;
		const int fuel = Put(PT_NITR, X + 1, Y);
		sim->elements[disabled].Enabled = 0;

		EXPECT_EQ(Update(flame), 0) << type;
		EXPECT_EQ(TypeAt(flame), 0) << type;
		ASSERT_EQ(TypeAt(fuel), PT_FIRE) << type << ": NITR always catches";
		EXPECT_GE(Part(fuel).life, 180);
		EXPECT_TRUE(FreeChainIsWhole()) << type;
	}
}

// A flame dying cool draws its smoke's life whether or not smoke can be made, so the
// draws after it in the frame come out the same either way. Alone, it draws nothing else.
TEST_F(DisabledTargetTest, ADyingFlameDrawsItsSmokesLifeEvenWithSmokeDisabled)
{
	for (bool smoke : {true, false}) {
		ResetWithFrozenAir();
		const int flame = PutHot(PT_FIRE, X, Y, 400.0f);
		Part(flame).life = 1;
		sim->elements[PT_SMKE].Enabled = smoke;
		SeedRandom(7);
		Update(flame);
		const int next = Random();
		EXPECT_EQ(TypeAt(flame), smoke ? PT_SMKE : 0);
		SeedRandom(7);
		Random(); // the smoke's life
		EXPECT_EQ(next, Random()) << "smoke enabled: " << smoke;
	}
}

// Without heat simulation the older rules run on for a flame that has just died, with
// the type it has now: the smoke it became, or nothing at all when smoke is disabled.
// Either is no flame, so it thaws the ice, takes every water it meets and goes on. Lava
// lost to disabled stone still acts as lava and quenches every water it touches.
TEST_F(DisabledTargetTest, WithoutHeatALostFlameOrLavaStillMeetsItsWater)
{
	for (bool smoke : {true, false}) {
		ResetWithFrozenAir();
		sim->legacyHeat = 1;
		const int flame = PutHot(PT_FIRE, X, Y, 400.0f);
		Part(flame).life = 1;
		const int ice = Put(PT_ICEI, X - 1, Y);
		const int first = Put(PT_WATR, X + 1, Y), second = Put(PT_WATR, X + 2, Y);
		sim->elements[PT_SMKE].Enabled = smoke;
		EXPECT_EQ(Update(flame), 0);
		EXPECT_EQ(TypeAt(flame), smoke ? PT_SMKE : 0);
		EXPECT_EQ(TypeAt(ice), PT_WATR) << "smoke enabled: " << smoke;
		EXPECT_EQ(TypeAt(first), 0) << "smoke enabled: " << smoke;
		EXPECT_EQ(TypeAt(second), 0) << "smoke enabled: " << smoke;
		EXPECT_TRUE(FreeChainIsWhole());
	}

	ResetWithFrozenAir();
	sim->legacyHeat = 1;
	const int lava = Put(PT_LAVA, X, Y);
	const int first = Put(PT_WATR, X - 1, Y), second = Put(PT_WATR, X + 1, Y);
	sim->elements[PT_STNE].Enabled = 0;
	EXPECT_EQ(Update(lava), 0);
	EXPECT_EQ(TypeAt(lava), 0);
	EXPECT_EQ(TypeAt(first), 0);
	EXPECT_EQ(TypeAt(second), 0) << "the lava, gone, goes on through its scan";
	EXPECT_TRUE(FreeChainIsWhole());
}

// Thunder that would turn into disabled fire (without heat simulation, one time in 200)
// is gone, yet still bursts on and sparks the rest of what it touches.
TEST_F(DisabledTargetTest, ThunderLostToDisabledFireStillSparksAndBursts)
{
	// A seed whose first draw sends the thunder into fire.
	unsigned int seed = 1;
	for (SeedRandom(seed); Random() % 200 != 0; SeedRandom(++seed)) {
	}
	ResetWithFrozenAir();
	sim->legacyHeat = 1;
	const int thunder = Put(PT_THDR, X, Y);
	Put(PT_SAND, X - 1, Y);
	const int metal = Put(PT_METL, X + 1, Y);
	Put(PT_SAND, X + 2, Y);
	sim->elements[PT_FIRE].Enabled = 0;
	SeedRandom(seed);

	EXPECT_EQ(Update(thunder), 1) << "the metal took its current";
	EXPECT_EQ(TypeAt(thunder), 0);
	EXPECT_EQ(TypeAt(metal), PT_SPRK);
	EXPECT_EQ(Part(metal).life, 4);
	EXPECT_EQ(PressureAt(X, Y), 200.0f) << "both sand grains take the blast";
	EXPECT_TRUE(FreeChainIsWhole());
}

// C-5 set off while cold flame is disabled is gone, yet each thing that sets it off
// this frame is still chilled to 0 K and adds its push to the air. Gone, it sends out
// no photon: it went off, and that gave it life to hold its photon by.
TEST_F(DisabledTargetTest, ACFiveLostToDisabledColdFlameStillChillsAndPushes)
{
	int mostSetOffs = 0;
	for (unsigned int seed = 1; seed <= 8; seed++) {
		ResetWithFrozenAir();
		const int charge = Put(PT_C5, X, Y);
		Part(charge).ctype = 0x3FFFFFFF; // a photon it swallowed, due out now
		Part(charge).life = 0;
		std::vector<int> ice;
		for (auto [dx, dy] : Neighbours<2>)
			ice.push_back(PutHot(PT_ICEI, X + dx, Y + dy, 50.0f));
		sim->elements[PT_CFLM].Enabled = 0;
		SeedRandom(seed);

		EXPECT_EQ(Update(charge), 0);
		EXPECT_EQ(TypeAt(charge), 0);
		int chilled = 0;
		for (int slot : ice) {
			EXPECT_TRUE(Part(slot).temp == 0.0f || Part(slot).temp == 50.0f);
			chilled += Part(slot).temp == 0.0f;
		}
		EXPECT_GE(chilled, 1) << "seed " << seed;
		EXPECT_EQ(PressureAt(X, Y), 1.5f * float(chilled)) << "seed " << seed;
		EXPECT_EQ(Count(PT_PHOT), 0) << "seed " << seed;
		EXPECT_TRUE(FreeChainIsWhole()) << "seed " << seed;
		mostSetOffs = std::max(mostSetOffs, chilled);
	}
	EXPECT_GE(mostSetOffs, 2) << "with 24 cold neighbours some frame sets it off more than once";
}

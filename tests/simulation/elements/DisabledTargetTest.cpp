#include "simulation/elements/ElementCalls.h"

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

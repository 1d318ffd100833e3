#include "simulation/WorldFixture.h"
#include "simulation/elements/ElementList.h"

#include <set>
#include <utility>

namespace
{
constexpr int GameOfLife = 0;   // B3/S23
constexpr int Assimilation = 2; // B345/S4567
constexpr int LongLife = 10;    // B345/S5
constexpr int LikeFrogs = 20;   // three states

using Cells = std::set<std::pair<int, int>>;
} // namespace

class LifeTest : public WorldTest
{
protected:
	void Seed(const Cells &cells, int variant)
	{
		for (auto [x, y] : cells)
			ASSERT_GE(Put(PT_LIFE, x, y, variant), 0);
	}

	// One generation, as the frame start runs it.
	void Generation() { sim->BeginFrame(); }

	Cells Living()
	{
		Cells cells;
		for (int y = 0; y < YRES; y++)
			for (int x = 0; x < XRES; x++)
				if (TypeOn(x, y) == PT_LIFE)
					cells.insert({x, y});
		return cells;
	}

	static Cells Shifted(const Cells &cells, int dx, int dy)
	{
		Cells moved;
		for (auto [x, y] : cells)
			moved.insert({x + dx, y + dy});
		return moved;
	}
};

TEST_F(LifeTest, ABlinkerTurnsEveryGeneration)
{
	const Cells across{{99, 100}, {100, 100}, {101, 100}};
	const Cells down{{100, 99}, {100, 100}, {100, 101}};
	Seed(across, GameOfLife);
	Generation();
	EXPECT_EQ(Living(), down);
	Generation();
	EXPECT_EQ(Living(), across);
}

TEST_F(LifeTest, AGliderCrossesTheSeamOfTheWorld)
{
	// It travels one pixel right and one down every four generations.
	const Cells glider{{1, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
	Seed(Shifted(glider, 1590, 890), GameOfLife);
	for (int generation = 0; generation < 40; generation++)
		Generation();
	// Ten pixels on, wrapped round a torus of 1592 x 892 that starts at (4, 4).
	EXPECT_EQ(Living(), Shifted(glider, 1600 - 1592, 900 - 892));
}

TEST_F(LifeTest, ACellWithMoreStatesFadesBeforeItDies)
{
	const int cell = Put(PT_LIFE, 100, 100, LikeFrogs);
	EXPECT_EQ(Part(cell).tmp, 2);
	Generation(); // alone, it cannot survive
	EXPECT_EQ(Part(cell).tmp, 1);
	EXPECT_EQ(TypeAt(cell), PT_LIFE);
	Generation();
	EXPECT_EQ(TypeAt(cell), 0);
}

TEST_F(LifeTest, AlonePlainCellDiesInOneGeneration)
{
	const int cell = Put(PT_LIFE, 100, 100, GameOfLife);
	Generation();
	EXPECT_EQ(TypeAt(cell), 0);
}

TEST_F(LifeTest, TheLowerVariantWinsABirthItShares)
{
	Seed({{99, 99}, {101, 99}}, LongLife);
	Seed({{99, 101}, {101, 101}}, Assimilation);
	Generation();
	ASSERT_EQ(TypeOn(100, 100), PT_LIFE);
	EXPECT_EQ(Part(SlotOf(sim->pmap[100][100])).ctype, Assimilation);
}

TEST_F(LifeTest, ALowerVariantHoldingLessThanHalfLosesTheBirth)
{
	// Both are born with three; plain Life is the lower variant but holds only one of the three.
	Seed({{99, 99}, {101, 99}}, LongLife);
	Seed({{100, 101}}, GameOfLife);
	Generation();
	ASSERT_EQ(TypeOn(100, 100), PT_LIFE);
	EXPECT_EQ(Part(SlotOf(sim->pmap[100][100])).ctype, LongLife);
}

TEST_F(LifeTest, AVariantWithoutHalfTheNeighboursCannotWinABirth)
{
	// Three neighbours: one plain cell and two of a higher variant, both born with three.
	Seed({{99, 99}}, GameOfLife);
	Seed({{101, 99}, {99, 101}}, Assimilation);
	Generation();
	ASSERT_EQ(TypeOn(100, 100), PT_LIFE);
	EXPECT_EQ(Part(SlotOf(sim->pmap[100][100])).ctype, Assimilation);
}

TEST_F(LifeTest, ADyingCellIsNoLongerALivingNeighbour)
{
	// Counted, the fading cell would make three around (100, 100), and a plain cell would be born there.
	const int fading = Put(PT_LIFE, 100, 99, LikeFrogs);
	sim->parts[fading].tmp = 1;
	Seed({{99, 101}, {101, 101}}, GameOfLife);
	Generation();
	EXPECT_TRUE(Living().empty());
}

TEST_F(LifeTest, OtherParticlesAreNeitherCountedNorReplaced)
{
	Seed({{99, 100}, {101, 100}}, GameOfLife);
	const int stone = Put(PT_DMND, 100, 100);
	Generation();
	EXPECT_EQ(TypeAt(stone), PT_DMND);
	EXPECT_TRUE(Living().empty()) << "two cells and a stone make no blinker";
}

TEST_F(LifeTest, NoCellIsBornWhileLifeIsDisabled)
{
	Seed({{99, 100}, {100, 100}, {101, 100}}, GameOfLife);
	sim->elements[PT_LIFE].Enabled = 0;
	sim->StepLife();
	// The ends of the blinker die and its middle survives, but nothing new appears.
	EXPECT_EQ(Living(), (Cells{{100, 100}}));
}

TEST_F(LifeTest, ACellLivesOnWithJustTheNeighbourCountsItsRuleSurvivesWith)
{
	constexpr std::pair<int, int> around[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
	struct Rule
	{
		int variant;
		std::set<int> survivesWith;
		int states;
	};
	const Rule rules[] = {
	    {GameOfLife, {2, 3}, 2}, {Assimilation, {4, 5, 6, 7}, 2}, {LongLife, {5}, 2}, {LikeFrogs, {1, 2, 4}, 3}};
	for (const Rule &rule : rules)
		for (int neighbours = 0; neighbours <= 8; neighbours++) {
			ResetWorld();
			ASSERT_GE(Put(PT_LIFE, 100, 100, rule.variant), 0);
			for (int k = 0; k < neighbours; k++)
				Put(PT_LIFE, 100 + around[k].first, 100 + around[k].second, rule.variant);
			Generation();
			// Looked for on its pixel: a cell that dies gives up its slot to the births after it.
			const bool survives = rule.survivesWith.count(neighbours) != 0;
			const bool fades = !survives && rule.states > 2;
			EXPECT_EQ(TypeOn(100, 100), survives || fades ? PT_LIFE : 0)
			    << "variant " << rule.variant << ", " << neighbours << " neighbours";
			if (survives || fades) {
				EXPECT_EQ(Part(SlotOf(sim->pmap[100][100])).tmp, survives ? rule.states - 1 : rule.states - 2)
				    << "variant " << rule.variant << ", " << neighbours << " neighbours";
			}
		}
}

#include "simulation/WorldFixture.h"
#include "simulation/elements/ElementClasses.h"

#include <stdexcept>

// Emitters that act along lines when a spark touches them, and clones that keep making
// what they learned.

class RaysAndClonesTest : public WorldTest
{
protected:
	static constexpr int row = 50;

	int Place(int type, int x, int y = row)
	{
		const int slot = Put(type, x, y);
		if (slot < 0)
			throw std::runtime_error("a particle of the scene could not be placed");
		return slot;
	}

	// A metal pixel left of an emitter at (50, row), sparked: the emitter fires rightward
	// in the next frame, when the spark's life is 3.
	void SparkFromLeft(int conductor = PT_METL)
	{
		Place(conductor, 49);
		ASSERT_GE(Put(PT_SPRK, 49, row), 0);
	}
};

// A ray runs away from the spark, starting beside the emitter, and sparks the conductor
// that stops it.
TEST_F(RaysAndClonesTest, ARayOfPointsRunsAwayFromTheSparkAndSparksWhatItHits)
{
	Place(PT_ARAY, 50);
	const int target = Place(PT_METL, 70);
	SparkFromLeft();
	Step();
	for (int x = 51; x < 70; x++)
		ASSERT_EQ(TypeOn(x, row), PT_BRAY) << x;
	EXPECT_EQ(TypeOn(71, row), 0);
	EXPECT_EQ(TypeAt(target), PT_SPRK);
	EXPECT_EQ(TypeOn(48, row), 0);
}

// A plain ray point beyond the first pixel becomes a lasting crossing point and stops the
// ray; the next ray passes it.
TEST_F(RaysAndClonesTest, ARayMeetingARayPointLeavesACrossing)
{
	Place(PT_ARAY, 50);
	const int point = Place(PT_BRAY, 60);
	SparkFromLeft();
	Step();
	EXPECT_EQ(Part(point).tmp, 1);
	EXPECT_EQ(Part(point).life, 1020);
	EXPECT_EQ(TypeOn(61, row), 0);
}

// A PSCN-driven ray erases the points in its way and empties stores without releasing.
TEST_F(RaysAndClonesTest, APscnRayErasesPointsAndEmptiesStores)
{
	Place(PT_ARAY, 50);
	const int point = Place(PT_BRAY, 55);
	const int store = Place(PT_STOR, 60);
	Part(store).tmp = PT_WATR;
	SparkFromLeft(PT_PSCN);
	Step();
	EXPECT_EQ(Part(point).tmp, 2);
	EXPECT_EQ(Part(store).tmp, 0);
	EXPECT_EQ(Count(PT_WATR), 0);
}

// A ray reaching a full store releases its particle below it and passes on.
TEST_F(RaysAndClonesTest, ARayReleasesAStoredParticle)
{
	Place(PT_ARAY, 50);
	const int store = Place(PT_STOR, 60);
	Part(store).tmp = PT_DUST;
	Part(store).temp = 400.0f;
	SparkFromLeft();
	Step();
	EXPECT_EQ(Part(store).tmp, 0);
	EXPECT_EQ(Count(PT_DUST), 1);
	EXPECT_EQ(TypeOn(70, row), PT_BRAY);
}

// A beam emitter makes tmp particles of its ctype, starting tmp2 pixels out.
TEST_F(RaysAndClonesTest, ABeamEmitterMakesItsCountOfParticlesBeyondItsGap)
{
	struct Case
	{
		int count, gap;
		int firstX, made;
	} cases[] = {{5, 0, 51, 5}, {5, 3, 54, 5}, {0, 0, 51, 255}};
	for (const Case &c : cases) {
		ResetWorld();
		const int cray = Place(PT_CRAY, 50);
		Part(cray).ctype = PT_DMND;
		Part(cray).tmp = c.count;
		Part(cray).tmp2 = c.gap;
		SparkFromLeft();
		Step();
		EXPECT_EQ(Count(PT_DMND), c.made) << c.count << " " << c.gap;
		EXPECT_EQ(TypeOn(c.firstX - 1, row), c.firstX == 51 ? PT_CRAY : 0);
		EXPECT_EQ(TypeOn(c.firstX, row), PT_DMND);
		EXPECT_EQ(TypeOn(c.firstX + c.made, row), 0);
	}
}

// Without an element (or with one that is none) a beam emitter learns from what touches
// it, but never the metal, silicon and sparks that drive it.
TEST_F(RaysAndClonesTest, ABeamEmitterLearnsOnlyWhatDoesNotDriveIt)
{
	for (int ctype : {0, -3, 0x1FF}) {
		ResetWorld();
		const int cray = Place(PT_CRAY, 50);
		Part(cray).ctype = ctype;
		Place(PT_METL, 49);
		Place(PT_PSCN, 51);
		Step();
		EXPECT_EQ(Part(cray).ctype, ctype) << ctype;
		Place(PT_DMND, 50, row + 1);
		Step();
		EXPECT_EQ(Part(cray).ctype, PT_DMND) << ctype;
	}
}

// A duplicator copies the line up to its marker to the pixels past the marker.
TEST_F(RaysAndClonesTest, ADuplicatorCopiesTheLineUpToItsMarker)
{
	const int dray = Place(PT_DRAY, 50);
	Part(dray).ctype = PT_DMND;
	Place(PT_BRCK, 51);
	Place(PT_GLAS, 52);
	Place(PT_DMND, 53);
	Part(dray).tmp2 = 2;
	SparkFromLeft();
	Step();
	EXPECT_EQ(TypeOn(54, row), 0);
	EXPECT_EQ(TypeOn(55, row), PT_BRCK);
	EXPECT_EQ(TypeOn(56, row), PT_GLAS);
	EXPECT_EQ(TypeOn(57, row), 0);
}

// A clone learns what touches it and then fills the pixels around itself with it.
TEST_F(RaysAndClonesTest, ACloneLearnsAndFillsItsSurroundings)
{
	const int clone = Place(PT_CLNE, 50);
	Place(PT_DMND, 51);
	Step();
	ASSERT_EQ(Part(clone).ctype, PT_DMND);
	Step(60);
	for (auto [dx, dy] : Neighbours<1>)
		EXPECT_EQ(TypeOn(50 + dx, row + dy), PT_DMND) << dx << "," << dy;
}

// A clone whose ctype names no element it can make (a save may hold anything) learns
// afresh; a Life clone needs one of the 24 rules in tmp, or -1, the first rule.
TEST_F(RaysAndClonesTest, ACloneWithNoElementItCanMakeLearnsAgain)
{
	struct Case
	{
		int ctype, tmp;
		bool learns;
	};
	for (auto [ctype, tmp, learns] :
	     {Case{-5, 0, true}, Case{300, 0, true}, Case{186, 0, true}, Case{PT_LIFE, 24, true}, Case{PT_LIFE, -2, true},
	      Case{PT_LIFE, -1, false}, Case{PT_LIFE, 23, false}}) {
		ResetWorld();
		const int clone = Place(PT_CLNE, 50);
		Part(clone).ctype = ctype;
		Part(clone).tmp = tmp;
		Place(PT_DMND, 51);
		Step();
		EXPECT_EQ(Part(clone).ctype, learns ? PT_DMND : ctype) << ctype << " " << tmp;
	}
}

// Clones never learn clones or stickmen, powered clones not their sparks and silicon either.
TEST_F(RaysAndClonesTest, PoweredClonesDoNotLearnWhatSwitchesThem)
{
	for (int clone : {PT_CLNE, PT_PCLN}) {
		ResetWorld();
		const int slot = Place(clone, 50);
		Place(PT_PSCN, 51);
		Place(PT_BCLN, 49);
		Step();
		EXPECT_EQ(Part(slot).ctype, clone == PT_CLNE ? PT_PSCN : 0) << clone;
	}
}

// A powered clone clones only while on: a PSCN spark turns it on, and it turns on the
// powered clones it touches.
TEST_F(RaysAndClonesTest, APoweredCloneClonesOnlyWhileOn)
{
	const int first = Place(PT_PCLN, 50);
	const int second = Place(PT_PCLN, 50, row + 1);
	Part(first).ctype = PT_DMND;
	Part(second).ctype = PT_DMND;
	Step(5);
	EXPECT_EQ(Count(PT_DMND), 0);
	Place(PT_PSCN, 48);
	ASSERT_GE(Put(PT_SPRK, 48, row), 0);
	Step(3);
	EXPECT_EQ(Part(first).life, 10);
	EXPECT_EQ(Part(second).life, 10);
	EXPECT_GT(Count(PT_DMND), 0);
}

// A breakable clone in a cell above pressure 4 breaks loose and vanishes within 80 to
// 119 frames.
TEST_F(RaysAndClonesTest, ABreakableCloneUnderPressureVanishes)
{
	ResetWithFrozenAir();
	const int clone = Place(PT_BCLN, 50);
	PressureAt(50, row) = 5.0f;
	Step();
	EXPECT_GE(Part(clone).life, 80);
	EXPECT_LE(Part(clone).life, 119);
	Step(120);
	EXPECT_NE(TypeAt(clone), PT_BCLN);
}

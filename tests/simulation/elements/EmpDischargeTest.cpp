#include "simulation/WorldFixture.h"
#include "simulation/elements/ElementClasses.h"

#include <limits>
#include <stdexcept>

// What an electromagnetic pulse does to the electronics around the sparks of the world.

namespace
{
// So many EMPs at once that every chance is a certainty and every heat table gives its
// largest step.
constexpr int overwhelming = 100000;
} // namespace

class EmpDischargeTest : public WorldTest
{
protected:
	// A conductor turned into a spark, as a wire carrying current is.
	int Spark(int conductor, int x, int y)
	{
		Placed(Put(conductor, x, y));
		const int spark = Placed(Put(PT_SPRK, x, y));
		EXPECT_EQ(TypeAt(spark), PT_SPRK);
		EXPECT_EQ(Part(spark).ctype, conductor);
		return spark;
	}

	int PutAt(int type, int x, int y, float temp = R_TEMP + 273.15f)
	{
		const int i = Placed(Put(type, x, y));
		Part(i).temp = temp;
		return i;
	}

	// Ends the test when a particle the scene needs could not be placed.
	static int Placed(int slot)
	{
		if (slot < 0)
			throw std::runtime_error("a particle of the scene could not be placed");
		return slot;
	}
};

TEST_F(EmpDischargeTest, ASiliconSparkWrecksWhatLiesInItsWindowAndNothingBeyond)
{
	const int centre = Spark(PT_PSCN, 100, 100);
	const int metlRight = PutAt(PT_METL, 103, 100); // three columns right: inside
	const int metlLeft = PutAt(PT_METL, 98, 101);   // two columns left: inside
	const int bmtl = PutAt(PT_BMTL, 100, 102);
	const int aray = PutAt(PT_ARAY, 101, 98);
	const int wifi = PutAt(PT_WIFI, 102, 99);
	const int swch = PutAt(PT_SWCH, 99, 99);
	const int dlay = PutAt(PT_DLAY, 102, 101, 300.0f);
	const int farLeft = PutAt(PT_METL, 97, 100); // three columns left: outside
	const int below = PutAt(PT_METL, 100, 103);  // three rows down: outside

	Element_EMP::Discharge(*sim, overwhelming);

	EXPECT_TRUE(TypeAt(centre) == PT_BREC || TypeAt(centre) == PT_NTCT) << TypeAt(centre);
	EXPECT_EQ(Part(centre).temp, MAX_TEMP);
	for (int metal : {metlRight, metlLeft, bmtl}) {
		EXPECT_EQ(TypeAt(metal), PT_BRMT);
		EXPECT_EQ(Part(metal).temp, MAX_TEMP);
	}
	// Ray emitters and transmitters are replaced by fresh broken electronics, hot from the blow.
	for (int part : {aray, wifi}) {
		EXPECT_EQ(TypeAt(part), PT_BREC);
		EXPECT_EQ(Part(part).temp, sim->elements[PT_BREC].Temperature + 1000.0f);
	}
	// A switch breaks where it stands and takes five steps of 2000 K.
	EXPECT_EQ(TypeAt(swch), PT_BREC);
	EXPECT_EQ(Part(swch).temp, MAX_TEMP);
	EXPECT_EQ(TypeAt(dlay), PT_DLAY);
	EXPECT_NE(Part(dlay).temp, 300.0f);
	EXPECT_GE(Part(dlay).temp, 273.15f);
	EXPECT_LE(Part(dlay).temp, 255 + 273.15f);
	for (int untouched : {farLeft, below}) {
		EXPECT_EQ(TypeAt(untouched), PT_METL);
		EXPECT_EQ(Part(untouched).temp, R_TEMP + 273.15f);
	}
}

TEST_F(EmpDischargeTest, ASparkInPlainMetalStrikesOnlyDelaysRayEmittersAndSwitches)
{
	const int centre = Spark(PT_METL, 200, 200);
	const float centreTemp = Part(centre).temp;
	const int metl = PutAt(PT_METL, 201, 200);
	const int wifi = PutAt(PT_WIFI, 199, 200);
	const int aray = PutAt(PT_ARAY, 200, 201);
	const int swch = PutAt(PT_SWCH, 200, 199);

	Element_EMP::Discharge(*sim, overwhelming);

	EXPECT_EQ(TypeAt(centre), PT_SPRK);
	EXPECT_EQ(Part(centre).temp, centreTemp);
	EXPECT_EQ(TypeAt(metl), PT_METL);
	EXPECT_EQ(Part(metl).temp, R_TEMP + 273.15f);
	EXPECT_EQ(TypeAt(wifi), PT_WIFI);
	EXPECT_EQ(Part(wifi).temp, R_TEMP + 273.15f);
	EXPECT_EQ(TypeAt(aray), PT_BREC);
	EXPECT_EQ(TypeAt(swch), PT_BREC);
}

TEST_F(EmpDischargeTest, OnlySwitchesOnTheirWayOnOrOffAreCentres)
{
	for (auto [life, struck] : {std::pair{9, true}, {11, true}, {10, false}, {0, false}}) {
		SetUp();
		const int swch = PutAt(PT_SWCH, 300, 300);
		Part(swch).life = life;
		const int metl = PutAt(PT_METL, 302, 300);

		Element_EMP::Discharge(*sim, overwhelming);

		EXPECT_EQ(TypeAt(metl), struck ? PT_BRMT : PT_METL) << "switch life " << life;
		EXPECT_EQ(Part(swch).temp, struck ? MAX_TEMP : R_TEMP + 273.15f) << "switch life " << life;
	}
}

TEST_F(EmpDischargeTest, ACentreOffTheWorldStrikesNothingAndBreaksNothing)
{
	const float nan = std::numeric_limits<float>::quiet_NaN();
	for (auto [x, y] : {std::pair{0.0f, 0.0f}, {1599.0f, 899.0f}, {nan, 50.0f}, {3e9f, -3e9f}, {-1e30f, 1e30f}}) {
		SetUp();
		const int centre = Spark(PT_PSCN, 0, 0);
		const int corner = PutAt(PT_METL, 1, 1);
		const int edge = PutAt(PT_METL, 1597, 898);
		Part(centre).x = x;
		Part(centre).y = y;

		Element_EMP::Discharge(*sim, overwhelming);

		// Only a centre on a corner reaches the metal beside that corner.
		EXPECT_EQ(TypeAt(corner), x == 0.0f && y == 0.0f ? PT_BRMT : PT_METL) << x << ", " << y;
		EXPECT_EQ(TypeAt(edge), x == 1599.0f ? PT_BRMT : PT_METL) << x << ", " << y;
	}
}

TEST_F(EmpDischargeTest, OneLonePulseOnlyRarelyHurtsAnything)
{
	// With one EMP a centre changes with chance 1/48 and heats with chance about 4 %,
	// so of many sparks in PSCN only a few are touched.
	for (int x = 10; x < 1590; x += 6)
		Spark(PT_PSCN, x, 450);
	Element_EMP::Discharge(*sim, 1);
	int changed = 0, heated = 0;
	for (int i = 0; i <= sim->lastActiveIndex; i++) {
		changed += TypeAt(i) == PT_BREC || TypeAt(i) == PT_NTCT;
		heated += Part(i).temp > 1000.0f;
	}
	const int centres = (1590 - 10 + 5) / 6;
	EXPECT_GT(changed, 0);
	EXPECT_LT(changed, centres / 10);
	EXPECT_LT(heated, centres / 5);
}

/*
 * Checks how coal and wood burn, remember heat and change colour, by calling their update routines
 * by hand and reading the slot or the drawn colour back.
 */
#include "simulation/elements/ElementCalls.h"

class FuelsTest : public ElementTest
{};

TEST_F(FuelsTest, CoalLitByAFlameBurnsDownIntoFire)
{
	const int coal = Put(PT_COAL, 300, 300);
	for (int n = 0; n < 200; n++)
		Update(coal);
	EXPECT_EQ(Part(coal).life, 110) << "unlit coal stays unlit";

	Part(coal).life = 99;
	int flames = 0;
	for (int n = 0; n < 99; n++) {
		EXPECT_EQ(Update(coal), 0);
		flames = Count(PT_FIRE);
	}
	// The count is read after the last of the 99 updates, when coal has used up one life in each.
	EXPECT_EQ(flames, 8) << "in 99 throws every free pixel around it got a flame";
	EXPECT_EQ(Part(coal).life, 0);
	// Here 1 reports the change into fire, not a removal.
	EXPECT_EQ(Update(coal), 1);
	EXPECT_EQ(TypeAt(coal), PT_FIRE);
}

TEST_F(FuelsTest, AFlameLightsCoalOneTimeInFiveHundred)
{
	int lit = 0;
	for (int n = 0; n < 5000; n++) {
		const int flame = Put(PT_FIRE, 300, 300);
		const int coal = Put(PT_COAL, 301, 300);
		Run(&Element_FIRE::update, flame);
		lit += Part(coal).life == 99;
		sim->KillParticle(flame);
		sim->KillParticle(coal);
	}
	// 5000 frames at one in 500 give 10 on average; 2 to 18 pass.
	EXPECT_NEAR(lit, 10, 8);
}

TEST_F(FuelsTest, CoalRemembersItsHottestAndIsDrawnByIt)
{
	const int coal = PutHot(PT_COAL, 300, 300, 700.0f);
	Update(coal);
	EXPECT_EQ(Part(coal).tmp2, 700);
	Part(coal).temp = 300.0f;
	Update(coal);
	EXPECT_EQ(Part(coal).tmp2, 700);
	// 0x22 + (700 - 295.15) / 3.
	EXPECT_EQ(Draw(Part(coal)).colr, 34 + 134);
	// This would give a negative amount, so the base of 34 must hold.
	Part(coal).tmp2 = 100;
	EXPECT_EQ(Draw(Part(coal)).colr, 34) << "never darker than its green";
	Part(coal).tmp2 = 295;
	Part(coal).temp = 495.15f;
	EXPECT_NEAR(Draw(Part(coal)).colr, 34 + 132, 1);
}

TEST_F(FuelsTest, WoodIsScorchedOnlyByHeatItRemembersAndFrostedWhenCold)
{
	const int wood = PutHot(PT_WOOD, 300, 300, 430.0f);
	Update(wood);
	EXPECT_EQ(Part(wood).tmp, 0) << "below 450 K it keeps no memory";
	Part(wood).temp = 500.0f;
	Update(wood);
	EXPECT_EQ(Part(wood).tmp, 500);
	Part(wood).temp = 295.15f;
	Look look = Draw(Part(wood));
	EXPECT_EQ(look.colr, 0xC0 - 33);
	EXPECT_EQ(look.colg, 0xA0 - 25);
	EXPECT_EQ(look.colb, 0x40 - 5);

	// Clearing the memory removes the scorch, so only frost shows: 100 degrees below 273 take 20
	// from red and add 25 to green and 66 to blue.
	Part(wood).tmp = 0;
	Part(wood).temp = 173.0f;
	look = Draw(Part(wood));
	EXPECT_EQ(look.colr, 0xC0 - 20);
	EXPECT_EQ(look.colg, 0xA0 + 25);
	EXPECT_EQ(look.colb, 0x40 + 66);
}

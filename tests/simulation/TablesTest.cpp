/*
 * Pins the contents of the built-in wall, menu, life and latent heat tables. Each test copies the
 * tables it checks and shares no state with the others, so their order does not matter. Table
 * sizes are asserted before any entry is read, so a table of the wrong size ends its test instead
 * of being indexed past its end.
 */
#include "simulation/Tables.h"
#include "simulation/elements/Element.h"
#include "simulation/elements/ElementList.h"

#include <gtest/gtest.h>
#include <string>

TEST(Tables, TheWallTable)
{
	const auto walls = CopyWallTypeTable();
	ASSERT_EQ(walls.size(), 18u);
	EXPECT_STREQ(walls[WL_WALL].name, "WALL");
	EXPECT_STREQ(walls[WL_ERASEA].identifier, "DEFAULT_WL_ERASEA");
	// A search by rfind from position 0 can match only at the start, which makes this a prefix
	// check.
	for (const auto &wall : walls)
		EXPECT_EQ(std::string(wall.identifier).rfind("DEFAULT_WL_", 0), 0u) << wall.identifier;
}

TEST(Tables, TheVisibleMenuSections)
{
	const auto sections = CopyMenuSectionTable();
	ASSERT_EQ(sections.size(), 16u);
	EXPECT_STREQ(sections[14].name, "Favorites");
	EXPECT_STREQ(sections[SC_LIFE].name, "Game Of Life");
	EXPECT_EQ(sections[SC_WALL].icon[0], '\xC1');
	for (const auto &section : sections) {
		EXPECT_EQ(section.itemcount, 0);
		EXPECT_EQ(section.doshow, 1);
	}
}

TEST(Tables, LifeRulesReadAsTheirNamesSay)
{
	const auto rules = CopyLifeRuleTable();
	const auto variants = CopyLifeMenuTable();
	ASSERT_EQ(rules.size(), 25u);
	ASSERT_EQ(variants.size(), 24u);
	// Entry 0 belongs to no menu variant, so the rule of variant v sits at v + 1: FROG is variant
	// 22 and rule 23.
	EXPECT_EQ(rules[0][LIFE_RULE_STATES], 2);
	// Frogs, B34/S12/3.
	const auto &frogs = rules[22 + 1];
	EXPECT_STREQ(variants[22].name, "FROG");
	EXPECT_EQ(frogs[LIFE_RULE_STATES], 3);
	// The index is the count of live neighbours, and survival and birth are separate bits of that
	// entry.
	for (int n = 0; n <= 8; n++) {
		EXPECT_EQ(bool(frogs[n] & LIFE_RULE_SURVIVE), n == 1 || n == 2) << n;
		EXPECT_EQ(bool(frogs[n] & LIFE_RULE_BORN), n == 3 || n == 4) << n;
	}
	// Seeds, B2/S: born with two, never survives.
	const auto &seeds = rules[12 + 1];
	for (int n = 0; n <= 8; n++) {
		EXPECT_FALSE(seeds[n] & LIFE_RULE_SURVIVE) << n;
		EXPECT_EQ(bool(seeds[n] & LIFE_RULE_BORN), n == 2) << n;
	}
	for (int v = 0; v < 24; v++)
		EXPECT_EQ(variants[v].variant, v);
}

TEST(Tables, OldSavesNumberedTheLifeVariantsAsElements)
{
	const auto ids = CopyLifeTypeTable();
	ASSERT_EQ(ids.size(), 24u);
	// The ids form three runs, checked at their ends: variants 0 to 11 are 78 to 89, 12 to 18 are
	// 134 to 140, and 19 to 23 are 142 to 146, skipping 141.
	EXPECT_EQ(ids[0], 78);
	EXPECT_EQ(ids[11], 89);
	EXPECT_EQ(ids[12], 134);
	EXPECT_EQ(ids[18], 140);
	EXPECT_EQ(ids[19], 142);
	EXPECT_EQ(ids[23], 146);
}

TEST(Tables, LatentHeatOfTheWatersIcesAndMetal)
{
	const auto heat = CopyLatentHeatTable();
	ASSERT_EQ(heat.size(), 256u);
	for (int id = 0; id < 256; id++) {
		// Zero stands for every id not named below, so a stray heat on another element fails too.
		int expected = 0;
		if (id == PT_WATR || id == PT_DSTW || id == PT_SLTW || id == PT_CBNW)
			expected = 7500;
		else if (id == PT_ICEI || id == PT_SNOW)
			expected = 1095;
		else if (id == PT_METL)
			expected = 919;
		EXPECT_EQ(heat[id], expected) << id;
	}
}

#include "simulation/elements/Around.h"
#include "simulation/elements/ElementList.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace
{
constexpr TypeSet partners{PT_WATR, PT_SMKE};
constexpr int X = 100, Y = 200;

struct World
{
	ParticleMap map{};
};

// A rule that skips its scan when nothing it reacts to lies beside it must see a partner on
// every one of the eight pixels round it, and nothing else: not itself, not a pixel farther
// out, not an entry whose slot number happens to look like a partner's id.
TEST(AroundTest, TypeSetSeesItsMembersOnTheEightPixelsRoundAndNowhereElse)
{
	const auto world = std::make_unique<World>();
	ParticleMap *map = &world->map;
	EXPECT_FALSE(partners.AnyAround(*map, X, Y));
	for (auto [dx, dy] : Neighbours<1>) {
		for (int type : {PT_WATR, PT_SMKE}) {
			(*map)[Y + dy][X + dx] = MapEntryFor(7, type);
			EXPECT_TRUE(partners.AnyAround(*map, X, Y)) << dx << "," << dy << " type " << type;
		}
		(*map)[Y + dy][X + dx] = MapEntryFor(PT_WATR, PT_DUST);
		EXPECT_FALSE(partners.AnyAround(*map, X, Y)) << dx << "," << dy;
	}
	(*map)[Y][X] = MapEntryFor(7, PT_WATR);
	for (auto [dx, dy] : Neighbours<2>)
		if (dx < -1 || dx > 1 || dy < -1 || dy > 1)
			(*map)[Y + dy][X + dx] = MapEntryFor(7, PT_SMKE);
	EXPECT_FALSE(partners.AnyAround(*map, X, Y));
}

// The one-look test may only pass a neighbourhood that holds no member: whatever the slot
// numbers of the usual type's entries, and also for a set with a member whose type bits all
// lie within the usual type's (fire's among plants'), which only empty pixels may pass.
TEST(AroundTest, OneLookPassesNoNeighbourhoodHoldingAMember)
{
	constexpr TypeSet plantLike{{PT_WATR, PT_SMKE}, PT_PLNT};
	static_assert((PT_FIRE & ~PT_PLNT) == 0, "fire's type bits lie within the plant's");
	constexpr TypeSet withFire{{PT_FIRE, PT_WATR}, PT_PLNT};
	const auto world = std::make_unique<World>();
	ParticleMap &map = world->map;
	EXPECT_TRUE(plantLike.SurelyNoneAround(map, X, Y));
	EXPECT_TRUE(withFire.SurelyNoneAround(map, X, Y));
	for (auto [dx, dy] : Neighbours<1>)
		map[Y + dy][X + dx] = MapEntryFor(0xFFFFFF - dx - 3 * dy, PT_PLNT);
	EXPECT_TRUE(plantLike.SurelyNoneAround(map, X, Y));
	EXPECT_FALSE(withFire.SurelyNoneAround(map, X, Y));
	for (auto [dx, dy] : Neighbours<1>) {
		const MapEntry before = map[Y + dy][X + dx];
		map[Y + dy][X + dx] = MapEntryFor(7, PT_SMKE);
		EXPECT_FALSE(plantLike.SurelyNoneAround(map, X, Y)) << dx << "," << dy;
		map[Y + dy][X + dx] = 0;
		for (auto [ex, ey] : Neighbours<1>)
			map[Y + ey][X + ex] = ex == dx && ey == dy ? MapEntryFor(7, PT_FIRE) : 0;
		EXPECT_FALSE(withFire.SurelyNoneAround(map, X, Y)) << dx << "," << dy;
		for (auto [ex, ey] : Neighbours<1>)
			map[Y + ey][X + ex] = before;
	}
}

// The inside of a pool is told from all 25 pixels of the square by their types alone: lava
// with any slot number, empty pixels, and water and fire, whose ids are made of lava's bits,
// pass; any one pixel holding a type with another bit spoils it, even an entry whose slot
// number looks like lava's id, and nothing beyond the square does.
TEST(AroundTest, SquareTypesWithinSeesEachOfItsTwentyFivePixels)
{
	static_assert((PT_WATR & ~PT_LAVA) == 0 && (PT_FIRE & ~PT_LAVA) == 0, "water's and fire's bits lie within lava's");
	const auto world = std::make_unique<World>();
	ParticleMap &map = world->map;
	const MapEntry within[] = {0, MapEntryFor(0xFFFFFF, PT_LAVA), MapEntryFor(3, PT_WATR), MapEntryFor(4, PT_FIRE),
	                           MapEntryFor(1000, PT_LAVA)};
	for (int dy = -3; dy <= 3; dy++)
		for (int dx = -3; dx <= 3; dx++)
			map[Y + dy][X + dx] =
			    std::abs(dx) == 3 || std::abs(dy) == 3 ? MapEntryFor(9, PT_DUST) : within[(dx + 5 * dy + 100) % 5];
	EXPECT_TRUE(SquareTypesWithin(map, X, Y, PT_LAVA));
	for (int dy = -2; dy <= 2; dy++)
		for (int dx = -2; dx <= 2; dx++) {
			const MapEntry before = map[Y + dy][X + dx];
			for (MapEntry other :
			     {MapEntryFor(5, PT_DUST), MapEntryFor(PT_LAVA, PT_STNE), MapEntryFor(PT_LAVA, PT_LAVA | 0x80)}) {
				map[Y + dy][X + dx] = other;
				EXPECT_FALSE(SquareTypesWithin(map, X, Y, PT_LAVA)) << dx << "," << dy;
			}
			map[Y + dy][X + dx] = before;
		}
}
} // namespace

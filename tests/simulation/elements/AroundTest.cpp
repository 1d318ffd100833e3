#include "simulation/elements/Around.h"
#include "simulation/elements/ElementList.h"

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
} // namespace

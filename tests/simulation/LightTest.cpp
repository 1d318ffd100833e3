#include "simulation/MovePhase.h"
#include "simulation/WorldFixture.h"
#include "simulation/elements/ElementList.h"

#include <bit>
#include <cmath>
#include <limits>

namespace
{
constexpr int white = 0x3FFFFFFF;

class LightTest : public WorldTest
{
protected:
	// A photon at a position with a velocity of its choosing.
	int Photon(float x, float y, float vx, float vy)
	{
		const int i = Put(PT_PHOT, PixelOf(x), PixelOf(y));
		Part(i).x = x;
		Part(i).y = y;
		Part(i).vx = vx;
		Part(i).vy = vy;
		return i;
	}

	// The movement phase alone, frame after frame, as the particle loop runs it for light.
	void Fly(int i)
	{
		const Particle &p = Part(i);
		sim->MovePhase(i, PT_PHOT, PixelOf(p.x), PixelOf(p.y), 0, 0, 8);
	}

	void Row(int type, int y, int x1, int x2)
	{
		for (int x = x1; x <= x2; x++)
			Put(type, x, y);
	}
};

TEST_F(LightTest, LightBendsTowardTheNormalInGlassAndBackOnLeaving)
{
	for (int y = 200; y <= 260; y++)
		Row(PT_GLAS, y, 100, 300);
	const int i = Photon(150, 180, 2, 2);
	float insideRatio = 0;
	for (int frame = 0; frame < 200 && TypeAt(i) == PT_PHOT && Part(i).y < 275; frame++) {
		Fly(i);
		if (TypeOn(PixelOf(Part(i).x), PixelOf(Part(i).y)) == PT_GLAS)
			insideRatio = Part(i).vx / Part(i).vy;
	}
	ASSERT_EQ(TypeAt(i), PT_PHOT) << "the photon went through the glass";
	EXPECT_GT(Part(i).y, 260);
	// Slowed and bent toward the normal inside; a parallel slab gives the direction back on the far side.
	EXPECT_GT(insideRatio, 0);
	EXPECT_LT(insideRatio, 0.75f);
	EXPECT_NEAR(Part(i).vx, 2, 1e-3);
	EXPECT_NEAR(Part(i).vy, 2, 1e-3);
	// Glass let only a narrow band of the white light through.
	const int bands = std::popcount(unsigned(Part(i).ctype));
	EXPECT_TRUE(bands == 4 || bands == 5) << bands;
}

TEST_F(LightTest, AWallReflectsLightAboutItsSurface)
{
	for (int cx = 0; cx < XCELLS; cx++)
		sim->wallMap[60][cx] = WL_WALL;
	const int i = Photon(100, 230, 1, 1);
	for (int frame = 0; frame < 20 && Part(i).vy > 0; frame++)
		Fly(i);
	ASSERT_EQ(TypeAt(i), PT_PHOT);
	EXPECT_FLOAT_EQ(Part(i).vx, 1);
	EXPECT_FLOAT_EQ(Part(i).vy, -1);
	EXPECT_EQ(Part(i).ctype, white) << "a wall has no colour to take away";
	EXPECT_LT(Part(i).y, 240);
}

TEST_F(LightTest, ASurfaceThatReflectsNoColourSwallowsTheLight)
{
	Row(PT_PSCN, 240, 80, 140);
	const int i = Photon(100, 230, 1, 1);
	for (int frame = 0; frame < 20 && TypeAt(i) == PT_PHOT; frame++)
		Fly(i);
	EXPECT_EQ(TypeAt(i), 0);
	EXPECT_EQ(Count(PT_PSCN), 61) << "no NSCN beside it, so no spark";
}

TEST_F(LightTest, LightOnSiliconTouchingNSiliconSparksItOnce)
{
	for (int life : {0, 3}) {
		ResetWorld();
		Row(PT_PSCN, 240, 80, 140);
		Put(PT_NSCN, 110, 241);
		const int cell = SlotOf(sim->pmap[240][110]);
		Part(cell).life = life;
		const int i = Photon(100, 230, 1, 1);
		for (int frame = 0; frame < 20 && TypeAt(i) == PT_PHOT; frame++)
			Fly(i);
		if (life == 0) {
			EXPECT_EQ(TypeAt(cell), PT_SPRK);
			EXPECT_EQ(Part(cell).ctype, PT_PSCN);
			EXPECT_EQ(Part(cell).life, 4);
		} else {
			EXPECT_EQ(TypeAt(cell), PT_PSCN) << "a cell still recovering is not sparked";
		}
	}
}

// With sparks disabled the silicon goes instead of sparking, and the free slot it leaves
// keeps its link in the free chain.
TEST_F(LightTest, SiliconThatCannotSparkLeavesTheFreeChainWhole)
{
	sim->elements[PT_SPRK].Enabled = false;
	Row(PT_PSCN, 240, 80, 140);
	Put(PT_NSCN, 110, 241);
	const int cell = SlotOf(sim->pmap[240][110]);
	const int i = Photon(100, 230, 1, 1);
	for (int frame = 0; frame < 20 && TypeAt(i) == PT_PHOT; frame++)
		Fly(i);
	ASSERT_EQ(TypeAt(cell), 0);
	// Walk the chain from its head: the removed cell must be on it, linked to a free slot.
	int link = sim->freeHead;
	while (link >= 0 && link != cell)
		link = Part(link).life;
	ASSERT_EQ(link, cell);
	const int next = Part(cell).life;
	EXPECT_TRUE(next == -1 || TypeAt(next) == 0) << "the chain leads on to slot " << next;
}

// A photon leaving the top of the world finds its boundary on the row above it, which has no pixels to spark.
TEST_F(LightTest, TheSurfaceSearchNeverReadsOutsideTheWorld)
{
	float nx = 0, ny = 0;
	EXPECT_FALSE(sim->FindSurfaceNormalNear(PT_PHOT, 100, 0.2f, 0, -3, nx, ny));
	const float nan = std::numeric_limits<float>::quiet_NaN();
	EXPECT_FALSE(sim->FindSurfaceNormalNear(PT_PHOT, nan, nan, 1, 1, nx, ny));
	EXPECT_FALSE(sim->FindSurfaceNormalNear(PT_PHOT, 3e9f, -3e9f, 1, 1, nx, ny));
}

TEST_F(LightTest, AFloorHasANormalOnlyWhenItIsWideEnoughToWalk)
{
	for (auto [halfWidth, found] : {std::pair{2, true}, {5, true}, {1, false}, {0, false}}) {
		ResetWorld();
		Row(PT_DMND, 300, 100 - halfWidth, 100 + halfWidth);
		float nx = 0, ny = 0;
		EXPECT_EQ(sim->FindSurfaceNormal(PT_PHOT, 100, 300, 0, 1, nx, ny), found) << "half width " << halfWidth;
		if (found) {
			EXPECT_FLOAT_EQ(nx, 0);
			EXPECT_FLOAT_EQ(ny, -1);
		}
	}
}

TEST_F(LightTest, NarrowLightKeepsItsBandsAndWhiteLightIsSplit)
{
	for (auto [bands, bin] : {std::pair{0x38, 8}, {0x1, 0}, {0x3E000000, 54}}) {
		int ctype = bands;
		EXPECT_EQ(sim->PickWavelengthBin(ctype), bin) << std::hex << bands;
		EXPECT_EQ(ctype, bands);
	}
	int none = 0x40000000;
	EXPECT_EQ(sim->PickWavelengthBin(none), -1);

	for (int draw = 0; draw < 200; draw++) {
		int ctype = white;
		const int bin = sim->PickWavelengthBin(ctype);
		const unsigned kept = unsigned(ctype);
		const int lowest = std::countr_zero(kept), count = std::popcount(kept);
		ASSERT_TRUE(count == 4 || count == 5) << std::hex << kept;
		EXPECT_EQ(kept, ((1u << count) - 1) << lowest) << "the kept bands lie side by side";
		EXPECT_LE(lowest, 24);
		EXPECT_EQ(bin, count == 5 ? (lowest + 2) * 2 : (lowest + 2) * 2 - 1);
	}
}

} // namespace

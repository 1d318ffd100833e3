/*
 * Checks that restoring a snapshot brings the world back, and that some state is rebuilt rather
 * than copied. The main test fills many kinds of state, takes a snapshot and its own copies,
 * disturbs the world, restores it and compares. The other two look at what follows a restore: the
 * element counts after one frame, and the order in which free slots are handed out.
 */
#include "simulation/Snapshot.h"
#include "simulation/Signs.h"
#include "simulation/WorldFixture.h"
#include "simulation/elements/ElementList.h"

#include <cstring>

namespace
{
// Field by field: the record has padding, which a byte comparison would read.
void ExpectSameStickman(const StickmanRecord &got, const StickmanRecord &want)
{
	EXPECT_EQ(got.command, want.command);
	EXPECT_EQ(got.previousCommand, want.previousCommand);
	EXPECT_EQ(got.element, want.element);
	// NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): float bits compared on purpose
	EXPECT_EQ(std::memcmp(got.legPoints, want.legPoints, sizeof want.legPoints), 0);
	// NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): float bits compared on purpose
	EXPECT_EQ(std::memcmp(got.legAccelerations, want.legAccelerations, sizeof want.legAccelerations), 0);
	EXPECT_EQ(got.spawned, want.spawned);
	EXPECT_EQ(got.framesSinceShot, want.framesSinceShot);
	EXPECT_EQ(got.hasRocketBoots, want.hasRocketBoots);
	EXPECT_EQ(got.spawnMarker, want.spawnMarker);
}
} // namespace

TEST_F(WorldTest, ASnapshotRestoresTheWorldExactly)
{
	for (int x = 100; x < 300; x++)
		Put(x % 3 ? PT_SAND : PT_WATR, x, 200);
	Put(PT_PHOT, 400, 400);
	Put(PT_STKM, 500, 300);
	Put(PT_FIGH, 520, 300);
	sim->PaintWallCell(600, 600, WL_FAN);
	sim->fanVelocityX[150][150] = 1.5f;
	sim->PaintWallCell(640, 600, WL_GRVTY);
	sim->portalBuffer[100][7][79].type = PT_DUST;
	sim->portalBuffer[100][7][79].tmp = 42;
	sim->wirelessData[100][1] = 7;
	sim->signs.push_back(Sign("{p}", 10, 20, 1));
	Step(5);
	// Set after the steps, since a frame could change the pressure before the snapshot is taken.
	sim->pressure[100][100] = 3.0f;

	const auto snapshot = sim->CreateSnapshot();
	// A copy of the test's own to compare with, as the steps below overwrite sim->parts.
	auto parts = std::make_unique<Particle[]>(NPART);
	std::memcpy(parts.get(), sim->parts, sizeof(Particle) * NPART);
	const int last = sim->lastActiveIndex;
	const StickmanRecord player = sim->player;
	const StickmanRecord fighter = sim->fighters[0];

	// Change everything a snapshot holds.
	Step(20);
	for (int x = 100; x < 300; x++)
		Put(PT_DMND, x, 100);
	sim->PaintWallCell(600, 600, WL_ERASE);
	sim->PaintWallCell(640, 600, WL_ERASE);
	sim->fanVelocityX[150][150] = 0.0f;
	sim->portalBuffer[100][7][79] = Particle{};
	sim->wirelessData[100][1] = 0;
	sim->signs.clear();
	sim->player.legPoints[0] += 3.0f;
	sim->fighters[0].element = PT_WATR;
	sim->pressure[100][100] = -1.0f;
	// Raised by one so that the check after the restore can tell: a restored count would drop back
	// to its old value.
	const int fightersBefore = sim->fighterCount + 1;
	sim->fighterCount = std::uint8_t(fightersBefore);
	// Painting and erasing the gravity wall may have set this flag. Cleared here, it can be true
	// afterwards only through the restore.
	sim->gravityWallChanged = false;

	sim->RestoreSnapshot(*snapshot);
	// The diamonds added since may have raised this index. After the restore it may be lower than
	// before but not higher, or live slots could lie past the end of the loop below.
	ASSERT_LE(sim->lastActiveIndex, last);
	for (int i = 0; i <= last; i++) {
		// Free slots are chained afresh; live ones come back byte for byte.
		ASSERT_EQ(sim->parts[i].type, parts[i].type) << "slot " << i;
		if (parts[i].type) {
			// NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): bit for bit on purpose; no padding
			ASSERT_EQ(std::memcmp(&sim->parts[i], &parts[i], sizeof(Particle)), 0) << "slot " << i;
		}
	}
	// Walls were painted by pixel, four to a cell: 600 is cell 150 and 640 is cell 160.
	EXPECT_EQ(sim->wallMap[150][150], WL_FAN);
	EXPECT_EQ(sim->wallMap[150][160], WL_GRVTY);
	EXPECT_TRUE(sim->gravityWallChanged) << "a restored gravity wall shields again";
	EXPECT_EQ(sim->fanVelocityX[150][150], 1.5f);
	EXPECT_EQ(sim->portalBuffer[100][7][79].tmp, 42);
	EXPECT_EQ(sim->wirelessData[100][1], 7);
	// Stops the test here on a wrong size, as the next line reads the first sign.
	ASSERT_EQ(sim->signs.size(), 1u);
	EXPECT_EQ(sim->signs[0].text, "{p}");
	ExpectSameStickman(sim->player, player);
	ExpectSameStickman(sim->fighters[0], fighter);
	EXPECT_EQ(sim->pressure[100][100], 3.0f);
	EXPECT_EQ(sim->fighterCount, fightersBefore) << "not part of a snapshot";

	// The maps come back with the particles.
	for (int x = 100; x < 300; x++)
		EXPECT_NE(TypeOn(x, 100), PT_DMND);
	EXPECT_EQ(Count(PT_DMND), 0);
}

TEST_F(WorldTest, TheFirstFrameAfterARestoreRecountsTheElements)
{
	Put(PT_DMND, 100, 100);
	Put(PT_DMND, 101, 100);
	const auto snapshot = sim->CreateSnapshot();
	// Slot 0 holds the first diamond. The world now has one diamond and one glass, where the
	// snapshot has two diamonds and no glass, so counts left over from before the restore would
	// show.
	sim->KillParticle(0);
	Put(PT_GLAS, 300, 300);
	sim->RestoreSnapshot(*snapshot);
	Step();
	EXPECT_EQ(sim->elementCount[PT_DMND], 2);
	EXPECT_EQ(sim->elementCount[PT_GLAS], 0);
}

TEST_F(WorldTest, ARestoredWorldReusesItsFreeSlotsInOrder)
{
	for (int x = 0; x < 10; x++)
		Put(PT_DMND, 100 + x, 100);
	sim->KillParticle(3);
	sim->KillParticle(7);
	const auto snapshot = sim->CreateSnapshot();
	// Nothing changed since the snapshot, so the order checked below comes from the restore
	// itself: the gaps at 3 and 7 first, lowest slot first, then 10, the first slot after the ten
	// diamonds.
	sim->RestoreSnapshot(*snapshot);
	EXPECT_EQ(sim->freeHead, 3);
	EXPECT_EQ(Put(PT_DMND, 200, 200), 3);
	EXPECT_EQ(Put(PT_DMND, 201, 200), 7);
	EXPECT_EQ(Put(PT_DMND, 202, 200), 10);
}

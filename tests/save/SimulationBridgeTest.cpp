/*
 * Sends worlds through the save code and checks what the simulation holds afterwards. The
 * round-trip tests go through SaveAndReload, which writes the world to bytes, parses them, clears
 * the world and loads the result. The paste tests mostly skip the bytes and give LoadSaveAt a
 * GameSave built in memory or cut out with SaveArea. A load may hand out other slots than before,
 * so tests look particles up again by pixel and compare links between slots through the new
 * numbers.
 */
#include "save/GameSave.h"
#include "simulation/Signs.h"
#include "simulation/Stickman.h"
#include "simulation/WorldFixture.h"
#include "simulation/elements/ElementList.h"
#include "simulation/elements/machines/PIPE.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace
{
class SaveBridgeTest : public WorldTest
{
protected:
	// Writes the world out as a file would, and reads it back into an empty world.
	void SaveAndReload(bool withAir = true)
	{
		std::unique_ptr<GameSave> saved = sim->SaveAll(withAir);
		const std::vector<unsigned char> bytes = saved->EncodeToVector();
		// A failed ASSERT leaves only this helper, and the calling test goes on. Callers therefore
		// check the slots they look up afterwards before using them as indexes.
		ASSERT_FALSE(bytes.empty());
		GameSave file(bytes);
		sim->Clear();
		ASSERT_EQ(sim->LoadSave(&file, withAir), 0);
	}

	// The live particle on a pixel, from the particle array; -1 when none.
	int SlotAt(int x, int y) const
	{
		// Reads the particle array and not the pixel maps, so the answer holds even while a map
		// entry is stale. If two particles share the pixel, the lower slot wins.
		for (int i = 0; i <= sim->lastActiveIndex; i++)
			if (sim->parts[i].type && PixelOf(sim->parts[i].x) == x && PixelOf(sim->parts[i].y) == y)
				return i;
		return -1;
	}

	int Live() const
	{
		int n = 0;
		// Goes over the whole array instead of stopping at lastActiveIndex, so a particle left
		// above a wrong index would still be counted.
		for (int i = 0; i < NPART; i++)
			n += sim->parts[i].type != 0;
		return n;
	}

	// Frees a few slots below the next ones, so that new particles take shifted slots.
	void ShiftSlots(int count)
	{
		std::vector<int> made;
		made.reserve(std::size_t(count));
		for (int n = 0; n < count; n++)
			made.push_back(Put(PT_DUST, 700 + n, 20));
		// With a count of 9, grains 0, 2, 4, 6 and 8 are removed and four stay alive. Those four
		// remain in the world and count in Live().
		for (int n = 0; n < count; n += 2)
			sim->KillParticle(made[std::size_t(n)]);
	}

	// A stamp of cells x cells with a diamond particle on each of the pixels.
	static GameSave DiamondStamp(int cells, const std::vector<std::pair<int, int>> &pixels)
	{
		// The pixels are relative to the stamp's corner, and a cell is 4 pixels wide, so 4 cells
		// take offsets 0 to 15.
		GameSave stamp(cells, cells);
		for (auto [x, y] : pixels) {
			Particle part{};
			part.type = PT_DMND;
			part.x = float(x);
			part.y = float(y);
			stamp.parts.push_back(part);
		}
		// partsCount is a separate field from the vector's size and has to be kept equal to it by
		// hand.
		stamp.partsCount = int(pixels.size());
		return stamp;
	}

	// Makes one link between two bubbles and records it on both ends: bit 2 of ctype says tmp
	// holds the next slot, bit 4 says tmp2 holds the previous one. The bits are ORed in, so a
	// bubble linked on both sides ends with 6. Slots are world slots or indexes into a save's
	// parts, depending on whose particles are passed.
	static void Link(Particle &from, int toSlot, Particle &to, int fromSlot)
	{
		from.ctype |= 2;
		from.tmp = toSlot;
		to.ctype |= 4;
		to.tmp2 = fromSlot;
	}
};
} // namespace

TEST_F(SaveBridgeTest, AWholeWorldSurvivesSaveAndLoad)
{
	const std::pair<int, int> corners[] = {{0, 0}, {1599, 0}, {0, 899}, {1599, 899}};
	for (auto [x, y] : corners)
		ASSERT_GE(Put(PT_DMND, x, y), 0) << x << "," << y;
	const int hot = Put(PT_IRON, 800, 400);
	Part(hot).temp = 1000.0f;
	Part(hot).life = 300;
	Part(hot).dcolour = 0xFF102030;
	sim->wallMap[10][10] = 8;
	// Wall 5 is a fan. Fan speeds are written just for fan cells, so the two velocities below need
	// this wall on the same cell.
	sim->wallMap[20][30] = 5;
	sim->fanVelocityX[20][30] = 1.0f;
	sim->fanVelocityY[20][30] = -0.5f;
	// The exact comparisons after loading work because these values fall on whole steps of the
	// file format: 12.5 is stored as (12.5 + 256) * 128 = 34368, with no fraction lost. A value
	// between two steps would come back slightly changed.
	sim->pressure[100][200] = 12.5f;
	sim->velocityX[100][200] = -3.0f;
	sim->velocityY[5][6] = 2.25f;
	// The ambient grid is written only while this mode is on; without it the 500 K cell would be
	// lost.
	sim->ambientHeatEnabled = 1;
	sim->ambientHeat[50][60] = 500.0f;
	sim->signs.emplace_back("{t}", 100, 200, 1);
	sim->signs.emplace_back("corner", 1599, 899, 2);

	// A ring of three bubbles in slots that are not the first ones.
	ShiftSlots(9);
	const int a = Put(PT_SOAP, 300, 300), b = Put(PT_SOAP, 301, 300), c = Put(PT_SOAP, 302, 301);
	// Being above 0 rules out both a failed Put, which gives a negative slot, and slot 0.
	ASSERT_GT(std::min({a, b, c}), 0);
	Link(Part(a), b, Part(b), a);
	Link(Part(b), c, Part(c), b);
	Link(Part(c), a, Part(a), c);
	const int liveBefore = Live();

	SaveAndReload();

	EXPECT_EQ(Live(), liveBefore);
	for (auto [x, y] : corners)
		EXPECT_GE(SlotAt(x, y), 0) << x << "," << y;
	const int iron = SlotAt(800, 400);
	ASSERT_GE(iron, 0);
	EXPECT_EQ(TypeAt(iron), PT_IRON);
	EXPECT_EQ(Part(iron).temp, 1000.0f);
	EXPECT_EQ(Part(iron).life, 300);
	EXPECT_EQ(Part(iron).dcolour, 0xFF102030u);
	EXPECT_EQ(sim->wallMap[10][10], 8);
	EXPECT_EQ(sim->wallMap[20][30], 5);
	EXPECT_EQ(sim->fanVelocityX[20][30], 1.0f);
	EXPECT_EQ(sim->fanVelocityY[20][30], -0.5f);
	EXPECT_EQ(sim->pressure[100][200], 12.5f);
	EXPECT_EQ(sim->velocityX[100][200], -3.0f);
	EXPECT_EQ(sim->velocityY[5][6], 2.25f);
	EXPECT_EQ(sim->ambientHeat[50][60], 500.0f);
	ASSERT_EQ(sim->signs.size(), 2u);
	EXPECT_EQ(sim->signs[1].text, "corner");
	EXPECT_EQ(sim->signs[1].x, 1599);
	EXPECT_EQ(sim->signs[1].justification, 2);

	// The ring is whole again, in whatever slots the bubbles have now.
	const int first = SlotAt(300, 300);
	ASSERT_GE(first, 0);
	int slot = first;
	for (int step = 0; step < 3; step++) {
		const Particle &bubble = Part(slot);
		ASSERT_EQ(bubble.type, PT_SOAP);
		ASSERT_EQ(bubble.ctype & 6, 6);
		// The range check comes before tmp is used as an index in the next line. Three forward
		// steps must then end on the first bubble again.
		ASSERT_TRUE(bubble.tmp >= 0 && bubble.tmp < NPART);
		EXPECT_EQ(Part(bubble.tmp).tmp2, slot) << "the partner links back";
		slot = bubble.tmp;
	}
	EXPECT_EQ(slot, first);
	// Fixes the direction too: a ring loaded the wrong way round would pass the loop but fail
	// here.
	EXPECT_EQ(SlotAt(301, 300), Part(first).tmp);
}

TEST_F(SaveBridgeTest, AFullWorldOfParticlesSurvives)
{
	for (int y = 0; y < YRES; y++)
		for (int x = 0; x < XRES; x++)
			ASSERT_GE(Put(x % 7 == 0 ? PT_STNE : PT_DMND, x, y), 0);
	// One particle on each pixel takes up all NPART slots, so the load has to manage without a
	// spare one.
	ASSERT_EQ(Live(), NPART);
	SaveAndReload(false);
	ASSERT_EQ(Live(), NPART);
	EXPECT_EQ(sim->lastActiveIndex, NPART - 1);
	// Marks each pixel that holds a particle. The live count alone would not notice two particles
	// on one pixel and none on another; NPART marks for NPART particles rule that out.
	std::vector<bool> seen(NPART, false);
	for (int i = 0; i < NPART; i++) {
		const int x = PixelOf(Part(i).x), y = PixelOf(Part(i).y);
		ASSERT_TRUE(InWorld(x, y));
		ASSERT_EQ(TypeAt(i), x % 7 == 0 ? PT_STNE : PT_DMND);
		seen[std::size_t(y) * XRES + std::size_t(x)] = true;
	}
	EXPECT_EQ(std::count(seen.begin(), seen.end(), true), NPART);
}

TEST_F(SaveBridgeTest, AreasAreOrderedClampedAndPlacedInWholeCells)
{
	Put(PT_DUST, 5, 5);
	Put(PT_WATR, 10, 10);
	// Pixels 1 to 10 touch cells 0, 1 and 2, which makes the area 3 cells wide. Swapping the
	// corners must give the same area.
	const std::unique_ptr<GameSave> forward = sim->SaveArea(1, 1, 10, 10, false);
	const std::unique_ptr<GameSave> backward = sim->SaveArea(10, 10, 1, 1, false);
	EXPECT_EQ(forward->widthCells, 3);
	EXPECT_EQ(backward->widthCells, 3);
	EXPECT_EQ(backward->partsCount, 2);
	EXPECT_EQ(forward->palette,
	          (std::vector<std::pair<std::string, int>>{{"DEFAULT_PT_DUST", PT_DUST}, {"DEFAULT_PT_WATR", PT_WATR}}));
	// The negative corner is pulled to 0, and pixel 5 lies in cell 1, so two cells remain. The
	// dust keeps x = 5 because the area starts at pixel 0.
	const std::unique_ptr<GameSave> clamped = sim->SaveArea(-10, -10, 5, 5, false);
	EXPECT_EQ(clamped->widthCells, 2);
	EXPECT_EQ(clamped->heightCells, 2);
	EXPECT_EQ(clamped->parts.at(0).x, 5.0f);

	// The paste point goes to the nearest cell corner: 5 / 4 = 1.25 gives cell 1, pixel 4, while 6
	// / 4 = 1.5 rounds up to cell 2, pixel 8. Point 1, 1 falls back to 0, 0.
	for (auto [x, y, originX, originY] : {std::tuple{5, 6, 4, 8}, {1, 1, 0, 0}}) {
		// Starts the case with an empty world, so that the grain found below cannot be one from
		// the case before.
		SetUp();
		ASSERT_EQ(sim->LoadSaveAt(x, y, backward.get(), false), 0);
		EXPECT_EQ(TypeAt(SlotAt(originX + 5, originY + 5)), PT_DUST) << x << "," << y;
	}
}

TEST_F(SaveBridgeTest, PastingNearTheEdgeKeepsOnlyWhatLandsInTheWorld)
{
	std::vector<std::pair<int, int>> diagonal;
	for (int n = 0; n < 16; n++)
		diagonal.emplace_back(n, n);
	GameSave stamp = DiamondStamp(4, diagonal);
	for (int i = 0; i < 4; i++)
		stamp.wallMap[i][i] = 8;
	stamp.signs.emplace_back("off", 15, 15, 0);
	stamp.signs.emplace_back("on", 1, 1, 0);
	// The length is passed because the text begins with a zero byte; built from the bare literal,
	// the string would be empty.
	stamp.signs.emplace_back(std::string("\0moved off", 10), 2, 2, 0); // removed by a transform
	// The stamp's corner is cell 398, 223. Its 16 pixels would reach 1607, so offsets 0 to 7 of
	// the diagonal land, and of the four walls only the first two.
	ASSERT_EQ(sim->LoadSaveAt(1592, 892, &stamp, true), 0);
	EXPECT_EQ(Live(), 8) << "pixels 1592..1599 of the diagonal";
	EXPECT_EQ(sim->wallMap[224][399], 8);
	EXPECT_EQ(sim->wallMap[223][398], 8);
	ASSERT_EQ(sim->signs.size(), 1u);
	EXPECT_EQ(sim->signs[0].text, "on");
	EXPECT_EQ(sim->lastActiveIndex, 7) << "the true highest slot";
}

TEST_F(SaveBridgeTest, AStampOverAParticleMovedAndRemovedThisFrameLoadsWhole)
{
	std::vector<std::pair<int, int>> square;
	for (int x = 0; x < 10; x++)
		for (int y = 0; y < 10; y++)
			square.emplace_back(x, y);
	GameSave stamp = DiamondStamp(3, square);

	// A script moves a particle off the pixel and removes it: the map still names its
	// slot there until the next frame starts.
	for (int gone : {PT_DMND, PT_PHOT}) {
		SetUp();
		const int bystander = Put(PT_DUST, 500, 500);
		const int moved = Put(gone, 300, 300);
		ASSERT_GE(moved, 0);
		// Writes the position directly, without touching the map. The freed slot can then go to
		// one of the loaded diamonds; if the load took the old entry for an occupant to clear, it
		// would remove its own diamond and end with 99.
		Part(moved).x = 350.0f;
		sim->KillParticle(moved);
		ASSERT_NE(sim->pmap[300][300] | sim->photons[300][300], 0u) << "the stale entry";

		ASSERT_EQ(sim->LoadSaveAt(300, 300, &stamp, false), 0);
		EXPECT_EQ(Count(PT_DMND), 100) << gone;
		EXPECT_EQ(sim->elementCount[PT_DMND], 100) << gone;
		EXPECT_EQ(TypeAt(bystander), PT_DUST) << gone;
		EXPECT_EQ(Live(), 101) << gone;
		int covered = 0;
		for (int x = 300; x < 310; x++)
			for (int y = 300; y < 310; y++)
				covered += SlotAt(x, y) >= 0;
		EXPECT_EQ(covered, 100) << gone;
	}
}

TEST_F(SaveBridgeTest, AStampOverAStaleEntryLeavesTheParticleNowInThatSlotAlone)
{
	GameSave stamp = DiamondStamp(1, {{0, 0}});
	// The particle a script moved away this frame, still alive; and the one a script made
	// elsewhere in the slot of a particle it moved and removed.
	for (bool removedAndRefilled : {false, true}) {
		SetUp();
		const int moved = Put(PT_DUST, 300, 300);
		ASSERT_GE(moved, 0);
		Part(moved).x = 350.0f;
		// The slot that the stale entry at 300, 300 names. In the first case it holds the dust,
		// now at x = 350; in the second, water at 500, 500. Neither is on the pasted pixel, so
		// neither may be removed.
		int elsewhere = moved;
		if (removedAndRefilled) {
			sim->KillParticle(moved);
			elsewhere = Put(PT_WATR, 500, 500);
			ASSERT_EQ(elsewhere, moved) << "the freed slot is the next one handed out";
		}
		const int kept = sim->parts[elsewhere].type;
		ASSERT_EQ(sim->LoadSaveAt(300, 300, &stamp, false), 0);
		EXPECT_EQ(sim->parts[elsewhere].type, kept) << removedAndRefilled;
		EXPECT_EQ(sim->elementCount[kept], 1) << removedAndRefilled;
		const int placed = SlotAt(300, 300);
		ASSERT_GE(placed, 0) << removedAndRefilled;
		EXPECT_EQ(TypeAt(placed), PT_DMND) << removedAndRefilled;
		EXPECT_EQ(Live(), 2) << removedAndRefilled;
	}
}

TEST_F(SaveBridgeTest, PaletteNamesMapToThisWorldsElements)
{
	GameSave save(1, 1);
	for (int id : {40, 190, 200}) {
		Particle part{};
		part.type = id;
		// partsCount is read before it grows, which puts ids 40, 190 and 200 on x = 0, 1 and 2.
		part.x = float(save.partsCount);
		save.parts.push_back(part);
		save.partsCount++;
	}
	// Three outcomes: a known name turns the save's 40 into this world's water, an unknown DEFAULT
	// name leaves 190 as it is, and an unknown SCRIPT name maps to nothing.
	save.palette = {{"DEFAULT_PT_WATR", 40}, {"DEFAULT_PT_NOTHING", 190}, {"SCRIPT_PT_GONE", 200}};
	Put(PT_DUST, 2, 0);
	ASSERT_EQ(sim->LoadSaveAt(0, 0, &save, false), 0);
	EXPECT_EQ(TypeAt(SlotAt(0, 0)), PT_WATR);
	EXPECT_EQ(SlotAt(1, 0), -1) << "190 keeps its number and is not enabled";
	EXPECT_EQ(SlotAt(2, 0), -1) << "200 maps to nothing and empties the pixel it lands on";
}

TEST_F(SaveBridgeTest, OverwritingAStickmanFreesItsRecord)
{
	auto single = [](int type) {
		GameSave save(1, 1);
		Particle part{};
		part.type = type;
		save.parts.push_back(part);
		save.partsCount = 1;
		return save;
	};
	GameSave figure = single(PT_STKM), grain = single(PT_DUST);
	ASSERT_EQ(sim->LoadSaveAt(100, 100, &figure, false), 0);
	ASSERT_TRUE(sim->player.spawned);
	// The first figure still lives, so this paste adds none.
	ASSERT_EQ(sim->LoadSaveAt(200, 200, &figure, false), 0);
	EXPECT_EQ(Count(PT_STKM), 1) << "one player-one figure at a time";

	// Brings the pixel maps up to date, so that the grain finds the figure on its pixel.
	sim->RebuildParticleMaps(false);
	ASSERT_EQ(sim->LoadSaveAt(100, 100, &grain, false), 0);
	EXPECT_EQ(Count(PT_STKM), 0);
	EXPECT_FALSE(sim->player.spawned) << "pasting over the figure gives its record back";
	ASSERT_EQ(sim->LoadSaveAt(200, 200, &figure, false), 0);
	EXPECT_EQ(Count(PT_STKM), 1) << "so a new figure may come";
}

TEST_F(SaveBridgeTest, GlassFeelsThePressureItIsLoadedInto)
{
	const int glass = Put(PT_GLAS, 50, 50);
	PressureAt(50, 50) = 7.0f;
	// The writer leaves these fields out for glass, so the 7.0 found after loading has to come
	// from the pressure loaded around it.
	Part(glass).pavg0 = Part(glass).pavg1 = 7.0f;
	SaveAndReload();
	const int back = SlotAt(50, 50);
	ASSERT_GE(back, 0);
	EXPECT_EQ(Part(back).pavg1, 7.0f);
}

TEST_F(SaveBridgeTest, BubbleLinksFollowTheirPartnersOrAreDropped)
{
	// In the save: slot 0 and 1 a pair, slot 2 links to slot 3, which is dust.
	GameSave stamp(2, 1);
	for (int n = 0; n < 4; n++) {
		Particle part{};
		part.type = n == 3 ? PT_DUST : PT_SOAP;
		part.x = float(n);
		stamp.parts.push_back(part);
	}
	stamp.partsCount = 4;
	Link(stamp.parts[0], 1, stamp.parts[1], 0);
	// Sets just the forward half of a link. The target exists and is written, so it is its type
	// that must make the load drop the link.
	stamp.parts[2].ctype = 2;
	stamp.parts[2].tmp = 3;
	ShiftSlots(6);
	ASSERT_EQ(sim->LoadSaveAt(200, 200, &stamp, false), 0);
	const int first = SlotAt(200, 200), second = SlotAt(201, 200), lonely = SlotAt(202, 200);
	ASSERT_GE(std::min({first, second, lonely}), 0);
	EXPECT_NE(first, 0) << "the slots really moved";
	EXPECT_EQ(Part(first).tmp, second);
	EXPECT_EQ(Part(second).tmp2, first);
	EXPECT_EQ(Part(lonely).ctype & 2, 0) << "dust is no bubble";

	// Saving only part of a pair keeps no link to what stayed behind.
	const std::unique_ptr<GameSave> half = sim->SaveArea(200, 200, 200, 200, false);
	ASSERT_EQ(half->partsCount, 1);
	EXPECT_EQ(half->parts[0].ctype & 6, 0);
}

TEST_F(SaveBridgeTest, SavedStickmenComeBackReadyToPlay)
{
	// A thick floor: the loaded head lands on a whole pixel, and its feet a little lower.
	for (int x = 60; x <= 300; x++)
		for (int y = 320; y < 330; y++)
			Put(PT_DMND, x, y);
	Put(PT_STKM, 100, 305);
	Put(PT_FIGH, 250, 305);
	sim->player.element = PT_WATR;
	Step(30);
	SaveAndReload();

	ASSERT_TRUE(sim->player.spawned);
	ASSERT_EQ(Count(PT_STKM), 1);
	ASSERT_EQ(Count(PT_FIGH), 1);
	EXPECT_EQ(sim->fighterCount, 1);
	ASSERT_GE(sim->player.spawnMarker, 0) << "the spawn point came along";
	EXPECT_EQ(TypeAt(sim->player.spawnMarker), PT_SPAWN);
	int head = -1, fighter = -1;
	for (int i = 0; i <= sim->lastActiveIndex; i++) {
		if (TypeAt(i) == PT_STKM)
			head = i;
		if (TypeAt(i) == PT_FIGH)
			fighter = i;
	}
	// A fighter's tmp is the index of its record in fighters.
	ASSERT_TRUE(sim->fighters[Part(fighter).tmp].spawned);

	// The arrow key walks it right, and it still carries its water.
	const float startX = Part(head).x;
	sim->player.command = STICKMAN_RIGHT;
	Step(60);
	ASSERT_EQ(TypeAt(head), PT_STKM);
	EXPECT_EQ(sim->player.element, PT_WATR);
	EXPECT_GT(Part(head).x, startX + 5.0f);

	// Killed, it reappears at its spawn point.
	sim->KillParticle(head);
	Step(2);
	EXPECT_EQ(Count(PT_STKM), 1);
}

TEST_F(SaveBridgeTest, APastedFigureStartsWithDustAndWithoutTheRocketBootsItsRecordLastWore)
{
	// Each record's last owner flew on rocket boots and carried water, then died.
	for (auto [type, record] :
	     {std::pair{PT_STKM, &sim->player}, {PT_STKM2, &sim->player2}, {PT_FIGH, &sim->fighters[0]}}) {
		SCOPED_TRACE(type);
		sim->Clear();
		// Set on the record itself after Clear, standing in for what an earlier owner leaves
		// behind. The paste must reset both fields.
		record->hasRocketBoots = 1;
		record->element = PT_WATR;
		GameSave stamp(1, 1);
		Particle part{};
		part.type = type;
		stamp.parts.push_back(part);
		stamp.partsCount = 1;
		ASSERT_EQ(sim->LoadSaveAt(100, 100, &stamp, false), 0);
		ASSERT_TRUE(record->spawned);
		EXPECT_EQ(record->element, PT_DUST);
		EXPECT_FALSE(record->hasRocketBoots);
	}
}

TEST_F(SaveBridgeTest, APipeSavedWithWaterInsideDeliversItAfterLoading)
{
	constexpr int left = 100, right = 110, row = 100;
	auto erase = [&](int x, int y1, int y2) {
		for (int y = y1; y <= y2; y++)
			if (sim->pmap[y][x])
				sim->KillParticle(SlotOf(sim->pmap[y][x]));
	};
	for (int x = left; x <= right; x++)
		Put(PT_PIPE, x, row);
	Step(60);
	// The right end is opened first and the left end 100 frames later. The water goes in on the
	// left and is expected on the right, so the order of the two cuts matters.
	erase(right + 1, row - 2, row + 2);
	erase(right + 2, row - 2, row + 2);
	Step(100);
	erase(left - 1, row - 1, row + 1);
	const int water = Put(PT_WATR, left - 1, row);
	ASSERT_GE(water, 0);
	// Water taken up by the pipe is no longer a particle of its own, so a count of 0 means it went
	// in.
	for (int frame = 0; frame < 100 && Count(PT_WATR); frame++)
		Step();
	ASSERT_EQ(Count(PT_WATR), 0) << "the water is inside the pipe";

	SaveAndReload();
	bool delivered = false;
	for (int frame = 0; frame < 300 && !delivered; frame++) {
		Step();
		delivered = Count(PT_WATR) == 1;
	}
	ASSERT_TRUE(delivered);
	int out = -1;
	for (int i = 0; i <= sim->lastActiveIndex; i++)
		if (TypeAt(i) == PT_WATR)
			out = i;
	EXPECT_GT(PixelOf(Part(out).x), right) << "out of the exit";
}

TEST_F(SaveBridgeTest, APoweredPipeKeepsItsSwitchAndDirectionThroughASave)
{
	const int pipe = Put(PT_PPIP, 200, 200);
	Part(pipe).ctype = 4;
	// One integer holds both switches and the carried element, so comparing the whole value shows
	// that none of them was lost.
	Part(pipe).tmp = PIPE_PAUSED | PIPE_REVERSED | PT_DUST;
	SaveAndReload();
	const int back = SlotAt(200, 200);
	ASSERT_GE(back, 0);
	EXPECT_EQ(Part(back).tmp, PIPE_PAUSED | PIPE_REVERSED | PT_DUST);
	EXPECT_EQ(Part(back).ctype, 4);
}

TEST_F(SaveBridgeTest, ASavedBubbleComesBackAsAWorkingBubble)
{
	// A ring of four bubble particles as the soap rules leave it: bubble mode and both links.
	constexpr int bubbleRing = 7;
	const std::pair<int, int> pixels[] = {{400, 400}, {402, 400}, {402, 402}, {400, 402}};
	ShiftSlots(5);
	int slots[4];
	for (int n = 0; n < 4; n++)
		slots[n] = Put(PT_SOAP, pixels[n].first, pixels[n].second);
	for (int n = 0; n < 4; n++) {
		Link(Part(slots[n]), slots[(n + 1) % 4], Part(slots[(n + 1) % 4]), slots[n]);
		// 7 is both link bits, 2 and 4, plus the bubble-mode bit 1. The plain assignment loses
		// nothing, and a later Link on the same bubble leaves 7 unchanged.
		Part(slots[n]).ctype = bubbleRing;
		Part(slots[n]).life = 3;
	}

	auto expectRing = [&](int dx, int dy, const char *how) {
		// The four slots are collected first, because each bubble is compared with the slots of
		// its neighbours. The previous one is (n + 3) % 4, which for n = 0 gives 3 and not a
		// negative index.
		int here[4];
		for (int n = 0; n < 4; n++) {
			here[n] = SlotAt(pixels[n].first + dx, pixels[n].second + dy);
			ASSERT_GE(here[n], 0) << how;
		}
		for (int n = 0; n < 4; n++) {
			const Particle &bubble = Part(here[n]);
			EXPECT_EQ(bubble.ctype, bubbleRing) << how << ": bubble " << n;
			EXPECT_EQ(bubble.life, 3) << how << ": its grace time";
			EXPECT_EQ(bubble.tmp, here[(n + 1) % 4]) << how << ": bubble " << n << " links forward";
			EXPECT_EQ(bubble.tmp2, here[(n + 3) % 4]) << how << ": bubble " << n << " links back";
		}
	};

	// Cut before SaveAndReload, which clears the world and may give the ring other slots.
	const std::unique_ptr<GameSave> stamp = sim->SaveArea(390, 390, 410, 410, false);
	SaveAndReload();
	expectRing(0, 0, "after a save");

	GameSave copied(stamp->EncodeToVector());
	sim->Clear();
	ASSERT_EQ(sim->LoadSaveAt(600, 300, &copied, false), 0);
	// The stamp keeps the ring's place within the area it was cut from, whatever the cell rounding.
	int left = XRES, top = YRES;
	for (int i = 0; i <= sim->lastActiveIndex; i++)
		if (sim->parts[i].type == PT_SOAP) {
			left = std::min(left, PixelOf(sim->parts[i].x));
			top = std::min(top, PixelOf(sim->parts[i].y));
		}
	// The area starts at cell 97, pixel 388, which puts the ring 12 pixels in. Pasted at 600, 300
	// it begins at 612, 312, so the shifts are 212 and -88.
	expectRing(left - 400, top - 400, "pasted as a stamp");
}

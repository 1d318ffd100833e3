/*
 * Tests pipes at two levels. Some tests draw a row of pipe cells, run whole frames and look at the
 * wall, the colours and the water that comes out; others set ctype, life and flag bits by hand and
 * call the pack, unpack, trigger or update code directly. A cell keeps its flags, its directions
 * and the type of its load together in tmp, so that field is masked before it is compared. The row
 * comes to life in stages: wall, exit, colours, then inlet.
 */
#include "simulation/elements/machines/PIPE.h"
#include "simulation/WorldFixture.h"
#include "simulation/elements/machines/PPIP.h"

class PipeTest : public WorldTest
{
protected:
	static constexpr int Left = 100, Right = 110, Y = 100;

	void DrawPipe(int type = PT_PIPE)
	{
		for (int x = Left; x <= Right; x++)
			Put(type, x, Y);
	}

	void Erase(int x, int y1, int y2)
	{
		// Both ends are included. An entry of 0 is an empty pixel with no slot to kill, and pmap
		// is indexed row first.
		for (int y = y1; y <= y2; y++)
			if (sim->pmap[y][x])
				sim->KillParticle(SlotOf(sim->pmap[y][x]));
	}

	int PipeAt(int x) { return SlotOf(sim->pmap[Y][x]); }
};

TEST_F(PipeTest, BuildsItsBrickWallOnlyAfterFiftyFrames)
{
	DrawPipe();
	Step(49);
	EXPECT_EQ(Count(PT_BRCK), 0);
	Step(2);
	// The 5 x 5 squares around a line of 11 cells: 15 x 5 pixels less the line itself.
	EXPECT_EQ(Count(PT_BRCK), 15 * 5 - 11);
}

TEST_F(PipeTest, CarriesWaterFromItsInletToItsExit)
{
	DrawPipe();
	Step(60);
	// The exit: the bricks beyond the right end.
	Erase(Right + 1, Y - 2, Y + 2);
	// The wall is two pixels thick, x = 111 and 112, so removing one column would leave the exit
	// shut.
	Erase(Right + 2, Y - 2, Y + 2);
	Step(100);
	for (int x = Left; x <= Right; x++)
		ASSERT_GE(Part(PipeAt(x)).ctype, PIPE_RED) << "coloured at " << x;
	// The inlet: a pocket in the bricks at the left end.
	Erase(Left - 1, Y - 1, Y + 1);
	// The outer brick column at x = 98 still stands, so the water sits in a closed pocket beside
	// the first cell.
	const int water = Put(PT_WATR, Left - 1, Y);
	ASSERT_GE(water, 0);

	bool delivered = false;
	for (int frame = 0; frame < 300 && !delivered; frame++) {
		Step();
		for (int y = Y - 2; y <= Y + 2 && !delivered; y++)
			delivered = TypeOn(Right + 1, y) == PT_WATR || TypeOn(Right + 2, y) == PT_WATR;
	}
	EXPECT_TRUE(delivered);
	// Counted over the whole world: the cells handed the particle on without leaving a copy
	// behind.
	EXPECT_EQ(Count(PT_WATR), 1);
}

TEST_F(PipeTest, StoresAndReleasesAParticleWhole)
{
	const int pipe = Put(PT_PIPE, 200, 200);
	// 0x40000000 shares no bit with 0x3FFFFFFF, and the photon comes out with that full mask
	// rather than with 0.
	for (auto [type, ctype, vx, releasedCtype] :
	     {std::tuple{PT_PHOT, 0x40000000, 3.0f, 0x3FFFFFFF}, {PT_WATR, 7, 2.0f, 7}}) {
		Particle held{};
		held.type = type;
		held.ctype = ctype;
		held.life = 42;
		held.tmp = 5;
		held.temp = 400.0f;
		held.vx = vx;
		Element_PIPE::PackStored(held, Part(pipe));
		EXPECT_EQ(Part(pipe).tmp & PIPE_STORED_TYPE, type);

		Particle released{};
		// Preset to the stored speed, so the 0 expected of water has to be written by
		// UnpackStored.
		released.vx = vx;
		Element_PIPE::UnpackStored(*sim, Part(pipe), released);
		EXPECT_EQ(released.type, type);
		EXPECT_EQ(released.ctype, releasedCtype);
		EXPECT_EQ(released.life, 42);
		EXPECT_EQ(released.tmp, 5);
		EXPECT_FLOAT_EQ(released.temp, 400.0f);
		// Light keeps its speed; matter comes out at rest.
		EXPECT_EQ(released.vx, type == PT_PHOT ? vx : 0.0f);
		EXPECT_EQ(Part(pipe).tmp & PIPE_STORED_TYPE, 0);
	}
}

TEST_F(PipeTest, PoweredPipeSparkedOnAndOffInOneFrameEndsUpOn)
{
	for (int x = 300; x < 305; x++)
		Put(PT_PPIP, x, Y);
	const int first = SlotOf(sim->pmap[Y][300]), last = SlotOf(sim->pmap[Y][304]);
	// Starting paused makes the result telling: if the off spark won, or neither took effect, the
	// flag would still be set.
	Part(first).tmp |= PIPE_PAUSED;
	Part(last).tmp |= PIPE_PAUSED;
	// Off enters at the middle cell and on at the left end, so cell 304 hears of either one by
	// spreading.
	Element_PPIP::SpreadTrigger(*sim, 302, Y, PT_NSCN);
	Element_PPIP::SpreadTrigger(*sim, 300, Y, PT_PSCN);
	EXPECT_TRUE(sim->ppipTriggerPending);
	Step();
	EXPECT_FALSE(Part(first).tmp & PIPE_PAUSED);
	EXPECT_FALSE(Part(last).tmp & PIPE_PAUSED);
	EXPECT_EQ(unsigned(Part(last).tmp) & (PIPE_ACTING_TRIGGERS | PIPE_PENDING_ON | PIPE_PENDING_OFF), 0u);
}

TEST_F(PipeTest, ReverseTriggerSwapsTheOuterColours)
{
	const int pipe = Put(PT_PPIP, 300, Y);
	// Swapping the ends of 2, 3, 4 gives 4, 3, 2, the same cycle run backwards; the middle colour
	// stays.
	for (auto [before, after] : {std::pair{PIPE_RED, PIPE_BLUE}, {PIPE_RED + 1, PIPE_RED + 1}, {PIPE_BLUE, PIPE_RED}}) {
		Part(pipe).ctype = before;
		Part(pipe).life = 0;
		// A plain assignment also clears the PIPE_REVERSED left by the round before, so each round
		// proves the flag anew.
		Part(pipe).tmp = int(PIPE_DO_REVERSE);
		sim->elements[PT_PPIP].Update(*sim, pipe, 300, Y, 0, 0, sim->parts, sim->pmap);
		EXPECT_EQ(Part(pipe).ctype, after);
		EXPECT_TRUE(Part(pipe).tmp & PIPE_REVERSED);
	}
}

TEST_F(PipeTest, OnePixelPipeColoursItsNeighbourToPointBackAcrossAnEmptyPixel)
{
	// The waiting cell is the last neighbour in scan order, after seven empty pixels.
	const int colouring = Put(PT_PIPE, 300, 300), waiting = Put(PT_PIPE, 301, 301);
	Part(colouring).ctype = PIPE_RED;
	Part(colouring).life = 3;
	Part(colouring).tmp = PIPE_SINGLE;
	Part(waiting).ctype = PIPE_WAITING;
	sim->elements[PT_PIPE].Update(*sim, colouring, 300, 300, 7, 7, sim->parts, sim->pmap);
	EXPECT_EQ(Part(waiting).ctype, PIPE_BLUE) << "colour 2 colours with (2 % 3) + 2";
	ASSERT_TRUE(Part(waiting).tmp & PIPE_FORWARD_FIXED);
	// Three bits hold the direction as 7 minus its index into PipeDX and PipeDY. Here (301, 301)
	// plus (-1, -1) gives (300, 300).
	const int forward = 7 - ((Part(waiting).tmp >> PIPE_FORWARD_SHIFT) & 7);
	EXPECT_EQ(PipeDX[forward], -1);
	EXPECT_EQ(PipeDY[forward], -1) << "hands on back to the cell that coloured it";
	const int reverse = 7 - ((Part(colouring).tmp >> PIPE_REVERSE_SHIFT) & 7);
	EXPECT_EQ(PipeDX[reverse], 1);
	EXPECT_EQ(PipeDY[reverse], 1);
}

TEST_F(PipeTest, FighterLeavingAPipeKeepsTheRecordItsCreationGaveIt)
{
	const int pipe = Put(PT_PIPE, 300, 300);
	Particle stored{};
	stored.type = PT_FIGH;
	stored.tmp = 42; // a record it held before
	stored.life = 80;
	Element_PIPE::PackStored(stored, Part(pipe));
	const int fighter = Put(PT_FIGH, 310, 300);
	ASSERT_GE(fighter, 0);
	const int record = Part(fighter).tmp;
	Element_PIPE::UnpackStored(*sim, Part(pipe), Part(fighter));
	// Taking over the stored 42 would leave the record made at creation without its fighter.
	EXPECT_EQ(Part(fighter).tmp, record);
	EXPECT_EQ(Part(fighter).life, 80);
	EXPECT_FALSE(sim->fighters[42].spawned);
}

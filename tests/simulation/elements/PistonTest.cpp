#include "simulation/WorldFixture.h"

// A piston of two base segments at 283.15 K has a stroke of one cell a spark. Its tip
// meets a frame column at right angles, which moves whole with what rests on it.
class PistonTest : public WorldTest
{
protected:
	static constexpr int BaseX = 100, Y = 100, FrameX = 102;
	int base = -1, trigger = -1;

	void Build()
	{
		base = Put(PT_PSTN, BaseX, Y);
		Put(PT_PSTN, BaseX + 1, Y);
		for (int y = Y - 2; y <= Y + 2; y++)
			Put(PT_FRME, FrameX, y);
		// Resting on the frame, in the line the piston moves.
		Put(PT_DMND, FrameX + 1, Y + 1);
		// The spark two cells behind the base is seen by the first base segment only.
		trigger = Put(PT_PSCN, BaseX - 2, Y);
		sim->ChangeParticleType(trigger, BaseX - 2, Y, PT_SPRK);
	}

	void Spark(int from)
	{
		Part(trigger).ctype = from;
		Part(trigger).life = 3;
		sim->elements[PT_PSTN].Update(*sim, base, BaseX, Y, 0, 0, sim->parts, sim->pmap);
	}

	void ExpectFrameAt(int x)
	{
		for (int y = Y - 2; y <= Y + 2; y++)
			EXPECT_EQ(TypeOn(x, y), PT_FRME) << "frame row " << y;
	}
};

TEST_F(PistonTest, PushesAndPullsAFrameWithWhatRestsOnIt)
{
	Build();

	Spark(PT_PSCN);
	ExpectFrameAt(FrameX + 1);
	EXPECT_EQ(TypeOn(FrameX + 2, Y + 1), PT_DMND);
	ASSERT_EQ(TypeOn(FrameX, Y), PT_PSTN);
	EXPECT_EQ(Part(SlotOf(sim->pmap[Y][FrameX])).life, 1) << "a new arm segment";
	EXPECT_EQ(TypeOn(FrameX, Y - 1), 0);

	Spark(PT_NSCN);
	ExpectFrameAt(FrameX);
	EXPECT_EQ(TypeOn(FrameX + 1, Y + 1), PT_DMND) << "a sticky frame drags the line beyond it";
	EXPECT_EQ(Count(PT_PSTN), 2) << "the arm went back in";
}

TEST_F(PistonTest, AColdPistonOrAFreshSparkElsewhereDoesNothing)
{
	Build();
	Part(base).temp = 268.15f; // adds 0: the stroke is 0
	Spark(PT_PSCN);
	ExpectFrameAt(FrameX);

	Part(base).temp = 283.15f;
	Part(trigger).ctype = PT_PSCN;
	Part(trigger).life = 2; // not fresh
	sim->elements[PT_PSTN].Update(*sim, base, BaseX, Y, 0, 0, sim->parts, sim->pmap);
	ExpectFrameAt(FrameX);
}

TEST_F(PistonTest, ABlockedElementStopsThePush)
{
	Build();
	Part(base).ctype = PT_DMND;
	sim->KillParticle(SlotOf(sim->pmap[Y + 1][FrameX + 1]));
	Put(PT_DMND, FrameX + 1, Y - 2);
	Spark(PT_PSCN);
	ExpectFrameAt(FrameX);
	EXPECT_EQ(Count(PT_PSTN), 2);
}

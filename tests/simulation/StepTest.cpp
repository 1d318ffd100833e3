#include "simulation/WorldFixture.h"
#include "simulation/elements/ElementClasses.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace
{
// A solid that stays where it is put and keeps its temperature to itself.
constexpr int Inert = PT_DMND;
} // namespace

TEST_F(WorldTest, SandPouredOnAFloorHeapsUp)
{
	for (int x = 600; x <= 1000; x++)
		sim->PaintWallCell(x, 800, WL_WALL);
	for (int frame = 0; frame < 400; frame++) {
		for (int dx = -1; dx <= 1; dx++)
			Put(PT_SAND, 800 + dx, 500);
		Step();
	}
	Step(300);
	auto heightAt = [&](int x) {
		int top = 799;
		while (top > 400 && TypeOn(x, top - 1) == PT_SAND)
			top--;
		return 800 - top;
	};
	EXPECT_GT(Count(PT_SAND), 500);
	EXPECT_GT(heightAt(800), 15);
	EXPECT_GT(heightAt(800), heightAt(780));
	EXPECT_GT(heightAt(780), heightAt(760));
	EXPECT_GT(heightAt(760), 0) << "the heap spreads";
}

TEST_F(WorldTest, ParticlesLeavingTheUpdatedAreaAreRemoved)
{
	for (auto [x, survives] : {std::pair{3.6f, true}, {3.4f, false}, {1595.4f, true}, {1595.5f, false}}) {
		ResetWorld();
		const int slot = Put(Inert, 100, 100);
		Part(slot).x = x;
		Step();
		EXPECT_EQ(TypeAt(slot) == Inert, survives) << "x " << x;
	}
}

TEST_F(WorldTest, WallsTakeWhatTheyDoNotLetIn)
{
	sim->PaintWallCell(100, 100, WL_DTECT);
	sim->PaintWallCell(200, 100, WL_WALL);
	const int metal = sim->CreateParticle(PLACE_FORCED, 100, 100, PT_METL);
	const int stone = sim->CreateParticle(PLACE_FORCED, 101, 100, Inert);
	const int stickman = Put(PT_STKM, 200, 100);
	Step();
	EXPECT_EQ(TypeAt(metal), 0);
	EXPECT_EQ(TypeAt(stone), Inert) << "a detector only takes metal and sparks";
	EXPECT_EQ(TypeAt(stickman), PT_STKM);
}

TEST_F(WorldTest, LifeCountsDownAndEndsAsTheElementSays)
{
	sim->elements[Inert].Properties = TYPE_SOLID | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
	sim->elements[PT_GLAS].Properties = TYPE_SOLID | PROP_LIFE_DEC;
	const int ending = Put(Inert, 100, 100);
	Part(ending).life = 1;
	const int idle = Put(PT_GLAS, 110, 100);
	sim->BeginFrame();
	EXPECT_EQ(TypeAt(ending), 0);
	EXPECT_EQ(TypeAt(idle), PT_GLAS);
	EXPECT_EQ(Part(idle).life, 0);
}

// The frame start takes the slots in runs; a life that runs out ends the same wherever its slot lies in the run,
// the highest live slot among them.
TEST_F(WorldTest, ALifeRunningOutEndsWhereverItsSlotLies)
{
	for (int particles = 1; particles <= 6; particles++)
		for (int ending = 0; ending < particles; ending++) {
			ResetWorld();
			sim->elements[Inert].Properties = TYPE_SOLID | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
			for (int k = 0; k < particles; k++)
				Part(Put(Inert, 100 + k, 100)).life = k == ending ? 1 : 50;
			sim->BeginFrame();
			for (int k = 0; k < particles; k++)
				EXPECT_EQ(TypeAt(k), k == ending ? 0 : Inert) << "slot " << k << " of " << particles;
			EXPECT_EQ(TypeOn(100 + ending, 100), 0) << "slot " << ending << " of " << particles;
		}
}

TEST_F(WorldTest, APausedWorldStillShowsEditsButDoesNotAge)
{
	sim->paused = 1;
	const int slot = Put(PT_FIRE, 100, 100);
	const int life = Part(slot).life;
	sim->pmap[100][100] = 0;
	Part(slot).x = 120.0f;
	sim->BeginFrame();
	EXPECT_EQ(TypeOn(120, 100), PT_FIRE);
	EXPECT_EQ(Part(slot).life, life);
}

TEST_F(WorldTest, TheMapShowsTheHighestSlotUnlessThatOneNeverOverwrites)
{
	const int low = Put(Inert, 100, 100);
	const int high = sim->CreateParticle(PLACE_FORCED, 100, 100, PT_GLAS);
	const int lowFirst = Put(Inert, 200, 100);
	const int filter = sim->CreateParticle(PLACE_FORCED, 200, 100, PT_FILT);
	// The piles are counted on the frames of the overcrowding check.
	sim->forceStackCheck = true;
	sim->BeginFrame();
	EXPECT_EQ(sim->pmap[100][100], MapEntryFor(high, PT_GLAS));
	EXPECT_EQ(sim->pmap[100][200], MapEntryFor(lowFirst, Inert));
	EXPECT_EQ(sim->stackCount[100][100], 2);
	(void)low;
	(void)filter;
}

TEST_F(WorldTest, OneFrameRunsWhilePausedForEachFrameToRender)
{
	sim->elements[Inert].Properties = TYPE_SOLID | PROP_LIFE_DEC;
	const int slot = Put(Inert, 100, 100);
	Part(slot).life = 10;
	sim->paused = 1;
	sim->framerender = 1;
	for (int tick = 0; tick < 3; tick++)
		Step();
	EXPECT_EQ(Part(slot).life, 9);
	EXPECT_EQ(sim->framerender, 0);
}

TEST_F(WorldTest, AHugePileOnOnePixelCollapsesIntoABlackHole)
{
	for (int n = 0; n < 1600; n++)
		sim->CreateParticle(PLACE_FORCED, 300, 300, Inert);
	// A particle that went somewhere no pixel is does not trouble the check.
	Part(Put(PT_GLAS, 10, 10)).x = std::numeric_limits<float>::quiet_NaN();
	sim->forceStackCheck = true;
	sim->BeginFrame();
	EXPECT_EQ(Count(Inert), 0);
	ASSERT_EQ(Count(PT_NBHL), 1);
	const int hole = SlotOf(sim->pmap[300][300]);
	EXPECT_EQ(TypeAt(hole), PT_NBHL);
	EXPECT_EQ(Part(hole).tmp, 1600);
	EXPECT_FLOAT_EQ(Part(hole).temp, MAX_TEMP);
}

TEST_F(WorldTest, EachCheckCountsThePilesAfresh)
{
	// Five on a pixel is no crowd; counts carried over from check to check would pass the certain collapse long
	// before the last of these frames.
	for (int n = 0; n < 5; n++)
		sim->CreateParticle(PLACE_FORCED, 300, 300, Inert);
	for (int frame = 0; frame < 310; frame++) {
		sim->forceStackCheck = true;
		sim->BeginFrame();
	}
	EXPECT_EQ(Count(Inert), 5);
	EXPECT_EQ(Count(PT_NBHL), 0);
	EXPECT_EQ(sim->stackCount[300][300], 5);
}

TEST_F(WorldTest, AnEholeCellHoldsAPileThatIsNotHuge)
{
	sim->PaintWallCell(300, 300, WL_EHOLE);
	for (int n = 0; n < 1500; n++)
		sim->CreateParticle(PLACE_FORCED, 300, 300, Inert);
	for (int frame = 0; frame < 20; frame++) {
		sim->forceStackCheck = true;
		sim->BeginFrame();
	}
	EXPECT_EQ(Count(Inert), 1500);
}

TEST_F(WorldTest, LoveGrowsIntoItsPicture)
{
	Put(PT_LOVE, 100, 100);
	sim->BeginFrame();
	int cells = 0;
	for (int dx = 0; dx < 9; dx++)
		for (int dy = 0; dy < 9; dy++) {
			const bool drawn = Element_LOVE::InPicture(dx, dy);
			cells += drawn;
			EXPECT_EQ(TypeOn(99 + dx, 99 + dy) == PT_LOVE, drawn) << dx << "," << dy;
		}
	EXPECT_EQ(Count(PT_LOVE), cells);
}

TEST_F(WorldTest, ParticlesOfNoElementAreRemovedBeforeAnythingReadsThem)
{
	for (bool paused : {false, true}) {
		ResetWorld();
		sim->paused = paused;
		for (int type : {256, 300, -7, 1 << 30}) {
			const int slot = Put(Inert, 100, 100);
			Part(slot).type = type;
			sim->BeginFrame();
			EXPECT_EQ(TypeAt(slot), 0) << "type " << type << (paused ? " paused" : "");
			EXPECT_EQ(sim->pmap[100][100], 0u);
		}
	}
}

TEST_F(WorldTest, TheLoopRemovesAParticleGivenNoElementSinceTheFrameStart)
{
	for (int type : {256, -7}) {
		ResetWorld();
		const int slot = Put(Inert, 100, 100);
		sim->BeginFrame();
		Part(slot).type = type; // as a script or the property tool may write it
		sim->StepParticles(0, NPART);
		EXPECT_EQ(TypeAt(slot), 0) << type;
		EXPECT_EQ(sim->freeHead, slot) << type;
	}
}

namespace
{
// Script hooks that misbehave, as scripts can.
int MoveOutOfTheWorld(Simulation &sim, int i, int, int, int, int, Particle *, ParticleMap &)
{
	sim.parts[i].x = std::numeric_limits<float>::quiet_NaN();
	return 0;
}

int MoveToTheEdge(Simulation &sim, int i, int, int, int, int, Particle *, ParticleMap &)
{
	sim.parts[i].x = 1599.0f;
	return 0;
}

int BecomeNoElement(Simulation &sim, int i, int, int, int, int, Particle *, ParticleMap &)
{
	sim.parts[i].type = 999;
	return 0;
}
} // namespace

TEST_F(WorldTest, AParticleAScriptMovedAwayOrBrokeIsRemoved)
{
	for (auto hook : {&MoveOutOfTheWorld, &MoveToTheEdge, &BecomeNoElement}) {
		for (int mode : {SCRIPT_UPDATE_BEFORE, SCRIPT_UPDATE_AFTER, SCRIPT_UPDATE_REPLACE}) {
			ResetWorld();
			sim->scriptElementUpdate = hook;
			sim->scriptUpdateModes[PT_WATR] = mode;
			const int slot = Put(PT_WATR, 100, 100);
			Step();
			EXPECT_EQ(TypeAt(slot), 0) << "mode " << mode;
		}
	}
}

namespace
{
constexpr int Marked = 4242;

int MarkTheParticle(Simulation &sim, int i, int, int, int, int, Particle *, ParticleMap &)
{
	sim.parts[i].tmp = Marked;
	return 0;
}

// Scripts that, run for water, change what dust does: the dust of a later slot must obey in the same frame.
int GiveDustARoutine(Simulation &sim, int, int, int, int, int, Particle *, ParticleMap &)
{
	sim.elements[PT_DUST].Update = &MarkTheParticle;
	return 0;
}

int HookDustToo(Simulation &sim, int i, int x, int y, int space, int nt, Particle *parts, ParticleMap &map)
{
	if (sim.parts[i].type == PT_DUST)
		return MarkTheParticle(sim, i, x, y, space, nt, parts, map);
	sim.scriptUpdateModes[PT_DUST] = SCRIPT_UPDATE_AFTER;
	return 0;
}
} // namespace

TEST_F(WorldTest, AnElementAScriptChangesInTheLoopObeysAtOnce)
{
	for (auto hook : {&GiveDustARoutine, &HookDustToo}) {
		ResetWorld();
		sim->scriptElementUpdate = hook;
		sim->scriptUpdateModes[PT_WATR] = SCRIPT_UPDATE_AFTER;
		const int water = Put(PT_WATR, 100, 100), dust = Put(PT_DUST, 300, 100);
		ASSERT_LT(water, dust);
		Step();
		EXPECT_EQ(Part(dust).tmp, Marked);
	}
}

namespace
{
// Run for water: metal now melts below room temperature.
int MeltMetalAtRoomTemperature(Simulation &sim, int, int, int, int, int, Particle *, ParticleMap &)
{
	sim.elements[PT_METL].HighTemperature = 200.0f;
	return 0;
}
} // namespace

TEST_F(WorldTest, AThresholdAScriptLowersInTheLoopCountsAtOnce)
{
	ResetWorld();
	sim->scriptElementUpdate = &MeltMetalAtRoomTemperature;
	sim->scriptUpdateModes[PT_WATR] = SCRIPT_UPDATE_AFTER;
	sim->elements[PT_METL].HeatConduct = 255;
	const int water = Put(PT_WATR, 100, 100), metal = Put(PT_METL, 300, 100);
	ASSERT_LT(water, metal);
	Step();
	EXPECT_EQ(TypeAt(metal), PT_LAVA);
}

namespace
{
// Run for water: metal, an insulator until now, conducts at every chance.
int MakeMetalConductEverything(Simulation &sim, int, int, int, int, int, Particle *, ParticleMap &)
{
	sim.elements[PT_METL].HeatConduct = 255;
	return 0;
}
} // namespace

TEST_F(WorldTest, AConductivityAScriptRaisesInTheLoopCountsAtOnce)
{
	ResetWorld();
	sim->scriptElementUpdate = &MakeMetalConductEverything;
	sim->scriptUpdateModes[PT_WATR] = SCRIPT_UPDATE_AFTER;
	sim->elements[PT_METL].HeatConduct = 0;
	const int water = Put(PT_WATR, 100, 100), cold = Put(PT_METL, 300, 100), hot = Put(PT_METL, 301, 100);
	ASSERT_LT(water, cold);
	Part(cold).temp = 300.0f;
	Part(hot).temp = 400.0f;
	Step();
	EXPECT_EQ(Part(cold).temp, Part(hot).temp) << "the two pieces of metal shared their heat";
	EXPECT_GT(Part(cold).temp, 300.0f);
}

TEST_F(WorldTest, TheSameSeedAndEditsGiveTheSameWorld)
{
	auto run = [&] {
		ResetWorld();
		sim->waterEqualisation = 1;
		sim->ambientHeatEnabled = 1;
		for (int x = 500; x <= 1100; x++)
			sim->PaintWallCell(x, 700, WL_WALL);
		for (int frame = 0; frame < 120; frame++) {
			Put(PT_SAND, 700, 300);
			Put(PT_WATR, 800, 300);
			Put(PT_LAVA, 900, 300);
			Put(PT_FIRE, 760, 650);
			Put(PT_GAS, 840, 650);
			Step();
		}
		return WorldHash(*sim);
	};
	const auto first = run();
	EXPECT_EQ(run(), first);
}

// A position lies on the pixel it comes to once half a pixel is added in double precision and the sum truncated
// toward zero; anything else lies on no pixel. Both the rebuild's common path (a diamond) and its full one (a
// diamond whose life counts down) must agree.
TEST_F(WorldTest, TheFrameStartEntersEachParticleOnThePixelItsPositionRoundsTo)
{
	constexpr float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
	struct Case
	{
		float x, y;
		int pixelX, pixelY; // -1: on no pixel
	};
	const Case cases[] = {
	    {-1.4f, 10.0f, 0, 10},                      // -0.9 truncates to 0
	    {-1.5f, 11.0f, -1, -1},                     // -1.0
	    {std::nextafter(0.5f, 0.0f), 12.0f, 0, 12}, // the sum in single precision would round up to 1
	    {1599.49f, 13.2f, 1599, 13},
	    {1599.5f, 14.0f, -1, -1},
	    {20.0f, 899.49f, 20, 899},
	    {21.0f, 899.5f, -1, -1},
	    {nan, 15.0f, -1, -1},
	    {22.0f, nan, -1, -1},
	    {inf, 16.0f, -1, -1},
	    {-inf, 17.0f, -1, -1},
	    {23.0f, 3e9f, -1, -1},
	    {-3e9f, 18.0f, -1, -1},
	    {2.5e9f, -2.5e9f, -1, -1},
	};
	for (const bool ageing : {false, true}) {
		ResetWorld();
		sim->BeginFrame(); // the first frame counts the elements, and takes every particle the long way
		if (ageing)
			sim->elements[Inert].Properties |= PROP_LIFE_DEC;
		std::vector<int> slots;
		for (const Case &c : cases) {
			const int slot = Put(Inert, 300, 300 + int(slots.size()));
			Part(slot).life = 50;
			Part(slot).x = c.x;
			Part(slot).y = c.y;
			slots.push_back(slot);
		}
		sim->BeginFrame();
		int entered = 0;
		for (int y = 0; y < YRES; y++)
			for (int x = 0; x < XRES; x++)
				entered += sim->pmap[y][x] != 0;
		int expected = 0;
		for (std::size_t k = 0; k < std::size(cases); k++) {
			const Case &c = cases[k];
			if (c.pixelX < 0)
				continue;
			expected++;
			EXPECT_EQ(sim->pmap[c.pixelY][c.pixelX], MapEntryFor(slots[k], Inert))
			    << "x " << c.x << ", y " << c.y << (ageing ? ", ageing" : "");
		}
		EXPECT_EQ(entered, expected) << (ageing ? "ageing" : "");
		EXPECT_EQ(Part(slots[0]).life, ageing ? 49 : 50);
	}
}

// An empty world past its first frame start, which counts the elements and so takes every particle the long way,
// set for a frame start that counts them or not and ages the particles or not.
class FrameStartTest : public WorldTest
{
protected:
	void ResetFor(bool recounting, bool ageing)
	{
		ResetWorld();
		sim->BeginFrame();
		sim->recountElements = recounting;
		sim->paused = !ageing;
	}
};

// The frame start takes its slots four at a time, placing the four particles together while their slots hold
// particles inside the world, and each on its own for a while after a free slot or a particle outside. Wherever a
// slot lies among those, its particle lands on the pixel each of its coordinates rounds to, its life counts down
// if its element's does, and the free slots are chained in order; on frames that count the elements, which take
// every particle the long way, too.
TEST_F(FrameStartTest, ItEntersAParticleWhereverItsSlotLiesAmongFreeSlotsAndParticlesOutside)
{
	// Positions near a pixel's edges, where rounding a coordinate the wrong way moves it.
	const float offsets[] = {0.0f, 0.49f, 0.5f, -0.4f, 0.25f, 0.75f, 0.9999f, -0.5f};
	constexpr int slots = 160;
	constexpr int Counting = PT_GLAS;
	const auto freed = [](int i) { return i == 5 || i == 6 || i == 70 || i == 159; };
	const auto outside = [](int i) { return i == 110 || i == 111; };
	for (const bool recounting : {false, true})
		for (const bool ageing : {true, false}) {
			ResetFor(recounting, ageing);
			sim->elements[Counting].Properties = TYPE_SOLID | PROP_LIFE_DEC;
			for (int i = 0; i < slots; i++) {
				const int slot = Put(i % 3 ? Inert : Counting, 10 + 3 * i, 20 + i % 5);
				ASSERT_EQ(slot, i);
				Part(slot).life = 50;
				Part(slot).x = float(10 + 3 * i) + offsets[i % 8];
				Part(slot).y = float(20 + i % 5) + offsets[(i + 3) % 8];
			}
			// At the world's edges, in slots taken four at a time and in slots taken one by one.
			for (int first : {44, 80}) {
				const float row = first == 44 ? 0.0f : 10.0f;
				const float justBelowHalf = std::nextafter(0.5f, 0.0f);
				const float points[][2] = {{0.0f, row},
				                           {1599.49f, 899.49f - row},
				                           {-1.4f, row + 5.0f},
				                           {justBelowHalf, row + 2.0f},
				                           {float(first), justBelowHalf + row}};
				for (int k = 0; k < 5; k++) {
					Part(first + k).x = points[k][0];
					Part(first + k).y = points[k][1];
				}
			}
			Part(110).x = 1599.5f;
			Part(111).y = -1.5f;
			for (int i = slots - 1; i >= 0; i--)
				if (freed(i))
					sim->KillParticle(i);
			std::fill(&sim->pmap[0][0], &sim->pmap[0][0] + XRES * YRES, 0u);
			sim->BeginFrame();
			const std::string frame = std::string(ageing ? "" : ", paused") + (recounting ? ", recounting" : "");
			int expected = 0;
			std::vector<int> freeSlots;
			for (int i = 0; i < slots; i++) {
				if (freed(i)) {
					freeSlots.push_back(i);
					continue;
				}
				const int type = i % 3 ? Inert : Counting;
				EXPECT_EQ(Part(i).life, type == Counting && ageing ? 49 : 50) << "slot " << i << frame;
				if (outside(i))
					continue;
				expected++;
				const int x = PixelOf(Part(i).x), y = PixelOf(Part(i).y);
				ASSERT_TRUE(InWorld(x, y)) << "slot " << i;
				EXPECT_EQ(sim->pmap[y][x], MapEntryFor(i, type)) << "slot " << i << frame;
			}
			EXPECT_EQ(std::count_if(&sim->pmap[0][0], &sim->pmap[0][0] + XRES * YRES, [](MapEntry e) { return e; }),
			          expected)
			    << frame;
			EXPECT_EQ(sim->lastActiveIndex, slots - 2) << frame;
			EXPECT_EQ(sim->particleCount, slots - int(freeSlots.size())) << frame;
			int link = sim->freeHead;
			for (int free : freeSlots) {
				EXPECT_EQ(link, free) << frame;
				link = Part(free).life;
			}
			EXPECT_EQ(link, slots) << "the chain goes on beyond the last slot the frame start took" << frame;
		}
}

// Each way an element's life may go, in slots taken four at a time and in the last one taken alone, on frames that
// count the elements and those that do not, and on a frame that does not age.
TEST_F(FrameStartTest, ItAgesEachParticleAsItsElementSays)
{
	constexpr int removed = INT_MIN;
	struct Case
	{
		unsigned int properties;
		int life;
		int after; // the life after the frame start, or removed
	};
	const Case cases[] = {
	    {TYPE_SOLID, -3, -3},
	    {TYPE_SOLID, 0, 0},
	    {TYPE_SOLID, INT_MAX, INT_MAX},
	    {TYPE_SOLID | PROP_LIFE_DEC, -3, -3},
	    {TYPE_SOLID | PROP_LIFE_DEC, 0, 0},
	    {TYPE_SOLID | PROP_LIFE_DEC, 1, 0},
	    {TYPE_SOLID | PROP_LIFE_DEC, 2, 1},
	    {TYPE_SOLID | PROP_LIFE_DEC, INT_MAX, INT_MAX - 1},
	    {TYPE_SOLID | PROP_LIFE_DEC | PROP_LIFE_KILL, -3, removed},
	    {TYPE_SOLID | PROP_LIFE_DEC | PROP_LIFE_KILL, 0, removed},
	    {TYPE_SOLID | PROP_LIFE_DEC | PROP_LIFE_KILL, 1, removed},
	    {TYPE_SOLID | PROP_LIFE_DEC | PROP_LIFE_KILL, 2, 1},
	    {TYPE_SOLID | PROP_LIFE_DEC | PROP_LIFE_KILL, 50, 49},
	    {TYPE_SOLID | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC, 0, 0},
	    {TYPE_SOLID | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC, 1, removed},
	    {TYPE_SOLID | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC, 2, 1},
	    {TYPE_SOLID | PROP_LIFE_KILL, 0, removed},
	    {TYPE_SOLID | PROP_LIFE_KILL, 1, 1},
	    {TYPE_SOLID | PROP_LIFE_KILL_DEC, 1, 1},
	    {TYPE_ENERGY | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC, 2, 1},
	    {TYPE_ENERGY | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC, 1, removed},
	};
	constexpr int run = 5;
	for (const Case &c : cases)
		for (const bool recounting : {false, true})
			for (const bool ageing : {true, false}) {
				ResetFor(recounting, ageing);
				sim->elements[Inert].Properties = c.properties;
				for (int k = 0; k < run; k++)
					Part(Put(Inert, 100 + k, 100)).life = c.life;
				sim->BeginFrame();
				const int after = ageing ? c.after : c.life;
				const auto &map = c.properties & TYPE_ENERGY ? sim->photons : sim->pmap;
				for (int k = 0; k < run; k++) {
					const auto where = [&] {
						return "properties " + std::to_string(c.properties) + ", life " + std::to_string(c.life) +
						       ", slot " + std::to_string(k) + (ageing ? "" : ", paused") +
						       (recounting ? ", recounting" : "");
					};
					EXPECT_EQ(TypeAt(k), after == removed ? 0 : Inert) << where();
					if (after == removed)
						continue;
					EXPECT_EQ(Part(k).life, after) << where();
					EXPECT_EQ(map[100][100 + k], MapEntryFor(k, Inert)) << where();
				}
			}
	// A disabled element's particles go.
	ResetFor(false, true);
	sim->elements[Inert].Properties = TYPE_SOLID | PROP_LIFE_DEC;
	for (int k = 0; k < run; k++)
		Part(Put(Inert, 100 + k, 100)).life = 10;
	sim->elements[Inert].Enabled = 0;
	sim->BeginFrame();
	EXPECT_EQ(Count(Inert), 0);
}

// Filters and invisible walls never take a pixel from the particle beneath them, and lightning, plasma, embers and
// fighters stay out of the pile counts, on every frame: also where their lives take the frame start's short paths,
// one left as it is (a life below one, or one that never counts down) and one counted down.
TEST_F(FrameStartTest, ItKeepsFiltersUnderAndFlamesOutOfThePilesWhateverTheirLives)
{
	for (const bool recounting : {false, true})
		for (const int life : {0, 5}) {
			ResetFor(recounting, true);
			sim->forceStackCheck = true;
			const int beneath[] = {Put(Inert, 100, 100), Put(Inert, 200, 100)};
			const int filter = sim->CreateParticle(PLACE_FORCED, 100, 100, PT_FILT);
			const int invisible = sim->CreateParticle(PLACE_FORCED, 200, 100, PT_INVIS);
			for (const int slot : {filter, invisible})
				Part(slot).life = life;
			for (int k = 0; k < 2; k++)
				sim->CreateParticle(PLACE_FORCED, 300, 100, Inert);
			for (const int type : {PT_THDR, PT_PLSM, PT_EMBR})
				Part(sim->CreateParticle(PLACE_FORCED, 300, 100, type)).life = life;
			sim->BeginFrame();
			const std::string frame = "life " + std::to_string(life) + (recounting ? ", recounting" : "");
			EXPECT_EQ(sim->pmap[100][100], MapEntryFor(beneath[0], Inert)) << frame;
			EXPECT_EQ(sim->pmap[100][200], MapEntryFor(beneath[1], Inert)) << frame;
			EXPECT_EQ(Part(filter).life, life ? life - 1 : 0) << "a filter's life counts down; " << frame;
			EXPECT_EQ(sim->stackCount[100][300], 2) << frame;
		}
}

// The frame start leaves the map of light empty while no light is in the world; an entry written there in any way
// after a frame start that found no light, and left behind by a particle whose type is then wiped raw, is gone after
// the next frame start.
TEST_F(WorldTest, TheFrameStartClearsEveryEntryOfLightWhereverItCameFrom)
{
	enum class Way
	{
		made,
		changed,
		moved
	};
	for (Way way : {Way::made, Way::changed, Way::moved}) {
		ResetWorld();
		sim->BeginFrame();
		int slot = -1;
		switch (way) {
		case Way::made:
			slot = Put(PT_PHOT, 100, 100);
			break;
		case Way::changed:
			slot = Put(Inert, 100, 100);
			sim->ChangeParticleType(slot, 100, 100, PT_PHOT);
			break;
		case Way::moved:
			// A script may make an element energy after the frame start entered its particles as matter.
			slot = Put(Inert, 100, 100);
			sim->BeginFrame();
			sim->elements[Inert].Properties = TYPE_ENERGY;
			sim->MoveParticle(slot, 100, 100, 103.0f, 100.0f);
			break;
		}
		const int x = PixelOf(Part(slot).x);
		ASSERT_EQ(SlotOf(sim->photons[100][x]), slot);
		Part(slot).type = 0;
		sim->BeginFrame();
		EXPECT_EQ(sim->photons[100][x], 0u) << "way " << int(way);
	}
}

TEST_F(WorldTest, TheFrameStartChainsTheFreeSlotsInOrder)
{
	for (int x = 0; x < 10; x++)
		Put(Inert, 100 + x, 100);
	sim->KillParticle(7);
	sim->KillParticle(3); // freed last, so first in line until the rebuild
	EXPECT_EQ(sim->freeHead, 3);
	sim->KillParticle(9);
	sim->BeginFrame();
	EXPECT_EQ(sim->lastActiveIndex, 8);
	EXPECT_EQ(sim->particleCount, 7);
	int chain[4] = {};
	chain[0] = sim->freeHead;
	for (int k = 1; k < 4; k++)
		chain[k] = Part(chain[k - 1]).life;
	EXPECT_EQ(chain[0], 3);
	EXPECT_EQ(chain[1], 7);
	EXPECT_EQ(chain[2], 9);
	EXPECT_EQ(chain[3], 10) << "the chain goes on beyond the last live slot";
}

TEST_F(WorldTest, AConductorThatCannotSparkGoesAndLeavesTheFreeSlotsChained)
{
	sim->elements[PT_SPRK].Enabled = 0;
	const int metal = Put(PT_METL, 100, 102); // x % 4 == 0: it touches the cell to its left
	for (int k = 0; k < 6; k++)
		Put(Inert, 200 + k, 200);
	sim->electricMap[102 / CELL][100 / CELL - 1] = 12; // a freshly powered wire
	sim->StepParticles(0, NPART);
	EXPECT_EQ(TypeAt(metal), 0);
	EXPECT_EQ(sim->freeHead, metal);
	EXPECT_EQ(Put(PT_DUST, 300, 300), metal);
	EXPECT_EQ(Put(PT_DUST, 301, 300), 7) << "the chain goes on past the live slots";
	EXPECT_EQ(Count(Inert), 6);
}

// Where both sides of one of a particle's products with the air are NaN, the air takes the first as the rule reads:
// the air's own value before the element's loss, the element's drag before the particle's velocity. Worlds that
// hold NaN, from saves or scripts, come out as they always have.
TEST_F(WorldTest, AirMeetingTwoNaNsKeepsTheFirstOfEachProduct)
{
	constexpr float nan = std::numeric_limits<float>::quiet_NaN();
	struct Case
	{
		float loss, drag, vx, airY;
		bool readsX; // which velocity of the air the case looks at
	};
	for (auto [loss, drag, vx, airY, readsX] :
	     {Case{1.0f, -nan, nan, 0.0f, true}, Case{nan, 0.0f, 0.0f, -nan, false}}) {
		ResetWithFrozenAir();
		sim->elements[PT_METL].AirLoss = loss;
		sim->elements[PT_METL].AirDrag = drag;
		const int slot = Put(PT_METL, 100, 100);
		ASSERT_GE(slot, 0);
		Part(slot).vx = vx;
		constexpr int cx = 100 / CELL, cy = 100 / CELL;
		sim->velocityY[cy][cx] = airY;
		Step();
		const float air = readsX ? sim->velocityX[cy][cx] : sim->velocityY[cy][cx];
		EXPECT_TRUE(std::isnan(air) && std::signbit(air)) << (readsX ? "x: " : "y: ") << air;
	}
}

// A particle that heats the air adds its heat to its own cell and to those right of, below and below-right of it. A
// gas or noble gas only brings its cells towards 3.5 and leaves those at or above it, and NaN, alone. Where the air
// and the heat are both NaN, the air keeps its own.
TEST_F(WorldTest, ParticlesHeatTheFourCellsOfTheirAir)
{
	constexpr float nan = std::numeric_limits<float>::quiet_NaN();
	constexpr int x = 101, y = 102, cx = x / CELL, cy = y / CELL;
	struct Case
	{
		int type;
		float heat;
		std::array<float, 4> before, after; // own cell, right, below, below-right
	};
	for (const Case &c : {Case{Inert, 0.5f, {1.0f, -0.0f, 2.0f, -3.0f}, {1.5f, 0.5f, 2.5f, -2.5f}},
	                      Case{Inert, -nan, {nan, 1.0f, -nan, 0.0f}, {nan, -nan, -nan, -nan}},
	                      Case{PT_GAS, 0.5f, {1.0f, 3.5f, 5.0f, nan}, {2.25f, 3.5f, 5.0f, nan}},
	                      Case{PT_NBLE, 0.5f, {-0.5f, 3.0f, -nan, 4.0f}, {1.5f, 3.25f, -nan, 4.0f}}}) {
		ResetWithFrozenAir();
		sim->elements[c.type].HotAir = c.heat;
		ASSERT_GE(Put(c.type, x, y), 0);
		float *const cells[] = {&sim->pressure[cy][cx], &sim->pressure[cy][cx + 1], &sim->pressure[cy + 1][cx],
		                        &sim->pressure[cy + 1][cx + 1]};
		for (int k = 0; k < 4; k++)
			*cells[k] = c.before[k];
		Step();
		for (int k = 0; k < 4; k++)
			EXPECT_EQ(std::bit_cast<std::uint32_t>(*cells[k]), std::bit_cast<std::uint32_t>(c.after[k]))
			    << "type " << c.type << ", cell " << k << ": " << *cells[k];
	}
}

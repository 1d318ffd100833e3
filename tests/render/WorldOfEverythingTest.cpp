#include "RenderFixture.h"

#include "render/SaveRenderer.h"
#include "save/GameSave.h"
#include "simulation/elements/HostileFields.h"

#include <chrono>
#include <climits>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

// A world of everything: every element and every wall scattered at random over a small
// patch, a share of the particles holding wild field values as a save or a script may
// leave them, run under every gravity, air and edge mode, drawn in every preset, and
// saved and loaded on the way. The sanitizer build turns whatever goes wrong into a
// failure; a hang runs into the test's time limit.
//
// The normal run is a handful of seeds. QZ_WORLD_SEEDS and QZ_WORLD_FRAMES set a longer
// one, QZ_WORLD_FIRST_SEED where it starts; it prints the seed before each world so that
// a report names the world that made it.

namespace
{
constexpr int patchSize = 100;
constexpr int defaultSeeds = 6;
constexpr int defaultFrames = 40;
// Frames between two drawings, and between two trips through a save.
constexpr int drawEvery = 3;
constexpr int saveEvery = 25;

constexpr int airModes[] = {AirField::modeOn, AirField::modePressureOff, AirField::modeVelocityOff, AirField::modeOff,
                            AirField::modeNoUpdate};
constexpr int gravityModes[] = {GRAVITY_VERTICAL, GRAVITY_OFF, GRAVITY_RADIAL};
constexpr int edgeModes[] = {EDGE_VOID, EDGE_SOLID, EDGE_LOOP};

// Integers that name no element, no slot and no sensible count.
constexpr int wildIntegers[] = {-1, INT_MIN, INT_MAX, PT_NUM, PT_NUM + 1, 255, 256, 1 << 16, 1 << 30, -PT_NUM};
constexpr float wildFloats[] = {hostile::NaN, hostile::Infinity, -hostile::Infinity, 1e30f, -1e30f, -300.0f, 1e6f};

int EnvironmentNumber(const char *name, int fallback)
{
	const char *text = std::getenv(name);
	return text && *text ? std::atoi(text) : fallback;
}

// The modes of one world, so that consecutive seeds go through every combination.
struct Modes
{
	int air, gravity, edge;
	bool newtonian, ambientHeat, legacyHeat, waterEqualisation;
};

// Air, gravity and edge modes change with every seed, so that the first six seeds see
// each of them; the switches follow other periods.
Modes ModesOfSeed(unsigned int seed)
{
	Modes modes{};
	modes.air = airModes[seed % std::size(airModes)];
	modes.gravity = gravityModes[seed % std::size(gravityModes)];
	modes.edge = edgeModes[(seed / 2) % std::size(edgeModes)];
	modes.newtonian = seed % 2;
	modes.ambientHeat = (seed / 2) % 2;
	modes.legacyHeat = seed % 7 == 3;
	modes.waterEqualisation = seed % 5 == 1;
	return modes;
}
} // namespace

class WorldOfEverythingTest : public RenderTest
{
protected:
	std::mt19937 scatter;
	int left = 0, top = 0;

	int Draw(int below) { return int(scatter() % unsigned(below)); }
	bool Chance(int inHundred) { return Draw(100) < inHundred; }

	void ApplyModes(const Modes &modes)
	{
		sim->airField->airMode = modes.air;
		sim->gravityMode = modes.gravity;
		sim->edgeMode = modes.edge;
		sim->ambientHeatEnabled = modes.ambientHeat;
		sim->legacyHeat = modes.legacyHeat;
		sim->waterEqualisation = modes.waterEqualisation;
		if (modes.newtonian)
			sim->newtonianGravity->StartWorker();
	}

	// The patch lies anywhere, often against an edge or in a corner, where the edge
	// modes and the solid border matter most.
	void PlacePatch()
	{
		const int maxLeft = XRES - patchSize, maxTop = YRES - patchSize;
		left = Chance(30) ? (Chance(50) ? 0 : maxLeft) : Draw(maxLeft + 1);
		top = Chance(30) ? (Chance(50) ? 0 : maxTop) : Draw(maxTop + 1);
	}

	void ScatterWalls()
	{
		for (int cy = top / CELL; cy < (top + patchSize) / CELL; cy++)
			for (int cx = left / CELL; cx < (left + patchSize) / CELL; cx++) {
				if (!Chance(8))
					continue;
				// Every wall that lies in the map; the two erasers are tools only.
				sim->wallMap[cy][cx] = std::uint8_t(1 + Draw(WL_ERASEA - 1));
				sim->fanVelocityX[cy][cx] = float(Draw(9) - 4) / 2;
				sim->fanVelocityY[cy][cx] = float(Draw(9) - 4) / 2;
			}
	}

	// Any element that may be placed, stickmen and all; the placing rules refuse what
	// they refuse, as they would refuse a player.
	int AnyElement()
	{
		for (;;) {
			const int type = 1 + Draw(PT_NUM - 1);
			if (sim->elements[type].Enabled)
				return type;
		}
	}

	void ScatterParticles()
	{
		for (int y = top; y < top + patchSize; y++)
			for (int x = left; x < left + patchSize; x++)
				if (Chance(35))
					Put(AnyElement(), x, y);
		// Some energy particles over matter, and a few pixels stacked two deep.
		for (int n = 0; n < 200; n++)
			sim->CreateParticle(PLACE_FORCED, left + Draw(patchSize), top + Draw(patchSize), AnyElement());
	}

	// A row of the hostile tables, or one wild value in one field: an element id out of
	// range in ctype or tmp, a life no rule expects, a temperature or speed that is no
	// number at all.
	void SpoilOne(Particle &part)
	{
		if (Chance(40)) {
			Spoil(part, hostileValues[std::size_t(Draw(int(hostileValues.size())))]);
			return;
		}
		const int integer = wildIntegers[Draw(int(std::size(wildIntegers)))];
		const float real = wildFloats[Draw(int(std::size(wildFloats)))];
		switch (Draw(8)) {
		case 0:
			part.ctype = integer;
			break;
		case 1:
			part.tmp = integer;
			break;
		case 2:
			part.life = integer;
			break;
		case 3:
			part.tmp2 = integer;
			break;
		case 4:
			part.temp = real;
			break;
		case 5:
			part.vx = real;
			break;
		case 6:
			part.pavg0 = real, part.pavg1 = real;
			break;
		default:
			part.dcolour = unsigned(integer);
			break;
		}
	}

	void SpoilAShare()
	{
		for (int i = 0; i <= sim->lastActiveIndex; i++)
			if (sim->parts[i].type && Chance(20))
				SpoilOne(sim->parts[i]);
		// The air over the patch may be as wild as its particles.
		for (int n = 0; n < 20; n++) {
			const int cx = (left + Draw(patchSize)) / CELL, cy = (top + Draw(patchSize)) / CELL;
			const float real = wildFloats[Draw(int(std::size(wildFloats)))];
			switch (Draw(3)) {
			case 0:
				sim->pressure[cy][cx] = real;
				break;
			case 1:
				sim->velocityX[cy][cx] = real;
				break;
			default:
				sim->ambientHeat[cy][cx] = real;
				break;
			}
		}
	}

	void DrawInPreset(int preset)
	{
		const RenderPreset &modes = renderer->presets[std::size_t(preset)];
		renderer->SetRenderModes(modes.renderModes);
		renderer->SetDisplayModes(modes.displayModes);
		renderer->SetColourMode(modes.colourMode);
		renderer->ClearTarget();
		renderer->RenderFrame();
		renderer->CompleteFrame();
	}

	// The whole world out to bytes and back, as a saved file is; then the patch as a
	// stamp, its picture drawn, and pasted back over itself.
	void SaveAndLoad()
	{
		const std::vector<unsigned char> bytes = sim->SaveAll(true)->EncodeToVector();
		ASSERT_FALSE(bytes.empty());
		GameSave file(bytes);
		sim->Clear();
		ASSERT_EQ(sim->LoadSave(&file, true), 0);

		std::unique_ptr<GameSave> stamp =
		    sim->SaveArea(left, top, left + patchSize - 1, top + patchSize - 1, Chance(50));
		ASSERT_TRUE(stamp);
		const std::vector<unsigned char> stampBytes = stamp->EncodeToVector();
		ASSERT_FALSE(stampBytes.empty());
		EXPECT_TRUE(SaveRenderer::Ref().RenderSaveData(stampBytes.data(), int(stampBytes.size())));
		GameSave pasted(stampBytes);
		ASSERT_EQ(sim->LoadSaveAt(left, top, &pasted, true), 0);
	}

	void RunWorld(unsigned int seed, int frames)
	{
		Refresh();
		scatter.seed(seed);
		SeedRandom(seed);
		ApplyModes(ModesOfSeed(seed));
		PlacePatch();
		ScatterWalls();
		ScatterParticles();
		SpoilAShare();
		renderer->ClearAccumulation();
		for (int frame = 1; frame <= frames; frame++) {
			Step();
			if (frame % drawEvery == 0)
				DrawInPreset((frame / drawEvery + int(seed)) % Renderer::PresetCount);
			if (frame % saveEvery == 0) {
				ASSERT_NO_FATAL_FAILURE(SaveAndLoad());
			}
		}
		ASSERT_NO_FATAL_FAILURE(SaveAndLoad());
		Step();
		sim->newtonianGravity->StopWorker();
	}
};

TEST_F(WorldOfEverythingTest, RunsDrawsSavesAndLoadsWhateverItHolds)
{
	const int seeds = EnvironmentNumber("QZ_WORLD_SEEDS", defaultSeeds);
	const int frames = EnvironmentNumber("QZ_WORLD_FRAMES", defaultFrames);
	const unsigned int first = unsigned(EnvironmentNumber("QZ_WORLD_FIRST_SEED", 1));
	const bool longRun = std::getenv("QZ_WORLD_SEEDS") != nullptr;
	const auto start = std::chrono::steady_clock::now();
	for (unsigned int seed = first; seed < first + unsigned(seeds); seed++) {
		if (longRun)
			std::cout << "world seed " << seed << std::endl;
		ASSERT_NO_FATAL_FAILURE(RunWorld(seed, frames)) << "seed " << seed;
	}
	const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
	std::cout << seeds << " worlds of " << frames << " frames (" << seeds * frames << " in all) in " << took.count()
	          << " s" << std::endl;
}

#include "Scenes.h"

#include "common/Random.h"
#include "game/EllipseBrush.h"
#include "render/Renderer.h"
#include "simulation/Gravity.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

#include <cstring>

namespace
{
// Every scene starts from this seed, so that its world comes out the same in every run.
constexpr unsigned sceneSeed = 20261228;

// With a solid edge the world's border cells are wall, leaving this much room inside.
constexpr int innerLeft = CELL, innerRight = XRES - CELL - 1;
constexpr int floorRow = YRES - CELL - 1;

// Fills whole rows of the inner area with one element, from the floor up.
void FillRows(Simulation &sim, int type, int rows)
{
	for (int y = floorRow; y > floorRow - rows; y--)
		for (int x = innerLeft; x <= innerRight; x++)
			sim.CreateParticle(-1, x, y, type, -1);
}

void FillBox(Simulation &sim, int type, int x1, int y1, int x2, int y2)
{
	for (int y = y1; y <= y2; y++)
		for (int x = x1; x <= x2; x++)
			sim.CreateParticle(-1, x, y, type, -1);
}

void Empty(Simulation &) {}

void Dust(Simulation &sim)
{
	FillRows(sim, PT_DUST, 157);
}

void Water(Simulation &sim)
{
	FillRows(sim, PT_WATR, 63);
}

void Metal(Simulation &sim)
{
	FillRows(sim, PT_METL, 157);
}

void FullOfDust(Simulation &sim)
{
	FillRows(sim, PT_DUST, floorRow - innerLeft + 1);
}

// A forest of plants lit along its top edge.
void ForestFire(Simulation &sim)
{
	FillRows(sim, PT_PLNT, 157);
	for (int x = innerLeft; x <= innerRight; x++)
		sim.CreateParticle(-3, x, floorRow - 157, PT_FIRE, -1);
}

// Half of a wide field seeded with plain Life cells.
void LifeField(Simulation &sim)
{
	constexpr int gameOfLife = 0;
	for (int y = 100; y < 800; y++) {
		for (int x = 100; x < 1500; x++) {
			if (Random() % 2)
				sim.CreateParticle(-1, x, y, PT_LIFE, gameOfLife);
		}
	}
}

// Long metal wires, each fed by a battery at its left end.
void SparkingCircuit(Simulation &sim)
{
	for (int wire = 0; wire < 100; wire++) {
		const int y = 100 + wire * 7;
		sim.CreateParticle(-1, 100, y, PT_BTRY, -1);
		FillBox(sim, PT_METL, 101, y, 1500, y);
	}
}

// Water round a block of lava, with ambient heat and Newtonian gravity on.
void HeatAndGravity(Simulation &sim)
{
	sim.ambientHeatEnabled = 1;
	sim.newtonianGravity->StartWorker();
	FillRows(sim, PT_WATR, 63);
	FillBox(sim, PT_LAVA, 700, 400, 899, 499);
}

// The README's evening, as its script paints it: sand and salt pouring into a glass pool of
// water, a forest on a strip of brick lit at one end, lava poured onto a block of ice, and a
// battery sparking along a metal wire into a block of crystal. About 250,000 particles.
void LivelyEvening(Simulation &sim)
{
	constexpr int floor = 880;
	const int flags = sim.replaceFlags;
	EllipseBrush circle(ui::Point(0, 0));
	auto blob = [&](int x, int y, int rx, int ry, int type) {
		circle.SetRadius(ui::Point(rx, ry));
		sim.PaintParticles(x, y, type, &circle, flags);
	};

	sim.PaintParticleBox(40, 640, 520, floor, PT_GLAS, flags);
	sim.PaintParticleBox(50, 640, 510, floor - 10, PT_NONE, flags);
	sim.PaintParticleBox(52, 700, 508, floor - 12, PT_WATR, flags);
	sim.PaintParticleBox(180, 80, 380, 260, PT_SAND, flags);
	sim.PaintParticleBox(420, 120, 480, 200, PT_SALT, flags);

	sim.PaintParticleBox(560, floor - 20, 1060, floor, PT_BRCK, flags);
	for (int x = 580; x <= 1040; x += 46) {
		sim.PaintParticleBox(x, floor - 160, x + 8, floor - 21, PT_WOOD, flags);
		blob(x + 4, floor - 190, 26, 22, PT_PLNT);
	}
	sim.PaintParticleBox(570, floor - 40, 600, floor - 21, PT_FIRE, flags);

	sim.PaintParticleBox(1120, floor - 120, 1540, floor, PT_ICEI, flags);
	sim.PaintParticleBox(1220, 300, 1440, 420, PT_LAVA, flags);

	sim.PaintParticleBox(700, 420, 720, 440, PT_BTRY, flags);
	circle.SetRadius(ui::Point(1, 1));
	sim.PaintParticleLine(721, 430, 1000, 430, PT_METL, &circle, flags);
	sim.PaintParticleBox(1001, 400, 1040, 460, PT_LCRY, flags);
}

constexpr Scene scenes[] = {
    {"empty", Empty, 200},
    {"dust_157_rows", Dust, 100},
    {"water_63_rows", Water, 100},
    {"metal_157_rows", Metal, 100},
    {"dust_full", FullOfDust, 30},
    {"forest_fire", ForestFire, 100},
    {"life_field", LifeField, 100},
    {"sparking_circuit", SparkingCircuit, 100},
    {"ambient_heat_and_gravity", HeatAndGravity, 50},
    {"lively_evening", LivelyEvening, 100},
};

// 64-bit FNV-1a, over bytes.
class Hash
{
public:
	void Add(const void *data, std::size_t size)
	{
		const auto *bytes = static_cast<const unsigned char *>(data);
		for (std::size_t k = 0; k < size; k++) {
			value ^= bytes[k];
			value *= 0x100000001B3ull;
		}
	}
	std::uint64_t Value() const { return value; }

private:
	std::uint64_t value = 0xCBF29CE484222325ull;
};
} // namespace

std::span<const Scene> BenchmarkScenes()
{
	return scenes;
}

void BuildScene(Simulation &sim, const Scene &scene)
{
	if (sim.newtonianGravity->Enabled())
		sim.newtonianGravity->StopWorker();
	sim.ambientHeatEnabled = 0;
	sim.edgeMode = 1;
	sim.Clear();
	SeedRandom(sceneSeed);
	scene.build(sim);
}

void StartScene(Simulation &sim, Renderer &renderer, const Scene &scene)
{
	BuildScene(sim, scene);
	renderer.ClearAccumulation();
}

void SettleScene(Simulation &sim, Renderer &renderer, const Scene &scene)
{
	StartScene(sim, renderer, scene);
	for (int frame = 0; frame < SettlingFrames; frame++)
		PlayFrame(sim, renderer);
}

void RunFrame(Simulation &sim)
{
	sim.newtonianGravity->WaitForWorker();
	sim.BeginFrame();
	sim.StepParticles(0, NPART);
	sim.EndFrame();
}

void DrawFrame(Renderer &renderer)
{
	renderer.ClearTarget();
	renderer.RenderFrame();
	renderer.CompleteFrame();
}

void PlayFrame(Simulation &sim, Renderer &renderer)
{
	RunFrame(sim);
	DrawFrame(renderer);
}

std::uint64_t WorldHash(const Simulation &sim)
{
	Hash hash;
	for (int i = 0; i <= sim.lastActiveIndex; i++) {
		if (sim.parts[i].type) {
			hash.Add(&i, sizeof i);
			hash.Add(&sim.parts[i], sizeof sim.parts[i]);
		}
	}
	const std::size_t grid = sizeof(float) * XCELLS * YCELLS;
	hash.Add(sim.pressure, grid);
	hash.Add(sim.velocityX, grid);
	hash.Add(sim.velocityY, grid);
	hash.Add(sim.ambientHeat, grid);
	return hash.Value();
}

// FNV-style, a whole pixel at a time, from a start value one digit short of FNV's own. It is kept as it is
// so that the benchmark prints the same picture hashes it always has.
std::uint64_t PictureHash(const Renderer &renderer)
{
	std::uint64_t hash = 1469598103934665603ull;
	for (int y = 0; y < YRES; y++)
		for (int x = 0; x < XRES; x++) {
			hash ^= renderer.target[x + WINDOWW * y];
			hash *= 1099511628211ull;
		}
	return hash;
}

#pragma once

#include "save/GameSave.h"
#include "simulation/FloatModes.h"
#include "simulation/Gravity.h"
#include "simulation/Simulation.h"

#include <bzlib.h>
#include <memory>
#include <vector>

// What every save target does with a save the reader accepted: load it into a world and
// let it run a few frames, so that whatever the reader let through meets the game.
namespace fuzz_world
{
inline Simulation &World()
{
	static std::unique_ptr<Simulation> world = [] {
		UseTheWorldsFloatModes();
		auto sim = std::make_unique<Simulation>();
		sim->newtonianGravity->StopWorker();
		return sim;
	}();
	return *world;
}

inline void LoadAndRun(GameSave &save)
{
	Simulation &sim = World();
	sim.Clear();
	if (sim.LoadSave(&save, true) != 0)
		return;
	for (int frame = 0; frame < 3; frame++) {
		sim.BeginFrame();
		sim.StepParticles(0, NPART);
		sim.EndFrame();
	}
}

// The fuzzer mutates the decompressed body; the smallest block size keeps compressing it
// cheap, and every bzip2 block size is a valid save.
inline std::vector<unsigned char> Compress(const std::uint8_t *data, std::size_t size)
{
	std::vector<unsigned char> out(size + size / 50 + 700);
	unsigned int produced = unsigned(out.size());
	if (BZ2_bzBuffToBuffCompress(reinterpret_cast<char *>(out.data()), &produced,
	                             const_cast<char *>(reinterpret_cast<const char *>(data)), unsigned(size), 1, 0,
	                             0) != BZ_OK)
		return {};
	out.resize(produced);
	return out;
}

// A 12-byte header with the body's true size after it.
inline std::vector<unsigned char> File(const unsigned char (&header)[8], const std::uint8_t *body, std::size_t size)
{
	std::vector<unsigned char> file(header, header + 8);
	for (int i = 0; i < 4; i++)
		file.push_back(std::uint8_t(size >> (8 * i)));
	const std::vector<unsigned char> packed = Compress(body, size);
	file.insert(file.end(), packed.begin(), packed.end());
	return file;
}

inline void ReadLoadAndRun(const std::vector<unsigned char> &file)
{
	try {
		GameSave save(file);
		save.Decode();
		LoadAndRun(save);
	} catch (const ParseException &) {
	}
}
} // namespace fuzz_world

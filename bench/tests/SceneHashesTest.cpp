#include "Scenes.h"
#include "graphics/Canvas.h"
#include "render/Renderer.h"
#include "simulation/Simulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

namespace
{
// What one benchmark scene looks like after a number of frames, each drawn in the default modes.
struct RecordedScene
{
	const char *name;
	int frames;
	std::uint64_t world;
	std::uint64_t picture;
};

// These hashes were not worked out by hand: they were recorded from a run of the scenes, and they guard against
// accidental change only. The tests of the rules say what is right; these say that a change to speed, layout or
// tidiness left every bit of every scene as it was. A hash may change only with a change of the rules, and the
// commit that changes it says which rule.
//
// To re-record them, run the test with QZ_RECORD_SCENE_HASHES=1 in the environment: it prints these rows with
// the current hashes, ready to paste here.
//
// Most scenes run a few frames past the benchmark's settling; the costliest to step (the full world, the field of
// Life, Newtonian gravity) run fewer, so that the test stays quick under the sanitizers.
// clang-format off
constexpr RecordedScene recordedScenes[] = {
    {"empty", 25, 0x2382b75bf84894e5, 0xc24dce39bbe79f83},
    {"dust_157_rows", 25, 0xbde90f517222f38d, 0x30ba25a7f1c8ad03},
    {"water_63_rows", 25, 0x12f248af272e1c33, 0x60e9a1df3d1f3183},
    {"metal_157_rows", 25, 0xb585ec8baa8b22f1, 0x5e87d4384519e603},
    {"dust_full", 3, 0x9cf0ac95987fe03f, 0xfff082e69f24c583},
    {"forest_fire", 25, 0x8adb02035d257e4b, 0x7d9330d242166e4b},
    {"life_field", 8, 0xb92337dd76410b5c, 0x9f921d8e11cb3f83},
    {"sparking_circuit", 25, 0x9204b74df6844d39, 0x7e3bf69c611a1dd7},
    {"ambient_heat_and_gravity", 12, 0x2df6c32e79d9f4a5, 0xea55c6ed05733e60},
};
// clang-format on

void PrintTo(const RecordedScene &scene, std::ostream *out)
{
	*out << scene.name << " after " << scene.frames << " frames";
}

bool Recording()
{
	const char *record = std::getenv("QZ_RECORD_SCENE_HASHES");
	return record && *record && std::string(record) != "0";
}

const Scene *FindScene(const std::string &name)
{
	const auto scenes = BenchmarkScenes();
	const auto found = std::ranges::find_if(scenes, [&](const Scene &scene) { return scene.name == name; });
	return found == scenes.end() ? nullptr : &*found;
}

class SceneHashesTest : public ::testing::TestWithParam<RecordedScene>
{};

TEST_P(SceneHashesTest, SceneComesOutAsRecorded)
{
	const RecordedScene &recorded = GetParam();
	const Scene *scene = FindScene(recorded.name);
	ASSERT_NE(scene, nullptr) << "no benchmark scene is called " << recorded.name;

	const auto sim = std::make_unique<Simulation>();
	const auto canvas = std::make_unique<Canvas>();
	const auto renderer = std::make_unique<Renderer>(canvas.get(), sim.get());
	StartScene(*sim, *renderer, *scene);
	for (int frame = 0; frame < recorded.frames; frame++)
		PlayFrame(*sim, *renderer);
	const std::uint64_t world = WorldHash(*sim);
	const std::uint64_t picture = PictureHash(*renderer);

	char row[160];
	std::snprintf(row, sizeof row, "{\"%s\", %d, 0x%016" PRIx64 ", 0x%016" PRIx64 "},", recorded.name, recorded.frames,
	              world, picture);
	if (Recording())
		std::printf("    %s\n", row);
	EXPECT_EQ(world, recorded.world) << "world hash changed; now " << row;
	EXPECT_EQ(picture, recorded.picture) << "picture hash changed; now " << row;
}

INSTANTIATE_TEST_SUITE_P(BenchmarkScenes, SceneHashesTest, ::testing::ValuesIn(recordedScenes),
                         [](const auto &info) { return std::string(info.param.name); });

// A scene added to the benchmark without a recorded hash would go unguarded.
TEST(SceneHashesTest, EveryBenchmarkSceneIsRecorded)
{
	for (const Scene &scene : BenchmarkScenes()) {
		const bool recorded = std::ranges::any_of(
		    recordedScenes, [&](const RecordedScene &row) { return std::string(row.name) == scene.name; });
		EXPECT_TRUE(recorded) << scene.name << " has no recorded hashes";
	}
}
} // namespace

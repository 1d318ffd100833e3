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
    {"lively_evening", 25, 0xc93f72d84b4e493e, 0xd486444ba37474ae},
};

// The same scenes at the benchmark's full length, its settling frames and then its timed ones: the hashes the
// benchmark prints. They take minutes under the sanitizers, so they run only when QZ_FULL_LENGTH_SCENES=1 is set.
constexpr RecordedScene fullLengthScenes[] = {
    {"empty", 220, 0x2382b75bf84894e5, 0xc24dce39bbe79f83},
    {"dust_157_rows", 120, 0x6f65fd71735ffdde, 0x30ba25a7f1c8ad03},
    {"water_63_rows", 120, 0x15c14a246e97c551, 0x60e9a1df3d1f3183},
    {"metal_157_rows", 120, 0xb585ec8baa8b22f1, 0x5e87d4384519e603},
    {"dust_full", 50, 0xf0238bd7cd70a28a, 0xfff082e69f24c583},
    {"forest_fire", 120, 0xbe4da9b06dd8baaa, 0x85316f54bd9b29d3},
    {"life_field", 120, 0xc97627908342d946, 0xa7e849ce57f03383},
    {"sparking_circuit", 120, 0xe4acac0732023fdb, 0xfe1bd780aa03013b},
    {"ambient_heat_and_gravity", 70, 0x7121296d4aa1f8c8, 0x83fd1961f6266744},
    {"lively_evening", 120, 0x3250166a35ff1006, 0x1d3e4407c5f9bbbe},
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

bool FullLengthWanted()
{
	const char *wanted = std::getenv("QZ_FULL_LENGTH_SCENES");
	return wanted && *wanted && std::string(wanted) != "0";
}

// Plays the scene from its start for the recorded number of frames, drawing each, and compares both hashes.
void ExpectSceneAsRecorded(const RecordedScene &recorded)
{
	const Scene *scene = FindScene(recorded.name);
	ASSERT_NE(scene, nullptr) << "no benchmark scene is called " << recorded.name;

	const auto sim = std::make_unique<Simulation>();
	const auto canvas = std::make_unique<Canvas>();
	const auto renderer = std::make_unique<Renderer>(canvas.get(), sim.get());
	sim->workers = &canvas->Workers();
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

class SceneHashesTest : public ::testing::TestWithParam<RecordedScene>
{};

TEST_P(SceneHashesTest, SceneComesOutAsRecorded)
{
	ExpectSceneAsRecorded(GetParam());
}

INSTANTIATE_TEST_SUITE_P(BenchmarkScenes, SceneHashesTest, ::testing::ValuesIn(recordedScenes),
                         [](const auto &info) { return std::string(info.param.name); });

class FullLengthSceneHashesTest : public ::testing::TestWithParam<RecordedScene>
{};

TEST_P(FullLengthSceneHashesTest, SceneComesOutAsTheBenchmarkPrintsIt)
{
	if (!FullLengthWanted())
		GTEST_SKIP() << "full-length scenes run only with QZ_FULL_LENGTH_SCENES=1";
	const RecordedScene &recorded = GetParam();
	const Scene *scene = FindScene(recorded.name);
	ASSERT_NE(scene, nullptr) << "no benchmark scene is called " << recorded.name;
	EXPECT_EQ(recorded.frames, SettlingFrames + scene->timedFrames) << "the benchmark's length changed";
	ExpectSceneAsRecorded(recorded);
}

INSTANTIATE_TEST_SUITE_P(BenchmarkScenes, FullLengthSceneHashesTest, ::testing::ValuesIn(fullLengthScenes),
                         [](const auto &info) { return std::string(info.param.name); });

// A scene added to the benchmark without a recorded hash would go unguarded.
TEST(SceneHashesTest, EveryBenchmarkSceneIsRecorded)
{
	for (const Scene &scene : BenchmarkScenes()) {
		const bool recorded = std::ranges::any_of(
		    recordedScenes, [&](const RecordedScene &row) { return std::string(row.name) == scene.name; });
		EXPECT_TRUE(recorded) << scene.name << " has no recorded hashes";
		const bool recordedInFull = std::ranges::any_of(
		    fullLengthScenes, [&](const RecordedScene &row) { return std::string(row.name) == scene.name; });
		EXPECT_TRUE(recordedInFull) << scene.name << " has no recorded full-length hashes";
	}
}
} // namespace

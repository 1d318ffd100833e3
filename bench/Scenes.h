#pragma once

#include <cstdint>
#include <span>

class Renderer;
class Simulation;

// A named world that the benchmark builds, lets settle and then times, frame by frame.
struct Scene
{
	const char *name;
	void (*build)(Simulation &sim);
	// Frames timed after settling; the world's hash is taken after them.
	int timedFrames;
};

std::span<const Scene> BenchmarkScenes();

// Frames every scene runs before timing starts, so that the first frames' special cases are not measured.
constexpr int SettlingFrames = 20;

// Clears the world with a solid edge and the default modes, seeds the random stream and builds the scene.
void BuildScene(Simulation &sim, const Scene &scene);
// One whole frame, as the game runs it while not paused. With Newtonian gravity on it first waits for the
// solver, so that the field a frame sees does not depend on timing.
void RunFrame(Simulation &sim);
// One drawn frame, as the game screen draws the world.
void DrawFrame(Renderer &renderer);
// A frame as the player sees it: the step, then its picture.
void PlayFrame(Simulation &sim, Renderer &renderer);
// Builds the scene and clears what the renderer carries from frame to frame (fire glow, persistence), so that
// the pictures to come are this scene's alone.
void StartScene(Simulation &sim, Renderer &renderer, const Scene &scene);
// Starts the scene and plays its settling frames.
void SettleScene(Simulation &sim, Renderer &renderer, const Scene &scene);

// A hash of everything a player could see of the world: the live particles and the air.
std::uint64_t WorldHash(const Simulation &sim);
// A hash of the world area of the renderer's picture.
std::uint64_t PictureHash(const Renderer &renderer);

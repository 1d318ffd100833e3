#pragma once

#include "common/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

#include <cmath>
#include <cstdint>

// What the two kinds of firework share: which way they fly, and how they burst.
namespace firework
{
// Sparks of a burst, EMBR tmp.
constexpr int SparkStyle = 1;

// The direction of the pull on a firework at (x, y). Where nothing pulls, a random
// direction, so that fireworks launch in weightless worlds too.
inline void Pull(const Simulation &sim, int x, int y, float gravity, float &gx, float &gy)
{
	sim.GravityAt(x, y, gravity, 1.0f, gx, gy);
	if (gx * gx + gy * gy < 0.001f) {
		const float a = float(Random() % 6284) * 0.001f;
		gx += 0.5f * gravity * std::sin(a);
		gy += 0.5f * gravity * std::cos(a);
	}
}

// 40 sparks of colour 0xRRGGBB fly out from the firework, which is gone.
inline int Burst(Simulation &sim, int i, int x, int y, std::uint32_t colour)
{
	const Particle &rocket = sim.parts[i];
	for (int n = 0; n < 40; n++) {
		const int p = sim.CreateParticle(PLACE_FORCED, x, y, PT_EMBR);
		if (p < 0)
			continue;
		Particle &spark = sim.parts[p];
		const float speed = float(double(Random() % 60 + 40) * 0.05);
		const float a = float(Random() % 6284) * 0.001f;
		spark.vx = float(std::cos(a) * speed + 0.5 * rocket.vx);
		spark.vy = float(std::sin(a) * speed + 0.5 * rocket.vy);
		spark.tmp = SparkStyle;
		spark.ctype = int(colour);
		spark.life = Random() % 40 + 70;
		spark.dcolour = rocket.dcolour;
		spark.temp = float(Random() % 500) + 5750.0f;
	}
	sim.pressure[y / CELL][x / CELL] += 8.0f;
	sim.KillParticle(i);
	return 1;
}
} // namespace firework

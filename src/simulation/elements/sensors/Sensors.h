#pragma once

#include "simulation/elements/Kinds.h"

// The sensors menu: still solids that watch their surroundings. They conduct no heat,
// so a temperature sensor measures its neighbours and not itself.
inline void MakeSensor(Element &e)
{
	ShowInMenu(e, SC_SENSOR);
	MakeSolid(e);
	HoldStill(e, 0.96f);
	e.HeatConduct = 0;
	e.Hardness = 1;
}

#include "simulation/Helpers.h"
#include "simulation/Simulation.h"
#include "simulation/elements/SensorSpark.h"

// How far DTEC, TSNS and LSNS look: their tmp2, at most 25 pixels. A larger tmp2 is cut
// down for good.
constexpr int SENSOR_REACH = 25;

inline int SensorRadius(Particle &self)
{
	if (self.tmp2 > SENSOR_REACH)
		self.tmp2 = SENSOR_REACH;
	return self.tmp2;
}

// What a sensor sees at a pixel: the particle there, or the light when there is none.
inline MapEntry SensedEntry(const Simulation &sim, int x, int y)
{
	const MapEntry entry = sim.pmap[y][x];
	return entry ? entry : sim.photons[y][x];
}

// Calls see(entry) for every pixel within the sensor's radius that holds something.
template<class See> void ScanAround(const Simulation &sim, int x, int y, int radius, See see)
{
	const int r = radius < 0 ? 0 : radius;
	for (int dx = -r; dx <= r; dx++)
		for (int dy = -r; dy <= r; dy++) {
			if ((dx == 0 && dy == 0) || !InWorld(x + dx, y + dy))
				continue;
			const MapEntry entry = SensedEntry(sim, x + dx, y + dy);
			if (entry)
				see(entry);
		}
}

// DTEC, TSNS and LSNS detect in one update and spark in the next: life is the flag left
// by the last detection, consumed here.
inline void SparkOnLastDetection(Simulation &sim, int i, int x, int y)
{
	Particle &self = sim.parts[i];
	if (self.life == 0)
		return;
	self.life = 0;
	SparkNearbyConductors(sim, i, x, y, false);
}

#pragma once

#include "simulation/Helpers.h"

// The map round one pixel, read by offset from it. The rules that most particles of a busy
// world run scan their neighbours with the loop written out (#pragma GCC unroll), so that
// every offset is a constant; read through this, each neighbour then costs a single load,
// where pmap[y + dy][x + dx] works its row out again for every one.
class MapAround
{
public:
	MapAround(const ParticleMap &map, int x, int y) : centre(&map[y][x]) {}

	MapEntry operator()(int dx, int dy) const { return centre[dy * XRES + dx]; }

private:
	const MapEntry *centre;
};

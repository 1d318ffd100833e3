#pragma once

#include "simulation/Helpers.h"

#include <array>
#include <initializer_list>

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

// The few kinds of neighbour a rule reacts to. Most particles of a busy world have none of
// them beside them, and asking that of all eight neighbours at once, one table load each,
// costs a fraction of the rule's own scan, which can then be skipped: a scan that meets
// nothing it reacts to draws no number and changes nothing.
class TypeSet
{
public:
	constexpr TypeSet(std::initializer_list<int> types)
	{
		for (int type : types)
			member[type & 0xFF] = 1;
	}

	// True when one of the eight pixels round (x, y) holds a member of the set. The eight are
	// or-ed as numbers, without a branch for each.
	bool AnyAround(const ParticleMap &map, int x, int y) const
	{
		const MapAround around(map, x, y);
		return (Holds(around(-1, -1)) | Holds(around(-1, 0)) | Holds(around(-1, 1)) | Holds(around(0, -1)) |
		        Holds(around(0, 1)) | Holds(around(1, -1)) | Holds(around(1, 0)) | Holds(around(1, 1))) != 0;
	}

	bool Contains(int type) const { return member[type & 0xFF]; }

private:
	int Holds(MapEntry entry) const { return member[TypeOf(entry) & 0xFF]; }

	std::array<unsigned char, 256> member{};
};

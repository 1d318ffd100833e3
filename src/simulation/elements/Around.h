#pragma once

#include "simulation/Helpers.h"

#include <array>
#include <emmintrin.h>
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

	// A set for the rule of a particle whose neighbours are most often of one type, `usual`
	// (its own kind, inside a forest or a pool), or empty: such a neighbourhood is told in
	// one look (see SurelyNoneAround).
	constexpr TypeSet(std::initializer_list<int> types, int usual) : TypeSet(types)
	{
		unusualBits = 0xFF & ~usual;
		for (int type = 0; type < int(member.size()); type++)
			if (member[type] && (type & unusualBits) == 0)
				unusualBits = 0xFF; // a member has no bit beyond usual's: only empty pixels pass
	}

	// True when one of the eight pixels round (x, y) holds a member of the set. The eight are
	// or-ed as numbers, without a branch for each.
	bool AnyAround(const ParticleMap &map, int x, int y) const
	{
		const MapAround around(map, x, y);
		return (Holds(around(-1, -1)) | Holds(around(-1, 0)) | Holds(around(-1, 1)) | Holds(around(0, -1)) |
		        Holds(around(0, 1)) | Holds(around(1, -1)) | Holds(around(1, 0)) | Holds(around(1, 1))) != 0;
	}

	// True when the type bits of all eight pixels round (x, y) lie within the usual type's, so
	// that none of them is a member (no member's do, as the constructor made sure); false
	// leaves the question to AnyAround. The entries are or-ed together and the table is not
	// read: about a third of AnyAround's instructions. Only for a set made with a usual type.
	bool SurelyNoneAround(const ParticleMap &map, int x, int y) const
	{
		const MapAround around(map, x, y);
		const MapEntry all = around(-1, -1) | around(-1, 0) | around(-1, 1) | around(0, -1) | around(0, 1) |
		                     around(1, -1) | around(1, 0) | around(1, 1);
		return (all & unusualBits) == 0;
	}

	bool Contains(int type) const { return member[type & 0xFF]; }

private:
	int Holds(MapEntry entry) const { return member[TypeOf(entry) & 0xFF]; }

	std::array<unsigned char, 256> member{};
	// The type bits beyond the usual type's: a neighbour with one of them may be a member.
	// All eight when the set has no usual type or a member has no bit beyond its, so that
	// then only empty pixels pass the look.
	MapEntry unusualBits = 0xFF;
};

// True when the type of each of the 25 pixels of the 5 x 5 square centred on (x, y) has no bit
// beyond those of `usual`: the inside of a pool of that element, with its empty pixels and
// whatever else has an id made of its bits (the caller asks whether any of those reacts). Type
// bits alone are asked, so that an or of the entries tells it: the four left columns are
// or-ed a row of four at a time, the right column one entry at a time, with no branch, since
// nearly every square asked about is such (a pool's inside, or its surface).
inline bool SquareTypesWithin(const ParticleMap &map, int x, int y, int usual)
{
	const MapEntry *centre = &map[y][x];
	const auto leftFour = [centre](int dy) {
		return _mm_loadu_si128(reinterpret_cast<const __m128i *>(centre + dy * XRES - 2));
	};
	const auto last = [centre](int dy) { return centre[dy * XRES + 2]; };
	const __m128i leftColumns = _mm_or_si128(
	    _mm_or_si128(_mm_or_si128(leftFour(-2), leftFour(-1)), _mm_or_si128(leftFour(0), leftFour(1))), leftFour(2));
	const MapEntry rightColumn = last(-2) | last(-1) | last(0) | last(1) | last(2);
	const __m128i all = _mm_or_si128(leftColumns, _mm_cvtsi32_si128(int(rightColumn)));
	const __m128i beyond = _mm_and_si128(all, _mm_set1_epi32(0xFF & ~usual));
	return _mm_movemask_epi8(_mm_cmpeq_epi32(beyond, _mm_setzero_si128())) == 0xFFFF;
}

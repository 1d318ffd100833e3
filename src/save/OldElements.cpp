/*
 * Rewrites one particle of an older save in place, so that its fields mean what they mean today.
 * Elements that turn into embers are retyped first, then a switch on the resulting type applies
 * the other changes, each up to its own last version. It must run once per particle: a second pass
 * would rotate the quartz fields again.
 */
#include "save/OldElements.h"

#include "common/Geometry.h"
#include "simulation/Helpers.h"
#include "simulation/elements/ElementList.h"
#include "simulation/elements/explosives/FireworkColours.h"

#include <cstdint>

namespace
{
// Versions up to which each change applies.
constexpr int EMBERS_VERSION = 80;
constexpr int STICKMAN_AIR_VERSION = 87;
constexpr int FILTER_AND_QUARTZ_VERSION = 88;
constexpr int PHOTON_DECORATION_VERSION = 89;
constexpr int VINE_AND_CONVEYOR_VERSION = 90;

// What stickmen held when they held nothing, before it was air.
constexpr int OLD_STICKMAN_NOTHING = 236;
constexpr int STICKMAN_AIR = 256;
// Filter modes run 0..3; anything else was the one that became 6.
constexpr int LAST_OLD_FILTER_MODE = 3;
constexpr int FILTER_MODE_OF_STRANGERS = 6;
// A firework's tmp counted from 4 through the colour ramp.
constexpr int FIRST_FIREWORK_COLOUR_TMP = 4;
constexpr int LAST_FIREWORK_COLOUR = 199;

int ShiftedInto(int value, int shift)
{
	// Shifting as unsigned keeps negative values from a signed left shift, undefined before C++20.
	return int(unsigned(value) << shift);
}

void BecomeEmbers(Particle &part)
{
	switch (part.type) {
	case PT_BOMB:
		if (part.tmp) {
			part.type = PT_EMBR;
			part.ctype = 0;
			if (part.tmp == 1)
				part.tmp = 0;
		}
		break;
	case PT_DUST:
		// Burning dust kept its colour in tmp and tmp2.
		if (part.life > 0) {
			part.type = PT_EMBR;
			// With tmp2 0x12, tmp 0x34 and ctype 0x56 the result is 0x123456.
			part.ctype |= ShiftedInto(part.tmp2, 16) | ShiftedInto(part.tmp, 8);
			part.tmp = 1;
		}
		break;
	case PT_FIRW:
		if (part.tmp >= 2) {
			// Tmp 2 to 4 all give entry 0, 104 gives 100, and 203 or more gives 199.
			const std::int64_t entry = Clamp(std::int64_t(part.tmp) - FIRST_FIREWORK_COLOUR_TMP, std::int64_t(0),
			                                 std::int64_t(LAST_FIREWORK_COLOUR));
			part.type = PT_EMBR;
			part.tmp = 1;
			part.ctype = int(FireworkColours[std::size_t(entry)]);
		}
		break;
	default:
		break;
	}
}
} // namespace

void save_format::ConvertOldElement(Particle &part, int version)
{
	if (version <= EMBERS_VERSION)
		BecomeEmbers(part);
	switch (part.type) {
	case PT_PHOT:
		if (version <= PHOTON_DECORATION_VERSION)
			part.flags |= FLAG_PHOTDECO;
		break;
	case PT_STKM:
	case PT_STKM2:
	case PT_FIGH:
		if (version <= STICKMAN_AIR_VERSION && part.ctype == OLD_STICKMAN_NOTHING)
			part.ctype = STICKMAN_AIR;
		break;
	case PT_FILT:
		if (version <= FILTER_AND_QUARTZ_VERSION) {
			// The cast makes negative modes huge, so -1 also becomes 6.
			if (unsigned(part.tmp) > LAST_OLD_FILTER_MODE)
				part.tmp = FILTER_MODE_OF_STRANGERS;
			part.ctype = 0;
		}
		break;
	case PT_QRTZ:
	case PT_PQRT:
		if (version <= FILTER_AND_QUARTZ_VERSION) {
			// The order matters: each value is copied before its field is overwritten.
			part.tmp2 = part.tmp;
			part.tmp = part.ctype;
			part.ctype = 0;
		}
		break;
	case PT_VINE:
		if (version <= VINE_AND_CONVEYOR_VERSION)
			part.tmp = 1;
		break;
	case PT_CONV:
		if (version <= VINE_AND_CONVEYOR_VERSION && part.tmp) {
			// The low byte of ctype stays, and tmp moves in above it: tmp 3 adds 0x300.
			part.ctype |= ShiftedInto(part.tmp, 8);
			part.tmp = 0;
		}
		break;
	default:
		break;
	}
}

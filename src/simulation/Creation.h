#pragma once
// Making a particle plainly, removing one, and letting go of what a particle holds outside the
// particle array: inline, for Creation.cpp's entry points, the loading of saves, and Life, whose
// field makes and removes tens of thousands of cells a generation.
#include "common/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/ElementList.h"
#include "simulation/elements/energy/FILT.h"

#include <array>
#include <cmath>

namespace creation
{
// Float pi / 180, as the starting directions of energy particles use it.
constexpr float DegreesToRadians = 0.017453279f;

// How a particle lets go of what it holds outside the particle array, by its element: its
// stickman or fighter record, its spawn marker, its soap links, its place among the idle
// electrodes. Nearly every particle removed or replaced holds nothing, and is let go of with
// one look at this.
using SideRecordRelease = void (*)(Simulation &sim, int i);

constexpr auto sideRecordReleases = [] {
	std::array<SideRecordRelease, PT_NUM> table{};
	table[PT_STKM] = [](Simulation &sim, int) { sim.player.spawned = 0; };
	table[PT_STKM2] = [](Simulation &sim, int) { sim.player2.spawned = 0; };
	table[PT_SPAWN] = [](Simulation &sim, int i) {
		if (sim.player.spawnMarker == i)
			sim.player.spawnMarker = -1;
	};
	table[PT_SPAWN2] = [](Simulation &sim, int i) {
		if (sim.player2.spawnMarker == i)
			sim.player2.spawnMarker = -1;
	};
	table[PT_FIGH] = [](Simulation &sim, int i) {
		// A fighter loaded without a record has none to give back.
		const int record = sim.parts[i].tmp;
		if (record >= 0 && record < MAX_FIGHTERS) {
			sim.fighters[record].spawned = 0;
			sim.fighterCount--;
		}
	};
	table[PT_SOAP] = [](Simulation &sim, int i) { Element_SOAP::Unlink(sim, i); };
	table[PT_ETRD] = [](Simulation &sim, int i) {
		if (sim.parts[i].life == 0)
			sim.etrdLife0Count--;
	};
	return table;
}();
} // namespace creation

inline void Simulation::ReleaseSideRecords(int i)
{
	const int t = parts[i].type;
	if (IsElementId(t) && creation::sideRecordReleases[t])
		creation::sideRecordReleases[t](*this, i);
}

// KillParticle of a slot that is one (0 to NPART - 1).
[[gnu::always_inline]] inline void Simulation::RemoveParticle(int i)
{
	Particle &part = parts[i];
	const int x = PixelOrOutside(part.x), y = PixelOrOutside(part.y);
	if (InWorld(x, y)) {
		MapEntry &entry = pmap[y][x], &photon = photons[y][x];
		if (entry && SlotOf(entry) == i)
			entry = 0;
		else if (photon && SlotOf(photon) == i)
			photon = 0;
	}
	const int t = part.type;
	if (t == 0)
		return;
	if (IsElementId(t) && elementCount[t] > 0)
		elementCount[t]--;
	ReleaseSideRecords(i);
	part.type = 0;
	part.life = freeHead;
	freeHead = i;
}

[[gnu::always_inline]] inline bool Simulation::PlacePlainly(int t, int x, int y)
{
	// Every caller has (x, y) in the world; told so, the compiler finds its cell without the
	// rounding of a negative quotient.
	if (!InWorld(x, y))
		__builtin_unreachable();
	CatchUpMoveTable();
	bool allowed;
	if (!pmap[y][x])
		allowed = !AtIndex(wallMap, CellIndex(x, y)) || EvaluateMove(t, x, y) != 0;
	else
		allowed = EvaluateMove(t, x, y) == 2;
	if (allowed)
		return true;
	// Spawn points take their stickman, and stickmen go where they are put.
	const int occupant = TypeOf(pmap[y][x]);
	return occupant == PT_SPAWN || occupant == PT_SPAWN2 || IsStickmanElement(t);
}

[[gnu::always_inline]] inline void Simulation::SetStartingValues(int i, int t, int x, int y, int v)
{
	Particle &part = parts[i];
	// Every field at once, in a few wide stores: the element's own values follow.
	part = Particle{.type = t,
	                .life = 0,
	                .ctype = 0,
	                .x = float(x),
	                .y = float(y),
	                .vx = 0.0f,
	                .vy = 0.0f,
	                .temp = elements[t].Temperature,
	                .pavg0 = 0.0f,
	                .pavg1 = 0.0f,
	                .flags = 0,
	                .tmp = 0,
	                .tmp2 = 0,
	                .dcolour = 0};
	// Glass, quartz and tungsten remember the pressure they were made at.
	if (t == PT_GLAS || t == PT_QRTZ || t == PT_TUNG)
		part.pavg1 = pressure[y / CELL][x / CELL];

	switch (t) {
	case PT_FIRE:
		part.life = Random() % 50 + 120;
		break;
	case PT_LAVA:
		part.life = Random() % 120 + 240;
		break;
	case PT_ICEI:
		part.ctype = PT_WATR;
		break;
	case PT_NEUT: {
		const float speed = float(Random() % 128 + 128) * 0.007874016f;
		const float angle = float(Random() % 360) * creation::DegreesToRadians;
		part.life = Random() % 480 + 480;
		part.vx = speed * std::cos(angle);
		part.vy = speed * std::sin(angle);
		break;
	}
	case PT_ACID:
	case PT_CAUS:
		part.life = 75;
		break;
	case PT_PHOT: {
		const float angle = float(Random() % 8) * 0.7854f;
		part.life = 680;
		part.ctype = WAVELENGTH_BANDS; // white light
		part.vx = 3.0f * std::cos(angle);
		part.vy = 3.0f * std::sin(angle);
		if (TypeOf(pmap[y][x]) == PT_FILT)
			part.ctype = Element_FILT::ApplyToWavelengths(parts[SlotOf(pmap[y][x])], part.ctype);
		break;
	}
	case PT_PLSM:
	case PT_CFLM:
		part.life = Random() % 150 + 50;
		break;
	case PT_ETRD:
		etrdLife0Count++;
		break;
	case PT_COAL:
		part.life = 110;
		part.tmp = 50;
		break;
	case PT_FUSE:
		part.life = 50;
		part.tmp = 50;
		break;
	case PT_FSEP:
	case PT_EMBR:
		part.life = 50;
		break;
	case PT_BCOL:
		part.life = 110;
		break;
	case PT_MORT:
		part.vx = 2.0f;
		break;
	case PT_LIFE:
		if (v <= 23) {
			part.ctype = v;
			part.tmp = lifeRules[v + 1][LIFE_RULE_STATES] - 1;
		}
		break;
	case PT_LIGH:
		AimLightning(part, x, y, v);
		break;
	case PT_TESC:
		part.tmp = v > 300 ? 300 : v;
		break;
	case PT_DEUT:
	case PT_PUMP:
	case PT_GPMP:
		part.life = 10;
		break;
	case PT_WARP:
		part.life = Random() % 95 + 70;
		break;
	case PT_PIPE:
	case PT_PPIP:
		part.life = 60;
		break;
	case PT_FRZW:
		part.life = 100;
		break;
	case PT_BIZR:
	case PT_BIZRG:
	case PT_BIZRS:
		part.ctype = 0x47FFFF;
		break;
	case PT_VINE:
		part.tmp = 1;
		break;
	case PT_FILT:
		part.tmp = v;
		break;
	case PT_BRAY:
		part.life = 30;
		break;
	case PT_SING:
		part.life = Random() % 50 + 60;
		break;
	case PT_QRTZ:
	case PT_PQRT:
		part.tmp2 = Random() % 11;
		break;
	case PT_ELEC: {
		const float angle = float(Random() % 360) * creation::DegreesToRadians;
		part.life = 680;
		part.vx = 2.0f * std::cos(angle);
		part.vy = 2.0f * std::sin(angle);
		break;
	}
	case PT_IGNT:
		part.life = 3;
		break;
	case PT_TRON: {
		// A head of tail length 4, the hue drawn before the direction.
		const int hue = Random();
		const int direction = Random();
		part.tmp = 1 | ((direction % 4) << 5) | ((hue % 360) << 7);
		part.tmp2 = 4;
		part.life = 5;
		break;
	}
	case PT_EXOT:
		part.life = 1000;
		part.tmp = 244;
		break;
	case PT_SOAP:
		part.tmp = part.tmp2 = -1; // no links yet
		break;
	case PT_MERC:
		part.tmp = 10;
		break;
	case PT_CLST:
		part.tmp = Random() % 7;
		break;
	case PT_DTEC:
	case PT_TSNS:
	case PT_LSNS:
		part.tmp2 = 2;
		break;
	case PT_PROT: {
		const float angle = float(Random() % 36) * 0.17453f;
		part.life = 680;
		part.vx = 2.0f * std::cos(angle);
		part.vy = 2.0f * std::sin(angle);
		break;
	}
	case PT_VIRS:
	case PT_VRSS:
	case PT_VRSG:
		part.pavg1 = 250.0f;
		break;
	case PT_GRVT: {
		const float angle = float(Random() % 360) * creation::DegreesToRadians;
		part.life = Random() % 200 + 250;
		part.vx = 2.0f * std::cos(angle);
		part.vy = 2.0f * std::sin(angle);
		part.tmp = 7;
		break;
	}
	case PT_CRMC:
		part.tmp2 = Random() % 5;
		break;
	default:
		break;
	}
}

// A new particle on (x, y) if its placement rules let it be put there plainly and a slot is free.
[[gnu::always_inline]] inline int Simulation::CreatePlainly(int t, int x, int y, int v)
{
	if (!PlacePlainly(t, x, y))
		return -1;
	const int i = TakeFreeSlot();
	return i < 0 ? -1 : FillSlot(i, t, x, y, v);
}

// Makes slot i, already off the free chain or replaced, the new particle of type t at (x, y).
[[gnu::always_inline]] inline int Simulation::FillSlot(int i, int t, int x, int y, int v)
{
	if (i > lastActiveIndex)
		lastActiveIndex = i;

	SetStartingValues(i, t, x, y, v);
	Particle &part = parts[i];
	if (IsStickmanElement(t)) {
		const int result = t == PT_FIGH ? CreateFighter(i) : CreateStickman(i, t, x, y);
		if (result < 0 || t == PT_FIGH)
			return result;
	}

	const Element &element = elements[t];
	if (element.Properties & TYPE_ENERGY) {
		photons[y][x] = MapEntryFor(i, t);
		photonsEmpty = false;
	} else if (!IsStickmanElement(t))
		pmap[y][x] = MapEntryFor(i, t);
	if ((element.Properties & TYPE_PART) && tintNewParticles)
		TintDecoration(part, element);
	elementCount[t]++;
	return i;
}

// A Life birth is a plain placement of a valid variant on an empty pixel inside the world,
// so of CreateParticle's tests only the element's switch can fail before the placement
// itself (a wall, a script's move rules, no free slot). The field of Life makes tens of
// thousands of these a generation.
[[gnu::always_inline]] inline void Simulation::BearLifeCell(int x, int y, int v)
{
	if (elements[PT_LIFE].Enabled)
		CreatePlainly(PT_LIFE, x, y, v);
}

#pragma once

#include "simulation/elements/Kinds.h"

// Clones are still solids that pass heat quickly; the plain ones sit in the special
// menu and the powered ones with the other powered materials.
inline void MakeClone(Element &e, int section)
{
	ShowInMenu(e, section);
	MakeSolid(e);
	HoldStill(e);
	e.HeatConduct = 251;
}

#include "common/Random.h"
#include "simulation/Helpers.h"
#include "simulation/Simulation.h"
#include "simulation/Tables.h"
#include "simulation/elements/ElementList.h"
#include "simulation/elements/Learning.h"
#include "simulation/elements/UsableElement.h"

// The Life variants a clone can make: 0..23, or -1, which creation takes as the first rule.
inline bool IsCloneableLifeVariant(int variant)
{
	return variant >= -1 && variant < NGOL;
}

// Whether a clone knows what to make: an enabled element, and for LIFE a variant in tmp.
inline bool KnowsElement(const Simulation &sim, const Particle &self)
{
	if (!IsUsableElement(sim, self.ctype))
		return false;
	return self.ctype != PT_LIFE || IsCloneableLifeVariant(self.tmp);
}

// Clones never learn clones or stickmen; powered clones not the sparks and silicon that
// switch them either.
inline bool CloneIgnores(int type, bool powered)
{
	switch (type) {
	case PT_CLNE:
	case PT_PCLN:
	case PT_BCLN:
	case PT_PBCN:
	case PT_STKM:
	case PT_STKM2:
		return true;
	case PT_SPRK:
	case PT_PSCN:
	case PT_NSCN:
		return powered;
	default:
		return false;
	}
}

// Learns from the 3 x 3 square around the clone, light first on each pixel; the last
// thing found in scan order wins. Lava and Life bring what they came from along in tmp.
inline void LearnElement(Simulation &sim, int i, int x, int y, bool powered)
{
	Particle &self = sim.parts[i];
	ForEachTouching(sim, x, y, [&](MapEntry entry) {
		const int type = TypeOf(entry);
		if (CloneIgnores(type, powered))
			return;
		self.ctype = type;
		if (type == PT_LAVA || type == PT_LIFE)
			self.tmp = sim.parts[SlotOf(entry)].ctype;
	});
}

// One particle of the clone's element on a random pixel of the 3 x 3 square (its own
// pixel included, where nothing can be made). The row is drawn first.
inline int CloneAtRandom(Simulation &sim, int x, int y, int type, int value)
{
	const int b = Random() % 3 - 1;
	const int a = Random() % 3 - 1;
	return sim.CreateParticle(PLACE_PLAIN, x + a, y + b, type, value);
}

// A powered clone of light fires photons outward in the eight directions. Those made in a
// later slot than the clone are not moved until the next frame.
inline void FirePhotons(Simulation &sim, int i, int x, int y)
{
	const auto fire = [&](int px, int py, float vx, float vy) {
		const int slot = sim.CreateParticle(PLACE_PLAIN, px, py, PT_PHOT);
		if (slot < 0)
			return;
		Particle &photon = sim.parts[slot];
		photon.vx = vx;
		photon.vy = vy;
		if (slot > i)
			photon.flags |= FLAG_SKIPMOVE;
	};
	for (int dx = -1; dx <= 1; dx++) {
		fire(x + dx, y - 1, 3.0f * dx, -3.0f);
		if (dx != 0)
			fire(x + dx, y, 3.0f * dx, 0.0f);
		fire(x + dx, y + 1, 3.0f * dx, 3.0f);
	}
}

// One update's worth of cloning, by the element.
inline void CloneElement(Simulation &sim, int i, int x, int y, bool powered)
{
	const Particle &self = sim.parts[i];
	const int type = self.ctype;
	if (type == PT_LIFE) {
		if (!powered) {
			CloneAtRandom(sim, x, y, PT_LIFE, self.tmp);
			return;
		}
		for (int dx = -1; dx <= 1; dx++)
			for (int dy = -1; dy <= 1; dy++)
				sim.CreateParticle(PLACE_PLAIN, x + dx, y + dy, PT_LIFE, self.tmp);
		return;
	}
	if (type == PT_PHOT && powered) {
		FirePhotons(sim, i, x, y);
		return;
	}
	if (type == PT_LIGH && Random() % 30 != 0)
		return;
	const int made = CloneAtRandom(sim, x, y, type, -1);
	const int source = self.tmp;
	if (made >= 0 && type == PT_LAVA && IsElementId(source) &&
	    sim.elements[source].HighTemperatureTransition == PT_LAVA)
		sim.parts[made].ctype = source;
}

// Breakable clones break loose when the pressure of their cell passes 4, and then drift
// with the air until their countdown runs out.
constexpr float CLONE_BREAKING_PRESSURE = 4.0f;

inline int BreakingCountdown()
{
	return Random() % 40 + 80;
}

inline void DriftWithAir(const Simulation &sim, Particle &self, int x, int y)
{
	self.vx += 0.1f * sim.velocityX[y / CELL][x / CELL];
	self.vy += 0.1f * sim.velocityY[y / CELL][x / CELL];
}

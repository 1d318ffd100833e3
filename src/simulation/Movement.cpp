#include "simulation/MoveRules.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

#include <algorithm>
#include <cmath>

// Every change of a particle's position goes through here: the move table says how a moving type meets an
// occupant, EvaluateMove turns that into a verdict for one pixel, and MoveParticle carries the particle and its
// map entry to the new place (the contact effects of a move are in Collisions.cpp). The movement phase of the
// particle loop (MovePhase.h) turns a velocity into such moves; the stickman and solid branches of it are here.

namespace
{
// The verdicts that depend on the occupant's own state rather than on its type alone.
int EvaluateSpecialOccupant(const Simulation &sim, int pt, int x, int y, int occupantType, const Particle &occupant)
{
	auto voidVerdict = [&] {
		if (occupant.ctype == 0)
			return 1;
		return int(pt == occupant.ctype) ^ (occupant.tmp & 1);
	};
	switch (occupantType) {
	case PT_LCRY:
		return pt == PT_PHOT ? (occupant.life > 5 ? 2 : 0) : 3;
	case PT_GPMP:
		return pt == PT_PHOT ? (occupant.life < 10 ? 2 : 0) : 1;
	case PT_VOID:
		return voidVerdict();
	case PT_PVOD:
		return occupant.life == 10 ? voidVerdict() : 0;
	case PT_INVIS: {
		// Invisible matter opens to anything once the air around it is pressed or pulled hard enough.
		const float threshold = occupant.tmp >= 1 ? float(occupant.tmp) : 4.0f;
		const float p = sim.pressure[y / CELL][x / CELL];
		return p < -threshold || p > threshold ? 2 : 0;
	}
	case PT_SWCH:
		return 3;
	default:
		return 1;
	}
}
} // namespace

void Simulation::BuildMoveTable()
{
	auto props = [&](int t) { return elements[t].Properties; };
	for (int r = 0; r < PT_NUM; r++)
		canMove[0][r] = 0;
	for (int t = 1; t < PT_NUM; t++)
		for (int r = 0; r < PT_NUM; r++)
			canMove[t][r] = t == PT_PHOT && r != 0 ? 2 : 1;

	for (int t = 1; t < PT_NUM; t++) {
		for (int r = 1; r < PT_NUM; r++) {
			auto &move = canMove[t][r];
			// Heavier matter sinks through lighter matter; nothing sinks through gel.
			if (elements[t].Weight <= elements[r].Weight || r == PT_GEL)
				move = 0;
			if (t == PT_NEUT) {
				if (props(r) & PROP_NEUTPASS)
					move = 2;
				if (props(r) & PROP_NEUTABSORB)
					move = 1;
				if (props(r) & PROP_NEUTPENETRATE)
					move = 1;
			}
			if ((props(t) & PROP_NEUTPENETRATE) && r == PT_NEUT)
				move = 0;
			if ((props(t) & TYPE_ENERGY) && (props(r) & TYPE_ENERGY))
				move = 2;
		}
	}

	// Stickmen walk through fluids and their own spawn points; sparks never move.
	for (int r = 0; r < PT_NUM; r++) {
		const bool walkable =
		    (props(r) & (TYPE_LIQUID | TYPE_GAS)) || r == 0 || r == PT_PRTO || r == PT_SPAWN || r == PT_SPAWN2;
		canMove[PT_STKM][r] = canMove[PT_STKM2][r] = canMove[PT_FIGH][r] = walkable ? 2 : 0;
		canMove[PT_SPRK][r] = 0;
	}

	for (int t = 1; t < PT_NUM; t++) {
		canMove[t][PT_BHOL] = canMove[t][PT_NBHL] = 1;
		canMove[t][PT_STKM] = canMove[t][PT_STKM2] = canMove[t][PT_FIGH] = 0;
		canMove[t][PT_INVIS] = 3;
		canMove[t][PT_CNCT] = 0;
		canMove[t][PT_PVOD] = canMove[t][PT_VOID] = 3;
		canMove[t][PT_EMBR] = canMove[PT_EMBR][t] = 0;
		if (props(t) & TYPE_ENERGY)
			canMove[t][PT_VIBR] = canMove[t][PT_BVBR] = 1;
		if (props(t) & TYPE_PART)
			canMove[t][PT_SAWD] = 0;
	}

	// Light passes what is clear to it; protons and gravitons pass all but the hardest matter.
	for (int r : {PT_GLAS, PT_BGLA, PT_INVIS, PT_CLNE, PT_DSTW, PT_PCLN, PT_BCLN, PT_FILT, PT_PBCN, PT_WATR, PT_GLOW,
	              PT_SLTW, PT_PHOT, PT_ISOZ, PT_ISZS, PT_QRTZ, PT_PQRT, PT_H2, PT_C5})
		canMove[PT_PHOT][r] = 2;
	for (int r = 0; r < PT_NUM; r++) {
		switch (r) {
		case PT_DMND:
		case PT_INSL:
		case PT_VOID:
		case PT_PVOD:
		case PT_VIBR:
		case PT_BVBR:
		case PT_PRTI:
		case PT_PRTO:
			break;
		default:
			canMove[PT_PROT][r] = canMove[PT_GRVT][r] = 2;
			break;
		}
	}

	for (int r : {PT_DMND, PT_CLNE, PT_PCLN, PT_BCLN, PT_PBCN})
		canMove[PT_DEST][r] = 0;
	canMove[PT_NEUT][PT_INVIS] = 2;
	for (int r : {PT_LCRY, PT_EXOT, PT_GLOW})
		canMove[PT_ELEC][r] = 2;
	canMove[PT_PHOT][PT_LCRY] = canMove[PT_PHOT][PT_GPMP] = 3;
	for (int r : {PT_BIZR, PT_BIZRG, PT_BIZRS})
		canMove[PT_PHOT][r] = canMove[PT_ELEC][r] = 2;
	canMove[PT_BIZR][PT_FILT] = canMove[PT_BIZRG][PT_FILT] = 2;
	canMove[PT_ANAR][PT_WHOL] = canMove[PT_ANAR][PT_NWHL] = 1;
	canMove[PT_ELEC][PT_DEUT] = 1;
	canMove[PT_THDR][PT_THDR] = 2;
	canMove[PT_EMBR][PT_EMBR] = 2;
	canMove[PT_TRON][PT_SWCH] = 3;
	moveTableOutOfDate = false;
}

int Simulation::EvaluateMove(int pt, int x, int y, MapEntry *entryOut)
{
	return movement::Evaluate(*this, pt, x, y, entryOut);
}

int movement::SpecialVerdict(const Simulation &sim, int pt, int x, int y, MapEntry entry)
{
	const int occupantType = TypeOf(entry);
	const Particle &occupant = sim.parts[SlotOf(entry)];
	// A TRON head crosses a switch that is on, walls or not.
	if (occupantType == PT_SWCH && pt == PT_TRON)
		return occupant.life > 9 ? 2 : 0;
	const int e = EvaluateSpecialOccupant(sim, pt, x, y, occupantType, occupant);
	return WallVerdict(sim, pt, x, y, occupantType, e);
}

int Simulation::WallBlocks(int x, int y, int type)
{
	const int cx = x / CELL, cy = y / CELL;
	const auto props = elements[type].Properties;
	switch (wallMap[cy][cx]) {
	case WL_GAS:
		return !(props & TYPE_GAS);
	case WL_ENRGY:
		return !(props & TYPE_ENERGY);
	case WL_LIQD:
		return !(props & TYPE_LIQUID);
	case WL_POWDR:
		return !(props & TYPE_PART);
	case WL_CNDTW:
	case WL_WALL:
	case WL_AIR:
		return 1;
	case WL_EWALL:
		return !electricMap[cy][cx];
	default:
		return 0;
	}
}

int Simulation::MoveParticle(int i, int x, int y, float nxf, float nyf)
{
	return movement::Move(*this, i, x, y, nxf, nyf);
}

// A stickman's head goes where its velocity takes it, through anything; its legs hold it up. In loop mode the
// legs come along when the head wraps.
void MoveStickmanHead(Simulation &sim, int i, int t, int x, int y)
{
	Particle &self = sim.parts[i];
	self.x += self.vx;
	self.y += self.vy;
	if (sim.edgeMode == EDGE_LOOP && WrapIntoLoop(self.x, self.y)) {
		StickmanRecord *record = t == PT_STKM ? &sim.player : t == PT_STKM2 ? &sim.player2 : nullptr;
		if (t == PT_FIGH && self.tmp >= 0 && self.tmp < MAX_FIGHTERS)
			record = &sim.fighters[self.tmp];
		if (record) {
			// In float: a head beyond any number wraps to no pixel of the world, far from
			// any int difference, and is removed below.
			const float shiftX = float(PixelOf(self.x)) - float(x), shiftY = float(PixelOf(self.y)) - float(y);
			for (int k = 0; k < 16; k += 2) {
				record->legPoints[k] += shiftX;
				record->legPoints[k + 1] += shiftY;
			}
			for (float &acceleration : record->legAccelerations)
				acceleration *= 0.95f;
		}
		self.vx *= 0.95f;
		self.vy *= 0.95f;
	}
	const int nx = PixelOf(self.x), ny = PixelOf(self.y);
	if (nx == x && ny == y)
		return;
	if (sim.pmap[y][x] && SlotOf(sim.pmap[y][x]) == i)
		sim.pmap[y][x] = 0;
	else if (sim.photons[y][x] && SlotOf(sim.photons[y][x]) == i)
		sim.photons[y][x] = 0;
	if (InUpdatedArea(nx, ny))
		sim.pmap[ny][nx] = MapEntryFor(i, self.type);
	else
		sim.KillParticle(i);
}

// A solid that hits something bounces off it, mirrored in x, else in y.
void MoveSolid(Simulation &sim, int i, int t, int x, int y, const MovePlan &plan)
{
	Particle &self = sim.parts[i];
	if (movement::Move(sim, i, x, y, plan.destX, plan.destY) || !self.type)
		return;
	const int nx = std::clamp(plan.destPixelX, x - 2, x + 2), ny = std::clamp(plan.destPixelY, y - 2, y + 2);
	const float collision = sim.elements[t].Collision;
	if (movement::Move(sim, i, x, y, float(2 * x - nx) + 0.25f, float(ny) + 0.25f)) {
		self.vx *= collision;
	} else if (movement::Move(sim, i, x, y, float(nx) + 0.25f, float(2 * y - ny) + 0.25f)) {
		self.vy *= collision;
	} else {
		self.vx *= collision;
		self.vy *= collision;
	}
}

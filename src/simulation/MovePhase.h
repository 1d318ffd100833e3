#pragma once

// The movement phase of the particle loop: where a particle's velocity takes it this frame, and which of the
// movement branches carries it there. Every moving particle passes here every frame, so it is inline and folded
// into the loop (Step.cpp), as heat is, and so is what a grain or a drop does on most frames: fall, or find
// itself held up and stay. The rarer branches are in Movement.cpp, Liquids.cpp and Reflection.cpp.

#include "common/Random.h"
#include "simulation/MoveRules.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace movement
{
// Fast particles are capped at this speed, so that a march never takes more than 5000 steps.
constexpr float speedLimit = 10000.0f;
// A march samples every second pixel of the path.
constexpr float marchStep = 2.0f;
// A detector wall below this charge is charged by what passes through it.
constexpr int detectorChargeable = 8;

// Whether a march along a fast particle's path stops at pixel (px, py).
[[gnu::always_inline]] inline bool MarchStopsAt(Simulation &sim, int t, int px, int py, bool startsInEhole)
{
	const int verdict = Evaluate(sim, t, px, py);
	if (verdict == 0)
		return true;
	const MapEntry entry = sim.pmap[py][px];
	// Occupants whose verdict depends on their state are met, not passed.
	if (verdict == 1 && sim.canMove[t][TypeOf(entry)] == 3)
		return true;
	if (t == PT_PHOT && entry)
		return true;

	const int cx = px / CELL, cy = py / CELL;
	const int wall = sim.wallMap[cy][cx];
	if (!wall)
		return false;
	if (wall == WL_ABSRB)
		return true;
	if (wall == WL_EHOLE)
		return sim.electricMap[cy][cx] ? startsInEhole : !startsInEhole;
	if (startsInEhole)
		return true;
	if (wall == WL_DTECT && sim.electricMap[cy][cx] < detectorChargeable)
		sim.ElectrifyWalls(cx, cy);
	return false;
}

// Where a march ended: the point it stopped at, and the last point before it that was not found blocked.
struct MarchEnd
{
	float destX, destY, clearX, clearY;
};

// A fast particle marches along its path, two pixels at a time, so that it stops at the first obstacle rather
// than jump over it. m is its speed along the larger axis, at least a step. It runs inside MarchAndFollow, which
// keeps it out of the particle loop.
[[gnu::always_inline]] inline MarchEnd MarchAlongPath(Simulation &sim, int i, int t, int x, int y, float m)
{
	Particle &self = sim.parts[i];
	if (m > speedLimit) {
		self.vx *= speedLimit / m;
		self.vy *= speedLimit / m;
		m = speedLimit;
	}
	const float dx = marchStep * self.vx / m, dy = marchStep * self.vy / m;
	const bool loop = sim.edgeMode == EDGE_LOOP;
	const bool startsInEhole = InWorld(x, y) && InUnpoweredEhole(sim, x, y);
	float qx = self.x, qy = self.y;
	for (;;) {
		qx += dx;
		qy += dy;
		m -= marchStep;
		if (loop)
			WrapIntoLoop(qx, qy);
		if (m <= 0) {
			qx = self.x + self.vx;
			qy = self.y + self.vy;
			if (loop)
				WrapIntoLoop(qx, qy);
			break;
		}
		if (MarchStopsAt(sim, t, PixelOf(qx), PixelOf(qy), startsInEhole))
			break;
	}
	return {qx, qy, qx - dx, qy - dy};
}

// A slow particle looks only at where it would land: its clear point is where it is.
[[gnu::always_inline]] inline MovePlan PlanStep(const Particle &self, int x, int y)
{
	MovePlan plan;
	plan.destX = self.x + self.vx;
	plan.destY = self.y + self.vy;
	plan.clearX = self.x;
	plan.clearY = self.y;
	plan.clearPixelX = x;
	plan.clearPixelY = y;
	return plan;
}

// A fast one marches, and stops short of what it meets.
[[gnu::always_inline]] inline MovePlan PlanMarch(Simulation &sim, int i, int t, int x, int y, float m)
{
	const MarchEnd end = MarchAlongPath(sim, i, t, x, y, m);
	MovePlan plan;
	plan.destX = end.destX;
	plan.destY = end.destY;
	plan.clearX = end.clearX;
	plan.clearY = end.clearY;
	plan.clearPixelX = PixelOf(end.clearX);
	plan.clearPixelY = PixelOf(end.clearY);
	return plan;
}

// Powders, liquids and gases fall, flow and slide; stickmen, energy particles and solids (no falldown) move by
// rules of their own.
[[gnu::always_inline]] inline bool FallsAsMatter(const Simulation &sim, int t)
{
	return !IsStickmanElement(t) && !(sim.elements[t].Properties & TYPE_ENERGY) && sim.elements[t].Falldown != 0;
}

// The bits of both components of the velocity together: what AtRest and SlowerThanMarchStep look at first.
[[gnu::always_inline]] inline std::uint32_t VelocityBits(const Particle &self)
{
	return std::bit_cast<std::uint32_t>(self.vx) | std::bit_cast<std::uint32_t>(self.vy);
}

// Both components of the velocity are zero, of either sign: their bits without the signs are all zero. One test
// rather than two float compares with their NaN branches; a NaN is no zero either way.
[[gnu::always_inline]] inline bool AtRest(std::uint32_t velocityBits)
{
	return (velocityBits & 0x7FFFFFFF) == 0;
}

// Whether the particle's step is planned without a march: max(|vx|, |vy|) < marchStep, with that max's NaN rule
// (it keeps |vx| when either is NaN, so a NaN vx marches and a NaN vy leaves |vx| to decide). A float below 2 in
// magnitude has an exponent field below 128, so bit 30 of its bits is clear; at 2 and above, and for infinities
// and NaN, it is set. Both velocities are told by one test of their bits together.
[[gnu::always_inline]] inline bool SlowerThanMarchStep(const Particle &self, std::uint32_t velocityBits)
{
	constexpr std::uint32_t twoOrMore = 0x40000000;
	static_assert(std::bit_cast<std::uint32_t>(marchStep) == twoOrMore);
	if ((velocityBits & twoOrMore) == 0) [[likely]]
		return true;
	return !(std::bit_cast<std::uint32_t>(self.vx) & twoOrMore) && std::isnan(self.vy);
}

// The larger of the two magnitudes of the velocity, NaN as SlowerThanMarchStep tells it.
[[gnu::always_inline]] inline float LargerSpeed(const Particle &self)
{
	return std::max(std::fabs(self.vx), std::fabs(self.vy));
}

// Liquids are those elements that flow sideways and level out; powders only slide.
constexpr int powderFalldown = 1;
constexpr int liquidFalldown = 2;

// Liquid spreads this far sideways in a frame, less once it has settled among its own kind.
constexpr int liquidReach = 30;
constexpr int settledLiquidReach = 10;

// Chance, in 400, that a liquid particle looks for a lower place in its body this frame.
constexpr int levellingChance = 2;

// The pixel of v, known already when v is the same as a point whose pixel is known.
[[gnu::always_inline]] inline int PixelNear(float v, float known, int knownPixel)
{
	return v == known ? knownPixel : PixelOf(v);
}

// TryMove out of line, for the points a held-up particle tries instead of its destination: most of them are
// refused before they get here, and a copy of the move inline for each only crowds the particle loop.
[[gnu::noinline]] inline Outcome TryMoveAside(Simulation &sim, int i, int x, int y, float fx, float fy, int px, int py)
{
	return TryMove(sim, i, x, y, fx, fy, px, py);
}

// A point a held-up particle tries instead of its destination. True when it moved there (or was removed). A
// refusal decided inline changes nothing, so while all there have been are such refusals (refusalStands), a
// point that lands on the destination's pixel again is refused again. A wrapped point may land elsewhere, so
// in loop mode only points of the inner area count.
[[gnu::always_inline]] inline bool TryAlternative(Simulation &sim, int i, int x, int y, float fx, float fy, int px,
                                                  int py, const MovePlan &plan, bool &refusalStands)
{
	if (refusalStands && px == plan.destPixelX && py == plan.destPixelY &&
	    (sim.edgeMode != EDGE_LOOP || InUpdatedArea(px, py)))
		return false;
	const Outcome outcome = TryMoveAside(sim, i, x, y, fx, fy, px, py);
	refusalStands = refusalStands && outcome == Outcome::refused;
	return outcome == Outcome::moved || outcome == Outcome::removed;
}

// One of the two points a slide tries. True when the particle moved there (or was removed). A move asks of its
// pixel only whether it lies inside the world or the updated area, or on the particle's own (which is inside), and
// a wrapped point is rounded afresh: both ways of rounding agree on all of that, so the unchecked one does.
[[gnu::always_inline]] inline bool SlideTo(Simulation &sim, int i, int t, int x, int y, float fx, float fy)
{
	const Outcome outcome = TryMove(sim, i, x, y, fx, fy, PixelOrOutside(fx), PixelOrOutside(fy), t);
	return outcome == Outcome::moved || outcome == Outcome::removed;
}

// The side a held-up particle tries first, from a draw: (Random() % 2) * 2 - 1, and a draw is never negative, so
// its last bit alone decides.
[[gnu::always_inline]] inline int SideOf(int draw)
{
	return draw & 1 ? 1 : -1;
}

// Velocities this small do not slide a particle past an obstacle.
constexpr float slideThreshold = 0.01f;

// A held-up powder or liquid of type t (matter) that has room around it slips diagonally past the obstacle from
// the last free point (cx, cy), to the given side first. True when it moved.
[[gnu::always_inline]] inline bool SlideAside(Simulation &sim, int i, int t, int x, int y, int side, float cx, float cy)
{
	const Particle &self = sim.parts[i];
	if (std::fabs(self.vx) <= slideThreshold && std::fabs(self.vy) <= slideThreshold)
		return false;
	float a = self.vx - self.vy * float(side), b = self.vy + self.vx * float(side);
	const float larger = std::max(std::fabs(a), std::fabs(b));
	a /= larger;
	b /= larger;
	return SlideTo(sim, i, t, x, y, cx + a, cy + b) ||
	       SlideTo(sim, i, t, x, y, cx + b * float(side), cy - a * float(side));
}

// Whether the plan's clear point lies on another pixel than the particle's own (x, y): only a march leaves it
// elsewhere.
[[gnu::always_inline]] inline bool ClearPointAhead(const MovePlan &plan, int x, int y)
{
	return plan.clearPixelX != x || plan.clearPixelY != y;
}

// Stays at the last point that was free, or, when that is where it is (clearAhead false), marks the particle as
// stuck.
[[gnu::always_inline]] inline void FallBackToClearPoint(Simulation &sim, int i, int x, int y, const MovePlan &plan,
                                                        bool clearAhead)
{
	if (clearAhead) {
		// Only a march leaves the clear pixel elsewhere, so this move is rare and made out of line.
		if (!sim.MoveParticle(i, x, y, plan.clearX, plan.clearY))
			sim.parts[i].flags |= FLAG_STAGNANT;
	} else {
		sim.parts[i].flags |= FLAG_STAGNANT;
	}
}

// The same, for the liquids' branch, which works the clear point's place out afresh.
[[gnu::always_inline]] inline void FallBackToClearPoint(Simulation &sim, int i, int x, int y, const MovePlan &plan)
{
	FallBackToClearPoint(sim, i, x, y, plan, ClearPointAhead(plan, x, y));
}

// A held-up particle loses speed by its element's collision factor, whatever became of it. Read at the end, the
// factor is not carried through the moves.
[[gnu::always_inline]] inline void SlowByCollision(Particle &self, const Element &element)
{
	const float collision = element.Collision;
	self.vx *= collision;
	self.vy *= collision;
}

// A move clears a particle's stagnant mark, and a particle that stays where it is marks itself again. The mark is
// cleared before anything out of line sees the particle, so a grain held up by a refusal decided inline only marks
// itself (which it may already be). The flow reads what the mark was.
struct StagnantMark
{
	Particle &self;
	bool was = false;

	[[gnu::always_inline]] void GoesOn()
	{
		was |= bool(self.flags & FLAG_STAGNANT);
		self.flags &= ~FLAG_STAGNANT;
	}
};

// A held-up liquid that could not slide flows along its surface, or stays. Its side and reach go into the plan,
// which nothing reads after the flow.
[[gnu::always_inline]] inline void Flow(Simulation &sim, int i, int t, int x, int y, float gx, float gy, int nt,
                                        MovePlan &plan, int sideDraw, StagnantMark mark)
{
	mark.GoesOn();
	plan.side = SideOf(sideDraw);
	// A drop that was stuck already, among its own kind only, has settled.
	plan.reach = nt == 0 && mark.was ? settledLiquidReach : liquidReach;
	const LiquidFlow flow = HowLiquidFlows(sim, t, x, y, mark.self, plan);
	if (flow == LiquidFlow::stays) [[likely]]
		mark.self.flags |= FLAG_STAGNANT;
	else if (flow == LiquidFlow::sideways)
		FlowSideways(sim, i, t, x, y, plan);
	else
		SpreadAcrossGravityOrStay(sim, i, t, x, y, gx, gy, plan);
}

// A held-up powder or liquid with room around it slides aside, or a powder stays at its clear point and a liquid
// flows. sideDraw is the draw that picks the side.
[[gnu::noinline, gnu::cold]] inline void SlideOrFlow(Simulation &sim, int i, int t, int x, int y, float gx, float gy,
                                                     int nt, MovePlan &plan, int sideDraw, bool clearAhead,
                                                     StagnantMark mark)
{
	const Element &element = sim.elements[t];
	mark.GoesOn();
	if (SlideAside(sim, i, t, x, y, SideOf(sideDraw), plan.clearX, plan.clearY)) {
		// Nothing: the slide is the move.
	} else if (element.Falldown == powderFalldown) {
		FallBackToClearPoint(sim, i, x, y, plan, clearAhead);
	} else {
		Flow(sim, i, t, x, y, gx, gy, nt, plan, sideDraw, mark);
	}
	SlowByCollision(sim.parts[i], element);
}

// A held-up powder or liquid that has not moved on, and has drawn its side. Empty neighbours count among those of
// another type, so nt alone says whether any pixel around is not its own kind: without one, and with its clear
// point where it is, a grain only marks itself (as nearly every grain of a settled pile does every frame) and a
// drop flows.
[[gnu::always_inline]] inline void StayOrSlide(Simulation &sim, int i, int t, int x, int y, float gx, float gy, int nt,
                                               MovePlan &plan, int sideDraw, bool clearAhead, StagnantMark mark)
{
	if (clearAhead || nt) {
		SlideOrFlow(sim, i, t, x, y, gx, gy, nt, plan, sideDraw, clearAhead, mark);
		return;
	}
	const Element &element = sim.elements[t];
	if (element.Falldown == powderFalldown) [[likely]]
		mark.self.flags |= FLAG_STAGNANT;
	else
		Flow(sim, i, t, x, y, gx, gy, nt, plan, sideDraw, mark);
	SlowByCollision(mark.self, element);
}

// A held-up particle that has something else to try goes on in x alone, then in y alone. True when it moved (or
// was removed). refusalStands tells whether the move it was held up by was a refusal decided inline. Out of line,
// with a copy of the plan: few particles get here, and inline its two moves only crowd the particle loop.
[[gnu::noinline, gnu::cold]] inline bool GoesOnAlone(Simulation &sim, int i, int x, int y, MovePlan plan,
                                                     bool refusalStands)
{
	return (plan.destPixelX != x &&
	        TryAlternative(sim, i, x, y, plan.destX, plan.clearY, plan.destPixelX,
	                       PixelNear(plan.clearY, plan.destY, plan.destPixelY), plan, refusalStands)) ||
	       (plan.destPixelY != y &&
	        TryAlternative(sim, i, x, y, plan.clearX, plan.destY, PixelNear(plan.clearX, plan.destX, plan.destPixelX),
	                       plan.destPixelY, plan, refusalStands));
}

// Powders, liquids and gases go where their velocity takes them; held up, they try to go on in x alone or in y
// alone, then slide aside, flow or stay. Nearly every grain of a pile and every drop of a pool ends on one of
// the first few lines; the rest is out of line, so that what the loop keeps in registers stays there.
[[gnu::always_inline]] inline void MoveFallingMatter(Simulation &sim, int i, int t, int x, int y, float gx, float gy,
                                                     int nt, MovePlan &plan)
{
	Particle &self = sim.parts[i];
	const Element &element = sim.elements[t];
	// Told here, before any call can touch the plan, a slow particle's plan answers it without a look.
	const bool clearAhead = ClearPointAhead(plan, x, y);
	StagnantMark mark{self};
	if (sim.waterEqualisation && element.Falldown == liquidFalldown && Random() % 400 < levellingChance) {
		mark.GoesOn();
		if (!sim.LevelLiquid(x, y, i, y, int(self.flags & FLAG_WATEREQUAL)))
			return;
	}
	// The movement phase sent it here as matter, and nothing since has changed its element.
	const Outcome first =
	    TryMove(sim, i, x, y, plan.destX, plan.destY, plan.destPixelX, plan.destPixelY, t, [&mark] { mark.GoesOn(); });
	// A refusal decided inline leaves the particle as it was.
	if (first == Outcome::moved || first == Outcome::removed || (first == Outcome::blocked && !self.type))
		return;
	// Held up, it tries to go on in x alone, then in y alone. After a refusal decided inline, with no pixel to go
	// on to in x and a clear point on its own column (nothing the velocity adds to x, or too little to leave the
	// pixel), going on in y alone is the refused move again. The clear point's pixel is rounded unchecked: x lies
	// inside the world, where both roundings agree, and outside it neither gives x.
	const bool refusalStands = first == Outcome::refused;
	const bool nothingElseToTry = refusalStands && plan.destPixelX == x &&
	                              (plan.destX == plan.clearX || PixelOrOutside(plan.clearX) == x) &&
	                              sim.edgeMode != EDGE_LOOP;
	if (!nothingElseToTry) {
		mark.GoesOn();
		if (GoesOnAlone(sim, i, x, y, plan, refusalStands)) {
			SlowByCollision(self, element);
			return;
		}
	}
	// A grain that stays needs only the draw; the side is worked out where it is used.
	StayOrSlide(sim, i, t, x, y, gx, gy, nt, plan, Random(), clearAhead, mark);
}

// The particle takes the plan's path, by the branch of movement its element follows. listedAsMatter is what the
// pass's table says of its type.
[[gnu::always_inline]] inline void FollowPlan(Simulation &sim, int i, int t, int x, int y, float gx, float gy, int nt,
                                              MovePlan &plan, bool listedAsMatter)
{
	Particle &self = sim.parts[i];
	// Nearly every particle that gets here is falling matter, which the pass's table tells in one look.
	if (listedAsMatter || FallsAsMatter(sim, t)) [[likely]] {
		// Falling matter asks of its destination's pixel only whether it lies inside the world or the updated
		// area, or on a pixel it names otherwise; the flow reads its row only after a move into the world was
		// refused. Both ways of rounding agree on all of that, so the unchecked one does.
		static_assert(offsetof(MovePlan, destY) == offsetof(MovePlan, destX) + sizeof(float));
		const PixelPair dest = PixelsOrOutside(&plan.destX);
		plan.destPixelX = dest.x;
		plan.destPixelY = dest.y;
		MoveFallingMatter(sim, i, t, x, y, gx, gy, nt, plan);
		return;
	}
	plan.destPixelX = PixelOf(plan.destX);
	plan.destPixelY = PixelOf(plan.destY);
	plan.wasStagnant = self.flags & FLAG_STAGNANT;
	self.flags &= ~FLAG_STAGNANT;
	if (IsStickmanElement(t))
		MoveStickmanHead(sim, i, t, x, y);
	else if (sim.elements[t].Properties & TYPE_ENERGY)
		MoveEnergyParticle(sim, i, t, x, y, plan);
	else
		MoveSolid(sim, i, t, x, y, plan);
}

// A fast particle, out of line: few are, and the march is theirs alone.
[[gnu::noinline]] inline void MarchAndFollow(Simulation &sim, int i, int t, int x, int y, float gx, float gy, int nt,
                                             bool listedAsMatter)
{
	MovePlan plan = PlanMarch(sim, i, t, x, y, LargerSpeed(sim.parts[i]));
	FollowPlan(sim, i, t, x, y, gx, gy, nt, plan, listedAsMatter);
}
} // namespace movement

[[gnu::always_inline]] inline void Simulation::MovePhase(int i, int t, int x, int y, float gx, float gy, int nt)
{
	Particle &self = parts[i];
	// Walls, solids and settled matter stop here. The hint keeps the compiler from starting a move's work (the
	// loop's pixel, the plan) before this test, where a particle at rest would pay for it.
	const std::uint32_t velocityBits = movement::VelocityBits(self);
	if (movement::AtRest(velocityBits)) [[likely]]
		return;
	// The step of a slow particle is planned here, where the loop knows its clear point is its own pixel.
	if (movement::SlowerThanMarchStep(self, velocityBits)) [[likely]] {
		MovePlan plan = movement::PlanStep(self, x, y);
		movement::FollowPlan(*this, i, t, x, y, gx, gy, nt, plan, fallsAsMatter[t]);
	} else {
		movement::MarchAndFollow(*this, i, t, x, y, gx, gy, nt, fallsAsMatter[t]);
	}
}

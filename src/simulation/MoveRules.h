#pragma once

// How one move is judged and carried out. A moving particle tries one or more moves a frame, and nearly all of
// them end in one of a few plain ways: refused by matter it cannot displace or by a wall, into an empty pixel,
// past lighter matter that takes its place, or within its own pixel. Those are decided here, inline, from the
// move table and the walls; every move with a contact effect (absorbers, cloners, portals, light, sawing wood)
// goes through Simulation::AttemptMove in Collisions.cpp. Simulation::EvaluateMove and
// Simulation::MoveParticle are these same functions, out of line, for the element routines.

#include "simulation/MovePlan.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

#include <array>

namespace movement
{
// The occupant of pixel (x, y), inside the world, as movement sees it: the map's type byte may be stale, so the
// slot's own type decides.
[[gnu::always_inline]] inline MapEntry ResolvedEntry(const Simulation &sim, int x, int y)
{
	const MapEntry entry = sim.pmap[y][x];
	return entry ? MapEntryFor(SlotOf(entry), sim.parts[SlotOf(entry)].type) : 0;
}

// What the wall of the cell holding pixel (x, y) makes of verdict e for type pt entering it over an occupant of
// type rt.
[[gnu::always_inline]] inline int WallVerdict(const Simulation &sim, int pt, int x, int y, int rt, int e)
{
	// Inside the world both are at least 0, so the cell is a shift away.
	const unsigned cx = unsigned(x) / CELL, cy = unsigned(y) / CELL;
	const int wall = sim.wallMap[cy][cx];
	if (!wall)
		return e;
	const auto props = sim.elements[pt].Properties;
	switch (wall) {
	case WL_GAS:
		return props & TYPE_GAS ? e : 0;
	case WL_ENRGY:
		return props & TYPE_ENERGY ? e : 0;
	case WL_LIQD:
		return props & TYPE_LIQUID ? e : 0;
	case WL_POWDR:
		return props & TYPE_PART ? e : 0;
	case WL_WALL:
	case WL_AIR:
	case WL_CNDTW:
		return 0;
	case WL_EWALL:
		return sim.electricMap[cy][cx] ? e : 0;
	case WL_EHOLE:
		// An unpowered e-hole takes in everything but solids.
		if (!sim.electricMap[cy][cx] && !(props & TYPE_SOLID) && !(sim.elements[rt].Properties & TYPE_SOLID))
			return 2;
		return e;
	default:
		return e;
	}
}

// The verdict for occupants the move table leaves to their own state (3 in the table): Movement.cpp.
int SpecialVerdict(const Simulation &sim, int pt, int x, int y, MapEntry entry);

// The verdict for an element pt entering pixel (x, y) inside the world over the resolved occupant entry: 0
// blocked, 1 swap, 2 occupy (3 only for the cases the table leaves open).
[[gnu::always_inline]] inline int Verdict(const Simulation &sim, int pt, int x, int y, MapEntry entry)
{
	const int e = sim.canMove[pt][TypeOf(entry)];
	if (e == 3) [[unlikely]]
		return SpecialVerdict(sim, pt, x, y, entry);
	return WallVerdict(sim, pt, x, y, TypeOf(entry), e);
}

// Simulation::EvaluateMove.
[[gnu::always_inline]] inline int Evaluate(const Simulation &sim, int pt, int x, int y, MapEntry *entryOut = nullptr)
{
	if (!InWorld(x, y))
		return 0;
	const MapEntry entry = ResolvedEntry(sim, x, y);
	if (entryOut)
		*entryOut = entry;
	if (unsigned(pt) >= unsigned(PT_NUM))
		return 0;
	return Verdict(sim, pt, x, y, entry);
}

// Occupants that may swallow what enters them, or whose entry has an effect of its own.
inline constexpr auto mayAbsorb = [] {
	std::array<bool, PT_NUM> table{};
	for (int t : {PT_DEUT, PT_BHOL, PT_NBHL, PT_VOID, PT_PVOD, PT_WHOL, PT_NWHL, PT_VIBR, PT_BVBR})
		table[t] = true;
	return table;
}();

// The occupant of (nx, ny) takes the mover's old place (x, y): Collisions.cpp.
void SwapWithOccupant(Simulation &sim, int x, int y, int nx, int ny, MapEntry entry);

constexpr int refused = 0, allowed = 1, undecided = -1;

// Movers with rules of their own on contact, whatever their element's properties say now: light, neutrons,
// protons and electrons, the bizarre liquids that take on a filter's colours, concrete that does not sink
// through concrete and a gravity bomb that has gone off. A table, so that the test is one load.
inline constexpr auto hasContactRules = [] {
	std::array<bool, PT_NUM> table{};
	for (int t : {PT_PHOT, PT_NEUT, PT_PROT, PT_ELEC, PT_BIZR, PT_BIZRG, PT_CNCT, PT_GBMB})
		table[t] = true;
	return table;
}();

// Simulation::AttemptMove for the moves of matter (not energy) without a contact effect, decided here;
// undecided for all the others. (nx, ny) lies inside the world and differs from (x, y). knownMatter is an element
// the caller has just found to be matter, or 0: a mover of that type needs no second look at its properties.
[[gnu::always_inline]] inline int QuickAttempt(Simulation &sim, int t, int x, int y, int nx, int ny,
                                               int knownMatter = 0)
{
	const bool matter = t == knownMatter || (IsElementId(t) && !(sim.elements[t].Properties & TYPE_ENERGY));
	if (!matter || hasContactRules[t])
		return undecided;
	const MapEntry entry = ResolvedEntry(sim, nx, ny);
	const int rt = TypeOf(entry);
	const int verdict = Verdict(sim, t, nx, ny, entry);
	if (verdict == 0)
		return rt == PT_WOOD ? undecided : refused; // wood may be sawn by what it stops
	if (verdict == 2)
		return allowed;
	if (verdict != 1 || (entry && mayAbsorb[rt]))
		return undecided;
	if (InWorld(x, y) && InUnpoweredEhole(sim, x, y) && !InUnpoweredEhole(sim, nx, ny))
		return refused;
	if (entry)
		SwapWithOccupant(sim, x, y, nx, ny, entry);
	return allowed;
}

// The particle is at (nxf, nyf), on pixel (nx, ny), now: its map entry follows it, and it goes when it leaves
// the updated area.
[[gnu::always_inline]] inline int Relocate(Simulation &sim, int i, int x, int y, float nxf, float nyf, int nx, int ny)
{
	Particle &self = sim.parts[i];
	self.x = nxf;
	self.y = nyf;
	if (InWorld(x, y)) {
		if (sim.pmap[y][x] && SlotOf(sim.pmap[y][x]) == i)
			sim.pmap[y][x] = 0;
		else if (sim.photons[y][x] && SlotOf(sim.photons[y][x]) == i)
			sim.photons[y][x] = 0;
	}
	if (!InUpdatedArea(nx, ny)) {
		sim.KillParticle(i);
		return -1;
	}
	// A contact effect may have removed the particle or changed its type.
	const int t = self.type;
	if (!IsElementId(t))
		return 1;
	if (sim.elements[t].Properties & TYPE_ENERGY) {
		sim.photons[ny][nx] = MapEntryFor(i, t);
		sim.photonsEmpty = false;
	} else
		sim.pmap[ny][nx] = MapEntryFor(i, t);
	return 1;
}

// What became of a move: Simulation::MoveParticle's result, with the refusals decided inline told apart from
// the others. Such a refusal has no effect at all, so it stands for that pixel until something else changes the
// world.
enum class Outcome
{
	removed = -1,
	blocked = 0,
	moved = 1,
	refused = 2,
};

// What TryMove does before a move has any effect: for most callers, nothing.
struct NothingFirst
{
	void operator()() const {}
};

// Simulation::MoveParticle, for a caller that knows the pixel (nx, ny) of (nxf, nyf) already (and perhaps that
// an element is matter, as QuickAttempt takes it). beforeEffect runs on every way but a refusal decided inline,
// before anything out of line sees the particle.
template<class BeforeEffect = NothingFirst>
[[gnu::always_inline]] inline Outcome TryMove(Simulation &sim, int i, int x, int y, float nxf, float nyf, int nx,
                                              int ny, int knownMatter = 0, BeforeEffect beforeEffect = {})
{
	// Wrapping changes only a point whose pixel has left the inner area.
	if (sim.edgeMode == EDGE_LOOP && !InUpdatedArea(nx, ny)) {
		WrapIntoLoop(nxf, nyf);
		nx = PixelOf(nxf);
		ny = PixelOf(nyf);
	}
	Particle &self = sim.parts[i];
	const int t = self.type;
	if (t == 0) {
		beforeEffect();
		return Outcome::blocked;
	}
	if (nx == x && ny == y) {
		beforeEffect();
		self.x = nxf;
		self.y = nyf;
		return Outcome::moved;
	}
	if (InWorld(nx, ny)) {
		const int attempt = QuickAttempt(sim, t, x, y, nx, ny, knownMatter);
		if (attempt == refused)
			return Outcome::refused;
		beforeEffect();
		if (attempt == undecided && !sim.AttemptMove(i, x, y, nx, ny))
			return Outcome::blocked;
	} else {
		beforeEffect();
	}
	return Relocate(sim, i, x, y, nxf, nyf, nx, ny) < 0 ? Outcome::removed : Outcome::moved;
}

// Simulation::MoveParticle's result for an outcome: 1 moved (or stayed on its pixel), 0 blocked, -1 removed on
// leaving the world.
constexpr int MoveResult(Outcome outcome)
{
	return outcome == Outcome::refused ? 0 : int(outcome);
}

// Simulation::MoveParticle.
[[gnu::always_inline]] inline int Move(Simulation &sim, int i, int x, int y, float nxf, float nyf, int nx, int ny)
{
	return MoveResult(TryMove(sim, i, x, y, nxf, nyf, nx, ny));
}

[[gnu::always_inline]] inline int Move(Simulation &sim, int i, int x, int y, float nxf, float nyf)
{
	return Move(sim, i, x, y, nxf, nyf, PixelOf(nxf), PixelOf(nyf));
}
} // namespace movement

#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

#include <cmath>
#include <cstdint>
#include <strings.h>

// Small services that the update loop and the element routines share: charging a wire of conductive walls,
// the gravity at a point, erasing a pixel, naming an element and reading what lies between two particles.

namespace
{
// A wire cell that has run down below this charge can be charged again.
constexpr int chargeableBelow = 8;

// Stages of a wire run in the charging flood: the row above (a jump over a crossing, or the cells beside the
// run), then the row below, then done.
constexpr int aboveStart = 0, aboveRow = 1, belowStart = 2, belowRow = 3, runDone = 4;
// A start stage steps on to its row stage by adding one.
static_assert(aboveRow == aboveStart + 1 && belowRow == belowStart + 1);

bool IsWireCell(const Simulation &sim, int cx, int cy)
{
	return InCellGrid(cx, cy) && IsConductiveWall(sim.wallMap[cy][cx]);
}

bool IsChargeableWire(const Simulation &sim, int cx, int cy)
{
	return IsWireCell(sim, cx, cy) && sim.electricMap[cy][cx] < chargeableBelow;
}

// Charges the horizontal run of chargeable wire through (cx, cy) and puts it on the stack, so that the rows
// beside it are searched next. False when (cx, cy) cannot be charged.
bool ChargeWireRun(Simulation &sim, int cx, int cy)
{
	if (!IsChargeableWire(sim, cx, cy))
		return false;
	int x1 = cx, x2 = cx;
	while (x1 > 0 && IsChargeableWire(sim, x1 - 1, cy))
		x1--;
	while (x2 < XCELLS - 1 && IsChargeableWire(sim, x2 + 1, cy))
		x2++;
	for (int x = x1; x <= x2; x++)
		sim.electricMap[cy][x] = WIRE_CHARGE;
	sim.wireStack.push_back(FloodRun{x1, x2, cy, aboveStart, x1});
	return true;
}

// A one-cell-wide vertical wire may cross a one-row horizontal wire without the two charging each other. From a
// run on row cy, the cell (x, cy + side) away from the run's ends is such a crossing when the run's row is bare
// beside it on that side and the vertical wire carries on, alone, on the other side of the run.
bool IsWireCrossing(const Simulation &sim, const FloodRun &run, int x, int side)
{
	const int cy = run.y;
	const bool otherRowExists = side < 0 ? cy < YCELLS - 1 : cy > 0;
	return x != run.x1 && x != run.x2 && otherRowExists && !IsWireCell(sim, x - 1, cy + side) &&
	       !IsWireCell(sim, x + 1, cy + side) && !IsWireCell(sim, x - 1, cy - side) && IsWireCell(sim, x, cy - side) &&
	       !IsWireCell(sim, x + 1, cy - side);
}

// A run of one cell, on a vertical wire that meets a crossing row, carries on beyond that row.
bool JumpsWireCrossing(const Simulation &sim, const FloodRun &run, int side)
{
	const int x = run.x1, cy = run.y;
	const bool room = side < 0 ? cy > 1 : cy < YCELLS - 2;
	return run.x1 == run.x2 && room && IsWireCell(sim, x - 1, cy + side) && IsWireCell(sim, x, cy + side) &&
	       IsWireCell(sim, x + 1, cy + side) && !IsWireCell(sim, x - 1, cy + 2 * side) &&
	       IsWireCell(sim, x, cy + 2 * side) && !IsWireCell(sim, x + 1, cy + 2 * side);
}

// The next cell a run passes the charge to, in the order of the recursive flood. False when none is left.
bool NextWireBranch(const Simulation &sim, FloodRun &run, int &cx, int &cy)
{
	while (run.stage != runDone) {
		const bool above = run.stage == aboveStart || run.stage == aboveRow;
		const int side = above ? -1 : 1;
		if (run.stage == aboveStart || run.stage == belowStart) {
			const int after = above ? belowStart : runDone;
			const bool rowExists = above ? run.y > 0 : run.y < YCELLS - 1;
			const bool jumps = JumpsWireCrossing(sim, run, side);
			run.stage = jumps || !rowExists ? after : run.stage + 1;
			run.next = run.x1;
			if (jumps) {
				cx = run.x1;
				cy = run.y + 2 * side;
				return true;
			}
			continue;
		}
		while (run.next <= run.x2) {
			const int x = run.next++;
			if (IsChargeableWire(sim, x, run.y + side) && !IsWireCrossing(sim, run, x, side)) {
				cx = x;
				cy = run.y + side;
				return true;
			}
		}
		run.stage = above ? belowStart : runDone;
	}
	return false;
}
} // namespace

void Simulation::ElectrifyWalls(int cx, int cy)
{
	wireStack.clear();
	if (!ChargeWireRun(*this, cx, cy))
		return;
	while (!wireStack.empty()) {
		int nx, ny;
		if (NextWireBranch(*this, wireStack.back(), nx, ny))
			ChargeWireRun(*this, nx, ny);
		else
			wireStack.pop_back();
	}
}

void Simulation::GravityAt(int x, int y, float particleGravity, float newtonianFactor, float &gx, float &gy) const
{
	gx = gravityX[y / CELL][x / CELL] * newtonianFactor;
	gy = gravityY[y / CELL][x / CELL] * newtonianFactor;
	switch (gravityMode) {
	case GRAVITY_OFF:
		break;
	case GRAVITY_RADIAL:
		if (x != XCENTRE || y != YCENTRE) {
			const int ox = x - XCENTRE, oy = y - YCENTRE;
			const float k = particleGravity / std::sqrt(float(ox * ox + oy * oy));
			gx -= float(ox) * k;
			gy -= float(oy) * k;
		}
		break;
	default:
		gy += particleGravity;
		break;
	}
}

void Simulation::KillParticleAt(int x, int y)
{
	if (!InWorld(x, y))
		return;
	const MapEntry entry = photons[y][x] ? photons[y][x] : pmap[y][x];
	if (entry)
		KillParticle(SlotOf(entry));
}

int Simulation::FindElementByName(const std::string &name) const
{
	// Players write the explosives without the hyphen of their display names.
	if (!strcasecmp(name.c_str(), "C4"))
		return PT_PLEX;
	if (!strcasecmp(name.c_str(), "C5"))
		return PT_C5;
	if (!strcasecmp(name.c_str(), "NONE"))
		return PT_NONE;
	for (int t = 1; t < PT_NUM; t++) {
		const char *elementName = elements[t].Name;
		if (elements[t].Enabled && elementName && elementName[0] && !strcasecmp(elementName, name.c_str()))
			return t;
	}
	return -1;
}

int Simulation::TypeAtMidpoint(int i, int j, int t) const
{
	const Particle &a = parts[i], &b = parts[j];
	// Scripts may have moved either particle anywhere since the maps were built.
	if (t == PT_INSL) {
		const auto halfway = [](float p, float q) { return int((std::int64_t(PixelOf(p)) + PixelOf(q)) / 2); };
		const int x = halfway(a.x, b.x), y = halfway(a.y, b.y);
		const MapEntry entry = InWorld(x, y) ? pmap[y][x] : 0;
		return entry ? parts[SlotOf(entry)].type : 0;
	}
	const int x = SaturateToInt((a.x + b.x + 1) * 0.5f), y = SaturateToInt((a.y + b.y + 1) * 0.5f);
	const MapEntry entry = InWorld(x, y) ? pmap[y][x] : 0;
	return entry && parts[SlotOf(entry)].type == t ? t : 0;
}

#include "common/Random.h"
#include "simulation/MoveRules.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"
#include "simulation/elements/energy/FILT.h"

#include <bit>
#include <cmath>

// Light that is blocked or that crosses a glass surface needs the outward normal of the surface it meets. The
// surface is found on the pixel grid: step along the velocity to the first boundary pixel, walk along the
// boundary to either side, and take the normal of the chord between the two ends of the walk.

namespace
{
// The eight neighbour steps, numbered so that each turns 45 degrees from +x toward +y.
constexpr int stepX[8] = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr int stepY[8] = {0, 1, 1, 1, 0, -1, -1, -1};

// After a step in direction k a walk may only go on in k - 1, k or k + 1, so that it never doubles back.
constexpr int continuationMask[8] = {0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70, 0xE0, 0xC1};

// The walks to either side take at most this many steps each.
constexpr int boundaryWalkRounds = 10;
// From the particle's position the search for a boundary steps ahead by a sixteenth of its velocity, this many
// times at most.
constexpr int boundarySearchSteps = 20;

bool IsGlass(int type)
{
	return type == PT_GLAS || type == PT_BGLA;
}

// Light reaching a PSCN surface that touches NSCN sparks it, as in a solar cell.
void SparkPhotoelectricSurface(Simulation &sim, int x, int y)
{
	// The boundary found may be the world's own rim, which has no pixels.
	if (!InWorld(x, y))
		return;
	const MapEntry entry = sim.pmap[y][x];
	if (TypeOf(entry) != PT_PSCN)
		return;
	auto holdsNscn = [&](int nx, int ny) { return InWorld(nx, ny) && TypeOf(sim.pmap[ny][nx]) == PT_NSCN; };
	if (!holdsNscn(x - 1, y) && !holdsNscn(x + 1, y) && !holdsNscn(x, y - 1) && !holdsNscn(x, y + 1))
		return;
	Particle &cell = sim.parts[SlotOf(entry)];
	if (cell.type != PT_PSCN || cell.life != 0)
		return;
	cell.ctype = PT_PSCN;
	sim.ChangeParticleType(SlotOf(entry), x, y, PT_SPRK);
	// With sparks disabled the cell went instead, and its life now links the free chain.
	if (cell.type == PT_SPRK)
		cell.life = 4;
}
} // namespace

int Simulation::DirectionMask(float a, float b)
{
	int mask = 0;
	mask |= (a >= 0) << 0;
	mask |= (a + b >= 0) << 1;
	mask |= (b >= 0) << 2;
	mask |= (b - a >= 0) << 3;
	mask |= (a <= 0) << 4;
	mask |= (a + b <= 0) << 5;
	mask |= (b <= 0) << 6;
	mask |= (b - a <= 0) << 7;
	return mask;
}

bool Simulation::IsBlocking(int pt, int x, int y)
{
	if (pt & GLASS_SURFACE)
		return InWorld(x, y) && IsGlass(TypeOf(pmap[y][x]));
	if (!InWorld(x, y) || pt > 255)
		return true;
	return movement::Evaluate(*this, pt, x, y) == 0;
}

bool Simulation::IsBoundary(int pt, int x, int y)
{
	// Beyond the pixels next to the world every neighbour lies outside too, so no such pixel is a boundary; this
	// also keeps the neighbours of a far-away position from overflowing.
	if (x < -1 || x > XRES || y < -1 || y > YRES)
		return false;
	return IsBlocking(pt, x, y) && (!IsBlocking(pt, x, y - 1) || !IsBlocking(pt, x, y + 1) ||
	                                !IsBlocking(pt, x - 1, y) || !IsBlocking(pt, x + 1, y));
}

bool Simulation::NextBoundaryStep(int pt, int &x, int &y, int mask, int &last)
{
	if (x < 1 || x > XRES - 2 || y < 1 || y > YRES - 2)
		return false;
	if (last != -1)
		mask &= continuationMask[last];
	const int first = last == -1 ? 0 : last;
	for (int turn = 0; turn < 8; turn++) {
		const int k = (first + turn) % 8;
		if ((mask & (1 << k)) && IsBoundary(pt, x + stepX[k], y + stepY[k])) {
			x += stepX[k];
			y += stepY[k];
			last = k;
			return true;
		}
	}
	return false;
}

bool Simulation::FindSurfaceNormal(int pt, int x, int y, float dx, float dy, float &nx, float &ny)
{
	if ((dx == 0 && dy == 0) || !IsBoundary(pt, x, y))
		return false;

	struct Walk
	{
		int x, y, mask, last = -1;
		bool going = true;
	};
	Walk left{x, y, DirectionMask(-dy, dx)};
	Walk right{x, y, DirectionMask(dy, -dx)};
	int steps = 0;
	auto advance = [&](Walk &walk) {
		if (!walk.going)
			return;
		if (NextBoundaryStep(pt, walk.x, walk.y, walk.mask, walk.last))
			steps++;
		else
			walk.going = false;
	};
	for (int round = 0; round < boundaryWalkRounds && (left.going || right.going); round++) {
		advance(left);
		advance(right);
	}
	if (steps < 3 || (left.x == right.x && left.y == right.y))
		return false;

	const float chordX = float(right.x - left.x), chordY = float(right.y - left.y);
	const float length = std::hypot(chordX, chordY);
	nx = chordY / length;
	ny = -chordX / length;
	return true;
}

bool Simulation::FindSurfaceNormalNear(int pt, float xf, float yf, float dx, float dy, float &nx, float &ny)
{
	dx /= 16;
	dy /= 16;
	int x = 0, y = 0;
	bool found = false;
	for (int tries = 0; tries < boundarySearchSteps && !found; tries++) {
		x = PixelOf(xf);
		y = PixelOf(yf);
		found = IsBoundary(pt, x, y);
		if (!found) {
			xf += dx;
			yf += dy;
		}
	}
	if (!found)
		return false;
	if (pt == PT_PHOT)
		SparkPhotoelectricSurface(*this, x, y);
	return FindSurfaceNormal(pt, x, y, dx, dy, nx, ny);
}

int Simulation::PickWavelengthBin(int &ctype)
{
	const unsigned bands = unsigned(ctype) & WAVELENGTH_BANDS;
	if (!bands)
		return -1;
	const int lo = std::countr_zero(bands);
	const int hi = 31 - std::countl_zero(bands);
	if (hi - lo < 5)
		return lo + hi;
	const int draw = Random();
	const int start = lo + (draw >> 1) % (hi - lo - 4);
	if (draw & 1) {
		ctype &= 0x1F << start;
		return (start + 2) * 2;
	}
	ctype &= 0xF << start;
	return (start + 2) * 2 - 1;
}

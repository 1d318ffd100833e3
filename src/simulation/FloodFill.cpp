#include "simulation/CoordStack.h"
#include "simulation/EditShapes.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

#include <algorithm>
#include <cstring>
#include <iostream>

// Flood fills over connected particles: creating or erasing an element, writing one
// field, and sparking a connected INST conductor. Each pop covers a whole horizontal run.

const char *CoordStackOverflowException::what() const noexcept
{
	return "Maximum number of entries in the coordinate stack was exceeded";
}

namespace
{
// Drawing fills keep a margin of four pixels from the border, where particles are not
// updated; erasing fills reach the edge.
struct FillLimits
{
	int left, right, top, bottom;
};
constexpr FillLimits drawingLimits{4, XRES - 5, 4, YRES - 5};
constexpr FillLimits erasingLimits{0, XRES - 1, 0, YRES - 1};

// The property and spark fills stop one pixel past the update margin on each side.
constexpr int runLeftLimit = 3;
constexpr int runRightLimit = XRES - 4;
} // namespace

std::uint8_t *Simulation::ClearedVisitMap()
{
	floodVisited.assign(std::size_t(XRES) * YRES, 0);
	return floodVisited.data();
}

bool Simulation::WallLetsIn(int t, int x, int y) const
{
	const int cx = x / CELL, cy = y / CELL;
	const unsigned int kind = elements[t].Properties;
	switch (wallMap[cy][cx]) {
	case WL_CNDTW:
	case WL_WALL:
	case WL_AIR:
		return false;
	case WL_EWALL:
		return electricMap[cy][cx] != 0;
	case WL_LIQD:
		return kind & TYPE_LIQUID;
	case WL_POWDR:
		return kind & TYPE_PART;
	case WL_GAS:
		return kind & TYPE_GAS;
	case WL_ENRGY:
		return kind & TYPE_ENERGY;
	default:
		return true;
	}
}

int Simulation::FloodFillParticles(int x, int y, int c, int cm, int flags)
{
	const int t = c & 0xFF;
	if (!InWorld(x, y))
		return 1;
	if (cm == -1 && t) {
		if (x < drawingLimits.left || x > drawingLimits.right || y < drawingLimits.top || y > drawingLimits.bottom)
			return 1;
		if (t == PT_SPRK)
			return 1;
		cm = 0;
	}
	if (cm == -1) {
		cm = pmap[y][x] ? TypeOf(pmap[y][x]) : TypeOf(photons[y][x]);
		if (!cm)
			return wallMap[y / CELL][x / CELL] ? FloodFillWalls(x, y, WL_ERASE, -1) : -1;
	}

	const bool energyLayer = IsElementId(cm) && (elements[cm].Properties & TYPE_ENERGY);
	const ParticleMap &layer = energyLayer ? photons : pmap;
	const auto matches = [&](int px, int py) {
		if (cm ? TypeOf(layer[py][px]) != cm : (pmap[py][px] || photons[py][px]))
			return false;
		return !t || WallLetsIn(t, px, py);
	};
	if (t && !WallLetsIn(t, x, y))
		return 1;
	if (!matches(x, y))
		return 1;

	const FillLimits limits = t ? drawingLimits : erasingLimits;
	std::uint8_t *tried = ClearedVisitMap();
	CoordStack stack(coordStack);
	stack.Push(x, y);
	int result = 0;
	while (!stack.Empty()) {
		const CoordPoint start = stack.Pop();
		const int py = start.y;
		// A pixel that was painted and still matches can never change: without this the
		// fill would cycle for ever in a hole too narrow to fill its stack.
		if (tried[py * XRES + start.x] && matches(start.x, py))
			return -1;
		const Span run = ExtendRun(start.x, py, limits.left, limits.right, matches);
		const int x1 = run.first, x2 = run.last;

		for (int px = x1; px <= x2; px++) {
			if (t) {
				if (PaintParticlePoint(px, py, c, flags))
					result = 1;
			} else if (layer[py][px]) {
				KillParticle(SlotOf(layer[py][px]));
				result = 1;
			}
			tried[py * XRES + px] = 1;
		}

		for (int ny : {py - 1, py + 1}) {
			if (ny < limits.top || ny > limits.bottom)
				continue;
			for (int px = x1; px <= x2; px++) {
				if (!matches(px, ny))
					continue;
				stack.Push(px, ny);
				if (stack.Overflowing())
					return -1;
			}
		}
	}
	return result;
}

int Simulation::FloodProperty(int x, int y, std::size_t fieldOffset, PropertyValue value, PropertyType kind)
{
	if (!InWorld(x, y))
		return 0;
	const int fillType = pmap[y][x] ? TypeOf(pmap[y][x]) : TypeOf(photons[y][x]);
	if (!fillType)
		return 0;
	// Every field is four bytes; an offset past the record would write into its neighbour.
	if (fieldOffset > sizeof(Particle) - sizeof(value))
		return -1;
	const bool writes = kind == PropertyType::ElementId || kind == PropertyType::Integer ||
	                    kind == PropertyType::UInteger || kind == PropertyType::Float;
	const ParticleMap &layer = (elements[fillType].Properties & TYPE_ENERGY) ? photons : pmap;
	std::uint8_t *visited = ClearedVisitMap();
	const auto matches = [&](int px, int py) { return TypeOf(layer[py][px]) == fillType && !visited[py * XRES + px]; };

	int result = 0;
	try {
		CoordStack stack(coordStack);
		stack.PushOrThrow(x, y);
		while (!stack.Empty()) {
			const CoordPoint start = stack.Pop();
			const int py = start.y;
			const Span run = ExtendRun(start.x, py, runLeftLimit, runRightLimit, matches);
			const int x1 = run.first, x2 = run.last;
			for (int px = x1; px <= x2; px++) {
				if (!layer[py][px])
					continue;
				if (writes)
					std::memcpy(reinterpret_cast<char *>(&parts[SlotOf(layer[py][px])]) + fieldOffset, &value,
					            sizeof(value));
				visited[py * XRES + px] = 1;
				result = 1;
			}
			if (py > UPDATE_MARGIN)
				for (int px = x1; px <= x2; px++)
					if (matches(px, py - 1))
						stack.PushOrThrow(px, py - 1);
			if (py < YRES - UPDATE_MARGIN - 1)
				for (int px = x1; px <= x2; px++)
					if (matches(px, py + 1))
						stack.PushOrThrow(px, py + 1);
		}
	} catch (const CoordStackOverflowException &overflow) {
		std::cerr << overflow.what() << std::endl;
		return -1;
	}
	return result;
}

int Simulation::FloodSparkConductor(int x, int y, int c, int cm)
{
	const auto fillable = [&](int px, int py) {
		return InWorld(px, py) && TypeOf(pmap[py][px]) == cm && parts[SlotOf(pmap[py][px])].life == 0;
	};
	// A wire already sparked still counts as the wire when looking for crossings.
	const auto conductor = [&](int px, int py) {
		if (!InWorld(px, py) || !pmap[py][px])
			return false;
		const int type = TypeOf(pmap[py][px]);
		return type == cm || (type == PT_SPRK && parts[SlotOf(pmap[py][px])].ctype == cm);
	};
	// A one-pixel wire crosses a one-pixel line at (x, y + 2 dy): the three pixels
	// between are all wire, and only the middle one continues beyond.
	const auto crossingAhead = [&](int px, int py, int dy) {
		return conductor(px - 1, py + dy) && conductor(px, py + dy) && conductor(px + 1, py + dy) &&
		       conductor(px, py + 2 * dy) && !conductor(px - 1, py + 2 * dy) && !conductor(px + 1, py + 2 * dy);
	};
	// A pixel of a run that is where a one-pixel wire leaves the run on the other side.
	const auto wireLeaves = [&](int px, int py) {
		return conductor(px, py) && !conductor(px - 1, py) && !conductor(px + 1, py);
	};

	if (!fillable(x, y))
		return 1;
	CoordStack stack(coordStack);
	stack.Push(x, y);
	int result = 0;
	while (!stack.Empty()) {
		const CoordPoint start = stack.Pop();
		const int py = start.y;
		const Span run = ExtendRun(start.x, py, runLeftLimit, runRightLimit, fillable);
		const int x1 = run.first, x2 = run.last;
		for (int px = x1; px <= x2; px++)
			if (CreateParticle(PLACE_PLAIN, px, py, c & 0xFF, c >> 8) >= 0)
				result = 1;

		const bool single = x1 == x2;
		const auto pushIfFillable = [&](int px, int ny) {
			if (!fillable(px, ny))
				return true;
			stack.Push(px, ny);
			return !stack.Overflowing();
		};
		const auto spread = [&](int ny, int otherSide, bool otherSideExists) {
			for (int k = x1; k <= x2; k++) {
				const bool inside = k > x1 && k < x2;
				if (inside && otherSideExists && wireLeaves(k, otherSide))
					continue;
				if (!pushIfFillable(k, ny))
					return false;
			}
			return true;
		};

		if (py >= 5) {
			const bool jumped = single && crossingAhead(x1, py, -1);
			if (jumped ? !pushIfFillable(x1, py - 2) : !spread(py - 1, py + 1, py < YRES - 5))
				return -1;
		}
		if (py < YRES - 5) {
			const bool jumped = single && crossingAhead(x1, py, 1);
			if (jumped ? !pushIfFillable(x1, py + 2) : !spread(py + 1, py - 1, true))
				return -1;
		}
	}
	return result;
}

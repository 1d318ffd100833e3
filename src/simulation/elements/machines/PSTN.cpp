#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

// Pistons push and pull lines of particles; the base temperature sets the stroke.
Element_PSTN::Element_PSTN()
{
	Name = "PSTN";
	Colour = 0xAA9999;
	ShowInMenu(*this, SC_FORCE);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 0;
	Temperature = 283.15f;
	HeatConduct = 0;
	Description = "Piston, extends and pushes particles.";
	Update = &Element_PSTN::update;
	Graphics = &Element_PSTN::graphics;
}

namespace
{
// The longest line a piston looks along, in cells.
constexpr int LongestLine = XRES - 1;
// A frame row reaches this many cells to either side of the arm's tip.
constexpr int FrameReach = 15;
constexpr int DefaultMaxSize = 31;
constexpr int DefaultArmLimit = 255;
// A new arm segment is drawn this much darker than the piston's decoration.
constexpr int ArmShade = 60;

// The particles of a line, nearest first: a slot, or -1 for a free cell.
using Line = std::array<int, LongestLine + 1>;

struct RowMeasure
{
	int particles, spaces;
};

// What one piston cell asks of the world, in the piston's direction (dx, dy).
struct Stroke
{
	int dx, dy;
	int maxSize;
	int amount;
	bool pulling;
	int block; // an element the piston cannot move, 0 none
};

// How many cells a base segment adds to a spark's stroke.
std::int64_t Extension(float temp)
{
	return SaturateToInt(std::floor((double(temp) - 268.15) * 0.1));
}

// Moves particle i by k cells along (dx, dy), in the particle map directly.
void MoveBy(Simulation &sim, int i, int k, int dx, int dy)
{
	Particle &part = sim.parts[i];
	const int x = PixelOf(part.x), y = PixelOf(part.y);
	const int nx = x + k * dx, ny = y + k * dy;
	if (!InWorld(x, y) || !InWorld(nx, ny))
		return;
	sim.pmap[y][x] = 0;
	part.x = float(nx);
	part.y = float(ny);
	sim.pmap[ny][nx] = MapEntryFor(i, part.type);
}

// Lists the line from (x0, y0) that a stroke can move: particles up to maxSize of them,
// and free cells up to the stroke's amount.
RowMeasure MeasurePushableRow(Simulation &sim, int x0, int y0, const Stroke &stroke, Line &line)
{
	if (stroke.amount < 1 || std::int64_t(stroke.maxSize) + stroke.amount <= 0 || !InWorld(x0, y0))
		return {0, 0};
	const std::int64_t longest = std::int64_t(stroke.maxSize) + stroke.amount;
	int n = 0, spaces = 0;
	for (int x = x0, y = y0;; x += stroke.dx, y += stroke.dy) {
		const MapEntry entry = sim.pmap[y][x];
		if (sim.WallBlocks(x, y, 0) || (stroke.block && TypeOf(entry) == stroke.block))
			break;
		if (!entry) {
			line[n++] = -1;
			if (++spaces >= stroke.amount)
				break;
		} else {
			if (n - spaces >= stroke.maxSize)
				break;
			// Pulling, only a frame at the tip may lead the line.
			if (stroke.pulling && !(TypeOf(entry) == PT_FRME && x == x0 && y == y0))
				break;
			line[n++] = SlotOf(entry);
		}
		if (n >= longest || n >= LongestLine || !InWorld(x + stroke.dx, y + stroke.dy))
			break;
	}
	return {n - spaces, spaces};
}

int FreeCellsAhead(Simulation &sim, int x, int y, const Stroke &stroke)
{
	Line line;
	return MeasurePushableRow(sim, x, y, stroke, line).spaces;
}

// Pushing closes the free cells of the line from its far end; the line advances by as
// many cells as it had free.
int PushRow(Simulation &sim, int x, int y, const Stroke &stroke)
{
	Line line;
	const RowMeasure measure = MeasurePushableRow(sim, x, y, stroke, line);
	int moved = 0;
	for (int j = measure.particles + measure.spaces - 1; j >= 0; j--) {
		if (line[j] < 0)
			moved++;
		else if (moved)
			MoveBy(sim, line[j], moved, stroke.dx, stroke.dy);
	}
	return moved;
}

// Pulling drags the unbroken run from (x, y) on towards the piston: anything but the
// blocked element when sticky, only frame otherwise.
int PullRow(Simulation &sim, int x, int y, const Stroke &stroke, bool sticky)
{
	if (stroke.maxSize <= 0 || !InWorld(x, y) || !sim.pmap[y][x])
		return 0;
	Line line;
	int n = 0;
	for (int cx = x, cy = y; InWorld(cx, cy) && n < stroke.maxSize && n < LongestLine;
	     cx += stroke.dx, cy += stroke.dy) {
		const MapEntry entry = sim.pmap[cy][cx];
		const int type = TypeOf(entry);
		if (!entry || type == stroke.block || (!sticky && type != PT_FRME))
			break;
		line[n++] = SlotOf(entry);
	}
	if (!n)
		return 0;
	for (int j = 0; j < n; j++)
		MoveBy(sim, line[j], stroke.amount, -stroke.dx, -stroke.dy);
	return stroke.amount;
}

int ShiftRow(Simulation &sim, int x, int y, const Stroke &stroke, bool sticky)
{
	return stroke.pulling ? PullRow(sim, x, y, stroke, sticky) : PushRow(sim, x, y, stroke);
}

bool IsFrame(const Simulation &sim, int x, int y)
{
	return InWorld(x, y) && TypeOf(sim.pmap[y][x]) == PT_FRME;
}

bool IsStickyFrame(const Simulation &sim, int x, int y)
{
	return sim.parts[SlotOf(sim.pmap[y][x])].tmp == 0;
}

// The retracted arm segments behind the tip go.
void RemoveArm(Simulation &sim, int x, int y, const Stroke &stroke)
{
	for (int j = 1; j <= stroke.amount; j++) {
		const int ax = x - j * stroke.dx, ay = y - j * stroke.dy;
		if (InWorld(ax, ay) && sim.pmap[ay][ax])
			sim.KillParticle(SlotOf(sim.pmap[ay][ax]));
	}
}

// The length of one side of a frame row across the arm's tip (x, y), and the tightest
// amount its cells can move.
int MeasureFrameSide(Simulation &sim, int x, int y, int side, Stroke &stroke)
{
	const int px = stroke.dy ? 1 : 0, py = stroke.dx ? 1 : 0;
	Stroke measuring = stroke;
	if (stroke.pulling) {
		measuring.dx = -stroke.dx;
		measuring.dy = -stroke.dy;
	}
	const int first = side > 0 && !stroke.pulling ? 0 : 1;
	for (int c = first; c < FrameReach; c++) {
		const int fx = x + side * c * px, fy = y + side * c * py;
		if (!IsFrame(sim, fx, fy))
			return c;
		measuring.amount = stroke.amount;
		stroke.amount = std::min(stroke.amount, FreeCellsAhead(sim, fx, fy, measuring));
	}
	return FrameReach;
}

// A frame row at the tip moves as one block, as far as its tightest cell allows, each
// cell with the line resting on it.
int ShiftFrame(Simulation &sim, int x, int y, Stroke stroke)
{
	const int px = stroke.dy ? 1 : 0, py = stroke.dx ? 1 : 0;
	const int positive = MeasureFrameSide(sim, x, y, 1, stroke);
	const int negative = MeasureFrameSide(sim, x, y, -1, stroke);
	for (int c = 1; c < positive; c++)
		ShiftRow(sim, x + c * px, y + c * py, stroke, IsStickyFrame(sim, x + c * px, y + c * py));
	for (int c = 1; c < negative; c++)
		ShiftRow(sim, x - c * px, y - c * py, stroke, IsStickyFrame(sim, x - c * px, y - c * py));
	if (stroke.pulling)
		RemoveArm(sim, x, y, stroke);
	return ShiftRow(sim, x, y, stroke, IsStickyFrame(sim, x, y));
}

int ShiftFramedStack(Simulation &sim, int x, int y, const Stroke &stroke, bool sticky)
{
	if (IsFrame(sim, x, y))
		return ShiftFrame(sim, x, y, stroke);
	if (stroke.pulling)
		RemoveArm(sim, x, y, stroke);
	return ShiftRow(sim, x, y, stroke, sticky);
}

// Push (PSCN) or pull (anything else), decided by the last fresh spark beside the base;
// false without one.
bool FindTrigger(const Simulation &sim, int x, int y, bool &pulling)
{
	constexpr Offset triggers[8] = {{-2, 0}, {-1, 0}, {0, -2}, {0, -1}, {0, 1}, {0, 2}, {1, 0}, {2, 0}};
	bool found = false;
	for (auto [dx, dy] : triggers) {
		const MapEntry entry = sim.pmap[y + dy][x + dx];
		if (TypeOf(entry) != PT_SPRK || sim.parts[SlotOf(entry)].life != 3)
			continue;
		pulling = sim.parts[SlotOf(entry)].ctype != PT_PSCN;
		found = true;
	}
	return found;
}

// Walks the piston from its base along (dx, dy): the base segments add up the stroke,
// the arm segments the arm. False when the walk ran off the world.
bool WalkPiston(const Simulation &sim, int i, int x, int y, int dx, int dy, std::int64_t &stroke, int &arm, int &ex,
                int &ey)
{
	stroke = -1;
	arm = 0;
	for (int n = 0, cx = x, cy = y;; n++, cx += dx, cy += dy) {
		const MapEntry entry = sim.pmap[cy][cx];
		if (TypeOf(entry) == PT_PSTN) {
			const Particle &segment = sim.parts[SlotOf(entry)];
			if (segment.life == 0) {
				if (arm) {
					ex = cx, ey = cy;
					return true;
				}
				stroke += Extension(segment.temp);
			} else
				arm++;
		} else if (n == 0)
			stroke += Extension(sim.parts[i].temp);
		else {
			ex = cx, ey = cy;
			return true;
		}
		if (!InWorld(cx + dx, cy + dy))
			return false;
	}
}

unsigned int DarkerArm(unsigned int dcolour)
{
	const int r = std::max(int((dcolour >> 16) & 0xFF) - ArmShade, 0);
	const int g = std::max(int((dcolour >> 8) & 0xFF) - ArmShade, 0);
	const int b = std::max(int(dcolour & 0xFF) - ArmShade, 0);
	return (dcolour & 0xFF000000u) | unsigned(r) << 16 | unsigned(g) << 8 | unsigned(b);
}

void GrowArm(Simulation &sim, const Particle &base, int ex, int ey, int n, int dx, int dy)
{
	for (int j = 0; j < n; j++) {
		const int segment = sim.CreateParticle(PLACE_FORCED, ex + j * dx, ey + j * dy, PT_PSTN);
		if (segment < 0)
			continue;
		sim.parts[segment].life = 1;
		if (base.dcolour)
			sim.parts[segment].dcolour = DarkerArm(base.dcolour);
	}
}
} // namespace

int Element_PSTN::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	const Particle &self = parts[i];
	if (self.life)
		return 0;
	bool pulling = false;
	if (!FindTrigger(sim, x, y, pulling))
		return 0;
	const int maxSize = self.tmp ? self.tmp : DefaultMaxSize;
	const int armLimit = self.tmp2 ? self.tmp2 : DefaultArmLimit;
	for (auto [dx, dy] : {Offset{-1, 0}, {0, -1}, {0, 1}, {1, 0}}) {
		if (TypeOf(pmap[y + dy][x + dx]) != PT_PSTN)
			continue;
		std::int64_t stroke;
		int arm, ex, ey;
		if (!WalkPiston(sim, i, x, y, dx, dy, stroke, arm, ex, ey))
			continue;
		if (!pulling) {
			if (stroke + arm > armLimit)
				stroke = std::int64_t(armLimit) - arm;
			if (stroke <= 0)
				continue;
			const Stroke push{dx, dy, maxSize, int(stroke), false, self.ctype};
			const int n = ShiftFramedStack(sim, ex, ey, push, true);
			if (!n)
				continue;
			GrowArm(sim, self, ex, ey, n, dx, dy);
			return 0;
		}
		stroke = std::min<std::int64_t>(stroke, arm);
		if (stroke <= 0 || arm <= 0)
			continue;
		const Stroke pull{dx, dy, maxSize, int(stroke), true, self.ctype};
		ShiftFramedStack(sim, ex, ey, pull, true);
		return 0;
	}
	return 0;
}

int Element_PSTN::graphics(GraphicsContext &, const Particle &cpart, int, int, int &, int &, int &colr, int &colg,
                           int &, int &, int &, int &, int &)
{
	if (cpart.life) {
		colr -= ArmShade;
		colg -= ArmShade;
	}
	return 0;
}

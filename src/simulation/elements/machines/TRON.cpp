#include "common/HsvColour.h"
#include "common/Random.h"
#include "simulation/PixelModes.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

#include <array>

namespace
{
// Bits of a TRON particle's tmp.
constexpr int TRON_HEAD = 0x1;
constexpr int TRON_NOGROW = 0x2;
constexpr int TRON_WAIT = 0x4; // made this frame by a lower slot: skips one update
constexpr int TRON_NODIE = 0x8;
constexpr int TRON_DEATH = 0x10; // the head crashed
constexpr int TRON_DIRECTION_SHIFT = 5;
constexpr int TRON_COLOUR_SHIFT = 11; // 5 bits of the hue, which starts at bit 7
constexpr int TRON_NORANDOM = 0x10000;
// What a tail segment keeps of its head: dying, no death and the colour.
constexpr int TRON_TAIL_KEEPS = 0xF818;
// What a new head takes over from the old: no growth, no death, the hue, no random turns.
constexpr int TRON_HEAD_KEEPS = 0x1F80A;

// 0 left, 1 up, 2 right, 3 down; adding 1 turns clockwise.
constexpr int TronDX[4] = {-1, 0, 1, 0};
constexpr int TronDY[4] = {0, -1, 0, 1};

// A head grows its tail once its move counter passes this.
constexpr int GrowthMoves = 99;
constexpr int StartingCounter = 5;

using ColourTable = std::array<unsigned int, 32>;

// Every 16th hue at full saturation and value. Hues past 359 have no colour of their
// own and repeat the last one.
ColourTable BuildColourTable()
{
	ColourTable table{};
	int r = 0, g = 0, b = 0;
	for (int k = 0; k < 32; k++) {
		HsvToRgb(16 * k, 255, 255, &r, &g, &b);
		table[k] = unsigned(r) << 16 | unsigned(g) << 8 | unsigned(b);
	}
	return table;
}

const ColourTable &Colours()
{
	static const ColourTable table = BuildColourTable();
	return table;
}

int Direction(int tmp)
{
	return (tmp >> TRON_DIRECTION_SHIFT) & 3;
}

// Whether the head may count on entering this pixel n frames from now: free, an open
// switch or see-through INVIS, or a fading particle that will be gone by then.
bool CellPassable(const Simulation &sim, MapEntry entry, int n)
{
	if (!entry)
		return true;
	const Particle &part = sim.parts[SlotOf(entry)];
	const int type = TypeOf(entry);
	if (type == PT_SWCH && part.life >= 10)
		return true;
	if (type == PT_INVIS && part.tmp2 == 1)
		return true;
	const unsigned int properties = sim.elements[type].Properties;
	if ((properties & PROP_LIFE_KILL_DEC) && part.life > 0)
		return part.life < n;
	if ((properties & PROP_LIFE_KILL) && (properties & PROP_LIFE_DEC))
		return part.life < n;
	return false;
}

bool CellOpen(const Simulation &sim, int x, int y, int n)
{
	if (x < 5 || x > XRES - 5 || y < 5 || y > YRES - 5)
		return false;
	return !sim.wallMap[y / CELL][x / CELL] && CellPassable(sim, sim.pmap[y][x], n);
}

// The free area ahead within `length` cells, the corridors to either side included.
int ClearRunLength(const Simulation &sim, int x, int y, int direction, int length)
{
	const int dx = TronDX[direction], dy = TronDY[direction];
	int rx = x, ry = y, count = 0;
	for (int k = 1; k <= length; k++) {
		rx += dx;
		ry += dy;
		if (!CellOpen(sim, rx, ry, k - 1))
			return count;
		count++;
		for (int side : {-1, 1})
			for (int j = 1; j < length - k; j++) {
				if (!CellOpen(sim, rx + side * j * dy, ry + side * j * dx, j + k - 1))
					break;
				count++;
			}
	}
	return count;
}

// 1 when a new head was made at (x, y), -1 when it could not be.
int PlaceNewHead(Simulation &sim, int x, int y, int i, int direction)
{
	const int np = sim.CreateParticle(PLACE_PLAIN, x, y, PT_TRON);
	if (np < 0)
		return -1;
	Particle &old = sim.parts[i];
	if (old.life > GrowthMoves) {
		if (!(old.tmp & TRON_NOGROW) && old.tmp2 < INT_MAX)
			old.tmp2++;
		old.life = StartingCounter;
	}
	Particle &head = sim.parts[np];
	head.tmp = (old.tmp & TRON_HEAD_KEEPS) | TRON_HEAD | direction << TRON_DIRECTION_SHIFT;
	if (np > i)
		head.tmp |= TRON_WAIT;
	head.ctype = old.ctype;
	head.tmp2 = old.tmp2;
	head.life = old.life < INT_MAX - 2 ? old.life + 2 : INT_MAX;
	return 1;
}

// The way the head goes: on, unless one of two other ways looks freer.
int ChooseDirection(const Simulation &sim, const Particle &self, int x, int y)
{
	const int original = Direction(self.tmp);
	const bool turnsAtRandom = !(self.tmp & TRON_NORANDOM);
	const int d = Random() % 340;
	const int direction = ((d == 1 || d == 3) && turnsAtRandom) ? (original + d) & 3 : original;
	const int first = ClearRunLength(sim, x, y, direction, self.tmp2);
	if (first >= self.tmp2)
		return direction;
	int s, l;
	if (!turnsAtRandom) {
		s = (direction + 1) & 3;
		l = (direction + 3) & 3;
	} else if (direction == original) {
		const int t = direction + (Random() % 2) * 2 + 1;
		s = t % 4;
		l = (s + 2) & 3;
	} else {
		s = original;
		l = (direction + 2) & 3;
	}
	const int second = ClearRunLength(sim, x, y, s, self.tmp2);
	const int last = ClearRunLength(sim, x, y, l, self.tmp2);
	if (last > first && last > second)
		return l;
	if (second > first)
		return s;
	return direction;
}
} // namespace

// A self-steering worm that leaves a fading tail behind it.
Element_TRON::Element_TRON()
{
	Name = "TRON";
	Colour = 0xA9FF00;
	ShowInMenu(*this, SC_SPECIAL);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 0;
	Temperature = 0.0f;
	HeatConduct = 40;
	Properties = TYPE_SOLID | PROP_LIFE_DEC | PROP_LIFE_KILL;
	Description = "Smart particles, Travels in straight lines and avoids obstacles. Grows with time.";
	Update = &Element_TRON::update;
	Graphics = &Element_TRON::graphics;
	Colours();
}

int Element_TRON::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	Particle &self = parts[i];
	if (self.tmp & TRON_WAIT) {
		self.tmp &= ~TRON_WAIT;
		return 0;
	}
	if (self.tmp & TRON_HEAD) {
		const int direction = ChooseDirection(sim, self, x, y);
		if (PlaceNewHead(sim, x + TronDX[direction], y + TronDY[direction], i, direction) == -1)
			self.tmp |= TRON_DEATH;
		// What is left behind is tail.
		self.life = self.tmp2;
		self.tmp &= TRON_TAIL_KEEPS;
	} else if ((self.tmp & TRON_NODIE) && self.life < INT_MAX)
		self.life++;
	return 0;
}

int Element_TRON::graphics(GraphicsContext &, const Particle &cpart, int, int, int &pixelMode, int &cola, int &colr,
                           int &colg, int &colb, int &firea, int &firer, int &fireg, int &fireb)
{
	const unsigned int colour = Colours()[(cpart.tmp >> TRON_COLOUR_SHIFT) & 31];
	colr = int((colour >> 16) & 0xFF);
	colg = int((colour >> 8) & 0xFF);
	colb = int(colour & 0xFF);
	if (cpart.tmp & TRON_HEAD)
		pixelMode |= PMODE_GLOW;
	if (cpart.tmp & TRON_DEATH) {
		pixelMode |= FIRE_ADD | PMODE_FLARE;
		firea = 255;
		firer = colr;
		fireg = colg;
		fireb = colb;
	}
	if (!(cpart.tmp & TRON_HEAD) && cpart.life < cpart.tmp2) {
		pixelMode |= PMODE_BLEND;
		pixelMode &= ~PMODE_FLAT;
		cola = SaturateToInt(float(cpart.life) / float(cpart.tmp2) * 255.0f);
	}
	return 0;
}

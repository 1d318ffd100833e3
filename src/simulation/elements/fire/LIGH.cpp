#include "common/Random.h"
#include "simulation/GraphicsContext.h"
#include "simulation/PixelModes.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Ignition.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/Retyping.h"
#include "simulation/elements/Voids.h"
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <utility>

namespace
{
// Branching state of a bolt particle, its tmp2.
constexpr int Inner = 0;       // part of a segment: acts, then goes
constexpr int GrowsTwo = 2;    // the end of a segment that forks
constexpr int WaitsAFrame = 3; // holds still for one frame
constexpr int Spent = -1;      // has acted and goes next frame

float Heated(float temp, float by)
{
	return ClampTemperature(temp + by);
}

// A share of a bolt's power in whole units; what the bolt does drops the remainder.
int ShareOf(int power, int divisor)
{
	return power / divisor;
}

// A bolt's strength on its neighbours: it grows with its heat and, in steps, with its life.
int PowerOf(const Particle &bolt)
{
	const int lifeSteps = bolt.life / 40 + 1;
	const float product = float(lifeSteps) * bolt.temp;
	return SaturateToInt(double(product) * 0.65);
}

int Diminished(int life, int by)
{
	return int(Clamp(std::int64_t(life) - by, std::int64_t(INT_MIN), std::int64_t(INT_MAX)));
}

// Lightning shocks a stickman, unless it carries lightning itself.
void Shock(Particle &stickman, const StickmanRecord &record, int power)
{
	if (record.element != PT_LIGH)
		stickman.life = Diminished(stickman.life, power / 100);
}

// What the bolt does to one neighbour by its type. False when the neighbour is done with
// and the common effects are skipped.
bool StrikeByType(Simulation &sim, int x, int y, int r, int rt, int nx, int ny, int power)
{
	Particle &other = sim.parts[r];
	switch (rt) {
	case PT_LIGH:
	case PT_TESC:
		return false;
	case PT_FIRE:
	case PT_CLNE:
	case PT_THDR:
	case PT_DMND:
		other.temp = Heated(other.temp, float(ShareOf(power, 10)));
		return false;
	case PT_COAL:
	case PT_BCOL:
		if (other.life > 100)
			other.life = 99;
		break;
	case PT_STKM:
		Shock(other, sim.player, power);
		break;
	case PT_STKM2:
		Shock(other, sim.player2, power);
		break;
	case PT_HEAC:
		other.temp = Heated(other.temp, float(ShareOf(power, 10)));
		if (other.temp > sim.elements[PT_HEAC].HighTemperature) {
			if (Retype(sim, r, nx, ny, PT_LAVA))
				other.ctype = PT_HEAC;
		}
		break;
	case PT_PLUT:
	case PT_DEUT:
		other.temp = Heated(other.temp, float(power));
		sim.pressure[y / CELL][x / CELL] += float(ShareOf(power, 35));
		if (OneIn(3) && Retype(sim, r, nx, ny, PT_NEUT)) {
			other.life = Random() % 480 + 480;
			other.vx = float(Random() % 10 - 5);
			other.vy = float(Random() % 10 - 5);
		}
		break;
	default:
		break;
	}
	return true;
}

// Every neighbour not dealt with above is sparked when it conducts, shaken and heated.
void StrikeCommon(Simulation &sim, int x, int y, int r, int rt, int nx, int ny, int power)
{
	const Element &element = sim.elements[rt];
	if ((element.Properties & PROP_CONDUCTS) && sim.parts[r].life == 0)
		sim.CreateParticle(r, nx, ny, PT_SPRK);
	sim.pressure[y / CELL][x / CELL] += float(ShareOf(power, 400));
	if (element.HeatConduct)
		sim.parts[r].temp = ClampTemperature(float(double(sim.parts[r].temp) + power * 0.7692307692307692));
}

void Ignite(Simulation &sim, int x, int y, int surroundSpace, int r, int rt, int nx, int ny)
{
	if (rt == PT_SPNG && sim.parts[r].life != 0)
		return;
	if (!CanCatch(sim, rt, surroundSpace) || !WinsIgnitionDraw(sim, rt, nx, ny))
		return;
	SetAlight(sim, r, nx, ny, rt);
	if (sim.elements[rt].Explosive)
		sim.pressure[y / CELL][x / CELL] += IgnitionBlast;
}

// Whether a bolt of type c goes on past a pixel where it could not be placed.
bool PassesOver(const Simulation &sim, int x, int y, int c)
{
	if (!InWorld(x, y))
		return false;
	const MapEntry entry = sim.pmap[y][x];
	const int type = TypeOf(entry);
	if (type == PT_BHOL || type == PT_NBHL)
		return false;
	const Particle &part = sim.parts[SlotOf(entry)];
	const bool hole = type == PT_VOID || (type == PT_PVOD && part.life > 9);
	return !(hole && VoidTakes(part, c));
}
// Draws one straight segment of a bolt. Its inner particles act once and go; its last one
// carries two thirds of the life on and may fork, the more likely the weaker the fork limit.
void CreateLightningLine(Simulation &sim, int x1, int y1, int x2, int y2, int c, int temp, int life, int tmp, int tmp2)
{
	const std::int64_t limit = std::int64_t(tmp2) * tmp2 / 10 + 60;
	const bool steep = std::llabs(std::int64_t(y2) - y1) > std::llabs(std::int64_t(x2) - x1);
	if (steep) {
		std::swap(x1, y1);
		std::swap(x2, y2);
	}
	const int a1 = x1, a2 = x2;
	int b = y1;
	const int bstep = y1 < y2 ? 1 : -1;
	const float de =
	    a2 == a1 ? 0.0f : float(std::llabs(std::int64_t(y2) - y1)) / float(std::int64_t(a2) - std::int64_t(a1));
	const int astep = a1 <= a2 ? 1 : -1;
	float e = 0.0f;
	for (int a = a1;; a += astep) {
		const int px = steep ? b : a, py = steep ? a : b;
		const int p = sim.CreateParticle(PLACE_PLAIN, px, py, c);
		if (p >= 0) {
			Particle &part = sim.parts[p];
			part.temp = float(temp);
			part.tmp = tmp;
			if (a == a2) {
				part.tmp2 = Random() % 200 > limit ? GrowsTwo : 1;
				const int dimming = Random() % 2;
				part.life = SaturateToInt(life * 0.6666666666666666 - double(dimming));
			} else {
				part.tmp2 = Inner;
				part.life = life;
			}
		} else if (!PassesOver(sim, px, py, c)) {
			return;
		}
		if (a == a2)
			return;
		e += de;
		if (astep > 0 && e >= 0.5f) {
			b += bstep;
			e -= 1.0f;
		} else if (astep < 0 && e <= -0.5f) {
			b += bstep;
			e += 1.0f;
		}
	}
}

// The point len pixels from (x, y) in the direction of angle degrees (0 right, 90 up).
void PointAlong(int x, int y, int angle, int len, int &x2, int &y2)
{
	const double radians = angle * std::numbers::pi / 180.0;
	x2 = SaturateToInt(double(x) + std::trunc(len * std::cos(radians)));
	y2 = SaturateToInt(double(y) + std::trunc(-std::sin(radians) * len));
}

// The end of a segment grows one new segment (two when it forks), a little off its own
// direction and as long as 1.5 to 2.5 times its life.
void Branch(Simulation &sim, Particle &bolt, int x, int y)
{
	const int turn = Random() % 60;
	const int angle = int((std::int64_t(turn) + bolt.tmp - 30) % 360);
	const int reach = int(Random() % (std::int64_t(bolt.life) + 1));
	const int len = SaturateToInt(double(reach) + 1.5 * bolt.life);
	int x2, y2;
	PointAlong(x, y, angle, len, x2, y2);
	const int temp = SaturateToInt(bolt.temp);
	CreateLightningLine(sim, x, y, x2, y2, PT_LIGH, temp, bolt.life, angle, bolt.tmp2);
	if (bolt.tmp2 == GrowsTwo) {
		const int spread = Random() % 200;
		const int angle2 = (angle - spread + 100) % 360;
		PointAlong(x, y, angle2, len, x2, y2);
		CreateLightningLine(sim, x, y, x2, y2, PT_LIGH, temp, bolt.life, angle2, bolt.tmp2);
	}
	bolt.tmp2 = Spent;
}

} // namespace

// Each bolt particle heats, lights, sparks and shakes what lies within two pixels, then the
// end of a segment grows the bolt on. Every particle of a bolt is gone within two frames.
int Element_LIGH::update(Simulation &sim, int i, int x, int y, int surroundSpace, int, Particle *parts,
                         ParticleMap &pmap)
{
	Particle &self = parts[i];
	const int power = PowerOf(self);
	if (sim.ambientHeatEnabled) {
		float &ambient = sim.ambientHeat[y / CELL][x / CELL];
		ambient = std::min(ambient + float(ShareOf(power, 50)), float(MAX_TEMP));
	}
	for (auto [dx, dy] : Neighbours<2>) {
		const int nx = x + dx, ny = y + dy;
		const MapEntry entry = pmap[ny][nx];
		if (!entry)
			continue;
		const int rt = TypeOf(entry), r = SlotOf(entry);
		Ignite(sim, x, y, surroundSpace, r, rt, nx, ny);
		if (StrikeByType(sim, x, y, r, rt, nx, ny, power))
			StrikeCommon(sim, x, y, r, rt, nx, ny, power);
	}

	if (self.tmp2 == WaitsAFrame)
		self.tmp2 = Inner;
	else if (self.tmp2 < 0)
		sim.KillParticle(i);
	else if (self.tmp2 == Inner || self.life <= 1)
		self.tmp2 = Spent;
	else
		Branch(sim, self, x, y);
	return 1;
}

// A bolt is a pale glow.
int Element_LIGH::graphics(GraphicsContext &, const Particle &, int, int, int &pixelMode, int &, int &colr, int &colg,
                           int &colb, int &firea, int &firer, int &fireg, int &fireb)
{
	firea = 120;
	firer = colr = 235;
	fireg = colg = 245;
	fireb = colb = 255;
	pixelMode |= FIRE_ADD | PMODE_GLOW;
	return 1;
}

// A branching bolt of lightning.
Element_LIGH::Element_LIGH()
{
	Name = "LIGH";
	Colour = 0xFFFFC0;
	ShowInMenu(*this, SC_EXPLOSIVE);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 1;
	HeatConduct = 0;
	Description = "Lightning. Change the brush size to set the size of the lightning.";
	Update = &Element_LIGH::update;
	Graphics = &Element_LIGH::graphics;
}

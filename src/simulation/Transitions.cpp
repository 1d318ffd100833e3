#include "common/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

#include <algorithm>
#include <cmath>

// Changes of state: melting, boiling, freezing and condensing when a particle's
// temperature crosses its element's thresholds, and crushing under pressure or
// Newtonian gravity. A threshold names the element to become, or SPECIAL_TRANSITION
// for the rules below, which depend on what the particle carries.

namespace
{
// Lava that carries no meltable element cools into stone below this.
constexpr float StoneFreezes = 973.0f;
constexpr float WaterFreezes = 273.15f;

bool IsSpecial(int target)
{
	return target == SPECIAL_TRANSITION;
}

bool IsElementTarget(int target)
{
	return target >= 0 && target < PT_NUM;
}
} // namespace

// Ceramic melts later under pressure: the summed pressure around it raises its point.
float Simulation::CeramicMeltingPoint(int x, int y) const
{
	const float around = pressure[(y - 2) / CELL][x / CELL] + pressure[y / CELL][x / CELL] +
	                     pressure[(y + 2) / CELL][x / CELL] + pressure[y / CELL][(x - 2) / CELL] +
	                     pressure[y / CELL][(x + 2) / CELL];
	return elements[PT_CRMC].HighTemperature + std::max(0.0f, 2.0f * around);
}

// Melting or freezing, once heat has found that a threshold is crossed. Out of line, so that
// ice that only warms or cools, which comes here whenever its temperature moves, returns
// without this stack frame.
[[gnu::noinline]] int Simulation::CrossThreshold(int i, int t, int x, int y, float c, float ch, bool melts,
                                                 bool &transitioned)
{
	const Element &element = elements[t];
	int target = NO_TRANSITION, carried = -1;
	if (melts) {
		const int h = element.HighTemperatureTransition;
		target = IsSpecial(h) ? MeltingTarget(i, t, c, ch, x, y, carried) : h;
	} else {
		const int l = element.LowTemperatureTransition;
		target = IsSpecial(l) ? SolidifyingTarget(i, t, c, ch, x, y) : l;
	}
	if (!IsElementTarget(target))
		return t;
	return ChangeByTemperature(i, t, target, x, y, carried, transitioned);
}

int Simulation::ApplyTemperatureTransition(int i, int t, int x, int y, float c, float ch, bool melts, bool freezes,
                                           bool &transitioned)
{
	Particle &part = parts[i];
	if (t == PT_ICEI || t == PT_SNOW) {
		// Ice remembers what it melts back into; plain water when that is lost.
		const int w = part.ctype;
		if (!IsElementId(w) || !elements[w].Enabled || w == PT_ICEI || w == PT_SNOW)
			part.ctype = PT_WATR;
	}
	if (!melts && !freezes)
		return t;
	return CrossThreshold(i, t, x, y, c, ch, melts, transitioned);
}

int Simulation::MeltingTarget(int i, int t, float c, float ch, int x, int y, int &carried)
{
	Particle &part = parts[i];
	switch (t) {
	case PT_ICEI:
	case PT_SNOW: {
		const int w = part.ctype;
		if (!IsElementId(w) || w == t)
			return NO_TRANSITION;
		// Frozen ice-forming liquids melt at their own point, anything else at 0 °C.
		const int refreezes = elements[w].LowTemperatureTransition;
		const float point = refreezes == PT_SNOW || refreezes == PT_ICEI ? elements[w].LowTemperature : WaterFreezes;
		if (c < point)
			return NO_TRANSITION;
		part.ctype = 0;
		part.life = 0;
		return w;
	}
	case PT_SLTW: {
		const int r = Random();
		return (r & 3) == 0 ? PT_SALT : PT_WTRV;
	}
	case PT_BRMT:
		if (part.ctype == PT_TUNG) {
			if (ch < elements[PT_TUNG].HighTemperature)
				return NO_TRANSITION;
			carried = PT_TUNG;
		}
		return PT_LAVA;
	case PT_CRMC:
		return ch >= CeramicMeltingPoint(x, y) ? PT_LAVA : NO_TRANSITION;
	default:
		return NO_TRANSITION;
	}
}

int Simulation::SolidifyingTarget(int i, int t, float c, float ch, int x, int y)
{
	Particle &part = parts[i];
	if (t == PT_WTRV)
		return c < 273.0f ? PT_RIME : PT_DSTW;
	if (t != PT_LAVA)
		return NO_TRANSITION;

	const int w = part.ctype;
	if (!IsElementId(w) || w == PT_LAVA || !elements[w].Enabled)
		return c < StoneFreezes ? PT_STNE : NO_TRANSITION;
	switch (w) {
	case PT_THRM: {
		// Molten thermite sets as the metal it made.
		if (c >= elements[PT_BMTL].HighTemperature)
			return NO_TRANSITION;
		const bool ownPoint = elements[PT_THRM].HighTemperatureTransition == PT_LAVA;
		if (c >= (ownPoint ? elements[PT_THRM].HighTemperature : StoneFreezes))
			return NO_TRANSITION;
		part.ctype = 0;
		part.tmp = 0;
		return PT_BMTL;
	}
	case PT_TUNG:
		if (c >= elements[PT_TUNG].HighTemperature)
			return NO_TRANSITION;
		part.ctype = 0;
		return PT_TUNG;
	case PT_CRMC:
		if (ch >= CeramicMeltingPoint(x, y))
			return NO_TRANSITION;
		part.ctype = 0;
		return PT_CRMC;
	case PT_VIBR:
	case PT_BVBR:
		if (c >= WaterFreezes)
			return NO_TRANSITION;
		break;
	default:
		break;
	}

	const bool ownPoint = elements[w].HighTemperatureTransition == PT_LAVA || w == PT_HEAC;
	if (c >= (ownPoint ? elements[w].HighTemperature : StoneFreezes))
		return NO_TRANSITION;
	if (w == PT_PLUT) {
		// Molten plutonium melts on as plain lava and so later sets as stone.
		part.tmp = 0;
		return PT_LAVA;
	}
	part.ctype = 0;
	return w;
}

int Simulation::ChangeByTemperature(int i, int t, int n, int x, int y, int carried, bool &transitioned)
{
	Particle &part = parts[i];
	if (n == PT_ICEI || n == PT_LAVA || n == PT_SNOW)
		part.ctype = t; // what it melts back into, or what the lava is made of
	if (!(n == PT_ICEI && t == PT_FRZW))
		part.life = 0;
	if (n == PT_FIRE)
		part.tmp = 0;
	// Boiling pushes the air aside.
	if ((elements[n].Properties & TYPE_GAS) && !(elements[t].Properties & TYPE_GAS))
		pressure[y / CELL][x / CELL] += 0.5f;
	transitioned = true;
	if (n == 0) {
		KillParticle(i);
		return 0;
	}
	ChangeParticleType(i, x, y, n);
	if (!part.type)
		return 0;
	if (n == PT_FIRE || n == PT_CFLM || n == PT_PLSM)
		part.life = Random() % 50 + 120;
	if (carried >= 0)
		part.ctype = carried;
	if (part.type == PT_LAVA) {
		// Lava remembers the simplest form of what melted.
		if (part.ctype == PT_BRMT)
			part.ctype = PT_BMTL;
		else if (part.ctype == PT_SAND || part.ctype == PT_BGLA)
			part.ctype = PT_GLAS;
		else if (part.ctype == PT_PQRT)
			part.ctype = PT_QRTZ;
	}
	return part.type;
}

// Lava's glow follows its heat; burning thermite and plutonium keep it white hot.
void Simulation::GlowLava(Particle &part)
{
	part.temp = ClampTemperature(part.temp);
	part.life = SaturateToInt(Clamp((part.temp - 700.0f) / 7.0f, 0.0f, 400.0f));
	if (part.ctype == PT_THRM && part.tmp > 0) {
		part.tmp--;
		part.temp = 3500.0f;
	}
	if (part.ctype == PT_PLUT && part.tmp > 0) {
		part.tmp--;
		part.temp = MAX_TEMP;
	}
}

// cell: the particle's air cell, as CellIndex gives it. Nearly every particle that asks has only a high-pressure
// rule and feels neither enough pressure nor any gravity, so the weakened metal's strain is read only where it can
// decide.
int Simulation::PressureTarget(int i, int t, int cell) const
{
	const Element &element = elements[t];
	const float p = AtIndex(pressure, cell);
	const int h = element.HighPressureTransition, l = element.LowPressureTransition;
	// Metal under strain breaks; a metal already weakened (tmp 1) breaks sooner.
	const auto breaks = [&](float strain, float limit, float weakLimit) {
		return strain > limit || (strain > weakLimit && parts[i].tmp == 1);
	};
	if (h >= 0 && p > element.HighPressure) {
		if (!IsSpecial(h))
			return h;
		return t == PT_BMTL && breaks(p, 2.5f, 1.0f) ? PT_BRMT : NO_TRANSITION;
	}
	const float gravity = std::fabs(AtIndex(gravityX, cell)) + std::fabs(AtIndex(gravityY, cell));
	if (l >= 0 && p < element.LowPressure && gravity <= element.LowPressure * 0.25f)
		return IsSpecial(l) ? NO_TRANSITION : l;
	if (h >= 0 && gravity > element.HighPressure * 0.25f) {
		if (!IsSpecial(h))
			return h;
		return t == PT_BMTL && breaks(gravity, 0.625f, 0.25f) ? PT_BRMT : NO_TRANSITION;
	}
	return NO_TRANSITION;
}

int Simulation::ChangeByPressure(int i, int n, int x, int y, bool &transitioned)
{
	Particle &part = parts[i];
	transitioned = true;
	part.life = 0;
	if (n == 0) {
		KillParticle(i);
		return 0;
	}
	ChangeParticleType(i, x, y, n);
	if (part.type && n == PT_FIRE)
		part.life = Random() % 50 + 120;
	return part.type;
}

#include "common/Random.h"
#include "simulation/GraphicsContext.h"
#include "simulation/elements/Around.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Ignition.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/Retyping.h"
#include "simulation/elements/fire/Flames.h"

#include <algorithm>

namespace
{
// A flame cooler than this when it dies leaves smoke behind.
constexpr float SmokingTemperature = 625.0f;
// Thermite burns into lava this hot.
constexpr float ThermiteTemperature = 3500.0f;
// FIRE and PLSM tmp bits: hydrogen and oxygen burned in the flame (both make water).
constexpr int BurnedBothGases = 3;

bool IsFlame(int t)
{
	return t == PT_FIRE || t == PT_PLSM;
}

bool IsCoal(int t)
{
	return t == PT_COAL || t == PT_BCOL;
}

float &PressureOf(Simulation &sim, int x, int y)
{
	return sim.pressure[y / CELL][x / CELL];
}

// A flame that burned hydrogen and oxygen ends as water.
void CondenseIntoWater(Simulation &sim, int i, int x, int y)
{
	if (!Retype(sim, i, x, y, PT_DSTW))
		return;
	sim.parts[i].life = 0;
	sim.parts[i].ctype = PT_FIRE;
}

void EndFlame(Simulation &sim, int i, int x, int y)
{
	Particle &self = sim.parts[i];
	if ((self.tmp & BurnedBothGases) == BurnedBothGases) {
		CondenseIntoWater(sim, i, x, y);
	} else if (self.temp < SmokingTemperature) {
		// The smoke's life is drawn even when smoke is disabled and the flame simply goes,
		// so that the draws after it in this frame stay the same.
		const bool smokes = Retype(sim, i, x, y, PT_SMKE);
		const int life = Random() % 20 + 250;
		if (smokes)
			self.life = life;
	}
}

void EndPlasma(Simulation &sim, int i, int x, int y)
{
	Particle &self = sim.parts[i];
	if (self.ctype == PT_NBLE) {
		if (Retype(sim, i, x, y, PT_NBLE))
			self.life = 0;
	} else if ((self.tmp & BurnedBothGases) == BurnedBothGases) {
		CondenseIntoWater(sim, i, x, y);
	}
}

// Thermite touched by heat burns into molten metal at once; now and then it bursts.
void BurnThermite(Simulation &sim, int r, int nx, int ny)
{
	Particle &thermite = sim.parts[r];
	if (OneIn(500)) {
		if (Retype(sim, r, nx, ny, PT_LAVA)) {
			thermite.ctype = PT_BMTL;
			thermite.temp = ThermiteTemperature;
		}
		PressureOf(sim, nx, ny) += 50.0f;
	} else if (Retype(sim, r, nx, ny, PT_LAVA)) {
		thermite.life = 400;
		thermite.ctype = PT_THRM;
		thermite.temp = ThermiteTemperature;
		thermite.tmp = 20;
	}
}

// Molten iron smelted with coal becomes metal, using the coal up.
void SmeltWithCoal(Simulation &sim, int i, int r)
{
	if (sim.parts[i].ctype == PT_IRON && OneIn(500)) {
		sim.parts[i].ctype = PT_METL;
		sim.KillParticle(r);
	}
}

// Reactions between two pools of molten material: quartz and clay make ceramic when hot
// enough (hotter under pressure), and molten HEAC melts the HEAC it touches.
void MixMolten(Simulation &sim, int i, int x, int y, int r, int rt, int nx, int ny)
{
	Particle &lava = sim.parts[i];
	Particle &other = sim.parts[r];
	if (lava.ctype == PT_QRTZ && rt == PT_LAVA && other.ctype == PT_CLST) {
		const float limit =
		    50.0f + sim.elements[PT_CRMC].HighTemperature + std::max(0.0f, 10.0f * PressureOf(sim, x, y));
		if (limit <= lava.temp) {
			lava.ctype = PT_CRMC;
			other.ctype = PT_CRMC;
		}
	} else if (lava.ctype == PT_HEAC && rt == PT_HEAC) {
		if (other.temp > sim.elements[PT_HEAC].HighTemperature && Random() % 200 != 0) {
			if (Retype(sim, r, nx, ny, PT_LAVA))
				other.ctype = PT_HEAC;
		}
	}
}

bool RefusesToCatch(const Particle &fuel, int t, int rt)
{
	if (t == PT_SPRK && (rt == PT_RBDM || rt == PT_LRBD || rt == PT_INSL))
		return true;
	if (t == PT_PHOT && rt == PT_INSL)
		return true;
	return rt == PT_SPNG && fuel.life != 0;
}

void TryToIgnite(Simulation &sim, int x, int y, int surroundSpace, int t, int r, int rt, int nx, int ny)
{
	if (!CanCatch(sim, rt, surroundSpace) || !WinsIgnitionDraw(sim, rt, nx, ny))
		return;
	if (RefusesToCatch(sim.parts[r], t, rt))
		return;
	SetAlight(sim, r, nx, ny, rt);
	if (sim.elements[rt].Explosive)
		PressureOf(sim, x, y) += IgnitionBlast;
}

// Melting without heat simulation: a melting neighbour becomes lava of itself.
bool NeverMeltsInFlame(int rt)
{
	switch (rt) {
	case PT_METL:
	case PT_PTCT:
	case PT_IRON:
	case PT_ETRD:
	case PT_PSCN:
	case PT_NSCN:
	case PT_NTCT:
	case PT_BMTL:
	case PT_BRMT:
	case PT_SALT:
	case PT_INWR:
		return true;
	default:
		return false;
	}
}

int MoltenFormOf(int rt)
{
	if (rt == PT_BRMT)
		return PT_BMTL;
	if (rt == PT_SAND)
		return PT_GLAS;
	return rt;
}

// The particle that runs the rules below: its type as the rules see it, and whether a
// change into a disabled element has already removed it. A removed one goes on acting as
// what it was, but its slot is a link of the free chain now and is never written again.
struct Burner
{
	int slot;
	int type;
	bool gone;
};

// Lava set to stone; stone that is disabled takes the lava away instead.
void SetToStone(Simulation &sim, Burner &lava, int x, int y, bool clearCtype)
{
	if (lava.gone)
		return;
	sim.parts[lava.slot].life = 0;
	if (clearCtype)
		sim.parts[lava.slot].ctype = 0;
	lava.gone = !Retype(sim, lava.slot, x, y, PT_STNE);
}

void PutOut(Simulation &sim, const Burner &flame)
{
	if (!flame.gone)
		sim.KillParticle(flame.slot);
}

constexpr int StreamlineWall = 4;

// What a flame or lava acts on whatever it burns like: thermite and coal; and, for lava of
// quartz or of HEAC, the lava or HEAC that it mixes with.
constexpr TypeSet flamePartners{PT_THRM, PT_COAL, PT_BCOL};
constexpr TypeSet mixingLavaPartners{PT_THRM, PT_COAL, PT_BCOL, PT_LAVA, PT_HEAC};

// Lava of quartz or of HEAC mixes with the molten matter beside it. Nothing the scan does turns
// a lava's ctype into either, so lava that mixes with nothing as the scan starts mixes with
// nothing to its end.
bool Mixes(const Particle &self, int t)
{
	return t == PT_LAVA && (self.ctype == PT_QRTZ || self.ctype == PT_HEAC);
}

// The partners of a particle of type t for this frame's scan.
const TypeSet &PartnersOf(const Particle &self, int t)
{
	return Mixes(self, t) ? mixingLavaPartners : flamePartners;
}

// False for a neighbour of type rt that the scan below would leave alone: it is no partner and
// does not burn. Most of what lies round a flame or inside a pool of lava is such, and this
// asks it at a fraction of the scan's cost.
bool MayReact(const Simulation &sim, const TypeSet &partners, int rt)
{
	return partners.Contains(rt) || sim.elements[rt].Flammable;
}

// Without heat simulation, flames melt what they touch and water puts them out. Returns 1
// when it stopped early, the flame put out or the melting lava set to stone. Its type stays
// as it was on entry, so lava that turned to stone (or went, stone being disabled) goes on
// acting as lava for the rest of the scan.
int SpreadFireLegacy(Simulation &sim, Burner self, int x, int y, Particle *parts, ParticleMap &pmap)
{
	const int t = self.type;
	for (auto [dx, dy] : Neighbours<2>) {
		const int nx = x + dx, ny = y + dy;
		const MapEntry entry = pmap[ny][nx];
		if (!entry || (sim.wallMap[ny / CELL][nx / CELL] & ~StreamlineWall) != 0)
			continue;
		const int rt = TypeOf(entry), r = SlotOf(entry);
		const std::int64_t lpv = std::max(SaturateToInt(PressureOf(sim, nx, ny)), 1);
		const std::int64_t meltable = sim.elements[rt].Meltable;
		if (meltable && !(IsFlame(t) && NeverMeltsInFlame(rt)) && Random() % 1000 < meltable * lpv) {
			// Lava that went had been given life 0 on its way to stone.
			if (t == PT_LAVA && (self.gone || parts[self.slot].life <= 0)) {
				SetToStone(sim, self, x, y, true);
				return 1;
			}
			parts[r].ctype = MoltenFormOf(rt);
			if (Retype(sim, r, nx, ny, PT_LAVA))
				parts[r].life = Random() % 120 + 240;
		}
		if (rt == PT_SNOW || rt == PT_ICEI) {
			sim.ChangeParticleType(r, nx, ny, PT_WATR);
			if (t == PT_FIRE) {
				PutOut(sim, self);
				return 1;
			}
			if (t == PT_LAVA)
				SetToStone(sim, self, x, y, false);
		}
		if (rt == PT_WATR || rt == PT_DSTW || rt == PT_SLTW) {
			sim.KillParticle(r);
			if (t == PT_FIRE) {
				PutOut(sim, self);
				return 1;
			}
			if (t == PT_LAVA)
				SetToStone(sim, self, x, y, true);
		}
	}
	return 0;
}

// Burns, melts, smelts and mixes with each of the 24 pixels round (x, y) in turn, reading
// each as the scan comes to it.
void ActOnNeighbours(Simulation &sim, int i, int t, int x, int y, int surroundSpace, const TypeSet &partners,
                     Particle *parts, ParticleMap &pmap)
{
	const MapAround around(pmap, x, y);
#pragma GCC unroll 24
	for (auto [dx, dy] : Neighbours<2>) {
		const int nx = x + dx, ny = y + dy;
		const MapEntry entry = around(dx, dy);
		if (!entry || !MayReact(sim, partners, TypeOf(entry)))
			continue;
		const int rt = TypeOf(entry), r = SlotOf(entry);
		if (rt == PT_THRM && (IsFlame(t) || t == PT_LAVA)) {
			BurnThermite(sim, r, nx, ny);
			continue;
		}
		if (IsCoal(rt) && IsFlame(t)) {
			if (parts[r].life > 100 && OneIn(500))
				parts[r].life = 99;
		} else if (t == PT_LAVA) {
			if (IsCoal(rt))
				SmeltWithCoal(sim, i, r);
			MixMolten(sim, i, x, y, r, rt, nx, ny);
		}
		TryToIgnite(sim, x, y, surroundSpace, t, r, rt, nx, ny);
	}
}

// Whether the scan would act on some type whose bits all lie within `usual`'s, the types that
// SquareTypesWithin lets through: usual itself and the few ids made of its bits (water and
// fire within lava's), with type 0 among them for an entry that names no particle. Only
// their flammability is read as the game runs, since the partners are known when it is built.
template<int usual> bool SomeTypeWithinReacts(const Simulation &sim, const TypeSet &partners)
{
	bool reacts = false;
#pragma GCC unroll 256
	for (int type = 0; type <= usual; type++)
		if ((type & ~usual) == 0)
			reacts |= MayReact(sim, partners, type);
	return reacts;
}

// Inside a pool of lava the scan would find nothing to act on. Sparks, photons and neutrons
// that call these rules are seldom so alone that asking them pays.
bool LavaInsidePool(const Simulation &sim, const Particle &self, int x, int y, ParticleMap &pmap)
{
	// Lava that mixes has lava among its partners.
	return !Mixes(self, PT_LAVA) && !SomeTypeWithinReacts<PT_LAVA>(sim, flamePartners) &&
	       SquareTypesWithin(pmap, x, y, PT_LAVA);
}

// Everything but the lava that rests inside its pool, which only the older heat rules bring
// here. Out of line, so that such lava, the most of a pool's, returns without this
// routine's stack frame; its arguments lie where the routine's own do, so that the routine
// jumps to it.
[[gnu::noinline]] int Burn(Simulation &sim, int i, int x, int y, int surroundSpace, bool insidePool, Particle *parts,
                           ParticleMap &pmap)
{
	const int t = parts[i].type;
	if (t == PT_FIRE && parts[i].life <= 1)
		EndFlame(sim, i, x, y);
	if (t == PT_PLSM && parts[i].life <= 1)
		EndPlasma(sim, i, x, y);
	// A flame whose end is disabled is gone now, yet it acts as the flame it was for the
	// rest of the scan. Nothing below writes its slot.
	const bool gone = !parts[i].type;

	// A flame among flames and empty pixels, too, would find nothing to act on.
	const bool amongFlames =
	    t == PT_FIRE && !SomeTypeWithinReacts<PT_FIRE>(sim, flamePartners) && SquareTypesWithin(pmap, x, y, PT_FIRE);
	if (!insidePool && !amongFlames)
		ActOnNeighbours(sim, i, t, x, y, surroundSpace, PartnersOf(parts[i], t), parts, pmap);

	if (sim.legacyHeat && t != PT_SPRK)
		// The older rules take the type the particle has now: smoke, water or noble gas
		// after its end, or none at all when that was disabled.
		SpreadFireLegacy(sim, Burner{i, parts[i].type, gone}, x, y, parts, pmap);
	return 0;
}
} // namespace

// Flames die as smoke or water, set fuel alight and melt thermite; lava also smelts and
// mixes. Neutrons, photons and sparks call this for themselves, so they light fuel by the
// same odds; it never changes such a caller.
int Element_FIRE::update(Simulation &sim, int i, int x, int y, int surroundSpace, int, Particle *parts,
                         ParticleMap &pmap)
{
	const int t = parts[i].type;
	// Lava has no end of its own to meet first, so whether it rests inside its pool can be
	// asked before anything else.
	const bool insidePool = t == PT_LAVA && LavaInsidePool(sim, parts[i], x, y, pmap);
	if (insidePool && !sim.legacyHeat)
		return 0;
	return Burn(sim, i, x, y, surroundSpace, insidePool, parts, pmap);
}

// A flame is only a glow, coloured by how long it has left to burn.
int Element_FIRE::graphics(GraphicsContext &gfx, const Particle &cpart, int, int, int &pixelMode, int &, int &colr,
                           int &colg, int &colb, int &firea, int &firer, int &fireg, int &fireb)
{
	DrawAsFlame(gfx.flameGradient, float(cpart.life), pixelMode, colr, colg, colb, firea, firer, fireg, fireb);
	return 0;
}

Element_FIRE::Element_FIRE()
{
	Name = "FIRE";
	Colour = 0xFF1000;
	ShowInMenu(*this, SC_EXPLOSIVE);
	MoveLikeFlame(*this);
	HotAir = 0.001f;
	Falldown = 1;
	Hardness = 1;
	Weight = 2;
	Temperature = 695.15f;
	HeatConduct = 88;
	Properties = TYPE_GAS | PROP_LIFE_DEC | PROP_LIFE_KILL;
	HighTemperature = 2773.0f;
	HighTemperatureTransition = PT_PLSM;
	Description = "Ignites flammable materials. Heats air.";
	Update = &Element_FIRE::update;
	Graphics = &Element_FIRE::graphics;
}

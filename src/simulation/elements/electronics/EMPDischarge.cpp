#include "simulation/elements/electronics/EMP.h"

#include "common/Random.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Retyping.h"
#include "simulation/elements/electronics/Probability.h"

#include <cmath>

namespace
{
unsigned int Tries(int pulses)
{
	return pulses > 0 ? unsigned(pulses) : 0u;
}

// The odds of one discharge, worked out once from the number of EMP particles that went
// off together, before any random draw.
struct DischargeOdds
{
	explicit DischargeOdds(int pulses)
	    : centreChange(ProbabilityOfAny(pulses, 1.0f / 48)), centreHeat(Tries(pulses), 4, 0.01f),
	      metlBreak(ProbabilityOfAny(pulses, 1.0f / 300)), bmtlBreak(ProbabilityOfAny(pulses, 1.0f / 160)),
	      metalHeat(Tries(pulses), 4, 1.0f / 280), metlShatter(ProbabilityOfAny(pulses / 2, 1.0f / 160)),
	      wifiRetune(ProbabilityOfAny(pulses, 1.0f / 8)), wifiBreak(ProbabilityOfAny(pulses, 1.0f / 16)),
	      swchBreak(ProbabilityOfAny(pulses, 1.0f / 100)), swchHeat(Tries(pulses), 5, 0.01f),
	      arayBreak(ProbabilityOfAny(pulses, 1.0f / 60)), dlayRetime(ProbabilityOfAny(pulses, 1.0f / 70))
	{}

	float centreChange;       // an electronic centre becomes BREC or NTCT
	BinomialTable centreHeat; // in steps of centreHeatStep
	float metlBreak;          // METL becomes BMTL
	float bmtlBreak;          // BMTL becomes BRMT
	BinomialTable metalHeat;  // METL and BMTL, in steps of metalHeatStep
	float metlShatter;        // a METL just broken goes on to BRMT
	float wifiRetune;         // a transmitter jumps to a random channel
	float wifiBreak;
	float swchBreak;
	BinomialTable swchHeat; // in steps of swchHeatStep
	float arayBreak;
	float dlayRetime; // a delay gets a random setting
};

constexpr float centreHeatStep = 3000.0f;
constexpr float metalHeatStep = 3000.0f;
constexpr float swchHeatStep = 2000.0f;
constexpr float brokenHeat = 1000.0f; // what breaking adds to a part's temperature

// The pulse reaches two columns to the left of a centre but three to the right.
constexpr int windowLeft = 2, windowRight = 3, windowUp = 2, windowDown = 2;

bool Succeeds(float odds)
{
	return RandomUnitFloat() < odds;
}

void HeatBy(Particle &part, float rise)
{
	part.temp = ClampTemperature(part.temp + rise);
}

void HeatInSteps(Particle &part, const BinomialTable &steps, float step)
{
	HeatBy(part, float(steps.Pick(RandomUnitFloat())) * step);
}

// Sparks, switches that are turning on or off, and live WireWorld cells.
bool IsCentre(const Particle &part)
{
	return part.type == PT_SPRK || (part.type == PT_SWCH && part.life != 0 && part.life != 10) ||
	       (part.type == PT_WIRE && part.ctype > 0);
}

// Silicon and switching electronics take the full blow; a spark in plain metal does not.
bool IsElectronic(const Particle &centre)
{
	switch (centre.ctype) {
	case PT_PSCN:
	case PT_NSCN:
	case PT_PTCT:
	case PT_NTCT:
	case PT_INST:
	case PT_SWCH:
		return true;
	default:
		return centre.type == PT_WIRE || centre.type == PT_SWCH;
	}
}

// Replaces a part by fresh broken electronics, hot from the blow.
void BreakIntoBrec(Simulation &sim, int slot, int x, int y)
{
	if (sim.CreateParticle(slot, x, y, PT_BREC) >= 0)
		HeatBy(sim.parts[slot], brokenHeat);
}

// The metal and transmitters round an electronic centre, known by their map entry. False when the part is none of
// them, so that the rules for every centre apply to it.
bool StrikeNearElectronics(Simulation &sim, MapEntry entry, int x, int y, const DischargeOdds &odds)
{
	const int slot = SlotOf(entry);
	Particle &part = sim.parts[slot];
	switch (TypeOf(entry)) {
	case PT_BMTL:
		HeatInSteps(part, odds.metalHeat, metalHeatStep);
		if (Succeeds(odds.bmtlBreak) && Retype(sim, slot, x, y, PT_BRMT))
			HeatBy(part, brokenHeat);
		return true;
	case PT_WIFI:
		if (Succeeds(odds.wifiRetune))
			part.temp = float(Random() % 9999);
		if (Succeeds(odds.wifiBreak))
			BreakIntoBrec(sim, slot, x, y);
		return true;
	case PT_METL:
		HeatInSteps(part, odds.metalHeat, metalHeatStep);
		if (Succeeds(odds.metlBreak) && Retype(sim, slot, x, y, PT_BMTL) && Succeeds(odds.metlShatter) &&
		    Retype(sim, slot, x, y, PT_BRMT))
			HeatBy(part, brokenHeat);
		return true;
	default:
		return false;
	}
}

// Delays, ray emitters and switches round any centre.
void StrikeNearAnyCentre(Simulation &sim, MapEntry entry, int x, int y, const DischargeOdds &odds)
{
	const int slot = SlotOf(entry);
	Particle &part = sim.parts[slot];
	switch (TypeOf(entry)) {
	case PT_DLAY:
		if (Succeeds(odds.dlayRetime))
			part.temp = float(Random() % 256) + 273.15f;
		break;
	case PT_ARAY:
		if (Succeeds(odds.arayBreak))
			BreakIntoBrec(sim, slot, x, y);
		break;
	case PT_SWCH:
		if (Succeeds(odds.swchBreak) && !Retype(sim, slot, x, y, PT_BREC))
			break;
		HeatInSteps(part, odds.swchHeat, swchHeatStep);
		break;
	default:
		break;
	}
}

// The centre's pixel is its position truncated, not rounded. A position far outside the
// world, or none at all (saves may hold any), is pulled in only as far as keeps its
// window outside.
int CentreCoordinate(float position, int size)
{
	if (std::isnan(position))
		return -windowRight - 1;
	return Clamp(SaturateToInt(position), -windowRight - 1, size + windowLeft);
}

void StrikeAround(Simulation &sim, int cx, int cy, bool electronic, const DischargeOdds &odds)
{
	for (int x = cx - windowLeft; x <= cx + windowRight; x++)
		for (int y = cy - windowUp; y <= cy + windowDown; y++) {
			if ((x == cx && y == cy) || !InWorld(x, y))
				continue;
			const MapEntry entry = sim.pmap[y][x];
			if (!entry)
				continue;
			if (electronic && StrikeNearElectronics(sim, entry, x, y, odds))
				continue;
			StrikeNearAnyCentre(sim, entry, x, y, odds);
		}
}
} // namespace

int Element_EMP::Discharge(Simulation &sim, int triggerCount)
{
	const DischargeOdds odds(triggerCount);
	for (int i = 0; i <= sim.lastActiveIndex; i++) {
		Particle &centre = sim.parts[i];
		if (!IsCentre(centre))
			continue;
		const int cx = CentreCoordinate(centre.x, XRES);
		const int cy = CentreCoordinate(centre.y, YRES);
		const bool electronic = IsElectronic(centre);
		if (electronic) {
			HeatInSteps(centre, odds.centreHeat, centreHeatStep);
			if (Succeeds(odds.centreChange)) {
				const bool broken = Random() % 5 < 2;
				sim.ChangeParticleType(i, cx, cy, broken ? PT_BREC : PT_NTCT);
			}
		}
		StrikeAround(sim, cx, cy, electronic, odds);
	}
	return 0;
}

#pragma once

// Heat exchange of one particle in the update loop. It runs for nearly every particle
// every frame, so it is inline and included only by the loop (Step.cpp); the rare
// changes of state it triggers are in Transitions.cpp.

#include "common/Random.h"
#include "simulation/Air.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>

#include <emmintrin.h>

namespace heat
{
// Pairs that never exchange heat: filters stay cold under light, electrons and
// deuterium ignore each other.
constexpr bool Insulated(int t, int rt)
{
	switch (t) {
	case PT_FILT:
		return rt == PT_BIZR || rt == PT_BIZRG || rt == PT_BRAY;
	case PT_PHOT:
	case PT_BRAY:
	case PT_BIZR:
	case PT_BIZRG:
		return rt == PT_FILT;
	case PT_ELEC:
		return rt == PT_DEUT;
	case PT_DEUT:
		return rt == PT_ELEC;
	default:
		return false;
	}
}

// Whether a type refuses heat from any other at all: most do not, and their scan of
// the neighbours need not ask for each one. Filled at start-up: asking every pair of
// types is more than some compilers will evaluate while compiling.
inline const std::array<bool, PT_NUM> refusesSome = [] {
	std::array<bool, PT_NUM> refuses{};
	for (int t = 0; t < PT_NUM; t++)
		for (int rt = 0; rt < PT_NUM; rt++)
			refuses[t] = refuses[t] || Insulated(t, rt);
	return refuses;
}();

// The type an element turns into at a threshold, when it is an enabled element with
// the given property.
inline bool TransitionHas(const Simulation &sim, int target, unsigned int property)
{
	return target >= 0 && target < PT_NUM && sim.elements[target].Enabled &&
	       (sim.elements[target].Properties & property);
}

// The draw that decides whether a particle of conductivity heatConduct (0 to 255) exchanges
// heat this frame.
[[gnu::always_inline]] inline bool Draws(unsigned heatConduct)
{
	return int(heatConduct) > Random() % 250;
}

// The same draw for any element. Both sides are whole numbers below 2^24 but for gel, whose
// factor is fractional, so they compare as integers exactly as they do as floats.
[[gnu::always_inline]] inline bool PassesConduction(int t, std::uint8_t heatConduct, float gelFactor)
{
	if (t == PT_GEL)
		return float(heatConduct) * gelFactor > float(Random() % 250);
	return Draws(heatConduct);
}

// The entries of plainConduction: below risesFirst an element's conductivity alone; from
// risesFirst, a liquid whose particles rise before drawing against the conductivity the entry
// holds above it; asksMore for gel, which draws by the water it holds, for the heat switch,
// which draws only while it is on, and for every element while the table is forgotten.
inline constexpr std::uint16_t risesFirst = 0x100, asksMore = 0x200;

inline std::uint16_t PlainConduction(int t, const Element &element)
{
	if (t == PT_GEL || t == PT_HSWC)
		return asksMore;
	if (element.Properties & TYPE_LIQUID)
		return risesFirst + element.HeatConduct;
	return element.HeatConduct;
}

// Hot liquid rises: it trades temperature with the same liquid two pixels above.
[[gnu::always_inline]] inline void Rise(Simulation &sim, Particle &part, int t, int x, int y)
{
	const MapEntry above = sim.pmap[y - 2][x];
	if (above) {
		Particle &upper = sim.parts[SlotOf(above)];
		if (upper.type == t && part.temp > upper.temp)
			std::swap(part.temp, upper.temp);
	}
}

// The conduction draw of a particle whose element asks more than its conductivity, in full. Gel
// conducts in proportion to the water it holds, and rises only as often; a heat switch conducts
// only while it is on.
[[gnu::always_inline]] inline bool RisesAndConducts(Simulation &sim, Particle &part, int t, const Element &element,
                                                    int x, int y)
{
	const float gelFactor = t == PT_GEL ? float(part.tmp) * 2.55f : 1.0f;
	if (element.Properties & TYPE_LIQUID) {
		const bool rises = t != PT_GEL || float(Random() % 255 + 1) < gelFactor;
		if (rises)
			Rise(sim, part, t, x, y);
	}
	const bool switchedOff = t == PT_HSWC && part.life != 10;
	return !switchedOff && PassesConduction(t, element.HeatConduct, gelFactor);
}

// Whether a particle exchanges heat this frame, a liquid rising first. plain is its element's entry in
// plainConduction: most elements draw against their conductivity alone, which the entry holds.
[[gnu::always_inline]] inline bool Conducts(Simulation &sim, Particle &part, int t, const Element &element, int x,
                                            int y, unsigned plain)
{
	if (plain < asksMore) [[likely]] {
		if (plain >= risesFirst) {
			Rise(sim, part, t, x, y);
			plain -= risesFirst;
		}
		return Draws(plain);
	}
	return RisesAndConducts(sim, part, t, element, x, y);
}

// Ids whose thresholds follow rules of their own: ice and snow go to their change of state at
// every exchange, whatever their thresholds say, where it mends what they melt back into to water
// when that is lost (so one that already melts into water has nothing to mend), and salt water, liquid nitrogen and
// steam feel the pressure even where a script has taken away the property that would make them. Lava takes its glow
// from its temperature after every exchange, so it always goes on past the thresholds to the glow, even where a script
// has made it something else than a liquid. One look at a byte answers for all of them.
enum Quirk : std::uint8_t
{
	AlwaysChanges = 1,
	FeelsPressure = 2,
	Glows = 4,
};
inline constexpr std::array<std::uint8_t, PT_NUM> quirks = [] {
	std::array<std::uint8_t, PT_NUM> quirk{};
	quirk[PT_ICEI] = quirk[PT_SNOW] = AlwaysChanges;
	quirk[PT_SLTW] = quirk[PT_LNTG] = quirk[PT_WTRV] = FeelsPressure;
	quirk[PT_LAVA] = Glows;
	return quirk;
}();

// ClampTemperature in place: a temperature already in range, nearly every one, is not written
// again. A NaN stays as it is, as it does there. The range starts at zero, and from there up the
// bits of a float grow with its value: one unsigned compare of the bits passes every temperature
// in range at once, +0 among them, and leaves the rest (anything negative, -0 too, anything above
// the range, infinities and NaNs) to the compares of the clamp.
[[gnu::always_inline]] inline void KeepInRange(float &temp)
{
	static_assert(MIN_TEMP == 0.0f && MAX_TEMP > 0.0f);
	if (std::bit_cast<std::uint32_t>(temp) <= std::bit_cast<std::uint32_t>(MAX_TEMP)) [[likely]]
		return;
	if (temp < MIN_TEMP)
		temp = MIN_TEMP;
	else if (temp > MAX_TEMP)
		temp = MAX_TEMP;
}

// Pressure raises the boiling point of liquids and the condensation point of gases: the
// temperature a fluid compares with its threshold is lowered by twice the pressure. Solids and
// powders compare their own, and so do fluids whose change of state is none of the two.
enum class PressureMoves
{
	Nothing,
	BoilingPoint,
	CondensingPoint,
};

[[gnu::always_inline]] inline PressureMoves WhatPressureMoves(const Simulation &sim, int t, std::uint8_t quirk,
                                                              const Element &element)
{
	const unsigned int properties = element.Properties;
	if (!(properties & (TYPE_LIQUID | TYPE_GAS)) && !(quirk & FeelsPressure))
		return PressureMoves::Nothing;
	if (((properties & TYPE_LIQUID) && TransitionHas(sim, element.HighTemperatureTransition, TYPE_GAS)) ||
	    t == PT_SLTW || t == PT_LNTG)
		return PressureMoves::BoilingPoint;
	if (((properties & TYPE_GAS) && TransitionHas(sim, element.LowTemperatureTransition, TYPE_LIQUID)) || t == PT_WTRV)
		return PressureMoves::CondensingPoint;
	return PressureMoves::Nothing;
}

// The temperatures compared with the melting or boiling point and with the freezing or condensing
// point; only a fluid's read the pressure.
[[gnu::always_inline]] inline void AdjustForPressure(const Simulation &sim, int t, std::uint8_t quirk,
                                                     const Element &element, const float &pressure, float &boilAt,
                                                     float &condenseAt)
{
	switch (WhatPressureMoves(sim, t, quirk, element)) {
	case PressureMoves::BoilingPoint:
		boilAt -= 2.0f * pressure;
		break;
	case PressureMoves::CondensingPoint:
		condenseAt -= 2.0f * pressure;
		break;
	case PressureMoves::Nothing:
		break;
	}
}

// A range that no temperature is in, not even one that is no number, and that the first compare
// already turns down.
inline constexpr SteadyTemperatures neverSteady = {std::numeric_limits<float>::infinity(),
                                                   -std::numeric_limits<float>::infinity()};

// The temperatures at which an element's particles keep their state: below its melting or
// boiling point and at or above its freezing or condensing point. Ice and snow change at every
// exchange and lava glows after it, so for them the range is empty and the thresholds are always
// asked in full. A threshold that is no number leaves the range empty as well, since no
// temperature compares with it.
inline SteadyTemperatures ThresholdRange(int t, const Element &element)
{
	constexpr float infinity = std::numeric_limits<float>::infinity();
	if (quirks[t] & (AlwaysChanges | Glows))
		return neverSteady;
	return {element.LowTemperatureTransition >= 0 ? element.LowTemperature : -infinity,
	        element.HighTemperatureTransition >= 0 ? element.HighTemperature : infinity};
}

// The range of the temperatures themselves, for elements whose thresholds the pressure leaves
// where they are: whatever the air, a particle in it keeps its state. Empty for the rest.
inline SteadyTemperatures SteadyRange(const Simulation &sim, int t, const Element &element)
{
	if (WhatPressureMoves(sim, t, quirks[t], element) != PressureMoves::Nothing)
		return neverSteady;
	return ThresholdRange(t, element);
}

// The same range for liquids whose boiling point the pressure raises, where its upper end is
// compared with the temperature lowered by twice the pressure, as the boiling point is; nearly
// all of a pool of water keeps its state by it. Empty for the rest.
inline SteadyTemperatures SteadyRangeUnderPressure(const Simulation &sim, int t, const Element &element)
{
	if (WhatPressureMoves(sim, t, quirks[t], element) != PressureMoves::BoilingPoint)
		return neverSteady;
	return ThresholdRange(t, element);
}

// Whether a neighbour of another type than the particle's (type t) joins its exchange:
// it must be an element that conducts, no pair rule may part the two, and a heat switch
// takes part only while it is on.
[[gnu::always_inline]] inline bool SharesAcross(const Simulation &sim, int t, const Particle &other, bool choosy)
{
	const int rt = other.type;
	if (!IsElementId(rt) || !sim.elements[rt].HeatConduct || (choosy && Insulated(t, rt)))
		return false;
	return rt != PT_HSWC || other.life == 10;
}

// Where each of the eight entries' particles lies, in steps of eight bytes from the start of
// the particle array. A particle is seven such steps, and an address scales a step of eight by
// itself, which spares a shift of each slot: the eight are worked out at once as the slot
// times 8 less the slot.
[[gnu::always_inline]] inline std::array<std::uint32_t, 8> ParticleOffsets(const std::array<MapEntry, 8> &neighbours)
{
	static_assert(sizeof(Particle) == 7 * 8);
	const auto stepsOf = [](const MapEntry *entries) {
		const __m128i slots = _mm_srli_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(entries)), 8);
		return _mm_sub_epi32(_mm_slli_epi32(slots, 3), slots);
	};
	std::array<std::uint32_t, 8> offsets;
	_mm_storeu_si128(reinterpret_cast<__m128i *>(offsets.data()), stepsOf(neighbours.data()));
	_mm_storeu_si128(reinterpret_cast<__m128i *>(offsets.data() + 4), stepsOf(neighbours.data() + 4));
	return offsets;
}

// The temperature the particle (own) and the n neighbours sharing with it, whose temperatures
// sum to `sum` in the scan's order, settle on. The particle's own temperature is the first
// operand of the last addition.
[[gnu::always_inline]] inline float CommonTemperature(float sum, std::ptrdiff_t n, float own)
{
	// The number that share, as a float read from a table rather than converted each time.
	static constexpr std::array<float, 9> sharers = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f};
	return ClampTemperature(AddKeepingNaNOf(own, sum) / sharers[std::size_t(n)]);
}

// Whether the particle at temperature own and n neighbours that share with it and hold it too
// settle on those very bits again: the exchange's own additions and division, worked out for a
// block at rest. About half of all temperatures come back as they were from among eight, and
// which ones has no cheap rule. Only a normal number is said to: its sums never pass through a
// number too small for the processor's flush-to-zero modes to touch, so the answer holds in every
// mode.
inline bool SettlesOnItself(float own, std::ptrdiff_t n)
{
	const std::uint32_t exponent = std::bit_cast<std::uint32_t>(own) & 0x7F800000u;
	if (exponent == 0 || exponent == 0x7F800000u)
		return false;
	float sum = 0.0f;
	for (std::ptrdiff_t k = 0; k < n; k++)
		sum = AddKeepingNaNOf(sum, own);
	return std::bit_cast<std::uint32_t>(CommonTemperature(sum, n, own)) == std::bit_cast<std::uint32_t>(own);
}

// Whether own settles on itself however many of the eight neighbours share, from none to all: a
// third of all temperatures, among them the room temperature everything is painted at. Where the
// particle and every neighbour hold such a temperature, the exchange changes nothing whichever of
// them share, and their types need not be asked.
inline bool SettlesWhateverShares(float own)
{
	for (std::ptrdiff_t n = 0; n <= 8; n++)
		if (!SettlesOnItself(own, n))
			return false;
	return true;
}

// The particle a map entry names: its slot times the size of a particle, from the start of the
// particle array. Spelt as the one multiplication, which the compiler would otherwise work out in
// three steps for every neighbour.
[[gnu::always_inline]] inline Particle *ParticleOf(Particle *parts, MapEntry entry)
{
	std::size_t bytes = std::size_t(SlotOf(entry));
	asm("imul %1, %0, %0" : "+r"(bytes) : "i"(sizeof(Particle)));
	return reinterpret_cast<Particle *>(reinterpret_cast<char *>(parts) + bytes);
}

[[gnu::always_inline]] inline Particle &ParticleAt(Particle *parts, std::uint32_t offset)
{
	return *reinterpret_cast<Particle *>(reinterpret_cast<char *>(parts) + std::size_t(offset) * 8);
}

// What the eight neighbours of a block hold, compared with a temperature it may rest at (of the
// bits ownBits): all of it, some other temperature, or, where their types are asked, a particle of
// another kind than t, which leaves the block to the full scan. The types need asking only for a
// temperature that comes back among eight that share and not among fewer.
enum class Around
{
	AllAtOwn,
	SomeOtherTemperature,
	AnotherKind,
};

template<bool askTypes>
[[gnu::always_inline]] inline Around WhatIsAround(Particle *parts, const volatile std::uint32_t *stored, int t,
                                                  std::uint32_t ownBits)
{
#pragma GCC unroll 8
	for (std::size_t k = 0; k < 8; k++) {
		const Particle &other = ParticleAt(parts, stored[k]);
		if (askTypes && other.type != t)
			return Around::AnotherKind;
		if (std::bit_cast<std::uint32_t>(other.temp) != ownBits)
			return Around::SomeOtherTemperature;
	}
	return Around::AllAtOwn;
}

// Inside a block of one element all eight neighbours are particles of the particle's own
// type, and every one of them shares: none need be asked in turn, and the common temperature
// goes straight back to the eight. False, with nothing written, when some neighbour is
// missing or of another type: the full scan below then asks each one. Nothing is written
// before every neighbour has been seen, so the sum taken on the way is the full scan's.
// The map's count of pixels that hold no particle of the type (nt) says first whether all
// eight do, and so that none is empty; the particles themselves have the last word, since a
// rule or a script may have retyped one without the map. Where the map is wrong the full
// scan, which adds the same temperatures in the same order, settles the same way.
// resting holds the bits of temperatures that blocks came to rest at and keep: where the particle
// and its eight neighbours all hold them, the exchange would change nothing, and is passed over
// without the sum, the division and the writes. The last such temperatures are remembered, since
// most of a still world rests at a few. One settles on itself only among eight that share, so the
// neighbours' types are asked as well; the other whatever the number that share, so the
// temperatures alone say it.
[[gnu::always_inline]] inline bool SettleAmongOwnKind(Particle *parts, int t, const std::array<MapEntry, 8> &neighbours,
                                                      int nt, float own, RestingTemperatures &resting, float &common)
{
	if (nt)
		return false;
	const std::array<std::uint32_t, 8> offsets = ParticleOffsets(neighbours);
	// Each offset is read from memory where it is used, which volatile makes the compiler do:
	// kept in registers, the eight are moved out of their vector lanes one at a time, and
	// spilled and loaded again for the writes, which costs more than the plain loads.
	const volatile std::uint32_t *const stored = offsets.data();
	const std::uint32_t ownBits = std::bit_cast<std::uint32_t>(own);
	Around around = Around::SomeOtherTemperature;
	if (ownBits == resting.whateverShares)
		around = WhatIsAround<false>(parts, stored, t, ownBits);
	else if (ownBits == resting.amongEight)
		around = WhatIsAround<true>(parts, stored, t, ownBits);
	if (around == Around::AnotherKind)
		return false;
	if (around == Around::AllAtOwn) {
		common = own;
		return true;
	}
	float sum = 0.0f;
#pragma GCC unroll 8
	for (std::size_t k = 0; k < offsets.size(); k++) {
		const Particle &other = ParticleAt(parts, stored[k]);
		if (other.type != t)
			return false;
		sum = AddKeepingNaNOf(sum, other.temp);
	}
	common = CommonTemperature(sum, offsets.size(), own);
	if (std::bit_cast<std::uint32_t>(common) == ownBits && SettlesOnItself(own, 8)) [[unlikely]]
		(SettlesWhateverShares(own) ? resting.whateverShares : resting.amongEight) = ownBits;
#pragma GCC unroll 8
	for (std::size_t k = 0; k < offsets.size(); k++)
		ParticleAt(parts, stored[k]).temp = common;
	return true;
}

// Whether the particle on every occupied pixel (a bit of `occupied` for each neighbour) holds
// a temperature of the given bits. Only the temperatures are read: a particle's type lies
// on another cache line than its temperature for three records in eight, and beside a gap in
// a falling world those lines are mostly not in the cache.
[[gnu::always_inline]] inline bool AllOccupiedHold(Particle *parts, const std::array<MapEntry, 8> &neighbours,
                                                   std::uint64_t occupied, std::uint32_t bits)
{
	for (; occupied; occupied &= occupied - 1)
		if (std::bit_cast<std::uint32_t>(ParticleOf(parts, neighbours[LowestBit(occupied)])->temp) != bits)
			return false;
	return true;
}

// The particle (type t, temperature own) and every neighbour that conducts with it settle
// on their common temperature, which is written to those neighbours and returned. Only the
// occupied pixels are visited: `occupied` has a bit for each, which the caller works out from
// the entries it already holds in registers. A neighbour of the particle's own type conducts, as the
// particle does, and no pair rule refuses it; of those only a switched-off heat switch
// stays out. That is nearly every neighbour inside a block, so it costs one compare; the
// rest are asked in full. It is a call of its own, one version for heat switches and one
// for the rest: inside the particle loop the compiler runs out of registers for it.
template<bool heatSwitch>
[[gnu::noinline]] float Settle(Simulation &sim, int t, const std::array<MapEntry, 8> &neighbours,
                               std::uint64_t occupied, float own)
{
	Particle *const parts = sim.parts;
	Particle *sharing[8];
	std::ptrdiff_t n = 0;
	float sum = 0.0f;
	for (; occupied; occupied &= occupied - 1) {
		Particle *const other = ParticleOf(parts, neighbours[LowestBit(occupied)]);
		const int rt = other->type;
		if (rt == t) [[likely]] {
			if (heatSwitch && other->life != 10)
				continue;
		} else if (!SharesAcross(sim, t, *other, refusesSome[t]))
			continue;
		sum = AddKeepingNaNOf(sum, other->temp);
		sharing[n++] = other;
	}
	const float common = CommonTemperature(sum, n, own);
	// Every write is of the same value, so their order does not matter.
	for (std::ptrdiff_t k = 0; k < n; k++)
		sharing[k]->temp = common;
	return common;
}

// The same exchange for a particle (not a heat switch) at a temperature that settles on itself
// whatever the number that share. Where every neighbour holds it too, it comes back unchanged
// whichever of them share: their types need not be read, nor anything written. Most grains
// beside a gap in a world at room temperature take this way. A call of its own, so that the
// general exchange keeps its registers as they are.
[[gnu::noinline]] inline float SettleAtRest(Simulation &sim, int t, const std::array<MapEntry, 8> &neighbours,
                                            std::uint64_t occupied, float own)
{
	if (AllOccupiedHold(sim.parts, neighbours, occupied, std::bit_cast<std::uint32_t>(own)))
		return own;
	return Settle<false>(sim, t, neighbours, occupied, own);
}
} // namespace heat

// Folded into the particle loop: a call per particle and frame costs more than the
// exchange itself.
[[gnu::always_inline]] inline int Simulation::UpdateHeat(int i, int t, int x, int y, int cell,
                                                         const std::array<MapEntry, 8> &neighbours, int nt,
                                                         bool &transitioned)
{
	Particle &part = parts[i];
	const Element &element = KeptInRegister(elements[t]);

	if (!heat::Conducts(*this, part, t, element, x, y, plainConduction[t])) {
		// No exchange this frame, and so no change of state either. The cell counts the
		// particle as insulating the air heat.
		std::uint8_t &block = AtIndex(airField->blockHeat, cell);
		if (!(block & AirField::blockHeatWall))
			block++;
		heat::KeepInRange(part.temp);
		return t;
	}

	if (ambientHeatEnabled && !(element.Properties & PROP_NOAMBHEAT)) {
		// The exchange stays in double precision; each side rounds only its own new value.
		float &ambient = AtIndex(ambientHeat, cell);
		const double exchange = Clamp(double(ambient - part.temp) * 0.04, double(-MAX_TEMP), double(MAX_TEMP));
		part.temp = float(part.temp + exchange);
		ambient = float(ambient - exchange);
	}

	float common;
	if (t == PT_HSWC)
		common = heat::Settle<true>(*this, t, neighbours, OccupiedOfEight(neighbours.data()), part.temp);
	else if (!heat::SettleAmongOwnKind(parts, t, neighbours, nt, part.temp, restingTemperatures, common)) {
		const std::uint64_t occupied = OccupiedOfEight(neighbours.data());
		if (std::bit_cast<std::uint32_t>(part.temp) == restingTemperatures.whateverShares)
			common = heat::SettleAtRest(*this, t, neighbours, occupied, part.temp);
		else
			common = heat::Settle<false>(*this, t, neighbours, occupied, part.temp);
	}
	part.temp = common;

	// Most particles are far from any threshold of theirs, and a change of state is rare. The
	// exchange left the particle's temperature in range; only a change can move it out. Nothing
	// here retypes the particle, and lava's range is empty, so no particle in range glows.
	const SteadyTemperatures &steady = steadyTemperatures[t];
	if (common >= steady.from && common < steady.below) [[likely]]
		return t;
	// Over a whole world few particles come this far, and for most of them this range is empty: marked
	// as rare, it leaves the registers of the exchange above to the common case.
	const SteadyTemperatures &underPressure = steadyUnderPressure[t];
	if (common >= underPressure.from && common - 2.0f * AtIndex(pressure, cell) < underPressure.below) [[unlikely]]
		return t;
	int now = t;
	const std::uint8_t quirk = heat::quirks[t];
	const int high = element.HighTemperatureTransition, low = element.LowTemperatureTransition;
	if (high >= 0 || low >= 0 || (quirk & heat::AlwaysChanges)) {
		float boilAt = common, condenseAt = common;
		heat::AdjustForPressure(*this, t, quirk, element, AtIndex(pressure, cell), boilAt, condenseAt);
		const bool melts = high >= 0 && boilAt >= element.HighTemperature;
		const bool freezes = !melts && low >= 0 && condenseAt < element.LowTemperature;
		if (melts || freezes || ((quirk & heat::AlwaysChanges) && part.ctype != PT_WATR)) {
			now = ApplyTemperatureTransition(i, t, x, y, common, boilAt, melts, freezes, transitioned);
			if (!now)
				return 0;
			part.temp = ClampTemperature(part.temp);
		}
	}
	if (part.type == PT_LAVA)
		GlowLava(part);
	return now;
}

#include "common/Random.h"
#include "simulation/Air.h"
#include "simulation/Gravity.h"
#include "simulation/Heat.h"
#include "simulation/LegacyReactions.h"
#include "simulation/MovePhase.h"
#include "simulation/MovePlan.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/ElementList.h"
#include "simulation/elements/machines/PIPE.h"
#include "simulation/elements/plants/PlantGrowth.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <emmintrin.h>
#include <iterator>
#include <numbers>

// One frame of the world: the frame start prepares the maps and runs the passes over
// the whole world, the particle loop visits every live slot once, the frame end lets
// the EMP pulses of the loop go off.

namespace
{
// Every 180th frame recounts the particles of each element from scratch.
constexpr int RecountInterval = 180;
// The overcrowding check collapses a pixel holding this many particles at least.
constexpr int CrowdedStack = 6;
// Above this many it collapses for certain; below, with odds (count + CollapseBias) in
// CollapseOdds at each check. An e-hole holds any pile short of the certain collapse.
constexpr int CertainCollapse = 1500;
constexpr int CollapseOdds = 1600;
constexpr int CollapseBias = 100;
// The black hole a pile collapses into is at most this massive.
constexpr int MaxCollapsedMass = 51200;
// The bit of an element's Explosive that lets pressure set it off.
constexpr int ExplodesUnderPressure = 0x2;
// Pressure above which an explosive goes off, and the burst of pressure it adds.
constexpr float ExplodingPressure = 2.5f;
constexpr float ExplosionBurst = 0.25f;
// The life of the fire an explosive bursts into: FireLifeBase plus a draw below FireLifeSpread.
constexpr int FireLifeBase = 180;
constexpr int FireLifeSpread = 80;
// Side of the blocks in which LOVE and LOLZ shapes grow.
constexpr int ShapeBlock = 9;
// A wall-3 (detector) cell charges its wires while its own charge is below this.
constexpr int DetectorRecharge = 8;
// A conductor sparks when the wire cell beside it holds exactly this charge.
constexpr int WireSparkCharge = 12;

// The bits of Simulation::absentRules: each says that an element lacks one of the particle loop's rare rules.
namespace absent
{
constexpr std::uint16_t HotAir = 1 << 0;       // it does not heat the air it is in
constexpr std::uint16_t Diffusion = 1 << 1;    // it does not drift at random
constexpr std::uint16_t OwnFieldRule = 1 << 2; // the gravity field pulls it plainly: no solid, stickman or ANAR
constexpr std::uint16_t Sparks = 1 << 3;       // it is neither a spark nor a conductor
constexpr std::uint16_t Pressure = 1 << 4;     // pressure neither sets it off nor changes it
constexpr std::uint16_t Routines = 1 << 5;     // no routine of its own or of a script runs, nor the legacy reactions
constexpr std::uint16_t Hooks = 1 << 6; // no script routine of any element, no legacy reaction: at most its own routine
constexpr std::uint16_t Unpulled = 1 << 7; // a solid of no gravity of its own, and not ANAR: the field leaves it alone
// None of the exceptions to the plain pull: the particle is pulled, slowed and carried by the one common rule (not a
// solid, stickman, ANAR or SPNG, and the gravity mode pulls straight down). Nearly every particle moves so, and
// passes all of those tests with this one.
constexpr std::uint16_t PlainMotion = 1 << 8;
constexpr std::uint16_t LegacyHeat = 1 << 9; // the world's heat is not the legacy one, which leaves heat to routines
// All the rules between heat and movement but Life's cooling: an element without them goes straight on to move.
constexpr std::uint16_t AllAfterHeat = Sparks | Pressure | Routines;
} // namespace absent

// Any gravity mode but radial and off pulls straight down.
bool PullsStraightDown(int mode)
{
	return mode == GRAVITY_VERTICAL || (mode != GRAVITY_RADIAL && mode != GRAVITY_OFF);
}

// The types left out of the pile counts, and those whose particles never take a pixel from another.
constexpr int outsidePiles[] = {PT_THDR, PT_PLSM, PT_EMBR, PT_FIGH};
constexpr int neverOverwriting[] = {PT_FILT, PT_INVIS};

bool EntersStackCount(int type)
{
	return std::ranges::find(outsidePiles, type) == std::end(outsidePiles);
}

bool NeverOverwrites(int type)
{
	return std::ranges::find(neverOverwriting, type) != std::end(neverOverwriting);
}

// Walls that take the particles that enter them.
bool WallRemoves(const Simulation &sim, int wall, int t, const Element &element, int cx, int cy)
{
	switch (wall) {
	case WL_CNDTW:
	case WL_ABSRB:
	case WL_WALL:
	case WL_AIR:
		return true;
	case WL_EWALL:
		return !sim.electricMap[cy][cx];
	case WL_LIQD:
		return !(element.Properties & TYPE_LIQUID);
	case WL_POWDR:
		return !(element.Properties & TYPE_PART);
	case WL_GAS:
		return !(element.Properties & TYPE_GAS);
	case WL_ENRGY:
		return !(element.Properties & TYPE_ENERGY);
	case WL_DTECT:
		return t == PT_METL || t == PT_SPRK;
	default:
		return false;
	}
}

// Two floats side by side, read and written as one. A vector of floats is read as floats are, so the compiler still
// knows that writing it changes no pointer or integer of the world.
typedef float FloatPair __attribute__((vector_size(2 * sizeof(float)), aligned(alignof(float))));

// Adds `amount` to the float at `pair` and to the one after it, each keeping its own NaN where the amount is NaN too.
// The pair is added as the low lanes of a full register, since not every compiler keeps a pair of floats in one.
[[gnu::always_inline]] inline void AddToPair(float *pair, float amount)
{
	FloatPair &two = *reinterpret_cast<FloatPair *>(pair);
	const __m128 sum = AddKeepingNaNOf(__builtin_shufflevector(two, two, 0, 1, -1, -1), _mm_set1_ps(amount));
	two = __builtin_shufflevector(sum, sum, 0, 1);
}

bool SparkChargesWall(int wall)
{
	switch (wall) {
	case WL_CNDTW:
	case WL_EWALL:
	case WL_DTECT:
	case WL_LIQD:
	case WL_CNDTR:
	case WL_EHOLE:
		return true;
	default:
		return false;
	}
}

// The neighbouring cell that a pixel on the edge of its own cell touches, for a pixel of the world (never negative, so
// its cell and place in it are a shift and a mask away): the cell before its own on the cell's first pixel, the one
// after on its last, else its own.
constexpr int NeighbourCell(int pixel)
{
	const int cell = int(unsigned(pixel) / CELL), within = int(unsigned(pixel) % CELL);
	if (within == 0)
		return cell - 1;
	if (within == CELL - 1)
		return cell + 1;
	return cell;
}

// The same by table, since every conductor at rest asks it every frame: the column by x, and by y the row's start in a
// cell grid read as one run of rows. Pixels of the updated area never give a cell outside the grid.
constexpr auto neighbourColumns = [] {
	std::array<std::int16_t, XRES> columns{};
	for (int x = 0; x < XRES; x++)
		columns[x] = std::int16_t(NeighbourCell(x));
	return columns;
}();
constexpr auto neighbourRowStarts = [] {
	std::array<std::int32_t, YRES> starts{};
	for (int y = 0; y < YRES; y++)
		starts[y] = NeighbourCell(y) * XCELLS;
	return starts;
}();
static_assert(neighbourColumns[innerLeft] >= 0 && neighbourColumns[innerRight] < XCELLS &&
              neighbourRowStarts[innerTop] >= 0 && neighbourRowStarts[innerBottom] < XCELLS * YCELLS);
} // namespace

void Simulation::BeginFrame()
{
	const bool live = !paused || framerender;
	if (live)
		AdvanceFields();
	AdvanceTint();
	// Only the overcrowding check reads the pile counts, so the maps count them only on the frames it runs
	// (forceStackCheck set). Its draw is taken before the maps are rebuilt rather than after: the rebuild and the
	// wall maps draw nothing, so the order of draws is the same.
	if (live && !forceStackCheck && OneIn(10))
		forceStackCheck = true;
	RebuildParticleMaps(true);
	if (!live)
		return;
	recountElements = false;
	RefreshWallMaps();
	if (forceStackCheck)
		ResolveOvercrowding();
	if (elementCount[PT_LOVE] > 0 || elementCount[PT_LOLZ] > 0)
		GrowShapes();
	if (elementCount[PT_WIRE] > 0)
		LatchWireWorld();
	if (ppipTriggerPending)
		ActivatePipeTriggers();
	if (elementCount[PT_LIFE] > 0 && ++lifeStepCounter >= lifeStepInterval)
		StepLife();
	if (wirelessShiftFrames > 0)
		ShiftWireless();
	RespawnStickmen();
}

void Simulation::AdvanceFields()
{
	airField->UpdateFlow();
	if (ambientHeatEnabled)
		airField->UpdateAmbientHeat();
	if (newtonianGravity->Enabled()) {
		newtonianGravity->ExchangeFrame();
		gravityX = newtonianGravity->GravityX();
		gravityY = newtonianGravity->GravityY();
		gravityMagnitude = newtonianGravity->Magnitude();
		gravityMass = newtonianGravity->Mass();
	}
	if (gravityWallChanged) {
		newtonianGravity->UpdateMask();
		gravityWallChanged = false;
	}
	if (empFlash > 0)
		empFlash = std::max(empFlash - empFlash / 25 - 2, 0);
	etrdCountValid = false;
	etrdLife0Count = 0;
	frameCount++;
	if (frameCount % RecountInterval == 0)
		recountElements = true;
	if (recountElements)
		std::memset(elementCount, 0, sizeof(elementCount));
}

void Simulation::AdvanceTint()
{
	tintOffset = int(std::sin(tintPhase * std::numbers::pi / 180.0) * 20.0);
	tintPhase = (tintPhase + 1) % 360;
}

namespace
{
// The map rebuild enters every particle each frame, so the entering is inline there; the snapshot's rebuild
// reaches it through EnterInMaps. Most particles are of ordinary matter, known to be before the rebuild enters
// them (not energy, overwriting what lies beneath, counted in the piles), and skip the tests that say so; the
// others are entered by their element's properties. `place` is the particle's pixel as PixelIndexOf gives it.
template<bool OrdinaryMatter>
[[gnu::always_inline]] inline void EnterParticle(Simulation &sim, MapEntry entry, std::ptrdiff_t place,
                                                 unsigned int properties, bool countsStacks)
{
	if (place < 0)
		return;
	const int t = TypeOf(entry);
	if (!OrdinaryMatter && (properties & TYPE_ENERGY)) {
		AtIndex(sim.photons, place) = entry;
		sim.photonsEmpty = false;
		return;
	}
	MapEntry &occupant = AtIndex(sim.pmap, place);
	if (OrdinaryMatter || !NeverOverwrites(t) || !occupant)
		occupant = entry;
	if (countsStacks && (OrdinaryMatter || EntersStackCount(t)))
		AtIndex(sim.stackCount, place)++;
}

// For each type, the lives for which the rebuild need only enter its particle as ordinary matter: the type is
// enabled, not energy, overwrites what lies beneath it and is counted in the piles where the frame counts them.
// Below `quietBelow` ageing leaves the particle as it is: a life that neither counts down nor removes takes any
// value but the largest, one that only counts down must be spent. Above `countsDownAbove` ageing takes one off a
// life that counting down cannot end (lava cooling, a flame burning down): a life above 1, or above nought where
// the element removes no spent life. Found again every frame, since scripts may change any element. No type
// qualifies on the frames that count elements, which ask more of every particle, and none counts down on frames
// that do not age; a free slot never does.
using LifeLimits = std::array<int, PT_NUM>;
struct ShortPaths
{
	LifeLimits quietBelow;
	LifeLimits countsDownAbove;
};

ShortPaths ShortPathLives(const std::array<Element, PT_NUM> &elements, bool ages, bool recounts, bool countsStacks)
{
	ShortPaths paths;
	if (recounts) {
		paths.quietBelow.fill(INT_MIN);
		paths.countsDownAbove.fill(INT_MAX);
		return paths;
	}
	// Every type's limits from its element's properties, then the few types that the rebuild treats apart.
	paths.quietBelow[0] = INT_MIN;
	paths.countsDownAbove[0] = INT_MAX;
	for (int t = 1; t < PT_NUM; t++) {
		const unsigned int properties = elements[t].Properties;
		const bool matter = elements[t].Enabled && !(properties & TYPE_ENERGY);
		const bool countsDown = properties & PROP_LIFE_DEC;
		paths.quietBelow[t] = !matter || (properties & PROP_LIFE_KILL) ? INT_MIN : countsDown ? 1 : INT_MAX;
		paths.countsDownAbove[t] = !matter || !ages || !countsDown                      ? INT_MAX
		                           : properties & (PROP_LIFE_KILL | PROP_LIFE_KILL_DEC) ? 1
		                                                                                : 0;
	}
	const auto takeTheLongWay = [&](int t) {
		paths.quietBelow[t] = INT_MIN;
		paths.countsDownAbove[t] = INT_MAX;
	};
	std::ranges::for_each(neverOverwriting, takeTheLongWay);
	if (countsStacks)
		std::ranges::for_each(outsidePiles, takeTheLongWay);
	return paths;
}
} // namespace

void Simulation::EnterInMaps(int i, const Particle &part)
{
	EnterParticle<false>(*this, MapEntryFor(i, part.type), PixelIndexOf(part, PixelPlacing::Make()),
	                     elements[part.type].Properties, forceStackCheck);
}

namespace
{
// A frame of a particle's life: counted down where its element's lives count down. Says whether the particle is now
// to go: a life already spent where the element removes spent lives, a life counted down to nothing where it removes
// those or spent ones.
[[gnu::always_inline]] inline bool LivesOut(Particle &part, unsigned int properties)
{
	if (part.life < 1)
		return properties & PROP_LIFE_KILL;
	if (!(properties & PROP_LIFE_DEC))
		return false;
	part.life--;
	return part.life == 0 && (properties & (PROP_LIFE_KILL | PROP_LIFE_KILL_DEC));
}

// What the rebuild asks of every slot on this frame.
struct RebuildRules
{
	ShortPaths paths;
	bool ages;
	bool recounts;
};

// The free slots found so far, chained in ascending order: `link` is where the next free slot's number goes, the
// head of the chain or the life of the free slot before it.
struct FreeChain
{
	int *link;
	int slots;
};

// The rebuild takes four slots a step, and first finds the four particles' pixels at once, in the same way as
// PixelIndexOf finds one's: two points to a register, rounded by RoundedPixels, narrowed together to 16 bits a
// coordinate, tested against the world's edges and made indices by one multiply-add. A step with a particle outside the
// world (or in a free slot whose position is stale) takes its slots one by one instead.
struct FourPlacing
{
	__m128 half;
	__m128i lastPixels; // the largest x and y inside, four times
	__m128i rowSteps;   // 1 and XRES, four times

	[[gnu::always_inline]] static FourPlacing Make()
	{
		FourPlacing placing{_mm_set1_ps(PixelPlacing::Half), _mm_set1_epi32((XRES - 1) | (YRES - 1) << 16),
		                    _mm_set1_epi32(1 | XRES << 16)};
		asm("" : "+x"(placing.half), "+x"(placing.lastPixels), "+x"(placing.rowSteps));
		return placing;
	}
};

// The pixels of four particles in a row of slots, if all four lie inside the world.
[[gnu::always_inline]] inline bool PlaceFour(const Particle *part, const FourPlacing &placing,
                                             std::uint32_t (&places)[4])
{
	const auto pointsOf = [](const Particle &first, const Particle &second) __attribute__((always_inline))
	{
		return _mm_loadh_pi(PointOf(first), reinterpret_cast<const __m64 *>(&second.x));
	};
	const __m128i firstPixels = RoundedPixels(pointsOf(part[0], part[1]), placing.half);
	const __m128i lastPixels = RoundedPixels(pointsOf(part[2], part[3]), placing.half);
	const __m128i pixels = _mm_packs_epi32(firstPixels, lastPixels);
	const __m128i excess = _mm_subs_epu16(pixels, placing.lastPixels);
	_mm_storeu_si128(reinterpret_cast<__m128i *>(places), _mm_madd_epi16(pixels, placing.rowSteps));
	return _mm_movemask_epi8(_mm_cmpeq_epi16(excess, _mm_setzero_si128())) == 0xFFFF;
}

// Enters, ages and counts the particles of the slots from `first` on and chains the free ones, until a particle is to
// be removed (an element of its own that is gone, a life run out, a type that is no element); says at which slot it
// stopped, or last + 1. A removal is the one call the rebuild makes, so the slots between removals, nearly all of
// them, are taken by a function that calls nothing, four a step, with its constants in registers.
//
// Placing four particles at once pays where most slots hold a particle that is entered. Where a free slot turns up,
// more are likely near (a field of Life, a forest burning down), so the next steps place each particle on its own,
// and only then try four at once again.
template<bool CountsStacks>
[[gnu::noinline]] int EnterUntilRemoval(Simulation &sim, int first, int last, const RebuildRules &rules,
                                        FreeChain &chain)
{
	int *link = chain.link;
	int freeSlots = chain.slots;
	const PixelPlacing placing = PixelPlacing::Make();
	const FourPlacing fourPlacing = FourPlacing::Make();
	// Whether the slot's particle stays. `slot` is the map entry of the slot's number with no type, so that an entry
	// is one addition; `placeOf` gives the particle's pixel, found only for the particles entered; `onFree` runs for
	// a free slot.
	const auto enterSlot = [&](Particle & part, MapEntry slot, auto placeOf, auto onFree) __attribute__((always_inline))
	{
		// Nearly every particle of a busy world takes this path. Ordinary matter has none of the properties that
		// the entering asks about. A free slot is never quiet, and a type that is no element never looks it up;
		// the slot's entry has room for the type in its low byte.
		const MapEntry entry = slot + MapEntry(part.type);
		if (const std::size_t type = unsigned(part.type);
		    type < unsigned(PT_NUM) && part.life < rules.paths.quietBelow[type]) [[likely]] {
			EnterParticle<true>(sim, entry, placeOf(), 0, CountsStacks);
			return true;
		}
		// Then free slots, many in a world where much has died, the particles whose lives only count down, and last
		// the elements that ask more of the rebuild.
		const int t = part.type;
		if (!t) {
			*link = SlotOf(entry);
			link = &part.life;
			freeSlots++;
			onFree();
			return true;
		}
		if (!IsElementId(t)) [[unlikely]]
			return false;
		if (part.life > rules.paths.countsDownAbove[t]) {
			EnterParticle<true>(sim, entry, placeOf(), 0, CountsStacks);
			part.life--;
			return true;
		}
		const Element &element = sim.elements[t];
		const unsigned int properties = element.Properties;
		EnterParticle<false>(sim, entry, placeOf(), properties, CountsStacks);
		if (!rules.ages)
			return true;
		if (!element.Enabled)
			return false;
		if (rules.recounts)
			sim.elementCount[t]++;
		return !LivesOut(part, properties);
	};
	// Four slots a step while four are left, then one at a time, until a slot stops the run: `part` is then on that
	// slot, or one past the last.
	constexpr MapEntry nextSlot = MapEntryFor(1, 0);
	constexpr int perStep = 4;
	// How many steps place each particle on its own after a free slot, or a particle outside the world.
	constexpr int stepsApart = 16;
	Particle *part = &sim.parts[first];
	const Particle *const end = &sim.parts[last] + 1;
	const Particle *const endOfSteps = part + (end - part) / perStep * perStep;
	MapEntry slot = MapEntryFor(first, 0);
	const auto nothing = []() __attribute__((always_inline)){};
	// The run is taken in three pieces, each going on from `part`; the first two say false where a slot stopped it.
	// A free slot ends the steps that place four at once by moving their end back to the step it is in.
	const Particle *together = endOfSteps;
	// Four slots a step, each step's pixels found at once, until a free slot, a particle outside the world or the
	// last whole step.
	const auto enterTogether = [&]() __attribute__((always_inline))
	{
		for (; part < together; part += perStep, slot += perStep * nextSlot) {
			std::uint32_t places[perStep];
			if (!PlaceFour(part, fourPlacing, places)) [[unlikely]]
				break;
			// Read from memory, one load a slot, rather than taken out of the vector one lane at a time.
			asm("" : "+m"(places));
			const Particle *const step = part;
#pragma GCC unroll 4
			for (int k = 0; k < perStep; k++)
				if (!enterSlot(
				        part[k],
				        slot + k * nextSlot, [&]() __attribute__((always_inline)) { return std::ptrdiff_t(places[k]); },
				        [&]() __attribute__((always_inline)) { together = step; })) {
					part += k;
					return false;
				}
		}
		return true;
	};
	// Then `stepsApart` steps, or as many as are left, that place each particle on its own.
	const auto enterApart = [&]() __attribute__((always_inline))
	{
		const Particle *const apart = part + std::min<std::ptrdiff_t>(endOfSteps - part, stepsApart * perStep);
		for (; part < apart; part += perStep, slot += perStep * nextSlot) {
#pragma GCC unroll 4
			for (int k = 0; k < perStep; k++) {
				Particle &particle = part[k];
				if (!enterSlot(
				        particle, slot + k * nextSlot,
				        [&]() __attribute__((always_inline)) { return PixelIndexOf(particle, placing); }, nothing)) {
					part += k;
					return false;
				}
			}
		}
		return true;
	};
	// The slots after the last whole step, one at a time.
	const auto enterRest = [&]() __attribute__((always_inline))
	{
		for (; part < end; part++, slot += nextSlot)
			if (!enterSlot(
			        *part, slot, [&]() __attribute__((always_inline)) { return PixelIndexOf(*part, placing); },
			        nothing))
				return;
	};
	// The pieces are driven here, not from a lambda of their own: one more level of lambdas left the walk's state in
	// memory rather than in registers, about 3.7 instructions a grain dearer.
	bool goesOn = true;
	while (goesOn && part < endOfSteps) {
		goesOn = enterTogether() && enterApart();
		// After the steps apart, four at once again as far as the last whole step.
		together = endOfSteps;
	}
	if (goesOn)
		enterRest();
	chain = {link, freeSlots};
	return int(part - sim.parts);
}
} // namespace

void Simulation::RebuildParticleMaps(bool ageParticles)
{
	ClearGrid(pmap);
	if (!photonsEmpty)
		ClearGrid(photons);
	photonsEmpty = true;
	// The pile counts are kept only on the frames that check them, in a loop of their own, so that the loop of
	// every other frame does not ask.
	if (forceStackCheck) {
		ClearGrid(stackCount);
		EnterSlots<true>(ageParticles);
	} else
		EnterSlots<false>(ageParticles);
}

template<bool CountsStacks> void Simulation::EnterSlots(bool ageParticles)
{
	// Read once, not for every slot: removing a particle changes none of them, and nothing here creates one.
	const int last = lastActiveIndex;
	const bool recounts = recountElements;
	const bool ages = ageParticles && (!paused || framerender);
	const RebuildRules rules{ShortPathLives(elements, ages, recounts, CountsStacks), ages, recounts};

	// The highest slot that held a particle when the rebuild came to it is found after the loop, so that the
	// particles, nearly every slot, need not note it.
	FreeChain chain{&freeHead, 0};
	int lastRemoved = -1;
	for (int i = EnterUntilRemoval<CountsStacks>(*this, 0, last, rules, chain); i <= last;
	     i = EnterUntilRemoval<CountsStacks>(*this, i + 1, last, rules, chain)) {
		// Scripts and the property tool may store any type: such a particle cannot be looked up, and goes before
		// anything reads the element table for it. The others to go were entered and aged first.
		KillParticle(i);
		lastRemoved = i;
	}
	// Nothing here fills a free slot, so every slot that holds a particle now held one before, and every other
	// slot that did was emptied here.
	int highestLive = last;
	while (highestLive > lastRemoved && !parts[highestLive].type)
		highestLive--;
	particleCount = last + 1 - chain.slots;
	const int beyond = last + 1 < NPART ? last + 1 : -1;
	*chain.link = beyond;
	lastActiveIndex = highestLive < 0 ? 0 : highestLive;
}

namespace
{
// The cells of the wall, charge and block maps are read as one run from the first row to the last.
constexpr int CellCount = XCELLS * YCELLS;
// Most of a world is open, with no wall and no charge, and so nothing that blocks air or heat: such cells are
// found this many at a time. Cells near a wall or a charge are worked out as many at a time, one byte a cell.
constexpr int OpenRun = 16;
static_assert(CellCount % OpenRun == 0 && WL_ERASE == 0 && OpenRun == sizeof(__m128i));

__m128i LoadRun(const std::uint8_t *bytes)
{
	return _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes));
}

void StoreRun(std::uint8_t *bytes, __m128i run)
{
	_mm_storeu_si128(reinterpret_cast<__m128i *>(bytes), run);
}

__m128i CellsWith(__m128i walls, int wall)
{
	return _mm_cmpeq_epi8(walls, _mm_set1_epi8(char(wall)));
}

// One run of cells with a wall or charge in it: each charge runs down by one, a cell blocks air behind a wall
// that stops air or an e-wall that its old charge of at most one leaves closed, and heat behind those and
// gravity walls.
void RefreshClosedRun(std::uint8_t *charges, const std::uint8_t *walls, std::uint8_t *blockAir, std::uint8_t *blockHeat)
{
	const __m128i one = _mm_set1_epi8(1);
	const __m128i charge = LoadRun(charges), wall = LoadRun(walls);
	const __m128i spent = _mm_subs_epu8(charge, one);
	StoreRun(charges, spent);
	const __m128i chargeAtMostOne = _mm_cmpeq_epi8(spent, _mm_setzero_si128());
	const __m128i closedEwall = _mm_and_si128(CellsWith(wall, WL_EWALL), chargeAtMostOne);
	const __m128i stopsAir = _mm_or_si128(_mm_or_si128(CellsWith(wall, WL_WALL), CellsWith(wall, WL_CNDTW)),
	                                      _mm_or_si128(CellsWith(wall, WL_NOAIR), closedEwall));
	const __m128i stopsHeat = _mm_or_si128(stopsAir, CellsWith(wall, WL_GRVTY));
	StoreRun(blockAir, _mm_and_si128(stopsAir, one));
	StoreRun(blockHeat, _mm_and_si128(stopsHeat, _mm_set1_epi8(char(AirField::blockHeatWall))));
}
} // namespace

void Simulation::RefreshWallMaps()
{
	auto *charges = &electricMap[0][0];
	const auto *walls = &wallMap[0][0];
	// The air's grids are found once: a byte store may alias anything, so the pointer to them would be read
	// again for every cell.
	auto *blockAir = &airField->blockAir[0][0];
	auto *blockHeat = &airField->blockHeat[0][0];
	for (int first = 0; first < CellCount; first += OpenRun) {
		const __m128i closed = _mm_or_si128(LoadRun(walls + first), LoadRun(charges + first));
		if (_mm_movemask_epi8(_mm_cmpeq_epi8(closed, _mm_setzero_si128())) == 0xFFFF) {
			StoreRun(blockAir + first, _mm_setzero_si128());
			StoreRun(blockHeat + first, _mm_setzero_si128());
		} else
			RefreshClosedRun(charges + first, walls + first, blockAir + first, blockHeat + first);
	}
}

namespace
{
// Nearly every pixel holds one particle at most, so the pile counts are looked through this many at a time.
constexpr int CountRun = 32;
static_assert(XRES % CountRun == 0);

__m128i LoadCounts(const int *counts)
{
	return _mm_loadu_si128(reinterpret_cast<const __m128i *>(counts));
}

// Eight pile counts from `counts` on, narrowed to 16 bits: a count is never negative, and saturation keeps a
// large one large.
__m128i EightCounts(const int *counts)
{
	return _mm_packs_epi32(LoadCounts(counts), LoadCounts(counts + 4));
}

// Whether any of the CountRun pile counts from `counts` on is a crowded pile.
bool AnyCrowded(const int *counts)
{
	static_assert(CountRun == 32);
	const __m128i largest = _mm_max_epi16(_mm_max_epi16(EightCounts(counts), EightCounts(counts + 8)),
	                                      _mm_max_epi16(EightCounts(counts + 16), EightCounts(counts + 24)));
	return _mm_movemask_epi8(_mm_cmpgt_epi16(largest, _mm_set1_epi16(CrowdedStack - 1))) != 0;
}
} // namespace

void Simulation::ResolveOvercrowding()
{
	forceStackCheck = false;
	bool collapsed = false;
	for (int y = 0; y < YRES; y++)
		for (int run = 0; run < XRES; run += CountRun) {
			if (!AnyCrowded(&stackCount[y][run]))
				continue;
			for (int x = run; x < run + CountRun; x++) {
				const int n = stackCount[y][x];
				if (n < CrowdedStack)
					continue;
				bool collapses;
				if (wallMap[y / CELL][x / CELL] == WL_EHOLE)
					collapses = n > CertainCollapse;
				else
					collapses = n > CertainCollapse || Random() % CollapseOdds <= n + CollapseBias;
				if (collapses) {
					stackCount[y][x] = n + COLLAPSED_STACK;
					collapsed = true;
				}
			}
		}
	if (!collapsed)
		return;
	// The first particle of a collapsed pixel becomes a black hole as massive as the
	// pile was; the rest of the pile goes.
	for (int i = 0; i <= lastActiveIndex; i++) {
		const int t = parts[i].type;
		if (!IsElementId(t) || (elements[t].Properties & TYPE_ENERGY))
			continue;
		const int x = PixelOf(parts[i].x), y = PixelOf(parts[i].y);
		if (!InWorld(x, y) || stackCount[y][x] < COLLAPSED_STACK)
			continue;
		if (stackCount[y][x] == COLLAPSED_STACK) {
			KillParticle(i);
			continue;
		}
		const int mass = stackCount[y][x] - COLLAPSED_STACK;
		if (CreateParticle(i, x, y, PT_NBHL) >= 0) {
			parts[i].temp = MAX_TEMP;
			parts[i].tmp = std::min(mass, MaxCollapsedMass);
		}
		stackCount[y][x] = COLLAPSED_STACK;
	}
}

void Simulation::GrowShapes()
{
	std::memset(loveShape, 0, sizeof(loveShape));
	std::memset(lolzShape, 0, sizeof(lolzShape));
	for (int y = 0; y < YRES - 4; y++)
		for (int x = 0; x < XRES - 4; x++) {
			const MapEntry entry = pmap[y][x];
			const int t = TypeOf(entry);
			if (t != PT_LOVE && t != PT_LOLZ)
				continue;
			if (x < ShapeBlock || x > XRES - 10 || y < ShapeBlock || y > YRES - 7) {
				KillParticle(SlotOf(entry));
				continue;
			}
			auto &shape = t == PT_LOVE ? loveShape : lolzShape;
			shape[x / ShapeBlock][y / ShapeBlock] = 1;
		}
	GrowShape(PT_LOVE, loveShape, &Element_LOVE::InPicture);
	GrowShape(PT_LOLZ, lolzShape, &Element_LOLZ::InPicture);
}

// Stamps the element's 9 x 9 picture onto each block where some of it was found:
// empty pixels of the picture fill, pixels outside it clear.
void Simulation::GrowShape(int type, std::uint8_t (*shape)[YRES / ShapeBlock + 1], bool (*inPicture)(int dx, int dy))
{
	for (int x = ShapeBlock; x <= XRES - 18; x++)
		for (int y = ShapeBlock; y <= YRES - 7; y++) {
			std::uint8_t &found = shape[x / ShapeBlock][y / ShapeBlock];
			if (!found)
				continue;
			for (int dx = 0; dx < ShapeBlock; dx++)
				for (int dy = 0; dy < ShapeBlock && y + dy < YRES; dy++) {
					const bool drawn = inPicture(dx, dy);
					const MapEntry entry = pmap[y + dy][x + dx];
					if (!entry && drawn)
						CreateParticle(PLACE_PLAIN, x + dx, y + dy, type);
					else if (entry && TypeOf(entry) == type && !drawn)
						KillParticle(SlotOf(entry));
				}
			found = 0;
		}
}

// WireWorld cells remember their state at the start of the frame, so that every cell
// of a generation reads the same previous one.
void Simulation::LatchWireWorld()
{
	for (int y = 0; y < YRES; y++)
		for (int x = 0; x < XRES; x++) {
			const MapEntry entry = pmap[y][x];
			if (TypeOf(entry) == PT_WIRE) {
				Particle &wire = parts[SlotOf(entry)];
				wire.tmp = wire.ctype;
			}
		}
}

// Pipe triggers set last frame start acting now: each pending bit of tmp moves down to
// its acting bit, which keeps any trigger already acting.
void Simulation::ActivatePipeTriggers()
{
	constexpr unsigned int pending = PIPE_PENDING_REVERSE | PIPE_PENDING_OFF | PIPE_PENDING_ON;
	constexpr int pendingToActing = 3;
	static_assert(pending >> pendingToActing == PIPE_ACTING_TRIGGERS);
	for (int i = 0; i <= lastActiveIndex; i++) {
		Particle &part = parts[i];
		if (part.type != PT_PPIP)
			continue;
		const unsigned int tmp = unsigned(part.tmp);
		part.tmp = int(((tmp & pending) >> pendingToActing) | (tmp & ~pending));
	}
	ppipTriggerPending = false;
}

void Simulation::ShiftWireless()
{
	for (auto &channel : wirelessData) {
		channel[0] = channel[1];
		channel[1] = 0;
	}
	wirelessShiftFrames--;
}

void Simulation::RespawnStickmen()
{
	for (auto [record, type] : {std::pair{&player, PT_STKM}, {&player2, PT_STKM2}}) {
		const int marker = record->spawnMarker;
		if (!record->spawned && marker >= 0 && marker < NPART) {
			// The spawn point's own position, truncated, not rounded.
			CreateParticle(PLACE_PLAIN, SaturateToInt(parts[marker].x), SaturateToInt(parts[marker].y), type);
			return;
		}
	}
}

void Simulation::EndFrame()
{
	if (empTriggerCount) {
		Element_EMP::Discharge(*this, empTriggerCount);
		empTriggerCount = 0;
	}
}

// Walls take what they do not let in; a particle in a detector cell powers its wires.
[[gnu::always_inline]] inline bool Simulation::ApplyWalls(int i, int t, const Element &element, int x, int y, int cell)
{
	const int wall = AtIndex(wallMap, cell);
	if (!wall) [[likely]]
		return true;
	const int cx = x / CELL, cy = y / CELL;
	if (!IsStickmanElement(t) && WallRemoves(*this, wall, t, element, cx, cy)) {
		KillParticle(i);
		return false;
	}
	if (wall == WL_DTECT && electricMap[cy][cx] < DetectorRecharge)
		ElectrifyWalls(cx, cy);
	return true;
}

[[gnu::always_inline]] inline void Simulation::CoupleAir(int i, int t, const Element &element, int cell,
                                                         unsigned absent)
{
	const Particle &part = parts[i];
	// Each product is written and read in the rule's own order, the element's values straight from the table:
	// where both sides of a product are NaN the processor keeps the first, and worlds holding NaN depend on which.
	float &airX = AtIndex(velocityX, cell), &airY = AtIndex(velocityY, cell);
	airX = airX * element.AirLoss + element.AirDrag * part.vx;
	airY = airY * element.AirLoss + element.AirDrag * part.vy;
	if (absent & absent::HotAir) [[likely]]
		return;
	const float hotAir = element.HotAir;
	if (hotAir == 0.0f)
		return;
	// The particle's cell and the ones right of and below it, column by column. The updated area ends a cell short of
	// the right and bottom borders, so these never run past a row or the grid.
	static_assert(innerRight / CELL + 1 < XCELLS && innerBottom / CELL + 1 < YCELLS);
	float *const air = &AtIndex(pressure, cell);
	if (t == PT_GAS || t == PT_NBLE) {
		for (const int offset : {0, XCELLS, 1, XCELLS + 1})
			if (float &p = air[offset]; p < 3.5f)
				p += (3.5f - p) * hotAir; // a gas heats its air only up to a point
		return;
	}
	// Everything else adds the same to all four, nearly every such particle a flame, lava or ice: each cell and the one
	// right of it are one two-lane addition, every lane the pressure plus the heat as the single addition has it.
	AddToPair(air, hotAir);
	AddToPair(air + XCELLS, hotAir);
}

[[gnu::always_inline]] inline void Simulation::Accelerate(int i, int t, const Element &element, int x, int y, int cell,
                                                          unsigned absent, float &gx, float &gy)
{
	Particle &part = parts[i];
	gx = gy = 0.0f;
	// The exceptions to plain motion: other gravity modes, solids, stickmen, ANAR and wet sponge. Says whether the
	// particle's own loss slows it.
	const auto pullUnplainly = [&]() __attribute__((always_inline))
	{
		// Wet sponge is the one exception that its own loss does not slow.
		const auto ownLossSlows = [&] { return !(t == PT_SPNG && (part.flags & FLAG_MOVABLE)); };
		// Most solids: nothing pulls them, and gx and gy stay nought. Only solids have the bit, so it is asked first.
		if (absent & absent::Unpulled)
			return ownLossSlows();
		const bool solid = element.Properties & TYPE_SOLID;
		const auto pull = [&] {
			const int mode = gravityMode;
			if (PullsStraightDown(mode)) [[likely]]
				gy = element.Gravity;
			else if (mode == GRAVITY_RADIAL) {
				const float dx = float(x - XCENTRE), dy = float(y - YCENTRE);
				const float d = std::hypot(dx, dy);
				gx = dx / (0.01f - d) * element.Gravity;
				gy = dy / (0.01f - d) * element.Gravity;
			}
		};
		if (!solid || element.Gravity != 0.0f)
			pull();
		// The gravity field pulls everything but solids, stickmen and ANAR, and pushes ANAR.
		if (absent & absent::OwnFieldRule) [[likely]] {
			gx += AtIndex(gravityX, cell);
			gy += AtIndex(gravityY, cell);
		} else if (t == PT_ANAR) {
			gx -= AtIndex(gravityX, cell);
			gy -= AtIndex(gravityY, cell);
		} else if (!solid && !IsStickmanElement(t)) {
			gx += AtIndex(gravityX, cell);
			gy += AtIndex(gravityY, cell);
		}
		return ownLossSlows();
	};
	// Nearly every particle moves plainly: pulled straight down by its own gravity and by the field, and slowed.
	bool slowed = true;
	if (absent & absent::PlainMotion) [[likely]] {
		// The element's pull is the first operand of its sum with the field's, as in the rule for the exceptions: where
		// both are NaN the sum keeps the first one's.
		gx += AtIndex(gravityX, cell);
		gy = AddKeepingNaNOf(element.Gravity, AtIndex(gravityY, cell));
	} else
		slowed = pullUnplainly();
	if (slowed) {
		part.vx *= element.Loss;
		part.vy *= element.Loss;
	}
	part.vx += element.Advection * AtIndex(velocityX, cell) + gx;
	part.vy += element.Advection * AtIndex(velocityY, cell) + gy;
	if (!(absent & absent::Diffusion) && element.Diffusion != 0.0f) {
		const float rx = float(Random()) * 0x1p-30f - 1.0f;
		part.vx += rx * element.Diffusion;
		const float ry = float(Random()) * 0x1p-30f - 1.0f;
		part.vy += ry * element.Diffusion;
	}
}

// Conductors next to a freshly charged wire take the spark; sparks charge the wires. False when the particle went;
// retyped is set when it became a spark.
[[gnu::always_inline]] inline bool Simulation::ConductSpark(int i, int t, const Element &element, int x, int y,
                                                            unsigned absent, bool &retyped)
{
	if ((absent & absent::Sparks) || (t != PT_SPRK && !(element.Properties & PROP_CONDUCTS)))
		return true;
	Particle &part = parts[i];
	if (t != PT_SPRK && part.life != 0)
		return true;
	if (t == PT_SPRK) {
		const int ncx = NeighbourCell(x), ncy = NeighbourCell(y);
		if (SparkChargesWall(wallMap[ncy][ncx]))
			ElectrifyWalls(ncx, ncy);
		return part.type != 0;
	}
	if (AtIndex(electricMap, neighbourRowStarts[y] + neighbourColumns[x]) != WireSparkCharge)
		return true;
	retyped = true;
	ChangeParticleType(i, x, y, PT_SPRK);
	if (part.type != PT_SPRK)
		return part.type != 0; // sparks are disabled, so the conductor went instead
	part.ctype = t;
	part.life = 4;
	return true;
}

// Explosives set off by the pressure around them.
// False when the particle went; retyped is set when it became fire.
[[gnu::always_inline]] inline bool Simulation::ExplodeUnderPressure(int i, const Element &element, int x, int y,
                                                                    int cell, unsigned absent, bool &retyped)
{
	if ((absent & absent::Pressure) || !(element.Explosive & ExplodesUnderPressure))
		return true;
	float &p = AtIndex(pressure, cell);
	if (p <= ExplodingPressure)
		return true;
	retyped = true;
	Particle &part = parts[i];
	part.life = Random() % FireLifeSpread + FireLifeBase;
	const int flameHeat = element.Flammable / 2; // whole degrees: the half is dropped
	part.temp = ClampTemperature(float(flameHeat) + elements[PT_FIRE].Temperature);
	ChangeParticleType(i, x, y, PT_FIRE);
	p += ExplosionBurst;
	return part.type != 0;
}

// A script hook may have moved its particle anywhere and made it anything. A type that
// is no element cannot be looked up, so such a particle goes at once.
bool Simulation::SurvivesHook(int i, int t, int result)
{
	const int now = parts[i].type;
	if (!now)
		return false;
	if (!IsElementId(now)) {
		KillParticle(i);
		return false;
	}
	return !result && now == t;
}

// Reads the position again after a routine may have moved the particle; outside the
// updated area it is removed, as at the start of its frame. Inline, so that the loop's own
// coordinates never have their address taken and stay in registers.
[[gnu::always_inline]] inline bool Simulation::Reread(int i, int &x, int &y)
{
	x = PixelOrOutside(parts[i].x);
	y = PixelOrOutside(parts[i].y);
	if (InUpdatedArea(x, y))
		return true;
	KillParticle(i);
	return false;
}

// The element's own routine. False ends the particle's frame.
[[gnu::always_inline]] inline bool Simulation::RunElementRoutine(int i, int t, const Element &element, int &x, int &y,
                                                                 int surroundSpace, int nt)
{
	if (element.Update(*this, i, x, y, surroundSpace, nt, parts, pmap))
		return false;
	// Warp takes the place of a neighbour, whose position a script may have set to anything since the map was
	// made: taken outside the updated area, the warp goes, as after a script's move.
	if (t == PT_WARP)
		return Reread(i, x, y);
	return true;
}

// The element's own rules and the script's. False ends the particle's frame.
[[gnu::always_inline]] inline bool Simulation::RunUpdateRoutines(int i, int t, int &x, int &y, int surroundSpace,
                                                                 int nt)
{
	Particle &part = parts[i];
	const Element &element = elements[t];
	if (absentRules[t] & absent::Hooks) [[likely]]
		return !element.Update || RunElementRoutine(i, t, element, x, y, surroundSpace, nt);
	if (scriptElementUpdate && scriptUpdateModes[part.type] == SCRIPT_UPDATE_BEFORE) {
		ForgetTypeShortcuts();
		const int result = scriptElementUpdate(*this, i, x, y, surroundSpace, nt, parts, pmap);
		if (!SurvivesHook(i, t, result) || !Reread(i, x, y))
			return false;
	}
	if (element.Update && scriptUpdateModes[t] != SCRIPT_UPDATE_REPLACE &&
	    !RunElementRoutine(i, t, element, x, y, surroundSpace, nt))
		return false;
	if (scriptElementUpdate && IsElementId(part.type)) {
		const int mode = scriptUpdateModes[part.type];
		if (mode == SCRIPT_UPDATE_AFTER || mode == SCRIPT_UPDATE_REPLACE) {
			ForgetTypeShortcuts();
			const int result = scriptElementUpdate(*this, i, x, y, surroundSpace, nt, parts, pmap);
			if (!SurvivesHook(i, t, result) || !Reread(i, x, y))
				return false;
		}
	}
	if (legacyHeat)
		LegacyElementUpdate(*this, i, x, y, surroundSpace, nt, parts, pmap);
	return true;
}

// Folded into the loop over the slots: it runs for every live particle of every frame.
[[gnu::always_inline]] inline void Simulation::UpdateParticle(int i)
{
	Particle &part = parts[i];
	int t = part.type;
	if (!IsElementId(t)) {
		KillParticle(i);
		return;
	}
	int x = PixelOrOutside(part.x), y = PixelOrOutside(part.y);
	if (!InUpdatedArea(x, y)) {
		KillParticle(i);
		return;
	}
	const Element &element = KeptInRegister(elements[t]);
	const int cell = CellIndex(x, y);
	if (!ApplyWalls(i, t, element, x, y, cell))
		return;
	const unsigned absent = absentRules[t];
	CoupleAir(i, t, element, cell, absent);
	float gx, gy;
	Accelerate(i, t, element, x, y, cell, absent, gx, gy);

	// Empty pixels count as space and as other types: type 0 is no particle's.
	const std::array<MapEntry, 8> neighbours = EntriesAround(pmap, x, y);
	const int nt = UnlikeAround(neighbours, t);

	bool transitioned = false;
	if ((absent & absent::LegacyHeat) || !legacyHeat) [[likely]] {
		t = UpdateHeat(i, t, x, y, cell, neighbours, nt, transitioned);
		if (!t)
			return;
	}
	// Most particles have none of the rules after heat: one look at their type passes them all.
	const bool straight = straightToMovement[t] && part.type == t;
	// Most of a forest stands among plants alone, where a plant's rules after heat come down to its growth: nothing
	// beside it to react to. nt, absent and element are those of the type the particle had before heat.
	constexpr unsigned plantRulesOnly = absent::Sparks | absent::Pressure | absent::Hooks;
	if (!straight) {
		if (t == PT_PLNT && !nt && !transitioned && (absent & plantRulesOnly) == plantRulesOnly &&
		    element.Update == &Element_PLNT::update)
			GrowAmongPlants(part);
		else if (!RunRulesAfterHeat(i, t, x, y, cell, EmptyAround(neighbours), nt, transitioned))
			return;
	}
	if (!part.type || transitioned)
		return;
	MovePhase(i, t, x, y, gx, gy, nt);
}

// What comes between heat and movement: the rules of sparks, explosions and pressure, then the element's own
// routines. False ends the particle's frame.
[[gnu::always_inline]] inline bool Simulation::RunRulesAfterHeat(int i, int &t, int &x, int &y, int cell,
                                                                 int surroundSpace, int nt, bool &transitioned)
{
	Particle &part = parts[i];
	const Element *element = &elements[t];
	const unsigned absent = absentRules[t];
	if (t == PT_LIFE)
		part.temp = ClampTemperature(part.temp - 50.0f);
	// A change into a disabled element removes the particle, and a free slot's life
	// links the free chain: nothing may touch it after that. The particle is still of type t (heat returns the type
	// it left) until one of these retypes it.
	bool retyped = false;
	if (!ConductSpark(i, t, *element, x, y, absent, retyped) ||
	    !ExplodeUnderPressure(i, *element, x, y, cell, absent, retyped))
		return false;

	// Most elements have no pressure transition to look for.
	if (!(absent & absent::Pressure) && (element->HighPressureTransition >= 0 || element->LowPressureTransition >= 0)) {
		const int target = PressureTarget(i, t, cell);
		if (target >= 0 && target < PT_NUM) {
			t = ChangeByPressure(i, target, x, y, transitioned);
			if (!t)
				return false;
			retyped = true;
		}
	}
	if ((absent & absent::Routines) && !retyped)
		return true;
	return RunUpdateRoutines(i, t, x, y, surroundSpace, nt);
}

namespace
{
// The loop's rare rules that an element, as it is now, does not have, under the gravity mode the world has now.
std::uint16_t AbsentRules(int t, const Element &element, int gravityMode)
{
	const bool solid = element.Properties & TYPE_SOLID;
	std::uint16_t absent = 0;
	if (element.HotAir == 0.0f)
		absent |= absent::HotAir;
	if (element.Diffusion == 0.0f)
		absent |= absent::Diffusion;
	if (t != PT_ANAR && !solid && !IsStickmanElement(t))
		absent |= absent::OwnFieldRule;
	if (t != PT_ANAR && solid && element.Gravity == 0.0f)
		absent |= absent::Unpulled;
	if (t != PT_SPRK && !(element.Properties & PROP_CONDUCTS))
		absent |= absent::Sparks;
	if (!(element.Explosive & ExplodesUnderPressure) && element.HighPressureTransition < 0 &&
	    element.LowPressureTransition < 0)
		absent |= absent::Pressure;
	if ((absent & absent::OwnFieldRule) && t != PT_SPNG && PullsStraightDown(gravityMode))
		absent |= absent::PlainMotion;
	return absent;
}
} // namespace

void Simulation::ForgetTypeShortcuts()
{
	straightToMovement.fill(false);
	fallsAsMatter.fill(false);
	absentRules.fill(0);
	steadyTemperatures.fill(heat::neverSteady);
	steadyUnderPressure.fill(heat::neverSteady);
	plainConduction.fill(heat::asksMore);
}

void Simulation::FindTypeShortcuts()
{
	// A routine may make its particle anything, so a script routine of any element may follow any element's own.
	const bool scriptRoutines =
	    scriptElementUpdate && std::any_of(std::begin(scriptUpdateModes), std::end(scriptUpdateModes),
	                                       [](int mode) { return mode != SCRIPT_UPDATE_NONE; });
	for (int t = 0; t < PT_NUM; t++) {
		const Element &element = elements[t];
		const bool scripted = scriptElementUpdate && (scriptUpdateModes[t] == SCRIPT_UPDATE_BEFORE ||
		                                              scriptUpdateModes[t] == SCRIPT_UPDATE_AFTER ||
		                                              scriptUpdateModes[t] == SCRIPT_UPDATE_REPLACE);
		const bool routines = element.Update || scripted || legacyHeat;
		const bool hooks = scriptRoutines || scriptUpdateModes[t] == SCRIPT_UPDATE_REPLACE || legacyHeat;
		absentRules[t] = AbsentRules(t, element, gravityMode) | (routines ? 0 : absent::Routines) |
		                 (hooks ? 0 : absent::Hooks) | (legacyHeat ? 0 : absent::LegacyHeat);
		straightToMovement[t] = t != PT_LIFE && (absentRules[t] & absent::AllAfterHeat) == absent::AllAfterHeat;
		fallsAsMatter[t] = movement::FallsAsMatter(*this, t);
		steadyTemperatures[t] = heat::SteadyRange(*this, t, element);
		steadyUnderPressure[t] = heat::SteadyRangeUnderPressure(*this, t, element);
		plainConduction[t] = heat::PlainConduction(t, element);
	}
}

namespace
{
// How far ahead of the loop the slots are asked for. The far ask brings a slot's line into the second level of the
// cache; the near one, 5,000 slots (about 280 KB of records) later and as far again before the loop reads the slot,
// asks for it once more, so that the line is still in that level of 512 KB when it is read, where the 560 KB after
// the far ask alone could have pushed it out. With 9,000 slots between the asks a full world of DUST draining
// through the open edge stepped about 5% slower; settled piles, a falling box and the README's world stepped the
// same either way.
constexpr std::uintptr_t nearAhead = 5000, farAhead = 10000;

// Heat and movement read the records of a particle's neighbours. In a world painted a row at a time those above it
// lie a row's width of slots ahead or more, untouched since the last frame, and in a falling cloud the rows mix so
// that no stride finds them: on a busy machine each comes from memory while the loop waits. Asking early for every
// slot some thousands ahead has them near when they are read. A prefetch is only a hint: it never faults and changes
// nothing, so the address may lie past the last slot; it is worked out as a number, since stepping a pointer past the
// end of the slots would be undefined.
[[gnu::always_inline]] inline void PrefetchSlotsAhead(const Particle &part)
{
	const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(&part);
	_mm_prefetch(reinterpret_cast<const char *>(at + nearAhead * sizeof(Particle)), _MM_HINT_T0);
	_mm_prefetch(reinterpret_cast<const char *>(at + farAhead * sizeof(Particle)), _MM_HINT_T1);
}
} // namespace

void Simulation::StepParticles(int start, int end)
{
	CatchUpMoveTable();
	FindTypeShortcuts();
	for (int i = start; i <= end && i <= lastActiveIndex; i++) {
		PrefetchSlotsAhead(parts[i]);
		if (parts[i].type)
			UpdateParticle(i);
	}
	if (framerender)
		framerender--;
}

/*
 * Brings a world into being, empties it and supplies its memory. The constructor makes the gravity
 * and air solvers, points the world's grid pointers into them, copies the static tables into its
 * own arrays and builds the move table from the elements. It then leaves the particles, walls and
 * maps to Clear, which also serves to empty a world later and so leaves those tables alone.
 */
#include "simulation/Simulation.h"

#include "common/HugePages.h"
#include "simulation/Air.h"
#include "simulation/Gravity.h"
#include "simulation/Signs.h"
#include "simulation/elements/ElementList.h"
#include "simulation/simtools/SimTool.h"

#include <algorithm>
#include <cstring>

// AirField receives a reference to a world whose later members are not yet initialised, so its
// constructor must not read them.
Simulation::Simulation()
    : newtonianGravity(std::make_unique<NewtonianGravity>()), airField(std::make_unique<AirField>(*this)),
      frameCount(0), replaceType(0), replaceFlags(0), debugStepSlot(0), lastActiveIndex(0), freeHead(0),
      particleCount(0), recountElements(true), wirelessShiftFrames(0), forceStackCheck(false), empFlash(0),
      empTriggerCount(0), etrdCountValid(false), etrdLife0Count(0), lightningCooldownFrame(0), fighterCount(0),
      gravityWallChanged(false), portalDirX{-1, 0, 1, 1, 1, 0, -1, -1}, portalDirY{-1, -1, -1, 0, 1, 1, 1, 0},
      lifeStepCounter(0), lifeStepInterval(1), edgeMode(EDGE_VOID), gravityMode(GRAVITY_VERTICAL), legacyHeat(0),
      ambientHeatEnabled(0), waterEqualisation(0), paused(0), framerender(0), tintNewParticles(0), tintOffset(0),
      tintPhase(0), ppipTriggerPending(false), scriptUpdateModes{}, scriptElementUpdate(nullptr)
{
	std::memset(elementCount, 0, sizeof(elementCount));
	// Clear does not reset the Life and shape grids, so they get their first values here.
	std::memset(lifeState, 0, sizeof(lifeState));
	std::memset(lifeSource, 0, sizeof(lifeSource));
	std::memset(loveShape, 0, sizeof(loveShape));
	std::memset(lolzShape, 0, sizeof(lolzShape));
	// A player who has not picked anything up yet carries dust.
	player = StickmanRecord{};
	player.element = PT_DUST;
	player2 = player;

	newtonianGravity->SetWallInput(wallMap);
	// From here to ambientHeat the pointers alias grids that belong to the two solvers; the world
	// must not free them.
	gravityX = newtonianGravity->GravityX();
	gravityY = newtonianGravity->GravityY();
	gravityMagnitude = newtonianGravity->Magnitude();
	gravityMass = newtonianGravity->Mass();
	velocityX = airField->velocityX;
	velocityY = airField->velocityY;
	pressure = airField->pressure;
	ambientHeat = airField->heat;

	const auto sections = CopyMenuSectionTable();
	std::copy(sections.begin(), sections.end(), menuSections);
	const auto walls = CopyWallTypeTable();
	std::copy(walls.begin(), walls.end(), wallTypes);
	latentHeat = CopyLatentHeatTable();

	const std::vector<Element> builtIn = BuildElementList();
	// std::copy checks no bounds: the list may hold at most PT_NUM elements.
	std::copy(builtIn.begin(), builtIn.end(), elements.begin());
	tools = BuildToolList();

	const auto rules = CopyLifeRuleTable();
	std::copy(rules.begin(), rules.end(), lifeRules);
	const auto legacyIds = CopyLifeTypeTable();
	std::copy(legacyIds.begin(), legacyIds.end(), lifeLegacyIds);
	const auto lifeMenu = CopyLifeMenuTable();
	std::copy(lifeMenu.begin(), lifeMenu.end(), lifeTypes);

	player.command = 0;
	player2.command = 0;
	// The move table is derived from the element records, so this must follow their copy.
	BuildMoveTable();
	// Until the particle loop first finds them, the loop's shortcuts by type know nothing.
	ForgetTypeShortcuts();
	Clear();
	// The solver was handed wallMap before Clear zeroed it, so the mask is updated only now.
	newtonianGravity->UpdateMask();
}

// The gravity worker is stopped by its own destructor before the grids go.
Simulation::~Simulation() = default;

void *Simulation::operator new(std::size_t bytes)
{
	return HugePages::Allocate(bytes);
}

void Simulation::operator delete(void *world, std::size_t bytes) noexcept
{
	HugePages::Release(world, bytes);
}

void Simulation::Clear()
{
	debugStepSlot = 0;
	empFlash = 0;
	empTriggerCount = 0;
	signs.clear();
	std::memset(wallMap, 0, sizeof(wallMap));
	std::memset(electricMap, 0, sizeof(electricMap));

	std::memset(parts, 0, sizeof(parts));
	// Every slot is free and links to the next: slot 0 holds 1, slot 1 holds 2, and the last holds
	// -1. TakeFreeSlot thus hands out slot 0 first and moves freeHead to 1.
	for (int i = 0; i < NPART - 1; i++)
		parts[i].life = i + 1;
	parts[NPART - 1].life = -1;
	freeHead = 0;
	lastActiveIndex = 0;

	std::memset(pmap, 0, sizeof(pmap));
	std::memset(fanVelocityX, 0, sizeof(fanVelocityX));
	std::memset(fanVelocityY, 0, sizeof(fanVelocityY));
	std::memset(photons, 0, sizeof(photons));
	std::memset(wirelessData, 0, sizeof(wirelessData));
	std::memset(portalBuffer, 0, sizeof(portalBuffer));
	std::fill(std::begin(fighters), std::end(fighters), StickmanRecord{});

	std::memset(elementCount, 0, sizeof(elementCount));
	recountElements = true;
	fighterCount = 0;
	// Unlike the fighters, the players are reset field by field, so the element each one carries
	// survives.
	for (StickmanRecord *record : {&player, &player2}) {
		record->spawned = 0;
		record->hasRocketBoots = 0;
		record->spawnMarker = -1;
	}

	newtonianGravity->Clear();
	airField->ClearFlow();
	airField->ResetAmbientHeat();

	// Runs after wallMap is wiped, so that the wipe cannot undo its work; passing the current mode
	// keeps that mode.
	ApplyEdgeMode(edgeMode);
}

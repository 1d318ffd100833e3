/*
 * Copies the world into a Snapshot and writes such a copy back. The fixed-size grids and stores
 * are flattened into vectors, and a restore cuts each to what the world can hold. The maps, the
 * particle count and the free chain are not saved: RebuildAllMaps derives them from the slots once
 * the particles are back.
 */
#include "simulation/Snapshot.h"

#include "simulation/Air.h"
#include "simulation/Gravity.h"
#include "simulation/Signs.h"
#include "simulation/Simulation.h"

#include <algorithm>
#include <cstring>

// The header only declares Sign, and a vector of it can be built and destroyed only where that
// type is complete, so both bodies stand here.
Snapshot::Snapshot() = default;
Snapshot::~Snapshot() = default;

namespace
{
constexpr std::size_t CellCount = std::size_t(XCELLS) * YCELLS;
// The portal store and the wireless words, flattened channel by channel.
constexpr std::size_t PortalPlaces = std::size_t(CHANNELS) * PORTAL_DIRECTIONS * PORTAL_PLACES;
constexpr std::size_t WirelessWords = std::size_t(CHANNELS) * 2;

template<class T> std::vector<T> CopyGrid(const T (*grid)[XCELLS])
{
	return std::vector<T>(&grid[0][0], &grid[0][0] + CellCount);
}

// A snapshot made elsewhere may hold fewer values than a grid; the rest stays.
template<class T> void RestoreGrid(T (*grid)[XCELLS], const std::vector<T> &values)
{
	std::copy_n(values.begin(), std::min(values.size(), CellCount), &grid[0][0]);
}
} // namespace

std::unique_ptr<Snapshot> Simulation::CreateSnapshot() const
{
	auto snapshot = std::make_unique<Snapshot>();
	snapshot->pressure = CopyGrid<float>(pressure);
	snapshot->velocityX = CopyGrid<float>(velocityX);
	snapshot->velocityY = CopyGrid<float>(velocityY);
	snapshot->ambientHeat = CopyGrid<float>(ambientHeat);
	// Free slots are copied too, so an index here is still the slot number, and a spawnMarker in
	// the stickman records still names the same slot.
	snapshot->particles.assign(parts, parts + lastActiveIndex + 1);
	snapshot->gravityX = CopyGrid<float>(gravityX);
	snapshot->gravityY = CopyGrid<float>(gravityY);
	snapshot->gravityMagnitude = CopyGrid<float>(gravityMagnitude);
	snapshot->gravityMass = CopyGrid<float>(gravityMass);
	snapshot->wallMap = CopyGrid<std::uint8_t>(wallMap);
	snapshot->electricMap = CopyGrid<std::uint8_t>(electricMap);
	snapshot->fanVelocityX = CopyGrid<float>(fanVelocityX);
	snapshot->fanVelocityY = CopyGrid<float>(fanVelocityY);
	const Particle *portal = &portalBuffer[0][0][0];
	snapshot->portalBuffer.assign(portal, portal + PortalPlaces);
	snapshot->wirelessData.assign(&wirelessData[0][0], &wirelessData[0][0] + WirelessWords);
	snapshot->stickmen.assign(std::begin(fighters), std::end(fighters));
	snapshot->stickmen.push_back(player2);
	snapshot->stickmen.push_back(player);
	snapshot->signs = signs;
	return snapshot;
}

void Simulation::RestoreSnapshot(const Snapshot &snapshot)
{
	lastActiveIndex = NPART - 1;
	// The snapshot holds no element counts; the next live frame clears elementCount and counts
	// afresh.
	recountElements = true;
	// EnterInMaps counts the piles only while this is set, so it has to come before the rebuild
	// below.
	forceStackCheck = true;
	RestoreGrid(pressure, snapshot.pressure);
	RestoreGrid(velocityX, snapshot.velocityX);
	RestoreGrid(velocityY, snapshot.velocityY);
	RestoreGrid(ambientHeat, snapshot.ambientHeat);

	// The snapshot may end well before NPART, and the slots past its end would otherwise keep
	// particles of the present world.
	for (Particle &part : parts)
		part.type = 0;
	std::copy_n(snapshot.particles.begin(), std::min<std::size_t>(snapshot.particles.size(), NPART), parts);
	RebuildAllMaps();

	std::copy_n(snapshot.portalBuffer.begin(), std::min(snapshot.portalBuffer.size(), PortalPlaces),
	            &portalBuffer[0][0][0]);
	std::copy_n(snapshot.wirelessData.begin(), std::min(snapshot.wirelessData.size(), WirelessWords),
	            &wirelessData[0][0]);
	if (newtonianGravity->Enabled()) {
		RestoreGrid(gravityX, snapshot.gravityX);
		RestoreGrid(gravityY, snapshot.gravityY);
		RestoreGrid(gravityMagnitude, snapshot.gravityMagnitude);
		RestoreGrid(gravityMass, snapshot.gravityMass);
	}
	RestoreGrid(wallMap, snapshot.wallMap);
	RestoreGrid(electricMap, snapshot.electricMap);
	RestoreGrid(fanVelocityX, snapshot.fanVelocityX);
	RestoreGrid(fanVelocityY, snapshot.fanVelocityY);
	// Gravity walls may have come back or gone: the shielding is worked out again.
	gravityWallChanged = true;

	// Five records are three fighters, then player2 at index 3 and player at index 4. Below two,
	// records - 2 would wrap round, so the stickmen are left as they are.
	const std::size_t records = snapshot.stickmen.size();
	if (records >= 2) {
		std::copy_n(snapshot.stickmen.begin(), std::min<std::size_t>(records - 2, MAX_FIGHTERS), fighters);
		player = snapshot.stickmen[records - 1];
		player2 = snapshot.stickmen[records - 2];
	}
	signs = snapshot.signs;
}

// The maps, counts and free chain of every slot, without ageing anything.
void Simulation::RebuildAllMaps()
{
	std::memset(pmap, 0, sizeof(pmap));
	std::memset(stackCount, 0, sizeof(stackCount));
	std::memset(photons, 0, sizeof(photons));
	particleCount = 0;
	freeHead = -1;
	int highestLive = -1, lastFree = -1;
	for (int i = 0; i < NPART; i++) {
		Particle &part = parts[i];
		if (!part.type) {
			// A free slot's life holds the number of the next one. With only slots 0 and 2 free,
			// freeHead is 0, slot 0 gets life 2 and slot 2 ends the chain with -1.
			if (lastFree < 0)
				freeHead = i;
			else
				parts[lastFree].life = i;
			lastFree = i;
			continue;
		}
		particleCount++;
		highestLive = i;
		// A type that is no element is left for the next frame start to remove.
		if (IsElementId(part.type))
			EnterInMaps(i, part);
	}
	if (lastFree >= 0)
		parts[lastFree].life = -1;
	// An empty world gives 0 rather than -1.
	lastActiveIndex = highestLive < 0 ? 0 : highestLive;
}

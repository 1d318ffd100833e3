#pragma once

#include "simulation/Particle.h"
#include "simulation/Stickman.h"

#include <cstdint>
#include <json/json.h>
#include <vector>

class Sign;

// A copy of the world for undo. It leaves out what is not the player's work (the
// element table, the modes, the Life state) and what the restore rebuilds (the maps
// and counts).
class Snapshot
{
public:
	std::vector<float> pressure, velocityX, velocityY, ambientHeat;
	// Slots 0..lastActiveIndex, free slots included.
	std::vector<Particle> particles;
	std::vector<float> gravityX, gravityY, gravityMagnitude, gravityMass;
	std::vector<std::uint8_t> wallMap, electricMap;
	std::vector<float> fanVelocityX, fanVelocityY;
	// Channel-major, then direction, then place.
	std::vector<Particle> portalBuffer;
	std::vector<int> wirelessData;
	// The fighters in order, then player 2, then player 1.
	std::vector<StickmanRecord> stickmen;
	std::vector<Sign> signs;
	// Who made the world, as the game screen's history keeps it.
	Json::Value authors;

	Snapshot();
	Snapshot(const Snapshot &) = delete;
	Snapshot &operator=(const Snapshot &) = delete;
	virtual ~Snapshot();
};

#pragma once

#include "common/Geometry.h"
#include "simulation/elements/ElementList.h"

#include <array>
#include <cstdint>

// Stickman command bits.
constexpr std::uint8_t STICKMAN_LEFT = 0x01;
constexpr std::uint8_t STICKMAN_RIGHT = 0x02;
constexpr std::uint8_t STICKMAN_JUMP = 0x04; // or thrust up on rocket boots
constexpr std::uint8_t STICKMAN_SHOOT = 0x08;

// A walking figure's state outside the particle array: the particle is its head, the
// legs live here. Plain data: snapshots copy it and clearing zeroes it.
struct StickmanRecord
{
	std::uint8_t command;
	// The facing used for shooting (left or right bit).
	std::uint8_t previousCommand;
	// The element it carries, shoots and leaves behind; 256 means air.
	int element;
	// Knee 1, foot 1, knee 2, foot 2, each as current x, y and previous x, y.
	float legPoints[16];
	// x and y of each point, applied in the next integration step and cleared.
	float legAccelerations[8];
	// Nonzero while it exists or waits in a portal; a fighter record is free when zero.
	std::uint8_t spawned;
	std::uint32_t framesSinceShot;
	std::uint8_t hasRocketBoots;
	// Slot of the SPAWN (or SPAWN2) particle where the player reappears, -1 none.
	int spawnMarker;
};

constexpr int MAX_FIGHTERS = 100;

// The walking figures: players 1 and 2 and the fighters. Walls never take them, they
// pass through most things, and gravity of the field does not pull them.
// The particle loop asks this of every particle, more than once, so it is one load from a
// table rather than three compares.
inline constexpr auto stickmanElements = [] {
	std::array<bool, PT_NUM> table{};
	for (int t : {PT_STKM, PT_STKM2, PT_FIGH})
		table[t] = true;
	return table;
}();

constexpr bool IsStickmanElement(int type)
{
	return unsigned(type) < stickmanElements.size() && stickmanElements[type];
}

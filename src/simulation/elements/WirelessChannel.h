#pragma once

#include "simulation/Helpers.h"
#include "simulation/Simulation.h"

// Wireless links and portals pick one of the channels 0..100 by temperature: one
// channel every 100 K, channel 1 starting at 73.15 K. Single precision everywhere, so
// that every part of the game puts a given temperature on the same channel.

// The channel number before it is limited to the channels that exist.
inline int UnclampedChannel(float temp)
{
	return SaturateToInt((temp - 73.15f) * 0.01f + 1.0f);
}

inline int ChannelOfTemperature(float temp)
{
	return Clamp(UnclampedChannel(temp), 0, CHANNELS - 1);
}

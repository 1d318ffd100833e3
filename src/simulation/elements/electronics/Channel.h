#pragma once

#include "simulation/Simulation.h"

// Wireless transmitters and portals pick one of the CHANNELS channels by their
// temperature: a channel every 100 K, channel 0 up to 173.15 K and the last from
// 9973.15 K. Reckoned in single precision everywhere, so that a portal and a
// transmitter at the same temperature always agree.
inline int TemperatureChannel(float temp)
{
	return Clamp(SaturateToInt((temp - 73.15f) * 0.01f + 1.0f), 0, CHANNELS - 1);
}

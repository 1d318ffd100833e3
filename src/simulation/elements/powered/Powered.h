#pragma once

#include "simulation/elements/Kinds.h"

// The powered-materials menu: still solids that sparks switch on and off.
inline void MakePoweredDevice(Element &e)
{
	ShowInMenu(e, SC_POWERED);
	MakeSolid(e);
	HoldStill(e);
	e.Hardness = 1;
}

#include "simulation/Helpers.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

#include <cstdint>

constexpr int DEVICE_ON = 10; // the life of a switched device that is on; 1..9 is switching off

// How far a device is switched on, for drawing. Lives below -255 all come out black, so
// they are cut there and the colour sums cannot overflow.
inline int SwitchGlow(int life)
{
	return Clamp(life, -255, DEVICE_ON);
}

// A colour channel plus a computed amount. The renderer cuts channels to 0..255, so
// amounts beyond a thousand either way look the same and are cut first.
inline int Brighten(int channel, double amount)
{
	return channel + SaturateToInt(Clamp(amount, -1000.0, 1000.0));
}

// Life counters of devices step without overflowing whatever a save wrote in them.
inline int SaturatingAdd(int value, int step)
{
	return int(Clamp<std::int64_t>(std::int64_t(value) + step, INT32_MIN, INT32_MAX));
}

// A switched-off device steps toward off; an on device (life 10) stays on.
inline void SettleSwitch(Particle &self)
{
	if (self.life != DEVICE_ON && self.life > 0)
		self.life--;
}

// Devices that watch for sparks themselves (PVOD, PCLN): a PSCN spark switches them on,
// an NSCN spark starts switching them off, and touching devices of the same element take
// each other's state.
inline void WatchSwitchingSparks(Simulation &sim, int i, int x, int y, int type)
{
	Particle &self = sim.parts[i];
	for (auto [dx, dy] : Neighbours<2>) {
		const MapEntry entry = sim.pmap[y + dy][x + dx];
		if (!entry)
			continue;
		const Particle &other = sim.parts[SlotOf(entry)];
		if (TypeOf(entry) == PT_SPRK && other.life > 0 && other.life < 4) {
			if (other.ctype == PT_PSCN)
				self.life = DEVICE_ON;
			else if (other.ctype == PT_NSCN)
				self.life = 9;
		} else if (TypeOf(entry) == type) {
			if (self.life == DEVICE_ON && other.life > 0 && other.life < DEVICE_ON)
				self.life = 9;
			else if (self.life == 0 && other.life == DEVICE_ON)
				self.life = DEVICE_ON;
		}
	}
}

// Devices that act only while on: one that is not counts its way down to off. True when on.
inline bool IsOnElseSettle(Particle &self)
{
	if (self.life == DEVICE_ON)
		return true;
	if (self.life > 0)
		self.life--;
	return false;
}

// A pump's setting is its temperature, kept within 256 K either side of 0 C.
inline void KeepPumpSetting(Particle &self)
{
	if (double(self.temp) >= 256.0 + 273.15)
		self.temp = 529.15f;
	else if (double(self.temp) <= -256.0 + 273.15)
		self.temp = 17.15f;
}

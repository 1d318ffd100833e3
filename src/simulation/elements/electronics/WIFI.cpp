#include "simulation/PixelModes.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Retyping.h"
#include "simulation/elements/electronics/Channel.h"
#include "simulation/elements/electronics/Electronics.h"

#include <cmath>

// Wireless links on channels chosen by temperature; strong pressure breaks it.
Element_WIFI::Element_WIFI()
{
	Name = "WIFI";
	Colour = 0x40A060;
	MakeElectronic(*this);
	Hardness = 2;
	HeatConduct = 0;
	HighPressure = 15.0f;
	HighPressureTransition = PT_BRMT;
	Description = "Wireless transmitter, transfers spark to any other wifi on the same temperature channel.";
	Update = &Element_WIFI::update;
	Graphics = &Element_WIFI::graphics;
}

namespace
{
bool ReceivesWireless(int type)
{
	return type == PT_PSCN || type == PT_NSCN || type == PT_INWR;
}
} // namespace

// A spark at a transmitter sends on its channel; the channel is live in the next frame,
// when every transmitter on it sparks the silicon and insulated wire beside it.
int Element_WIFI::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	Particle &self = parts[i];
	const int channel = TemperatureChannel(self.temp);
	self.tmp = channel;
	for (auto [dx, dy] : Neighbours<1>) {
		const MapEntry entry = sim.pmap[y + dy][x + dx];
		if (!entry)
			continue;
		Particle &part = sim.parts[SlotOf(entry)];
		const int type = TypeOf(entry);
		if (sim.wirelessData[channel][0] && ReceivesWireless(type) && part.life == 0) {
			part.ctype = type;
			if (Retype(sim, SlotOf(entry), x + dx, y + dy, PT_SPRK))
				part.life = 4;
		}
		if (type == PT_SPRK && part.ctype != PT_NSCN && part.life >= 3) {
			sim.wirelessData[channel][1] = 1;
			sim.wirelessShiftFrames = 2;
		}
	}
	return 0;
}

// Each channel has its own hue.
int Element_WIFI::graphics(GraphicsContext &, const Particle &cpart, int, int, int &pixelMode, int &, int &colr,
                           int &colg, int &colb, int &, int &, int &, int &)
{
	// The hue follows the channel number before it is limited to the channels there are.
	const float angle = float(SaturateToInt((cpart.temp - 73.15f) * 0.01f + 1.0f)) * 0.0628f;
	colr = int(std::sin(angle) * 127.0f + 128.0f);
	colg = int(std::sin(angle + 2.0f) * 127.0f + 128.0f);
	colb = int(std::sin(angle + 4.0f) * 127.0f + 128.0f);
	pixelMode |= EFFECT_DBGLINES;
	return 0;
}

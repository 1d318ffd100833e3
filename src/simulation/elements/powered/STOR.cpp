#include "simulation/PixelModes.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/StorageRelease.h"
#include "simulation/elements/powered/Powered.h"

#include <cstdint>

// Holds one captured particle; its ctype may name the only element it takes.
Element_STOR::Element_STOR()
{
	Name = "STOR";
	Colour = 0x50DFDF;
	MakePoweredDevice(*this);
	HeatConduct = 0;
	Properties = TYPE_SOLID | PROP_NOCTYPEDRAW;
	Description =
	    "Storage. Captures and stores a single particle. Releases when charged with PSCN, also passes to PIPE.";
	Update = &Element_STOR::update;
	Graphics = &Element_STOR::graphics;
}

namespace
{
// Lives count down without wrapping, whatever a save wrote.
void CountDown(Particle &self)
{
	if (self.life != 0 && self.life != INT32_MIN)
		self.life--;
}

// An empty, rested store takes in a loose particle beside it (no solid, no other store),
// of its ctype's element when it has one.
bool Captures(const Simulation &sim, const Particle &self, int type)
{
	return self.life == 0 && type != PT_STOR && !(sim.elements[type].Properties & TYPE_SOLID) &&
	       (self.ctype == 0 || self.ctype == type);
}

void Capture(Simulation &sim, Particle &self, int slot, int type)
{
	if (type == PT_SOAP)
		Element_SOAP::Unlink(sim, slot);
	const Particle &part = sim.parts[slot];
	self.temp = part.temp;
	self.tmp = type;
	self.pavg0 = float(part.tmp);
	self.pavg1 = float(part.ctype);
	self.tmp2 = part.life;
	sim.KillParticle(slot);
}
} // namespace

int Element_STOR::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	Particle &self = parts[i];
	if (self.tmp != 0 && !StoredElement(sim, self)) {
		self.tmp = 0;
		CountDown(self);
	} else if (self.tmp == 0)
		CountDown(self);
	for (auto [dx, dy] : Neighbours<2>) {
		const MapEntry entry = sim.pmap[y + dy][x + dx];
		if (!entry)
			continue;
		const int slot = SlotOf(entry), type = TypeOf(entry);
		if (!self.tmp && Captures(sim, self, type))
			Capture(sim, self, slot, type);
		const Particle &part = sim.parts[slot];
		if (self.tmp && type == PT_SPRK && part.ctype == PT_PSCN && part.life > 0 && part.life < 4)
			ReleaseStored(sim, i, x, y);
	}
	return 0;
}

int Element_STOR::graphics(GraphicsContext &, const Particle &cpart, int, int, int &pixelMode, int &, int &colr,
                           int &colg, int &colb, int &, int &, int &, int &)
{
	if (cpart.tmp) {
		pixelMode |= PMODE_GLOW;
		colr = 0x50;
		colg = 0xDF;
		colb = 0xDF;
	} else {
		colr = 0x20;
		colg = 0xAF;
		colb = 0xAF;
	}
	return 0;
}

#include "simulation/elements/electronics/CRAY.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Learning.h"
#include "simulation/elements/UsableElement.h"
#include "simulation/elements/electronics/Electronics.h"
#include "simulation/elements/electronics/Rays.h"
#include "simulation/elements/energy/FILT.h"
#include "simulation/elements/energy/WavelengthColour.h"

#include <algorithm>
#include <cstdint>

// Shoots a beam of the element held in its ctype.
Element_CRAY::Element_CRAY()
{
	Name = "CRAY";
	Colour = 0xBBFF00;
	MakeElectronic(*this);
	HeatConduct = 0;
	Description = "Particle Ray Emitter. Creates a beam of particles set by its ctype, with a range set by tmp.";
	Update = &Element_CRAY::update;
}

namespace
{
// Learns the element and temperature of what touches it, light first on each pixel; never
// the emitters, the metal and silicon that spark it, or sparks.
void LearnBeam(Simulation &sim, int i, int x, int y)
{
	Particle &self = sim.parts[i];
	ForEachTouching(sim, x, y, [&](MapEntry entry) {
		const int type = TypeOf(entry);
		if (type == PT_CRAY || type == PT_PSCN || type == PT_INST || type == PT_METL || type == PT_SPRK)
			return;
		self.ctype = type;
		self.temp = sim.parts[SlotOf(entry)].temp;
	});
}

// The beam of one firing.
struct Beam
{
	Simulation &sim;
	const Particle &cray;
	int sparker;
	std::int64_t remaining; // particles still to make (or remove)
	unsigned int colour = 0;
	bool keepGoing = true;
};

// A filter in the beam's way tints what the beam makes after it.
void TintByFilter(Beam &beam, Particle &filter)
{
	if (filter.dcolour == BLACK_DECORATION)
		beam.colour = BLACK_DECORATION;
	else if (filter.tmp == 0)
		beam.colour = Element_CRAY::WavelengthColour(Element_FILT::OwnWavelengths(filter));
	else if (beam.colour == BLACK_DECORATION)
		beam.colour = 0;
	filter.life = 4;
}

void Emit(Beam &beam, int x, int y)
{
	const int type = beam.cray.ctype & 0xFF;
	const int slot = beam.sim.CreateParticle(PLACE_PLAIN, x, y, type, beam.cray.ctype >> 8);
	if (slot < 0)
		return;
	Particle &part = beam.sim.parts[slot];
	if (beam.colour)
		part.dcolour = beam.colour;
	part.temp = beam.cray.temp;
	if (beam.cray.life > 0)
		part.life = beam.cray.life;
	beam.remaining--;
}

void BeamAt(Beam &beam, int x, int y)
{
	Simulation &sim = beam.sim;
	const MapEntry entry = sim.pmap[y][x];
	if (!sim.WallBlocks(x, y, beam.cray.ctype & 0xFF) && (!entry || beam.sparker == PT_INWR)) {
		Emit(beam, x, y);
		return;
	}
	const int type = TypeOf(entry);
	if (type == PT_FILT)
		TintByFilter(beam, sim.parts[SlotOf(entry)]);
	else if (type == PT_CRAY || beam.sparker == PT_INST)
		beam.keepGoing = true;
	else if (entry && beam.sparker == PT_PSCN && type != PT_DMND) {
		sim.KillParticle(SlotOf(entry));
		beam.remaining--;
	} else
		beam.keepGoing = false;
}

// How far out the beam starts: tmp2 pixels are skipped. Offsets beyond the world's width
// all start outside it.
int BeamOffset(int skipped)
{
	return Clamp(skipped, -XRES - 2, XRES + 2) + 1;
}

void Fire(Simulation &sim, int i, int x, int y, int dx, int dy, int sparker)
{
	const Particle &self = sim.parts[i];
	Beam beam{sim, self, sparker, self.tmp == 0 ? 255 : std::int64_t(self.tmp)};
	const int offset = BeamOffset(self.tmp2);
	for (int nx = x + dx * offset, ny = y + dy * offset; InWorld(nx, ny); nx += dx, ny += dy) {
		BeamAt(beam, nx, ny);
		if (beam.remaining == 0 || !beam.keepGoing)
			return;
	}
}
} // namespace

// A sparked emitter shoots a beam of the element in its ctype; without one it learns
// from what touches it.
int Element_CRAY::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	const Particle &self = parts[i];
	const int emitted = self.ctype & 0xFF;
	if (self.ctype <= 0 || !IsUsableElement(sim, emitted)) {
		LearnBeam(sim, i, x, y);
		return 0;
	}
	ForEachFiringSpark(sim, x, y, [&](int dx, int dy, int sparker) { Fire(sim, i, x, y, dx, dy, sparker); });
	return 0;
}

unsigned int Element_CRAY::WavelengthColour(int w)
{
	const ::WavelengthColour colour = ColourOfWavelengths(w);
	const auto cap = [](int channel) { return unsigned(std::min(channel, 255)); };
	return BLACK_DECORATION | cap(colour.red) << 16 | cap(colour.green) << 8 | cap(colour.blue);
}

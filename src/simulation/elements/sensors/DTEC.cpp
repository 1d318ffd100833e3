#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/SensorSpark.h"
#include "simulation/elements/sensors/Sensors.h"

// Sparks nearby conductors when its ctype comes within range.
Element_DTEC::Element_DTEC()
{
	Name = "DTEC";
	Colour = 0xFD9D18;
	MakeSensor(*this);
	Description = "Detector, creates a spark when something with its ctype is nearby.";
	Update = &Element_DTEC::update;
}

namespace
{
// Light seen by the detector colours the lines of filter that start beside it.
void ColourFilters(Simulation &sim, int x, int y, int wavelengths)
{
	for (auto [dx, dy] : Neighbours<1>)
		for (int fx = x + dx, fy = y + dy; InWorld(fx, fy) && TypeOf(sim.pmap[fy][fx]) == PT_FILT; fx += dx, fy += dy)
			sim.parts[SlotOf(sim.pmap[fy][fx])].ctype = wavelengths;
}
} // namespace

// Detects in one frame and sparks in the next.
int Element_DTEC::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	Particle &self = parts[i];
	SparkOnLastDetection(sim, i, x, y);
	bool sawLight = false;
	int wavelengths = 0;
	ScanAround(sim, x, y, SensorRadius(self), [&](MapEntry entry) {
		const int type = TypeOf(entry);
		const Particle &part = sim.parts[SlotOf(entry)];
		if (type == self.ctype) {
			if (type == PT_LIFE && self.tmp != 0 && self.tmp != part.ctype)
				return;
			self.life = 1;
		}
		if (type == PT_PHOT || (type == PT_BRAY && part.tmp != 2)) {
			wavelengths = part.ctype;
			sawLight = true;
		}
	});
	if (sawLight)
		ColourFilters(sim, x, y, wavelengths);
	return 0;
}

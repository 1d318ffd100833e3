#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/SensorSpark.h"
#include "simulation/elements/sensors/Sensors.h"

// Sparks nearby conductors when a particle's life beats its temperature.
Element_LSNS::Element_LSNS()
{
	Name = "LSNS";
	Colour = 0x336699;
	MakeSensor(*this);
	Temperature = 277.15f;
	Description =
	    "Life sensor, creates a spark when there's a nearby particle with a life higher than its temperature.";
	Update = &Element_LSNS::update;
}

// Detects in one frame and sparks in the next; its temperature in degrees Celsius is
// the life it looks for.
int Element_LSNS::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	Particle &self = parts[i];
	SparkOnLastDetection(sim, i, x, y);
	const double threshold = double(self.temp) - double(273.15f);
	ScanAround(sim, x, y, SensorRadius(self), [&](MapEntry entry) {
		if (double(sim.parts[SlotOf(entry)].life) > threshold)
			self.life = 1;
	});
	return 0;
}

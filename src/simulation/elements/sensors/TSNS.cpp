#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/SensorSpark.h"
#include "simulation/elements/sensors/Sensors.h"

// Sparks nearby conductors when something hotter comes within range.
Element_TSNS::Element_TSNS()
{
	Name = "TSNS";
	Colour = 0xFD00D5;
	MakeSensor(*this);
	Description = "Temperature sensor, creates a spark when there's a nearby particle with a greater temperature.";
	Update = &Element_TSNS::update;
}

// Detects in one frame and sparks in the next. Metal is left out, so that the wire it
// sparks does not set it off again as it warms.
int Element_TSNS::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	Particle &self = parts[i];
	SparkOnLastDetection(sim, i, x, y);
	ScanAround(sim, x, y, SensorRadius(self), [&](MapEntry entry) {
		const int type = TypeOf(entry);
		if (type != PT_METL && type != PT_TSNS && sim.parts[SlotOf(entry)].temp > self.temp)
			self.life = 1;
	});
	return 0;
}

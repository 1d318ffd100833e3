#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/SensorSpark.h"
#include "simulation/elements/sensors/Sensors.h"

// Sparks nearby conductors when the pressure beats its temperature.
Element_PSNS::Element_PSNS()
{
	Name = "PSNS";
	Colour = 0xDB2020;
	MakeSensor(*this);
	Temperature = 277.15f;
	Description = "Pressure sensor, creates a spark when the pressure is greater than its temperature.";
	Update = &Element_PSNS::update;
}

// Sparks in the same frame that the pressure of its cell passes its setting.
int Element_PSNS::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	Particle &self = parts[i];
	if (sim.pressure[y / CELL][x / CELL] > self.temp - 273.15f) {
		self.life = 0;
		SparkNearbyConductors(sim, i, x, y, false);
	}
	return 0;
}

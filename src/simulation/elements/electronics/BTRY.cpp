#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/SensorSpark.h"
#include "simulation/elements/electronics/Electronics.h"

// A battery sparks whatever conductor touches it, every frame.
Element_BTRY::Element_BTRY()
{
	Name = "BTRY";
	Colour = 0x858505;
	MakeElectronic(*this);
	HighTemperature = 2273.0f;
	HighTemperatureTransition = PT_PLSM;
	Description = "Battery. Generates infinite electricity.";
	Update = &Element_BTRY::update;
}

// Every idle conductor around a battery is sparked again as soon as it has rested.
int Element_BTRY::update(Simulation &sim, int i, int x, int y, int, int, Particle *, ParticleMap &)
{
	SparkNearbyConductors(sim, i, x, y, true);
	return 0;
}

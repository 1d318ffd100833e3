#include "simulation/PixelModes.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/sensors/Sensors.h"

// Becomes passable (and shows as a tint) under pressure; neutrons always pass.
Element_INVIS::Element_INVIS()
{
	Name = "INVS";
	Colour = 0x00CCCC;
	MakeSensor(*this);
	HoldStill(*this);
	Hardness = 15;
	HeatConduct = 164;
	Properties = TYPE_SOLID | PROP_NEUTPASS;
	Description = "Invisible to particles while under pressure.";
	Update = &Element_INVIS::update;
	Graphics = &Element_INVIS::graphics;
}

// tmp2 says whether the pressure is beyond the threshold; movement and drawing read it.
int Element_INVIS::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	constexpr int defaultThreshold = 4;
	Particle &self = parts[i];
	const float threshold = float(self.tmp > 0 ? self.tmp : defaultThreshold);
	const float p = sim.pressure[y / CELL][x / CELL];
	self.tmp2 = p < -threshold || p > threshold;
	return 0;
}

int Element_INVIS::graphics(GraphicsContext &, const Particle &cpart, int, int, int &pixelMode, int &cola, int &colr,
                            int &colg, int &colb, int &, int &, int &, int &)
{
	if (cpart.tmp2 == 1) {
		cola = 100;
		colr = 15;
		colg = 0;
		colb = 150;
		pixelMode = PMODE_BLEND;
	}
	return 0;
}

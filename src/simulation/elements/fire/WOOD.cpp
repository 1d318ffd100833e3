#include "common/Numbers.h"
#include "simulation/GraphicsContext.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include <algorithm>

namespace
{
// Wood remembers only heat above this, enough to char it.
constexpr float CharringTemperature = 450.0f;
} // namespace

// Wood remembers the hottest it has been once that charred it.
int Element_WOOD::update(Simulation &, int i, int, int, int, int, Particle *parts, ParticleMap &)
{
	Particle &self = parts[i];
	if (self.temp > CharringTemperature && self.temp > float(self.tmp))
		self.tmp = SaturateToInt(self.temp);
	return 0;
}

// Wood is drawn darker the hotter it has been, and frosted blue when it is very cold.
int Element_WOOD::graphics(GraphicsContext &, const Particle &cpart, int, int, int &, int &, int &colr, int &colg,
                           int &colb, int &, int &, int &, int &)
{
	const float hottest = std::max(float(cpart.tmp), cpart.temp);
	if (hottest > 400.0f) {
		const float d = hottest - 400.0f;
		colr -= int(ClampFloat(d * 0.33333334f, 0.0f, 172.0f));
		colg -= int(ClampFloat(d * 0.25f, 0.0f, 140.0f));
		colb -= int(ClampFloat(d * 0.05f, 0.0f, 44.0f));
	}
	if (hottest < 273.0f) {
		const float d = 273.0f - hottest;
		colr -= int(ClampFloat(d * 0.2f, 0.0f, 40.0f));
		colg += int(ClampFloat(d * 0.25f, 0.0f, 40.0f));
		colb += int(ClampFloat(float(d * 0.6666666666666666), 0.0f, 150.0f));
	}
	return 0;
}

// Wood burns slowly and ignites when very hot.
Element_WOOD::Element_WOOD()
{
	Name = "WOOD";
	Colour = 0xC0A040;
	ShowInMenu(*this, SC_SOLIDS);
	MakeSolid(*this);
	HoldStill(*this);
	Flammable = 20;
	Hardness = 15;
	HeatConduct = 164;
	Properties = TYPE_SOLID | PROP_NEUTPENETRATE;
	HighTemperature = 873.0f;
	HighTemperatureTransition = PT_FIRE;
	Description = "Wood, flammable.";
	Update = &Element_WOOD::update;
	Graphics = &Element_WOOD::graphics;
}

#include "simulation/PixelModes.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/energy/WavelengthColour.h"
#include <cmath>

// Bizarre liquid: turns to gas when cold and to solid when hot.
Element_BIZR::Element_BIZR()
{
	Name = "BIZR";
	Colour = 0x00FF77;
	ShowInMenu(*this, SC_LIQUID);
	MakeLiquid(*this);
	MoveLikeWater(*this);
	Hardness = 20;
	Weight = 30;
	HeatConduct = 29;
	LowTemperature = 100.0f;
	LowTemperatureTransition = PT_BIZRG;
	HighTemperature = 400.0f;
	HighTemperatureTransition = PT_BIZRS;
	Description = "Bizarre... contradicts the normal state changes. Paints other elements with its deco color.";
	Update = &Element_BIZR::update;
	Graphics = &Element_BIZR::graphics;
}

namespace
{
bool IsBizarre(int type)
{
	return type == PT_BIZR || type == PT_BIZRG || type == PT_BIZRS;
}

// Each byte of a decoration colour moves 5 % of the way toward the painter's.
unsigned int MixDecoration(unsigned int painter, unsigned int painted)
{
	unsigned int mixed = 0;
	for (int shift = 0; shift < 32; shift += 8) {
		const float own = float((painter >> shift) & 0xFF);
		const float theirs = float((painted >> shift) & 0xFF);
		mixed |= unsigned(int(own * 0.050000012f + theirs * 0.95f)) << shift;
	}
	return mixed;
}
} // namespace

// Decorated bizarre matter paints its decoration onto everything within two pixels but
// its own kind.
int Element_BIZR::update(Simulation &, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	const Particle &self = parts[i];
	if (!self.dcolour)
		return 0;
	for (auto [dx, dy] : Neighbours<2>) {
		const MapEntry entry = pmap[y + dy][x + dx];
		if (entry && !IsBizarre(TypeOf(entry))) {
			Particle &other = parts[SlotOf(entry)];
			other.dcolour = MixDecoration(self.dcolour, other.dcolour);
		}
	}
	return 0;
}

// Drawn in the colour of the light it carries; moving, it glows in that colour.
int Element_BIZR::graphics(GraphicsContext &, const Particle &cpart, int, int, int &pixelMode, int &, int &colr,
                           int &colg, int &colb, int &firea, int &firer, int &fireg, int &fireb)
{
	if (cpart.ctype & WAVELENGTH_BANDS) {
		const WavelengthColour colour = ColourOfWavelengths(cpart.ctype);
		colr = colour.red;
		colg = colour.green;
		colb = colour.blue;
	}
	float speed = std::abs(cpart.vx) + std::abs(cpart.vy);
	if (speed > 0) {
		firea = 255;
		speed *= 0.2f;
		fireg = SaturateToInt(float(colg) * speed);
		fireb = SaturateToInt(float(colb) * speed);
		firer = SaturateToInt(float(colr) * speed);
		pixelMode |= FIRE_ADD;
	}
	pixelMode |= PMODE_BLUR;
	return 0;
}

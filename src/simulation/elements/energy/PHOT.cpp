#include "common/Random.h"
#include "simulation/PixelModes.h"
#include "simulation/elements/Amounts.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/energy/Energy.h"
#include "simulation/elements/energy/WavelengthColour.h"

#include <cmath>

// Light: photons fly straight, reflect and refract, and carry a set of wavelengths.
Element_PHOT::Element_PHOT()
{
	Name = "PHOT";
	Colour = 0xFFFFFF;
	MakeEnergyParticle(*this);
	Hardness = 0;
	Temperature = 1195.15f;
	HeatConduct = 251;
	Properties = TYPE_ENERGY | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
	Description = "Photons. Refracts through glass, scattered by quartz, and color-changed by different elements. "
	              "Ignites flammable materials.";
	Update = &Element_PHOT::update;
	Graphics = &Element_PHOT::graphics;
}

namespace
{
// Light knocks isotope-Z apart into another photon, flying off at a random angle.
void SplitIsotope(Simulation &sim, Particle &photon, int slot, int type, int x, int y, int px, int py)
{
	photon.vx *= 0.9f;
	photon.vy *= 0.9f;
	sim.CreateParticle(slot, px, py, PT_PHOT);
	const float angle = RandomAngle();
	const int spread = type == PT_ISOZ ? 128 : 228;
	const float speed = float(Random() % spread + 128) / 127.0f;
	sim.parts[slot].vx = speed * std::cos(angle);
	sim.parts[slot].vy = speed * std::sin(angle);
	sim.pressure[y / CELL][x / CELL] -= 15.0f;
}

// Quartz scatters light in a new direction, and splits white light into a band of five.
void ScatterInQuartz(Particle &photon)
{
	const float angle = RandomAngle();
	photon.vx = 3.0f * std::cos(angle);
	photon.vy = 3.0f * std::sin(angle);
	if (photon.ctype == WAVELENGTH_BANDS)
		photon.ctype = 0x1F << (Random() % 26);
	if (photon.life)
		photon.life = AddSaturating(photon.life, 1);
}

// Broken glass turns light by up to 0.05 radians either way.
void BendInBrokenGlass(Particle &photon)
{
	const float theta = float(Random() % 101 - 50) * 0.001f;
	const float vx = std::cos(theta) * photon.vx + std::sin(theta) * photon.vy;
	const float vy = std::cos(theta) * photon.vy - std::sin(theta) * photon.vx;
	photon.vx = vx;
	photon.vy = vy;
}
} // namespace

// Light without a band dies; hot light sets fire to what burns; isotope-Z, quartz, broken
// glass and scattering filters change its path.
int Element_PHOT::update(Simulation &sim, int i, int x, int y, int surroundSpace, int nt, Particle *parts,
                         ParticleMap &pmap)
{
	Particle &self = parts[i];
	if (!(self.ctype & WAVELENGTH_BANDS)) {
		sim.KillParticle(i);
		return 1;
	}
	if (self.temp > 506.0f && OneIn(10))
		Element_FIRE::update(sim, i, x, y, surroundSpace, nt, parts, pmap);
	for (int dx = -1; dx <= 1; dx++)
		for (int dy = -1; dy <= 1; dy++) {
			const MapEntry entry = pmap[y + dy][x + dx];
			if (!entry)
				continue;
			const int type = TypeOf(entry);
			const bool centre = !dx && !dy;
			if (type == PT_ISOZ || type == PT_ISZS) {
				if (OneIn(400))
					SplitIsotope(sim, self, SlotOf(entry), type, x, y, x + dx, y + dy);
			} else if ((type == PT_QRTZ || type == PT_PQRT) && centre)
				ScatterInQuartz(self);
			else if (type == PT_BGLA && centre)
				BendInBrokenGlass(self);
			else if (type == PT_FILT && parts[SlotOf(entry)].tmp == FILT_QRTZ_SCATTER) {
				self.vx += float(Random() % 1000 - 500) * 0.001f;
				self.vy += float(Random() % 1000 - 500) * 0.001f;
			}
		}
	return 0;
}

// Light glows in the colour of its bands; decorated light may show its decoration.
int Element_PHOT::graphics(GraphicsContext &, const Particle &cpart, int, int, int &pixelMode, int &, int &colr,
                           int &colg, int &colb, int &firea, int &firer, int &fireg, int &fireb)
{
	const WavelengthColour colour = ColourOfWavelengths(cpart.ctype);
	colr = colour.red;
	colg = colour.green;
	colb = colour.blue;
	firea = 100;
	firer = colr;
	fireg = colg;
	fireb = colb;
	pixelMode &= ~PMODE_FLAT;
	pixelMode |= FIRE_ADD | PMODE_ADD | NO_DECO;
	if (cpart.flags & FLAG_PHOTDECO)
		pixelMode &= ~NO_DECO;
	return 0;
}

#include "common/Random.h"
#include "simulation/GraphicsContext.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include <algorithm>
#include <cmath>

namespace
{
// COAL and BCOL life: at this or more the coal is not alight.
constexpr int Unlit = 100;
// COAL tmp: above this it is whole; at it and below it counts down to crumbling.
constexpr int Whole = 40;
constexpr float CrushingPressure = 4.3f;

// The coal's colour warmed by its heat: a red glow that rises past 395 K.
void AddGlow(float temp, int &colr, int &colg, int &colb)
{
	if (temp <= 395.15f)
		return;
	if (temp > 595.15f) {
		colr = int(colr + 214.93618424443196);
		colg = int(colg + 18.26864416365668);
		colb = int(colb + -22.157744159334268);
		return;
	}
	const int q = int(temp - 395.15f);
	colr = int(colr + 226 * std::sin(q * 0.006283));
	colg = int(colg + 34 * std::sin(q * 0.02858765 + 3.14));
	colb = int(colb + 64 * std::sin(3.14 + q * 0.01394826));
}
} // namespace

// Lit coal burns down from the inside, throwing flames about, and ends as fire. Pressure
// breaks solid coal into loose coal. Both remember the hottest they have been.
int Element_COAL::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	Particle &self = parts[i];
	if (self.life <= 0) {
		sim.CreateParticle(i, x, y, PT_FIRE);
		return 1;
	}
	if (self.life < Unlit) {
		self.life--;
		const int dy = Random() % 3 - 1;
		const int dx = Random() % 3 - 1;
		sim.CreateParticle(PLACE_PLAIN, x + dx, y + dy, PT_FIRE);
	}
	if (self.type == PT_COAL) {
		if (sim.pressure[y / CELL][x / CELL] > CrushingPressure && self.tmp > Whole) {
			self.tmp = Whole - 1;
		} else if (self.tmp >= 1 && self.tmp < Whole) {
			self.tmp--;
		} else if (self.tmp <= 0) {
			sim.CreateParticle(i, x, y, PT_BCOL);
			return 1;
		}
	}
	if (self.temp > float(self.tmp2))
		self.tmp2 = SaturateToInt(self.temp);
	return 0;
}

// Coal is drawn lighter grey the hotter it once was, and glows red while hot.
int Element_COAL::graphics(GraphicsContext &, const Particle &cpart, int, int, int &, int &, int &colr, int &colg,
                           int &colb, int &, int &, int &, int &)
{
	const float warmed = float(colr) + (float(cpart.tmp2) - 295.15f) * 0.33333334f;
	const int grey = std::max(std::min(SaturateToInt(warmed), 170), colg);
	colr = colg = colb = grey;
	AddGlow(cpart.temp, colr, colg, colb);
	return 0;
}

// Coal burns from the inside once lit, and reflects no light.
Element_COAL::Element_COAL()
{
	Name = "COAL";
	Colour = 0x222222;
	ShowInMenu(*this, SC_SOLIDS);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 20;
	PhotonReflectWavelengths = 0x00000000;
	HeatConduct = 200;
	Description = "Coal, Burns very slowly. Gets red when hot.";
	Update = &Element_COAL::update;
	Graphics = &Element_COAL::graphics;
}

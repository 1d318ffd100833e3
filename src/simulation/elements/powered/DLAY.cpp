#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Insulation.h"
#include "simulation/elements/powered/Powered.h"

#include <algorithm>

// Passes a spark on after a delay set by its temperature; it starts 4 C warm so that the delay is a few frames.
Element_DLAY::Element_DLAY()
{
	Name = "DLAY";
	Colour = 0x753590;
	MakePoweredDevice(*this);
	Temperature = 277.15f;
	HeatConduct = 0;
	Description = "Conducts with temperature-dependent delay. (use HEAT/COOL).";
	Update = &Element_DLAY::update;
	Graphics = &Element_DLAY::graphics;
}

namespace
{
constexpr float shortestSetting = 274.15f; // a delay of at least one frame

// Touching delays count down together; the lower slot runs one frame behind, since it
// is updated first within the frame.
void ShareCount(Particle &self, int i, Particle &other, int slot)
{
	const int behind = i < slot ? 1 : 0;
	if (self.life == 0 && other.life != 0)
		self.life = SaturatingAdd(other.life, -behind);
	else if (self.life != 0 && other.life == 0)
		other.life = SaturatingAdd(self.life, behind);
}
} // namespace

int Element_DLAY::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	Particle &self = parts[i];
	const int startLife = self.life;
	if (self.life > 0)
		self.life--;
	if (self.temp <= shortestSetting)
		self.temp = shortestSetting;
	for (auto [dx, dy] : Neighbours<2>) {
		const MapEntry entry = sim.pmap[y + dy][x + dx];
		if (!entry || Insulated(sim, i, SlotOf(entry)))
			continue;
		Particle &other = sim.parts[SlotOf(entry)];
		switch (TypeOf(entry)) {
		case PT_SPRK:
			if (self.life == 0 && other.life > 0 && other.life < 4 && other.ctype == PT_PSCN)
				self.life = SaturateToInt(double(self.temp) - 272.65);
			break;
		case PT_DLAY:
			ShareCount(self, i, other, SlotOf(entry));
			break;
		case PT_NSCN:
			if (startLife == 1)
				sim.CreateParticle(PLACE_PLAIN, x + dx, y + dy, PT_SPRK);
			break;
		default:
			break;
		}
	}
	return 0;
}

// Brighter the further the count is from done.
int Element_DLAY::graphics(GraphicsContext &, const Particle &cpart, int, int, int &, int &, int &colr, int &colg,
                           int &colb, int &, int &, int &, int &)
{
	const double setting = std::max(double(cpart.temp) - 273.15, 1.0);
	const double glow = cpart.life / setting * 100;
	colr = Brighten(colr, glow);
	colg = Brighten(colg, glow);
	colb = Brighten(colb, glow);
	return 0;
}

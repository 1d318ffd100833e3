#include "simulation/PixelModes.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Insulation.h"
#include "simulation/elements/Retyping.h"
#include "simulation/elements/electronics/Electronics.h"

// A switch: its life holds its state, so it carries no life countdown.
Element_SWCH::Element_SWCH()
{
	Name = "SWCH";
	Colour = 0x103B11;
	MakeElectronic(*this);
	Description = "Only conducts when switched on. (PSCN switches on, NSCN switches off)";
	Update = &Element_SWCH::update;
	Graphics = &Element_SWCH::graphics;
}

namespace
{
constexpr int switchedOn = 10;

bool IsOn(int life)
{
	return life >= switchedOn;
}

bool IsSwitchingOff(int life)
{
	return life > 0 && life < switchedOn;
}

// A ray point left by a PSCN-driven ray.
bool IsSwitchingRay(const Simulation &sim, int x, int y)
{
	const MapEntry entry = sim.pmap[y][x];
	return TypeOf(entry) == PT_BRAY && sim.parts[SlotOf(entry)].tmp == 2;
}

// Switches touching each other share their state, and a spark of plain metal runs through a switch that is on.
void TouchNeighbours(Simulation &sim, int i, int x, int y)
{
	Particle &self = sim.parts[i];
	for (auto [dx, dy] : Neighbours<2>) {
		const MapEntry entry = sim.pmap[y + dy][x + dx];
		if (!entry || Insulated(sim, i, SlotOf(entry)))
			continue;
		const Particle &other = sim.parts[SlotOf(entry)];
		if (TypeOf(entry) == PT_SWCH) {
			if (IsOn(self.life) && IsSwitchingOff(other.life))
				self.life = 9;
			else if (self.life == 0 && other.life > 9)
				self.life = other.life;
		} else if (TypeOf(entry) == PT_SPRK && self.life == switchedOn && other.life > 0 && other.ctype != PT_PSCN &&
		           other.ctype != PT_NSCN) {
			if (!Retype(sim, i, x, y, PT_SPRK))
				return; // sparks are disabled, and the switch went
			self.ctype = PT_SWCH;
			self.life = 4;
		}
	}
}

// Two crossing rays from PSCN-driven emitters toggle a switch between them.
void CrossRays(Simulation &sim, int i, int x, int y)
{
	Particle &self = sim.parts[i];
	if (sim.pmap[y - 1][x - 1] || sim.pmap[y - 1][x + 1])
		return;
	const bool vertical = IsSwitchingRay(sim, x, y - 1) || IsSwitchingRay(sim, x, y + 1);
	const bool horizontal = IsSwitchingRay(sim, x + 1, y) || IsSwitchingRay(sim, x - 1, y);
	if (!vertical || !horizontal)
		return;
	if (self.life == switchedOn)
		self.life = 9;
	else if (self.life <= 5)
		self.life = 14;
}
} // namespace

// Off at life 0, on at 10, on and settling at 11..14, switching off at 1..9.
int Element_SWCH::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	Particle &self = parts[i];
	if (self.life != switchedOn && self.life > 0)
		self.life--;
	TouchNeighbours(sim, i, x, y);
	if (!self.type)
		return 1;
	CrossRays(sim, i, x, y);
	return 0;
}

int Element_SWCH::graphics(GraphicsContext &, const Particle &cpart, int, int, int &pixelMode, int &, int &colr,
                           int &colg, int &colb, int &, int &, int &, int &)
{
	if (cpart.life > 9) {
		colr = 17;
		colg = 217;
		colb = 24;
		pixelMode |= PMODE_GLOW;
	}
	return 0;
}

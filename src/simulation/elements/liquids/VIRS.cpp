#include "common/Random.h"
#include "simulation/PixelModes.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/Retyping.h"
#include <cstdint>

// Virus turns what it touches into virus.
Element_VIRS::Element_VIRS()
{
	Name = "VIRS";
	Colour = 0xFE11F6;
	ShowInMenu(*this, SC_LIQUID);
	MakeLiquid(*this);
	MoveLikeWater(*this);
	Hardness = 20;
	Weight = 31;
	Temperature = 345.15f;
	HeatConduct = 251;
	Properties = TYPE_LIQUID | PROP_DEADLY;
	LowTemperature = 305.0f;
	LowTemperatureTransition = PT_VRSS;
	HighTemperature = 673.0f;
	HighTemperatureTransition = PT_VRSG;
	Description = "Virus. Turns everything it touches into virus.";
	Update = &Element_VIRS::update;
	Graphics = &Element_VIRS::graphics;
}

namespace
{
bool IsVirus(int type)
{
	return type == PT_VIRS || type == PT_VRSS || type == PT_VRSG;
}

// Virus is solid below this temperature and a gas above the next, as its transitions say.
constexpr float solidVirusBelow = 305.0f;
constexpr float gasVirusAbove = 673.0f;

// The form of virus that suits a victim's temperature.
int VirusFormFor(float temp)
{
	if (temp < solidVirusBelow)
		return PT_VRSS;
	if (temp > gasVirusAbove)
		return PT_VRSG;
	return PT_VIRS;
}

// A virus being cured counts down (on half the frames, by r's low bit) and then turns
// back into what it was; one that was never anything else disappears. Returns whether
// the update ends here.
bool Cure(Simulation &sim, Particle &self, int i, int x, int y, int r)
{
	if (self.pavg0 == 0.0f)
		return false;
	if (!(r & 1))
		self.pavg0 -= 1.0f;
	if (self.pavg0 != 0.0f)
		return true;
	if (!Retype(sim, i, x, y, IsElementId(self.tmp2) ? self.tmp2 : 0))
		return true;
	self.tmp2 = 0;
	self.pavg0 = 0.0f;
	self.pavg1 = 0.0f;
	return true;
}

// A victim remembers what it was and catches the virus's death countdown, one longer.
void Infect(Simulation &sim, const Particle &self, int slot, int type, int px, int py)
{
	Particle &victim = sim.parts[slot];
	victim.tmp2 = type;
	victim.pavg0 = 0.0f;
	victim.pavg1 = self.pavg1 != 0.0f ? self.pavg1 + 1.0f : 0.0f;
	sim.ChangeParticleType(slot, px, py, VirusFormFor(victim.temp));
}
} // namespace

// Virus turns what it touches into virus; soap starts a cure that spreads through it,
// plasma burns it, and protons on virus make it immortal. r is a store of random bits
// used from its low end.
int Element_VIRS::update(Simulation &sim, int i, int x, int y, int surroundSpace, int, Particle *parts,
                         ParticleMap &pmap)
{
	Particle &self = parts[i];
	int r = Random();
	if (Cure(sim, self, i, x, y, r))
		return 0;
	if (self.pavg1 != 0.0f) {
		if (!(r & 7)) {
			self.pavg1 -= 1.0f;
			if (self.pavg1 <= 0.0f) {
				sim.KillParticle(i);
				return 1;
			}
		}
		r >>= 3;
	}
	for (int dx = -1; dx <= 1; dx++)
		for (int dy = -1; dy <= 1; dy++) {
			if (!dx && !dy) {
				r = Random();
				continue;
			}
			const int px = x + dx, py = y + dy;
			const MapEntry entry = pmap[py][px];
			if (!entry)
				continue;
			const int type = TypeOf(entry);
			Particle &other = parts[SlotOf(entry)];
			if (IsVirus(type) && other.pavg0 != 0.0f) {
				self.pavg0 = other.pavg0 + ((r & 3) ? 2.0f : 1.0f);
				return 0;
			}
			if (type == PT_SOAP) {
				self.pavg0 += 10.0f;
				if (!(r & 3))
					sim.KillParticle(SlotOf(entry));
				return 0;
			}
			if (type == PT_PLSM) {
				if (surroundSpace) {
					const int k = SaturateToInt(sim.pressure[py / CELL][px / CELL]);
					if (Random() % 100 <= std::int64_t(k) + 9) {
						sim.CreateParticle(i, x, y, PT_PLSM);
						return 1;
					}
				}
			} else if (IsVirus(type) || type == PT_DMND) {
				if (TypeOf(sim.photons[py][px]) == PT_PROT)
					self.pavg1 = 0.0f;
			} else {
				if (!(r & 7))
					Infect(sim, self, SlotOf(entry), type, px, py);
				r >>= 3;
			}
		}
	return 0;
}

int Element_VIRS::graphics(GraphicsContext &, const Particle &, int, int, int &pixelMode, int &, int &, int &, int &,
                           int &, int &, int &, int &)
{
	pixelMode |= PMODE_BLUR | NO_DECO;
	return 1;
}

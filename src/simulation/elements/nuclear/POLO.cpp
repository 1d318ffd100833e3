#include "common/Random.h"
#include "simulation/PixelModes.h"
#include "simulation/elements/Amounts.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/Retyping.h"
#include "simulation/elements/nuclear/Nuclear.h"

// Polonium emits neutrons and heats itself.
Element_POLO::Element_POLO()
{
	Name = "POLO";
	Colour = 0x506030;
	ShowInMenu(*this, SC_NUCLEAR);
	MakeGrains(*this);
	MoveLikeHeavyIsotope(*this);
	Meltable = 1;
	Hardness = 0;
	PhotonReflectWavelengths = 0x000FF200;
	Weight = 90;
	Temperature = 388.15f;
	HeatConduct = 251;
	Properties = TYPE_PART | PROP_NEUTPASS | PROP_DEADLY | PROP_RADIOACTIVE | PROP_LIFE_DEC;
	HighTemperature = 526.95f;
	HighTemperatureTransition = PT_LAVA;
	Description = "Polonium, highly radioactive. Decays into NEUT and heats up.";
	Update = &Element_POLO::update;
	Graphics = &Element_POLO::graphics;
}

namespace
{
constexpr int mostEmissions = 5;
constexpr int coolDownFrames = 15;
constexpr int protonsToPlutonium = 10;

// A new neutron on polonium's pixel; the polonium rests and counts it.
int EmitNeutron(Simulation &sim, Particle &self, int x, int y)
{
	const int neutron = sim.CreateParticle(PLACE_FORCED, x, y, PT_NEUT);
	if (neutron >= 0) {
		self.life = coolDownFrames;
		self.tmp = AddSaturating(self.tmp, 1);
	}
	return neutron;
}

// Now and then, or when an energy particle passes over it, polonium gives off a
// neutron that shares its heat.
void Emit(Simulation &sim, Particle &self, MapEntry passing, int x, int y)
{
	if (OneIn(10000) && !self.tmp) {
		const int neutron = EmitNeutron(sim, self, x, y);
		if (neutron >= 0) {
			const float t = (self.temp + sim.parts[neutron].temp + 600.0f) * 0.5f;
			self.temp = t;
			sim.parts[neutron].temp = t;
		}
	}
	if (passing && OneIn(100)) {
		const int neutron = EmitNeutron(sim, self, x, y);
		if (neutron >= 0) {
			Particle &energy = sim.parts[SlotOf(passing)];
			const float t = (self.temp + energy.temp + 600.0f + energy.temp) * 0.33333334f;
			self.temp = t;
			energy.temp = t;
			sim.parts[neutron].temp = t;
			sim.parts[neutron].vx = energy.vx;
			sim.parts[neutron].vy = energy.vy;
		}
	}
}
} // namespace

// Polonium emits at most five neutrons, one per cool-down, absorbs the protons that fly
// over it (ten make it plutonium) and keeps itself warm.
int Element_POLO::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	Particle &self = parts[i];
	const MapEntry passing = sim.photons[y][x];
	if (self.tmp < mostEmissions && self.life == 0)
		Emit(sim, self, passing, x, y);
	if (self.tmp2 >= protonsToPlutonium) {
		if (Retype(sim, i, x, y, PT_PLUT))
			self.temp = (600.0f + self.temp) * 0.5f;
		return 1;
	}
	if (passing && parts[SlotOf(passing)].type == PT_PROT) {
		self.tmp2 = AddSaturating(self.tmp2, 1);
		sim.KillParticle(SlotOf(passing));
	}
	if (self.temp < 388.15f)
		self.temp += 0.2f;
	return 0;
}

// Spent polonium is grey; active polonium glows.
int Element_POLO::graphics(GraphicsContext &, const Particle &cpart, int, int, int &pixelMode, int &, int &colr,
                           int &colg, int &colb, int &, int &, int &, int &)
{
	if (cpart.tmp >= mostEmissions) {
		colr = 112;
		colg = 112;
		colb = 112;
	} else
		pixelMode |= PMODE_GLOW;
	return 0;
}

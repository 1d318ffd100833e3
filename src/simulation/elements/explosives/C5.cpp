#include "common/Random.h"
#include "simulation/GraphicsContext.h"
#include "simulation/PixelModes.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/Retyping.h"
#include "simulation/elements/energy/WavelengthColour.h"

namespace
{
// Colder than this, anything that carries heat sets C-5 off.
constexpr float SettingOffTemperature = 100.0f;
// HSWC life while it conducts heat.
constexpr int HeatSwitchOn = 10;
// Stored photon velocities and offsets are in 1/255ths of a pixel.
constexpr float StoredUnit = 0.003921569f;

bool SetsOff(const Simulation &sim, const Particle &other, int type)
{
	if (type == PT_CFLM)
		return true;
	return other.temp < SettingOffTemperature && sim.elements[type].HeatConduct &&
	       (type != PT_HSWC || other.life == HeatSwitchOn);
}

// The low and high signed 16-bit halves of a stored value.
float LowHalf(int packed)
{
	return float(static_cast<short>(packed & 0xFFFF));
}

float HighHalf(int packed)
{
	return float(packed >> 16);
}

// Sends out the photon C-5 swallowed, as it came in.
void ReleasePhoton(Simulation &sim, Particle &self, int x, int y)
{
	const int p = sim.CreateParticle(PLACE_FORCED, x, y, PT_PHOT);
	if (p >= 0) {
		Particle &photon = sim.parts[p];
		photon.ctype = self.ctype;
		photon.x += LowHalf(self.tmp2) * StoredUnit;
		photon.y += HighHalf(self.tmp2) * StoredUnit;
		photon.vx = LowHalf(self.tmp) * StoredUnit;
		photon.vy = HighHalf(self.tmp) * StoredUnit;
		photon.temp = self.temp;
	}
	self.ctype = 0;
	self.tmp = 0;
	self.tmp2 = 0;
}

} // namespace

// C-5 goes off as cold flame next to anything cold; it also gives back a photon it has
// swallowed once its hold on it runs out.
int Element_C5::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	Particle &self = parts[i];
	// Set off while cold flame is disabled, the C-5 is gone; it still chills what sets it
	// off and pushes the air, but its freed slot is never written.
	bool gone = false;
	for (auto [dx, dy] : Neighbours<2>) {
		const MapEntry entry = pmap[y + dy][x + dx];
		if (!entry || TypeOf(entry) == PT_C5)
			continue;
		Particle &other = parts[SlotOf(entry)];
		if (!SetsOff(sim, other, TypeOf(entry)) || !OneIn(6))
			continue;
		gone = gone || !Retype(sim, i, x, y, PT_CFLM);
		other.temp = 0.0f;
		const int life = Random() % 150 + 50;
		if (!gone) {
			self.temp = 0.0f;
			self.life = life;
		}
		sim.pressure[y / CELL][x / CELL] += 1.5f;
	}
	// Going off gives it a life of 50 or more, so a C-5 that went off, gone or not, keeps
	// its photon this frame.
	if (!gone && self.ctype != 0 && self.life == 0)
		ReleasePhoton(sim, self, x, y);
	return 0;
}

// C-5 holding a photon shows the photon's colour.
int Element_C5::graphics(GraphicsContext &, const Particle &cpart, int, int, int &pixelMode, int &, int &colr,
                         int &colg, int &colb, int &firea, int &firer, int &fireg, int &fireb)
{
	if (!cpart.ctype)
		return 0;
	const WavelengthColour colour = ColourOfWavelengths(cpart.ctype);
	firer = colr = colour.red;
	fireg = colg = colour.green;
	fireb = colb = colour.blue;
	firea = 100;
	pixelMode = (pixelMode & ~PMODE_FLAT) | FIRE_ADD | NO_DECO | PMODE_ADD;
	return 0;
}

// An explosive set off by cold.
Element_C5::Element_C5()
{
	Name = "C-5";
	Colour = 0x2050E0;
	ShowInMenu(*this, SC_EXPLOSIVE);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 1;
	HeatConduct = 88;
	Properties = TYPE_SOLID | PROP_NEUTPENETRATE | PROP_LIFE_DEC;
	Description = "Cold explosive, set off by anything cold.";
	Update = &Element_C5::update;
	Graphics = &Element_C5::graphics;
}

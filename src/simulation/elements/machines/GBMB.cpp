/*
 * Turns contact with another particle into a timed change of gravity at the bomb's own cell. The
 * update starts the fuse in life, which the life properties run down, and then derives the mass
 * from life alone.
 */
#include "simulation/PixelModes.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// A gravity bomb that sticks where it lands.
Element_GBMB::Element_GBMB()
{
	Name = "GBMB";
	Colour = 0x1144BB;
	ShowInMenu(*this, SC_FORCE);
	MakeGrains(*this);
	MoveLikeWater(*this);
	Hardness = 20;
	Weight = 30;
	Temperature = 293.15f;
	HeatConduct = 29;
	Properties = TYPE_PART | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
	Description = "Gravity bomb. Sticks to the first object it touches then produces a strong gravity push.";
	Update = &Element_GBMB::update;
	Graphics = &Element_GBMB::graphics;
}

namespace
{
// The fuse a landing bomb lights: 40 frames pushing out, then 20 pulling in.
constexpr int Fuse = 60;
constexpr int PullingFrames = 20;
constexpr float PushingMass = 20.0f;
constexpr float PullingMass = -80.0f;

bool SticksTo(int type)
{
	// GBMB must be excluded because the scan also visits the bomb's own pixel.
	return type != PT_BOMB && type != PT_GBMB && type != PT_CLNE && type != PT_PCLN && type != PT_DMND;
}
} // namespace

int Element_GBMB::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	Particle &self = parts[i];
	// Only an unlit bomb looks for contact; otherwise life would return to 60 each frame and the
	// pull would never come.
	if (self.life <= 0)
		for (int dx = -1; dx <= 1; dx++)
			for (int dy = -1; dy <= 1; dy++) {
				const MapEntry entry = pmap[y + dy][x + dx];
				if (entry && SticksTo(TypeOf(entry)))
					self.life = Fuse;
			}
	float &mass = sim.gravityMass[y / CELL][x / CELL];
	// Life 60 to 21 pushes and 20 to 1 pulls; at 0 the cell's mass is left alone.
	if (self.life > PullingFrames)
		mass = PushingMass;
	else if (self.life >= 1)
		mass = PullingMass;
	return 0;
}

int Element_GBMB::graphics(GraphicsContext &, const Particle &cpart, int, int, int &pixelMode, int &, int &, int &,
                           int &, int &, int &, int &, int &)
{
	pixelMode |= cpart.life > 0 ? PMODE_SPARK : PMODE_FLARE;
	return 0;
}

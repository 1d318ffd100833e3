/*
 * Sets up a powder that drifts down and melts through a special transition. Its update chills snow
 * whose ctype is freeze water by 1 K, then lets salt or salt water beside it dissolve it.
 */
#include "common/Random.h"
#include "simulation/Helpers.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/cold/Cold.h"
#include "simulation/elements/granular/Granular.h"

// Snow: the heat step decides what it melts into.
Element_SNOW::Element_SNOW()
{
	Name = "SNOW";
	Colour = 0xC0E0FF;
	MakePowder(*this);
	MoveLikeSnow(*this);
	Hardness = 20;
	PhotonReflectWavelengths = 0x03FFFFFF;
	Temperature = 265.15f;
	HeatConduct = 46;
	Properties = TYPE_PART | PROP_NEUTPASS;
	HighTemperature = 252.05f;
	HighTemperatureTransition = SPECIAL_TRANSITION; // the heat step picks what it melts into
	Description = "Light particles. Created when ICE breaks under pressure.";
	Update = &Element_SNOW::update;
}

int Element_SNOW::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	if (parts[i].ctype == PT_FRZW)
		parts[i].temp = ClampTemperature(parts[i].temp - 1.0f);
	for (auto [dx, dy] : Neighbours<1>) {
		const MapEntry r = pmap[y + dy][x + dx];
		const int t = TypeOf(r);
		// The draw is made for each salty neighbour: one gives 0.3% per update, eight about 2.4%.
		// Both particles become salt water, so the salt is used up too.
		if ((t == PT_SALT || t == PT_SLTW) && OneIn(333)) {
			sim.ChangeParticleType(i, x, y, PT_SLTW);
			sim.ChangeParticleType(SlotOf(r), x + dx, y + dy, PT_SLTW);
		}
	}
	return 0;
}

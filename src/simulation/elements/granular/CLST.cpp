/*
 * Builds clay dust, whose grains scan the pixels up to two away on each update, reacting with
 * water and nitroglycerine or drifting toward other clay. Temperature sets the strength of that
 * pull, and tmp sets the shade.
 */
#include "common/Random.h"
#include "simulation/Helpers.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Shades.h"
#include "simulation/elements/granular/Granular.h"

// Clay dust makes paste with water.
Element_CLST::Element_CLST()
{
	Name = "CLST";
	Colour = 0xE4A4A4;
	MakePowder(*this);
	Advection = 0.7f;
	AirDrag = 0.02f;
	AirLoss = 0.94f;
	Loss = 0.95f;
	Gravity = 0.2f;
	Meltable = 2;
	Hardness = 2;
	Weight = 55;
	HeatConduct = 70;
	HighTemperature = 1256.0f;
	HighTemperatureTransition = PT_LAVA;
	Description = "Clay dust. Produces paste when mixed with water.";
	Update = &Element_CLST::update;
	Graphics = &Element_CLST::graphics;
}

namespace
{
// Cold clay clings harder to clay around it.
float Attraction(float temp)
{
	if (temp < 195.0f)
		return 0.05f;
	if (temp < 295.0f)
		return 0.015f;
	if (temp < 350.0f)
		return 0.01f;
	return 0.005f;
}
} // namespace

int Element_CLST::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	for (auto [dx, dy] : Neighbours<2>) {
		const MapEntry r = pmap[y + dy][x + dx];
		switch (TypeOf(r)) {
		case PT_WATR:
			// The grain becomes paste in its own slot and the water particle is used up, so two
			// particles leave one.
			if (OneIn(1500)) {
				sim.CreateParticle(i, x, y, PT_PSTS);
				sim.KillParticle(SlotOf(r));
			}
			break;
		case PT_NITR:
			// Both particles explode, each keeping its slot.
			sim.CreateParticle(i, x, y, PT_BANG);
			sim.CreateParticle(SlotOf(r), x + dx, y + dy, PT_BANG);
			break;
		case PT_CLST: {
			const float g = Attraction(parts[i].temp);
			// The pull grows with distance: at 290 K a grain two pixels to the right adds 0.015 *
			// 2 = 0.03 to vx.
			parts[i].vx += g * float(dx);
			parts[i].vy += g * float(dy);
			break;
		}
		default:
			break;
		}
	}
	return 0;
}

// A tmp of 5 leaves the colour unshifted; 7 gives a shade of 32.
int Element_CLST::graphics(GraphicsContext &, const Particle &cpart, int, int, int &, int &, int &colr, int &colg,
                           int &colb, int &, int &, int &, int &)
{
	// Each grain has its own shade.
	AddGreyShade(colr, colg, colb, (double(cpart.tmp) - 5) * 16);
	return 0;
}

/*
 * Sets up the second player's figure as a thin layer over shared code: body values come from
 * MakeStickman, drawing from Element_STKM::graphics and each step from
 * Element_STKM::UpdateStickman, run on the record sim.player2.
 */
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/stickmen/Stickmen.h"

// The second player's stickman.
Element_STKM2::Element_STKM2()
{
	Name = "STK2";
	Colour = 0x6464FF;
	MakeStickman(*this);
	Description = "Second stickman. Don't kill him! Control with wasd.";
	Update = &Element_STKM2::update;
	Graphics = &Element_STKM::graphics;
}

int Element_STKM2::update(Simulation &sim, int i, int x, int y, int surroundSpace, int nt, Particle *parts,
                          ParticleMap &pmap)
{
	Element_STKM::UpdateStickman(sim.player2, sim, i, x, y, surroundSpace, nt, parts, pmap);
	return 0;
}

#pragma once

#include "simulation/Stickman.h"
#include "simulation/elements/Element.h"

// Where each point of a leg starts in StickmanRecord::legPoints: current x and y, then
// previous x and y.
constexpr int KNEE_1 = 0;
constexpr int FOOT_1 = 4;
constexpr int KNEE_2 = 8;
constexpr int FOOT_2 = 12;

// The first player's stickman. Its routines are shared by all three walking figures.
class Element_STKM : public Element
{
public:
	Element_STKM();
	static int update(Simulation &sim, int i, int x, int y, int surroundSpace, int nt, Particle *parts,
	                  ParticleMap &pmap);
	static int graphics(GraphicsContext &gfx, const Particle &cpart, int nx, int ny, int &pixelMode, int &cola,
	                    int &colr, int &colg, int &colb, int &firea, int &firer, int &fireg, int &fireb);

	// Stands the legs of a figure that has just come into being under its head, particle
	// i, at rest and with no keys held. The carried element, the spawn flag, the rocket
	// boots and the spawn marker are the caller's.
	static void SetUpLegs(Simulation &sim, StickmanRecord &record, int i);

	// One step of a figure whose head is particle i at pixel (x, y): 1 when it was removed.
	static int UpdateStickman(StickmanRecord &record, Simulation &sim, int i, int x, int y, int surroundSpace, int nt,
	                          Particle *parts, ParticleMap &pmap);
	// What the particle on pixel (x, y) does to the stickman i that touches it.
	static void ReactToContact(Simulation &sim, StickmanRecord &record, int i, int x, int y);
	// Gives an absent player the element of the selected tool when it can carry it.
	static void ChooseElement(Simulation &sim, StickmanRecord &record, int id);
};

#pragma once

#include "simulation/Helpers.h"

class Simulation;
struct Particle;

// With heat simulation off, the water cycle and the oil and gas pair still react to
// what touches them and to pressure. Always returns 0.
int LegacyElementUpdate(Simulation &sim, int i, int x, int y, int surroundSpace, int nt, Particle *parts,
                        ParticleMap &pmap);

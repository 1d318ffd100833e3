#pragma once

#include "simulation/elements/Element.h"

// A pipe cell's fields. ctype is its stage: new, waiting, or one of three colours that
// fix the direction of flow. The stored particle's type sits in the low byte of tmp;
// its temperature in temp, its life in tmp2, its tmp and ctype in pavg0 and pavg1.
constexpr int PIPE_NEW = 0;
constexpr int PIPE_WAITING = 1;
constexpr int PIPE_RED = 2; // the first of the three working colours, drawn red, green, blue
constexpr int PIPE_BLUE = 4;

constexpr int PIPE_STORED_TYPE = 0xFF;
// A one-pixel-wide pipe hands on along fixed directions instead of at random.
constexpr int PIPE_SINGLE = 0x100;
constexpr int PIPE_FORWARD_FIXED = 0x200;
constexpr int PIPE_FORWARD_SHIFT = 10; // 3 bits: hands on towards neighbour 7 - d
constexpr int PIPE_FORWARD_GROUP = 0x1E00;
constexpr int PIPE_REVERSE_FIXED = 0x2000;
constexpr int PIPE_REVERSE_SHIFT = 14;
constexpr int PIPE_REVERSE_GROUP = 0x1E000;
constexpr int PIPE_REVERSED = 0x1000000;
constexpr int PIPE_PAUSED = 0x2000000;
// Triggers acting in this frame, and the pending ones a spark sets for the next.
constexpr unsigned int PIPE_DO_REVERSE = 0x4000000;
constexpr unsigned int PIPE_DO_OFF = 0x8000000;
constexpr unsigned int PIPE_DO_ON = 0x10000000;
constexpr unsigned int PIPE_ACTING_TRIGGERS = PIPE_DO_REVERSE | PIPE_DO_OFF | PIPE_DO_ON;
constexpr unsigned int PIPE_PENDING_REVERSE = 0x20000000;
constexpr unsigned int PIPE_PENDING_OFF = 0x40000000;
constexpr unsigned int PIPE_PENDING_ON = 0x80000000;

// A flags bit: this cell received a particle from a push chain of a lower slot this
// frame and skips its own push once, so that nothing moves twice in a frame.
constexpr unsigned int FLAG_PIPE_SKIPPUSH = 0x10000;

// The 3 x 3 neighbourhood column by column; entry 7 - k is the opposite of entry k.
constexpr int PipeDX[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
constexpr int PipeDY[8] = {-1, 0, 1, -1, 1, -1, 0, 1};

// Pipes carry particles along a channel. PPIP shares these routines.
class Element_PIPE : public Element
{
public:
	Element_PIPE();
	static int update(Simulation &sim, int i, int x, int y, int surroundSpace, int nt, Particle *parts,
	                  ParticleMap &pmap);
	static int graphics(GraphicsContext &gfx, const Particle &cpart, int nx, int ny, int &pixelMode, int &cola,
	                    int &colr, int &colg, int &colb, int &firea, int &firer, int &fireg, int &fireb);

	// Stores particle p in pipe q; q's other tmp bits stay.
	static void PackStored(const Particle &p, Particle &q);
	// Writes q's stored particle into record p (its position and the rest stay) and
	// empties q. A fighter keeps the record its creation gave it.
	static void UnpackStored(Simulation &sim, Particle &q, Particle &p);
	// Moves the stored particle of s into q (STOR stores the same way).
	static void PassStored(Particle &s, Particle &q);
	// Hands pipe i's stored particle on, through at most two cells a frame.
	static void PushStored(Simulation &sim, int i, int count, int start);
};

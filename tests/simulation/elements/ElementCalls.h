#pragma once

#include "simulation/GraphicsContext.h"
#include "simulation/PixelModes.h"
#include "simulation/WorldFixture.h"
#include "simulation/elements/ElementClasses.h"

// A world whose air stands still, with ways to run one element routine on one particle
// as the frame step would, without the rest of the frame getting in the way.
class ElementTest : public WorldTest
{
protected:
	void SetUp() override
	{
		ResetWithFrozenAir();
		gfx.sim = sim;
	}

	// Removes every particle, quicker than clearing the whole world between trials.
	void RemoveAll()
	{
		for (int i = 0; i <= sim->lastActiveIndex; i++)
			if (sim->parts[i].type)
				sim->KillParticle(i);
	}

	// A particle with a chosen temperature.
	int PutHot(int type, int x, int y, float temp)
	{
		const int slot = Put(type, x, y);
		Part(slot).temp = temp;
		return slot;
	}

	// Free pixels around a particle, as the frame step counts them.
	int FreeAround(int slot) const
	{
		const int x = PixelOf(sim->parts[slot].x), y = PixelOf(sim->parts[slot].y);
		int free = 0;
		for (auto [dx, dy] : Neighbours<1>)
			free += !sim->pmap[y + dy][x + dx];
		return free;
	}

	// Runs an update routine for a particle; the free-space count is the real one unless given.
	int Run(ElementUpdateFn update, int slot, int surroundSpace = -1)
	{
		const int x = PixelOf(sim->parts[slot].x), y = PixelOf(sim->parts[slot].y);
		const int free = surroundSpace < 0 ? FreeAround(slot) : surroundSpace;
		return update(*sim, slot, x, y, free, free, sim->parts, sim->pmap);
	}

	// Runs the particle's own element's update routine.
	int Update(int slot, int surroundSpace = -1)
	{
		return Run(sim->elements[TypeAt(slot)].Update, slot, surroundSpace);
	}

	// What a graphics routine answers for a particle, starting from the renderer's defaults.
	struct Look
	{
		int result;
		int pixelMode, cola, colr, colg, colb, firea, firer, fireg, fireb;
	};

	Look Draw(const Particle &part)
	{
		const Element &element = sim->elements[part.type];
		Look look{0,
		          int(PMODE_FLAT),
		          255,
		          int(element.Colour >> 16) & 0xFF,
		          int(element.Colour >> 8) & 0xFF,
		          int(element.Colour) & 0xFF,
		          0,
		          0,
		          0,
		          0};
		look.result = element.Graphics(gfx, part, PixelOf(part.x), PixelOf(part.y), look.pixelMode, look.cola,
		                               look.colr, look.colg, look.colb, look.firea, look.firer, look.fireg, look.fireb);
		return look;
	}

	GraphicsContext gfx;
};

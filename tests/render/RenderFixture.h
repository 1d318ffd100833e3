#pragma once

#include "graphics/Canvas.h"
#include "render/Renderer.h"
#include "simulation/WorldFixture.h"

#include <memory>

// What the stand-in graphics routine answers, and how often it was asked.
struct StandInLook
{
	int pixelMode = PMODE_FLAT;
	int cola = 255, colr = 200, colg = 100, colb = 50;
	int firea = 0, firer = 0, fireg = 0, fireb = 0;
	int cacheable = 1;
};

// Every test draws the shared world into a fresh renderer on one black canvas.
class RenderTest : public WorldTest
{
protected:
	static inline std::unique_ptr<Canvas> canvas;
	std::unique_ptr<Renderer> renderer;

	static inline StandInLook look;
	static inline int asked = 0;

	static int StandInGraphics(GraphicsContext &, const Particle &, int, int, int &pixelMode, int &cola, int &colr,
	                           int &colg, int &colb, int &firea, int &firer, int &fireg, int &fireb)
	{
		asked++;
		pixelMode = look.pixelMode;
		cola = look.cola, colr = look.colr, colg = look.colg, colb = look.colb;
		firea = look.firea, firer = look.firer, fireg = look.fireg, fireb = look.fireb;
		return look.cacheable;
	}

	static void SetUpTestSuite()
	{
		WorldTest::SetUpTestSuite();
		if (!canvas)
			canvas = std::make_unique<Canvas>();
	}

	void SetUp() override
	{
		WorldTest::SetUp();
		look = StandInLook();
		Refresh();
	}

	// An empty world, a black canvas and a new renderer, whose graphics cache is empty.
	void Refresh()
	{
		ResetWorld();
		canvas->Clear();
		renderer = std::make_unique<Renderer>(canvas.get(), sim);
		asked = 0;
	}

	// A particle of the type at a pixel, drawn by the stand-in routine with `look`.
	int Place(int type, float x, float y)
	{
		const int slot = Put(PT_DUST, 10, 10);
		Particle &part = Part(slot);
		sim->pmap[10][10] = 0;
		part.type = type;
		part.x = x;
		part.y = y;
		part.dcolour = 0;
		sim->elements[type].Graphics = &StandInGraphics;
		return slot;
	}

	Pixel At(int x, int y) const { return renderer->target[x + WINDOWW * y]; }
	void Fill(Pixel colour) { std::fill_n(canvas->Pixels(), WINDOWW * WINDOWH, colour); }
};

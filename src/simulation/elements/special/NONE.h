#pragma once

#include "simulation/elements/Element.h"

#include <memory>

class PixelImage;

// The empty element: what an empty pixel holds, and the eraser of the menu.
class Element_NONE : public Element
{
public:
	Element_NONE();
	static int update(Simulation &sim, int i, int x, int y, int surroundSpace, int nt, Particle *parts,
	                  ParticleMap &pmap);
	static int graphics(GraphicsContext &gfx, const Particle &cpart, int nx, int ny, int &pixelMode, int &cola,
	                    int &colr, int &colg, int &colb, int &firea, int &firer, int &fireg, int &fireb);

	// The eraser's menu button: a red cross on black. The tool id does not matter.
	static std::unique_ptr<PixelImage> DrawEraseIcon(int toolId, int width, int height);
};

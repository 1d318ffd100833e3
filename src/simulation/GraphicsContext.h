#pragma once

#include "common/Geometry.h"
#include "graphics/Raster.h"

#include <cstdint>

class Simulation;

// One element's cached appearance: the answer of its graphics routine when that
// routine said the answer depends only on the element.
struct GraphicsCacheEntry
{
	int valid;
	int pixel_mode;
	int cola, colr, colg, colb;
	int firea, firer, fireg, fireb;
};

// What an element's graphics routine may read of the renderer that calls it. The
// renderer derives from this, so the elements need not know the renderer. Its raster
// target is the frame drawn last: 0x00RRGGBB pixels in rows of WINDOWW, the world at the
// top left.
struct GraphicsContext : Raster
{
	static constexpr int GradientSize = 200;

	explicit GraphicsContext(Pixel *target = nullptr) : Raster(target) {}

	// The world being drawn.
	Simulation *sim = nullptr;
	GraphicsCacheEntry graphicsCache[PT_NUM] = {};
	// Flame and plasma colours, GradientSize RGB byte triples each.
	std::uint8_t flameGradient[GradientSize * 3] = {};
	std::uint8_t plasmaGradient[GradientSize * 3] = {};
	unsigned int colourMode = 0;
	// Nonzero: decoration colours are drawn.
	int decorations = 1;
	// Only near-black, opaque decorations are drawn (save thumbnails).
	bool blackDecorationsOnly = false;
	// The element the find mode highlights, 0 for none.
	int highlightedElement = 0;
};

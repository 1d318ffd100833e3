#pragma once

#include "render/Renderer.h"
#include "simulation/Signs.h"

#include <cstdint>
#include <string>
#include <vector>

// A sign's label as the frame found it: its box and text worked out from the world.
struct Renderer::SignLabel
{
	Sign::Box box;
	std::string text;
	int red, green, blue;
	// The pointer from the label to its anchor, when it has one.
	bool pointer;
	int x, y, dx, dy;
};

// What the end of a frame draws from: taken once the world's part of the frame is drawn,
// so that the end may run beside the next step and beside anything that changes the
// renderer's settings meanwhile.
struct Renderer::FrameTail
{
	// The picture the end draws into, with the frame's clip rectangle and workers: the
	// warp buffer for a warped frame, else the frame's own target.
	Raster out{nullptr};
	// Where a warped frame is bent onto.
	Pixel *destination = nullptr;
	bool warped = false;
	bool particlesShared = false;
	// Whether the end reads the live world (the gravity field of a warp, or particles that
	// read more than their records) and so must be drawn before the next step.
	bool readsWorld = false;
	unsigned int renderMode = 0;
	unsigned int displayMode = 0;
	int highlightedElement = 0;
	int fireAlpha[FireGlowSide][FireGlowSide] = {};
	int empFlash = 0;
	// The gravity mask, XCELLS × YCELLS, when its zones are shown; empty otherwise.
	std::vector<std::uint32_t> gravityZones;
	std::vector<SignLabel> signs;
};

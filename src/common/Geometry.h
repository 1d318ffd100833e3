#pragma once

// The fixed size of the world and of the window around it.

// World, in pixels.
constexpr int XRES = 1600;
constexpr int YRES = 900;

// Side of a square cell in pixels. Walls, electricity, fans, air and gravity live on
// a grid of cells; cell (cx, cy) covers pixels 4cx..4cx+3 by 4cy..4cy+3.
constexpr int CELL = 4;
constexpr int XCELLS = XRES / CELL; // 400
constexpr int YCELLS = YRES / CELL; // 225
// The centre pixel of the world, which radial gravity pulls toward.
constexpr int XCENTRE = XRES / 2; // 800
constexpr int YCENTRE = YRES / 2; // 450

// Particle slots: one for every pixel.
constexpr int NPART = XRES * YRES;

// Element slots 0..255; 0 is "no particle". 256 marks "no element" in a few tables.
constexpr int PT_NUM = 256;

// Temperatures in kelvin.
constexpr float MIN_TEMP = 0.0f;
constexpr float MAX_TEMP = 9999.0f;
// Room temperature, in degrees Celsius.
constexpr float R_TEMP = 22.0f;

constexpr int MAXSIGNS = 16;

// The window: the world at the top left, a 17-pixel tool bar to its right and a
// 40-pixel menu bar below.
constexpr int BARSIZE = 17;
constexpr int MENUSIZE = 40;
constexpr int WINDOWW = XRES + BARSIZE;  // 1617
constexpr int WINDOWH = YRES + MENUSIZE; // 940

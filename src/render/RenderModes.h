#pragma once

#include "simulation/PixelModes.h"

// The words that the render-mode list holds: each switches on a family of pixel modes,
// options, fire modes and effects. The render options screen, the preferences and the
// scripts store these values, so they never change.
constexpr unsigned int RENDER_EFFE = EFFECT | OPTIONS | PSPEC_STICKMAN | PMODE_SPARK | PMODE_FLARE | PMODE_LFLARE;
constexpr unsigned int RENDER_FIRE = OPTIONS | PSPEC_STICKMAN | PMODE_ADD | PMODE_BLEND | FIRE_ADD | FIRE_BLEND;
constexpr unsigned int RENDER_SPARK = OPTIONS | PSPEC_STICKMAN | PMODE_ADD | PMODE_BLEND | FIRE_SOFT;
constexpr unsigned int RENDER_GLOW = OPTIONS | PSPEC_STICKMAN | PMODE_ADD | PMODE_BLEND | PMODE_GLOW;
constexpr unsigned int RENDER_BLUR = OPTIONS | PSPEC_STICKMAN | PMODE_ADD | PMODE_BLEND | PMODE_BLUR;
constexpr unsigned int RENDER_BLOB = OPTIONS | PSPEC_STICKMAN | PMODE_ADD | PMODE_BLEND | PMODE_BLOB;
constexpr unsigned int RENDER_BASC = EFFECT_LINES | OPTIONS | PSPEC_STICKMAN | PMODE_ADD | PMODE_BLEND | PMODE_FLAT;
constexpr unsigned int RENDER_NONE = OPTIONS | PSPEC_STICKMAN | PMODE_FLAT;

// Display modes: what is drawn under and around the particles.
constexpr unsigned int DISPLAY_AIRC = 0x01; // velocity and pressure together
constexpr unsigned int DISPLAY_AIRP = 0x02; // pressure
constexpr unsigned int DISPLAY_AIRV = 0x04; // velocity
constexpr unsigned int DISPLAY_AIRH = 0x08; // ambient heat
constexpr unsigned int DISPLAY_AIR = 0x0F;  // any of the four air displays
constexpr unsigned int DISPLAY_WARP = 0x10; // gravity bends the picture
constexpr unsigned int DISPLAY_PERS = 0x20; // the picture fades out slowly
// Offered to the scripts and the options screen; the renderer never tests it.
constexpr unsigned int DISPLAY_EFFE = 0x40;

static_assert(RENDER_EFFE == 0xFF00F270 && RENDER_FIRE == 0x3F380 && RENDER_SPARK == 0x4F380 && RENDER_GLOW == 0xF388 &&
              RENDER_BLUR == 0xF384 && RENDER_BLOB == 0xF382 && RENDER_BASC == 0x400F381 && RENDER_NONE == 0xF201);

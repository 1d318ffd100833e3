#pragma once

// The bits of the render mode word that an element's graphics routine returns in its
// pixel mode, and the colour modes it may test. Shared by the elements, the renderer,
// the preferences and the scripts, so this header includes nothing.

// Pixel modes: how the particle's own pixel is drawn.
constexpr unsigned int PMODE = 0x00000FFF;
constexpr unsigned int PMODE_NONE = 0x00000000;
constexpr unsigned int PMODE_FLAT = 0x00000001;
constexpr unsigned int PMODE_BLOB = 0x00000002;
constexpr unsigned int PMODE_BLUR = 0x00000004;
constexpr unsigned int PMODE_GLOW = 0x00000008;
constexpr unsigned int PMODE_SPARK = 0x00000010;
constexpr unsigned int PMODE_FLARE = 0x00000020;
constexpr unsigned int PMODE_LFLARE = 0x00000040;
constexpr unsigned int PMODE_ADD = 0x00000080;
constexpr unsigned int PMODE_BLEND = 0x00000100;
// No pixel of its own: a stick figure is drawn from the stickman's record.
constexpr unsigned int PSPEC_STICKMAN = 0x00000200;

// Options.
constexpr unsigned int OPTIONS = 0x0000F000;
// The routine blended the decoration colour itself; the renderer does not again.
constexpr unsigned int NO_DECO = 0x00001000;
// The decoration colour also tints the fire glow.
constexpr unsigned int DECO_FIRE = 0x00002000;

// Fire modes: how the fire-glow colour reaches the fire layer.
constexpr unsigned int FIREMODE = 0x00FF0000;
constexpr unsigned int FIRE_ADD = 0x00010000;
constexpr unsigned int FIRE_BLEND = 0x00020000;
// Blended into the particle's cell at a quarter of the fire alpha (sparks).
constexpr unsigned int FIRE_SOFT = 0x00040000;

// Effects.
constexpr unsigned int EFFECT = 0xFF000000;
constexpr unsigned int EFFECT_GRAVIN = 0x01000000;
constexpr unsigned int EFFECT_GRAVOUT = 0x02000000;
// Soap bubbles draw the links between their particles.
constexpr unsigned int EFFECT_LINES = 0x04000000;
constexpr unsigned int EFFECT_DBGLINES = 0x08000000;

// Colour modes.
constexpr unsigned int COLOUR_DEFAULT = 0x0;
constexpr unsigned int COLOUR_HEAT = 0x1;
constexpr unsigned int COLOUR_LIFE = 0x2;
constexpr unsigned int COLOUR_GRAD = 0x4;
constexpr unsigned int COLOUR_BASC = 0x8;

#pragma once

#include "simulation/Helpers.h"
#include "simulation/Particle.h"
#include "simulation/Properties.h"

#include <cstdint>
#include <memory>
#include <vector>

class Simulation;
struct GraphicsContext;
class PixelImage;

// Element property flags.
constexpr unsigned int TYPE_PART = 0x00001;   // granular matter
constexpr unsigned int TYPE_LIQUID = 0x00002; // liquid
constexpr unsigned int TYPE_SOLID = 0x00004;  // solid
constexpr unsigned int TYPE_GAS = 0x00008;    // gas
constexpr unsigned int TYPE_ENERGY = 0x00010; // lives in the photon map, not in pmap
constexpr unsigned int PROP_CONDUCTS = 0x00020;
constexpr unsigned int PROP_BLACK = 0x00040;
constexpr unsigned int PROP_NEUTPENETRATE = 0x00080; // neutrons swap with it
constexpr unsigned int PROP_NEUTABSORB = 0x00100;    // neutrons are absorbed by it
constexpr unsigned int PROP_NEUTPASS = 0x00200;      // neutrons pass through it
constexpr unsigned int PROP_DEADLY = 0x00400;        // harms stickmen
constexpr unsigned int PROP_HOT_GLOW = 0x00800;
constexpr unsigned int PROP_LIFE = 0x01000;
constexpr unsigned int PROP_RADIOACTIVE = 0x02000;
constexpr unsigned int PROP_LIFE_DEC = 0x04000;      // life counts down every frame
constexpr unsigned int PROP_LIFE_KILL = 0x08000;     // removed when life is below 1
constexpr unsigned int PROP_LIFE_KILL_DEC = 0x10000; // removed when its counting-down life reaches 0
constexpr unsigned int PROP_SPARKSETTLE = 0x20000;   // flying sparks and embers pass it
constexpr unsigned int PROP_NOAMBHEAT = 0x40000;     // no heat exchange with the air
constexpr unsigned int PROP_DRAWONCTYPE = 0x80000;   // painting onto it sets its ctype
constexpr unsigned int PROP_NOCTYPEDRAW = 0x100000;  // never painted into another's ctype

// States exist for scripts only; the record has no state.
constexpr int ST_NONE = 0;
constexpr int ST_SOLID = 0;
constexpr int ST_LIQUID = 0;
constexpr int ST_GAS = 0;

// Menu sections. 14 is the favourites; 16 and 17 are hidden.
constexpr int SC_WALL = 0;
constexpr int SC_ELEC = 1;
constexpr int SC_POWERED = 2;
constexpr int SC_SENSOR = 3;
constexpr int SC_FORCE = 4;
constexpr int SC_EXPLOSIVE = 5;
constexpr int SC_GAS = 6;
constexpr int SC_LIQUID = 7;
constexpr int SC_POWDERS = 8;
constexpr int SC_SOLIDS = 9;
constexpr int SC_NUCLEAR = 10;
constexpr int SC_SPECIAL = 11;
constexpr int SC_LIFE = 12;
constexpr int SC_TOOL = 13;
constexpr int SC_DECO = 15;
constexpr int SC_HIDDEN = 16;
constexpr int SC_CRACKER = 17;

// Transition targets besides an element id: none, or a rule decided in code.
constexpr int NO_TRANSITION = -1;
constexpr int SPECIAL_TRANSITION = PT_NUM;

// An element's rules for one particle, once a frame. A nonzero result ends the
// particle's frame (it was removed or changed type).
using ElementUpdateFn = int (*)(Simulation &sim, int i, int x, int y, int surroundSpace, int nt, Particle *parts,
                                ParticleMap &pmap);

// How one particle is drawn. The renderer fills the pixel mode, colour and fire glow
// with its defaults; the routine changes what it needs. A nonzero result means the
// answer depends only on the element, so the renderer may reuse it.
using ElementGraphicsFn = int (*)(GraphicsContext &gfx, const Particle &cpart, int nx, int ny, int &pixelMode,
                                  int &cola, int &colr, int &colg, int &colb, int &firea, int &firer, int &fireg,
                                  int &fireb);

using IconGeneratorFn = std::unique_ptr<PixelImage> (*)(int toolId, int width, int height);

// Glows for radioactive matter, blurs liquids and draws gases as a soft fire glow.
int DefaultElementGraphics(GraphicsContext &gfx, const Particle &cpart, int nx, int ny, int &pixelMode, int &cola,
                           int &colr, int &colg, int &colb, int &firea, int &firer, int &fireg, int &fireb);

// The record of one element type. A built-in element is a class Element_<short name>
// whose constructor sets what differs from these defaults; the simulation keeps only
// copies of the base record.
class Element
{
public:
	const char *Identifier = "DEFAULT_INVALID";
	const char *Name = "";
	unsigned int Colour = 0xFF00FF; // 0xRRGGBB
	int MenuVisible = 0;
	int MenuSection = 0;
	int Enabled = 0;

	float Advection = 0.0f; // share of the air velocity added to the particle's
	float AirDrag = -0.0f;  // share of the particle's velocity added to the air's
	float AirLoss = 1.0f;   // factor on the air velocity before the drag is added
	float Loss = 1.0f;      // factor on the particle's velocity every frame
	float Collision = 0.0f; // factor on the velocity after a deflected move
	float Gravity = 0.0f;   // pixels per frame squared
	float Diffusion = 0.0f; // amplitude of the random velocity change
	float HotAir = 0.0f;    // pressure change per frame under the particle
	int Falldown = 0;       // 0 solid-like, 1 granular, 2 liquid

	int Flammable = 0;
	int Explosive = 0; // bit 2: turns to fire above pressure 2.5
	int Meltable = 0;
	int Hardness = 30; // resistance to acid
	unsigned int PhotonReflectWavelengths = 0x3FFFFFFF;
	int Weight = 50; // decides which of two types may displace the other

	float Temperature = 273.15f;    // of a new particle, kelvin
	std::uint8_t HeatConduct = 128; // 0 never exchanges heat
	const char *Description = "No description";
	unsigned int Properties = TYPE_SOLID;

	// Thresholds and what the particle turns into: NO_TRANSITION none, SPECIAL_TRANSITION a rule in code.
	float LowPressure = -257.0f;
	int LowPressureTransition = NO_TRANSITION;
	float HighPressure = 257.0f;
	int HighPressureTransition = NO_TRANSITION;
	float LowTemperature = -1.0f;
	int LowTemperatureTransition = NO_TRANSITION;
	float HighTemperature = 10000.0f;
	int HighTemperatureTransition = NO_TRANSITION;

	ElementUpdateFn Update = nullptr;
	ElementGraphicsFn Graphics = &DefaultElementGraphics;
	IconGeneratorFn IconGenerator = nullptr;

	Element() = default;
	Element(const Element &) = default;
	Element &operator=(const Element &) = default;
	virtual ~Element() = default;

	// The fields scripts may read and write, by name.
	static std::vector<PropertyDescriptor> GetPropertyList();
};

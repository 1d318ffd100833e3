/*
 * Waits until something that can set it off lies on a neighbouring pixel, then removes itself and
 * strikes every mapped particle in a disc around it. Blast pushes each particle and the air cell
 * it lies in, then hands it to Break, which may change its type. Only the particle map is
 * searched, so a pixel with nothing there gets no push and no pressure.
 */
#include "simulation/PixelModes.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/Retyping.h"

#include <cmath>

// A grain that bursts into a damaging blast.
Element_DMG::Element_DMG()
{
	Name = "DMG";
	Colour = 0x88FF88;
	ShowInMenu(*this, SC_FORCE);
	MakeGrains(*this);
	MoveLikeWater(*this);
	Advection = 0.0f;
	Hardness = 20;
	Weight = 30;
	Temperature = 293.15f;
	HeatConduct = 29;
	Properties = TYPE_PART | PROP_SPARKSETTLE;
	Description = "Generates damaging pressure and breaks any elements it hits.";
	Update = &Element_DMG::update;
	Graphics = &Element_DMG::graphics;
}

namespace
{
constexpr int BlastRadius = 25;
constexpr float BlastForce = 7.0f;

// What a grain of DMG bursts on.
bool SetsOff(int type)
{
	// Grains do not set each other off, so a heap can rest until something else touches it.
	return type != PT_DMG && type != PT_EMBR && type != PT_DMND && type != PT_CLNE && type != PT_PCLN &&
	       type != PT_BCLN;
}

bool Touches(const Simulation &sim, int x, int y)
{
	for (auto [dx, dy] : Neighbours<1>) {
		const MapEntry entry = sim.pmap[y + dy][x + dx];
		if (entry && SetsOff(TypeOf(entry)))
			return true;
	}
	return false;
}

// Brittle materials break in the blast: into what high pressure makes of them, or into
// their broken form.
void Break(Simulation &sim, int j, int x, int y)
{
	Particle &part = sim.parts[j];
	const int t = part.type;
	// A valid pressure transition wins, so the switch below serves only types without one.
	const int target = sim.elements[t].HighPressureTransition;
	if (target >= 0 && target < PT_NUM) {
		sim.ChangeParticleType(j, x, y, target);
		return;
	}
	switch (t) {
	case PT_WOOD:
		sim.ChangeParticleType(j, x, y, PT_SAWD);
		break;
	case PT_BMTL:
		sim.ChangeParticleType(j, x, y, PT_BRMT);
		break;
	case PT_GLAS:
		sim.ChangeParticleType(j, x, y, PT_BGLA);
		break;
	case PT_COAL:
		sim.ChangeParticleType(j, x, y, PT_BCOL);
		break;
	case PT_QRTZ:
		sim.ChangeParticleType(j, x, y, PT_PQRT);
		break;
	case PT_TUNG:
		// The ctype keeps the original metal, and is written only once Retype reports success.
		if (Retype(sim, j, x, y, PT_BRMT))
			part.ctype = PT_TUNG;
		break;
	default:
		break;
	}
}

void Blast(Simulation &sim, int x, int y)
{
	for (int ny = -BlastRadius; ny <= BlastRadius; ny++)
		for (int nx = -BlastRadius; nx <= BlastRadius; nx++) {
			const int px = x + nx, py = y + ny;
			// The distance is cut to a whole number, so (25, 7) at 25.96 is inside and (25, 8) at
			// 26.2 is outside.
			if ((!nx && !ny) || !InWorld(px, py) || int(std::sqrt(double(nx * nx + ny * ny))) > BlastRadius)
				continue;
			const MapEntry entry = sim.pmap[py][px];
			if (!entry)
				continue;
			Particle &part = sim.parts[SlotOf(entry)];
			const float angle = float(std::atan2(double(ny), double(nx)));
			// The push has the same strength at any distance: an offset of (3, 4) gives 4.2 and
			// 5.6.
			const float fx = float(BlastForce * std::cos(double(angle)));
			const float fy = float(BlastForce * std::sin(double(angle)));
			part.vx += fx;
			part.vy += fy;
			sim.velocityX[py / CELL][px / CELL] += fx;
			sim.velocityY[py / CELL][px / CELL] += fy;
			// This adds up per particle, so five particles in one cell raise its pressure by 5.
			sim.pressure[py / CELL][px / CELL] += 1.0f;
			if (part.type)
				Break(sim, SlotOf(entry), px, py);
		}
}
} // namespace

int Element_DMG::update(Simulation &sim, int i, int x, int y, int, int, Particle *, ParticleMap &)
{
	if (!Touches(sim, x, y))
		return 0;
	sim.KillParticle(i);
	Blast(sim, x, y);
	return 1;
}

int Element_DMG::graphics(GraphicsContext &, const Particle &, int, int, int &pixelMode, int &, int &, int &, int &,
                          int &, int &, int &, int &)
{
	pixelMode |= PMODE_FLARE;
	return 1;
}

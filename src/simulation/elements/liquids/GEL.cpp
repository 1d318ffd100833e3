#include "common/Random.h"
#include "simulation/PixelModes.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/Soaking.h"
#include <climits>
#include <cstdint>

// Gel soaks up water.
Element_GEL::Element_GEL()
{
	Name = "GEL";
	Colour = 0xFF9900;
	ShowInMenu(*this, SC_LIQUID);
	MakeLiquid(*this);
	MoveLikeWater(*this);
	Hardness = 20;
	Weight = 35;
	Temperature = 293.15f;
	HeatConduct = 29;
	Properties = TYPE_LIQUID | PROP_NEUTPENETRATE | PROP_LIFE_DEC;
	Description = "Gel. A liquid with variable viscosity and heat conductivity.";
	Update = &Element_GEL::update;
	Graphics = &Element_GEL::graphics;
}

namespace
{
constexpr int soaked = 100;

// Gel soaks up water and watery liquids, the drier the faster: each draw is taken
// against dryness = 500 (dry) .. 1500 (soaked). It trades water with sponge and other gel.
void Soak(Simulation &sim, Particle &self, int slot, int type, int px, int py, int dryness)
{
	Particle &other = sim.parts[slot];
	switch (type) {
	case PT_SPNG:
		// Water moves between gel and sponge toward the drier of the two.
		if (other.life > 0 && self.tmp < soaked && other.life >= self.tmp) {
			other.life--;
			self.tmp++;
		} else if (std::int64_t(other.life) + 1 < self.tmp) {
			other.life++;
			self.tmp--;
		}
		break;
	case PT_GEL:
		if (std::int64_t(other.tmp) + 1 < self.tmp) {
			other.tmp++;
			self.tmp--;
		}
		break;
	default:
		if (self.tmp < soaked && SoakUp(sim, slot, type, px, py, dryness))
			self.tmp++;
		break;
	}
}

// Gel that is not soaked sticks to what is near it, gel, solids and whatever touches it:
// neighbours closer than about a pixel push off, farther ones are drawn in.
void Stick(Simulation &sim, Particle &self, Particle &other, int type, int dx, int dy)
{
	const float ox = self.x - other.x, oy = self.y - other.y;
	const float h = ox * ox + oy * oy;
	const Element &element = sim.elements[type];
	const bool touching = dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1;
	if (!(h > 1.5f) || !(type == PT_GEL || element.Falldown == 0 || touching))
		return;
	const float nd = h - 0.5f;
	const int full = self.tmp / soaked; // a gel sticks until it is full, then not at all
	float per = float((double(nd) / double(h + nd) - 0.5) * (5 - 5 * full));
	if (element.Properties & TYPE_LIQUID)
		per *= 0.1f;
	self.vx += ox * per;
	self.vy += oy * per;
	if ((element.Properties & TYPE_PART) || type == PT_GOO) {
		other.vx -= ox * per;
		other.vy -= oy * per;
	}
}
} // namespace

// Gel's tmp is its water content, 0..100.
int Element_GEL::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	Particle &self = parts[i];
	self.tmp = Clamp(self.tmp, 0, soaked);
	const int dryness = self.tmp * 10 + 500;
	for (auto [dx, dy] : Neighbours<2>) {
		const MapEntry entry = pmap[y + dy][x + dx];
		if (!entry)
			continue;
		// The type as the map had it, even when soaking removed the neighbour.
		const int type = TypeOf(entry);
		Soak(sim, self, SlotOf(entry), type, x + dx, y + dy, dryness);
		Stick(sim, self, parts[SlotOf(entry)], type, dx, dy);
	}
	return 0;
}

// Dry gel is orange, soaked gel blue.
int Element_GEL::graphics(GraphicsContext &, const Particle &cpart, int, int, int &pixelMode, int &, int &colr,
                          int &colg, int &colb, int &, int &, int &, int &)
{
	const std::int64_t water = cpart.tmp;
	colr = int(Clamp<std::int64_t>(water * -223 / 120 + 255, INT_MIN, INT_MAX));
	colg = int(Clamp<std::int64_t>(water * -138 / 120 + 186, INT_MIN, INT_MAX));
	colb = int(Clamp<std::int64_t>(water * 208 / 120, INT_MIN, INT_MAX));
	pixelMode |= PMODE_BLUR;
	return 0;
}

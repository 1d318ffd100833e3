#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/electronics/Electronics.h"

// WireWorld wire runs its own cellular automaton; it stops the air in its cell.
Element_WIRE::Element_WIRE()
{
	Name = "WWLD";
	Colour = 0xFFCC00;
	MakeElectronic(*this);
	HoldStill(*this, 0.0f);
	Hardness = 0;
	HeatConduct = 250;
	Description = "WireWorld wires, conducts based on a set of GOL-like rules.";
	Update = &Element_WIRE::update;
	Graphics = &Element_WIRE::graphics;
}

namespace
{
// WireWorld states, in ctype (this frame) and tmp (the frame before).
constexpr int wireConductor = 0, wireHead = 1, wireTail = 2;
} // namespace

// One WireWorld generation: a head becomes a tail, a tail a conductor, and a conductor
// with one or two heads beside it a head. A PSCN spark makes a head at any time, and a
// head sparks the NSCN beside it.
int Element_WIRE::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	Particle &self = parts[i];
	self.ctype = self.tmp == wireHead ? wireTail : wireConductor;
	int heads = 0;
	for (auto [dx, dy] : Neighbours<1>) {
		const MapEntry entry = sim.pmap[y + dy][x + dx];
		const Particle &part = sim.parts[SlotOf(entry)];
		switch (TypeOf(entry)) {
		case PT_SPRK:
			if (part.life == 3 && part.ctype == PT_PSCN) {
				self.ctype = wireHead;
				return 0;
			}
			break;
		case PT_NSCN:
			if (self.tmp == wireHead)
				sim.CreateParticle(PLACE_PLAIN, x + dx, y + dy, PT_SPRK);
			break;
		case PT_WIRE:
			if (part.tmp == wireHead && self.tmp == wireConductor)
				heads++;
			break;
		default:
			break;
		}
	}
	if (heads == 1 || heads == 2)
		self.ctype = wireHead;
	return 0;
}

int Element_WIRE::graphics(GraphicsContext &, const Particle &cpart, int, int, int &, int &, int &colr, int &colg,
                           int &colb, int &, int &, int &, int &)
{
	switch (cpart.ctype) {
	case wireConductor:
		colr = 255;
		colg = 204;
		colb = 0;
		break;
	case wireHead:
		colr = 50;
		colg = 100;
		colb = 255;
		break;
	case wireTail:
		colr = 255;
		colg = 100;
		colb = 50;
		break;
	default:
		break;
	}
	return 0;
}

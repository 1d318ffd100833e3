#include "simulation/elements/liquids/SOAP.h"
#include "simulation/PixelModes.h"

#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Soap turns into bubbles under pressure.
Element_SOAP::Element_SOAP()
{
	Name = "SOAP";
	Colour = 0xF5F5DC;
	ShowInMenu(*this, SC_LIQUID);
	MakeLiquid(*this);
	MoveLikeWater(*this);
	Hardness = 20;
	Weight = 35;
	Temperature = 293.15f;
	HeatConduct = 29;
	Properties = TYPE_LIQUID | PROP_NEUTPENETRATE | PROP_LIFE_DEC;
	Description = "Soap. Creates bubbles, washes off deco color, and cures virus.";
	Update = &Element_SOAP::update;
	Graphics = &Element_SOAP::graphics;
}

namespace
{
// A link field may hold anything a save or a script put there.
bool IsSlot(int value)
{
	return unsigned(value) < unsigned(NPART);
}

// Clears `bit` in the ctype of the particle in `slot` when it is soap that has it set.
void DropLink(Particle *parts, int slot, int bit)
{
	if (IsSlot(slot) && parts[slot].type == PT_SOAP && (parts[slot].ctype & bit))
		parts[slot].ctype &= ~bit;
}
} // namespace

void Element_SOAP::Unlink(Simulation &sim, int i)
{
	Particle &soap = sim.parts[i];
	if (soap.ctype & SOAP_FORWARD)
		DropLink(sim.parts, soap.tmp, SOAP_BACKWARD);
	if (soap.ctype & SOAP_BACKWARD)
		DropLink(sim.parts, soap.tmp2, SOAP_FORWARD);
	// The link slots stay as they are; without the bits they mean nothing.
	soap.ctype = 0;
}

void Element_SOAP::Link(Particle *parts, int i1, int i2)
{
	Particle &a = parts[i1];
	Particle &b = parts[i2];
	if (!(b.ctype & SOAP_BACKWARD)) {
		a.ctype |= SOAP_FORWARD;
		a.tmp = i2;
		b.ctype |= SOAP_BACKWARD;
		b.tmp2 = i1;
	} else if (!(b.ctype & SOAP_FORWARD)) {
		a.ctype |= SOAP_BACKWARD;
		a.tmp2 = i2;
		b.ctype |= SOAP_FORWARD;
		b.tmp = i1;
	}
}

namespace
{
constexpr float poppingTemperature = 248.15f; // colder bubbles neither pop nor slow
constexpr int graceFrames = 10;               // a new bubble neither pops nor re-links for this long
constexpr int ring = SOAP_BUBBLE | SOAP_FORWARD | SOAP_BACKWARD;

bool HoldsSoap(const Particle *parts, int slot)
{
	return IsSlot(slot) && parts[slot].type == PT_SOAP;
}

// Plain soap under pressure turns into bubbles, and drags oil along with it.
void StayLiquid(Simulation &sim, Particle &self, int x, int y)
{
	const float pressure = sim.pressure[y / CELL][x / CELL];
	if (pressure > 0.5f || pressure < -0.5f) {
		self.ctype = SOAP_BUBBLE;
		self.life = graceFrames;
	}
	for (auto [dx, dy] : Neighbours<2>) {
		const MapEntry entry = sim.pmap[y + dy][x + dx];
		if (TypeOf(entry) != PT_OIL)
			continue;
		Particle &oil = sim.parts[SlotOf(entry)];
		const float vx = (self.vx * 0.5f + oil.vx) * 0.5f;
		const float vy = ((self.vy - 0.1f) * 0.5f + oil.vy) * 0.5f;
		self.vx = oil.vx = vx;
		self.vy = oil.vy = vy;
	}
}

// A bubble whose grace time has run out and that hangs on by one link pops that
// partner; one of a ring of two that point at each other pops itself.
void PopLooseEnd(Simulation &sim, int i)
{
	Particle &self = sim.parts[i];
	const bool forward = self.ctype & SOAP_FORWARD, backward = self.ctype & SOAP_BACKWARD;
	if (forward != backward)
		Element_SOAP::Unlink(sim, forward ? self.tmp : self.tmp2);
	if ((self.ctype & (SOAP_FORWARD | SOAP_BACKWARD)) != (SOAP_FORWARD | SOAP_BACKWARD)) {
		self.ctype = 0;
		return;
	}
	const Particle &next = sim.parts[self.tmp];
	if ((next.ctype & (SOAP_FORWARD | SOAP_BACKWARD)) == (SOAP_FORWARD | SOAP_BACKWARD) && next.tmp == i)
		Element_SOAP::Unlink(sim, i);
}

// A bubble particle without a forward link links to every free bubble particle near it;
// the last one found becomes its forward neighbour.
void FindMates(Simulation &sim, int i, int x, int y)
{
	for (auto [dx, dy] : Neighbours<2>) {
		const MapEntry entry = sim.pmap[y + dy][x + dx];
		if (TypeOf(entry) == PT_SOAP && (sim.parts[SlotOf(entry)].ctype & (SOAP_BUBBLE | SOAP_BACKWARD)) == SOAP_BUBBLE)
			Element_SOAP::Link(sim.parts, i, SlotOf(entry));
	}
}

// A free bubble particle joins the ring right after i.
void Insert(Particle *parts, int i, int n)
{
	Particle &self = parts[i];
	const int old = self.tmp;
	self.tmp = n;
	if (HoldsSoap(parts, old))
		parts[old].tmp2 = n;
	parts[n].tmp2 = i;
	parts[n].tmp = old;
	parts[n].ctype = ring;
}

// Another ring joins this one: n follows i, and what followed i follows n's old back.
void Splice(Particle *parts, int i, int n)
{
	Particle &self = parts[i];
	const int old = self.tmp;
	const int back = parts[n].tmp2;
	if (HoldsSoap(parts, old))
		parts[old].tmp2 = back;
	if (HoldsSoap(parts, back))
		parts[back].tmp = old;
	parts[n].tmp2 = i;
	self.tmp = n;
}

// A linked bubble whose grace time is over grows its ring: it takes in free bubble
// particles and other rings near it, and pops where it touches a wall or anything but
// gas, soap and glass.
void Relink(Simulation &sim, int i, int x, int y)
{
	Particle *parts = sim.parts;
	for (auto [dx, dy] : Neighbours<2>) {
		const int px = x + dx, py = y + dy;
		const MapEntry entry = sim.pmap[py][px];
		const bool wall = sim.wallMap[py / CELL][px / CELL];
		if (!entry && !wall)
			continue;
		const int type = TypeOf(entry);
		if (parts[i].temp > poppingTemperature) {
			const bool passable =
			    entry && ((sim.elements[type].Properties & TYPE_GAS) || type == PT_SOAP || type == PT_GLAS);
			if (wall || !passable) {
				Element_SOAP::Unlink(sim, i);
				continue;
			}
		}
		if (type != PT_SOAP)
			continue;
		const int n = SlotOf(entry);
		if (parts[n].ctype == SOAP_BUBBLE)
			Insert(parts, i, n);
		else if (parts[n].ctype == ring && n != parts[i].tmp && n != parts[i].tmp2)
			Splice(parts, i, n);
	}
}

// Ring neighbours closer than 3 pixels push apart and farther ones pull together; a
// stiffer spring across two ring steps keeps the ring round.
void ApplySprings(Particle *parts, int i)
{
	Particle &self = parts[i];
	if (!IsSlot(self.tmp))
		return;
	Particle &q = parts[self.tmp];
	const float dx = self.x - q.x, dy = self.y - q.y;
	const float k = float(9.0 / (double(dx) * dx + double(dy) * dy + 9.0) - 0.5);
	q.vx -= dx * k;
	q.vy -= dy * k;
	self.vx += dx * k;
	self.vy += dy * k;
	constexpr int linked = SOAP_BUBBLE | SOAP_FORWARD;
	if ((q.ctype & linked) != linked || !HoldsSoap(parts, q.tmp))
		return;
	const Particle &r = parts[q.tmp];
	if ((r.ctype & linked) != linked || !HoldsSoap(parts, r.tmp))
		return;
	Particle &w = parts[r.tmp];
	const float ex = w.x - q.x, ey = w.y - q.y;
	const float k2 = float(81.0 / (double(ex) * ex + double(ey) * ey + 81.0) - 0.5);
	q.vx -= ex * 0.5f * k2;
	q.vy -= 0.5f * ey * k2;
	w.vx += ex * 0.5f * k2;
	w.vy += 0.5f * ey * k2;
}

// Soap washes 15 % of the decoration off everything but soap around it each frame.
void Wash(Simulation &sim, int x, int y)
{
	for (auto [dx, dy] : Neighbours<2>) {
		const MapEntry entry = sim.pmap[y + dy][x + dx];
		if (!entry || TypeOf(entry) == PT_SOAP)
			continue;
		Particle &other = sim.parts[SlotOf(entry)];
		unsigned int washed = 0;
		for (int shift = 0; shift < 32; shift += 8)
			washed |= unsigned(int(float((other.dcolour >> shift) & 0xFF) * 0.85f)) << shift;
		other.dcolour = washed;
	}
}
} // namespace

// Plain soap turns into bubbles under pressure; bubble particles link into rings that
// hold their shape, grow, and pop where they touch something.
int Element_SOAP::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	Particle &self = parts[i];
	if (!(self.ctype & SOAP_BUBBLE))
		StayLiquid(sim, self, x, y);
	else {
		if (!IsSlot(self.tmp) || !IsSlot(self.tmp2)) {
			self.ctype = self.tmp = self.tmp2 = 0;
			return 0;
		}
		// A link to a slot that no longer holds soap is no link: following it would
		// fling a stranger about.
		if ((self.ctype & SOAP_FORWARD) && !HoldsSoap(parts, self.tmp))
			self.ctype &= ~SOAP_FORWARD;
		if ((self.ctype & SOAP_BACKWARD) && !HoldsSoap(parts, self.tmp2))
			self.ctype &= ~SOAP_BACKWARD;
		if (self.temp > poppingTemperature) {
			if (self.life <= 0)
				PopLooseEnd(sim, i);
			self.vy = (self.vy - 0.1f) * 0.5f;
			self.vx *= 0.5f;
		}
		if (!(self.ctype & SOAP_FORWARD))
			FindMates(sim, i, x, y);
		else if (self.life <= 0)
			Relink(sim, i, x, y);
		if (self.ctype & SOAP_FORWARD)
			ApplySprings(parts, i);
	}
	Wash(sim, x, y);
	return 0;
}

// Soap is drawn blurred, and a bubble's links as lines.
int Element_SOAP::graphics(GraphicsContext &, const Particle &, int, int, int &pixelMode, int &, int &, int &, int &,
                           int &, int &, int &, int &)
{
	pixelMode |= PMODE_BLUR | EFFECT_LINES;
	return 1;
}

/*
 * Moves particles through pipe cells that each hold at most one, packed into the cell's own
 * fields: the type in bits of tmp, life in tmp2, tmp in pavg0 and ctype in pavg1. The cell's own
 * ctype is its stage: a new cell builds a brick wall, a waiting one looks for an opening, and a
 * coloured one works. Colours spread from the opening in a cycle of three, and loads travel
 * against that spread. The remaining bits of tmp hold switches and fixed directions, so storing or
 * clearing a load must leave them intact.
 */
#include "simulation/elements/machines/PIPE.h"

#include "common/Random.h"
#include "simulation/GraphicsContext.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/UsableElement.h"
#include "simulation/elements/liquids/SOAP.h"
#include "simulation/elements/machines/PortalStore.h"

namespace
{
// A pipe stage that carries particles: one of the three colours.
bool IsColoured(int ctype)
{
	return ctype >= PIPE_RED && ctype <= PIPE_BLUE;
}

bool IsPipe(int type)
{
	return type == PT_PIPE || type == PT_PPIP;
}

constexpr unsigned int Carriable = TYPE_PART | TYPE_LIQUID | TYPE_GAS | TYPE_ENERGY;

// The colour a cell of colour c does not hand on to: the one it coloured.
int NextColour(int c)
{
	// Gives 4, 2 and 3 for 2, 3 and 4, so colours spread in the cycle 2, 4, 3, 2.
	return c % 3 + 2;
}

// The colour that coloured a cell of colour c.
int PreviousColour(int c)
{
	// The inverse of NextColour: 2, 3 and 4 give 3, 4 and 2.
	return (c - 1) % 3 + 2;
}

int StoredType(const Particle &pipe)
{
	return pipe.tmp & PIPE_STORED_TYPE;
}

void Empty(Particle &pipe)
{
	pipe.tmp &= ~PIPE_STORED_TYPE;
}

// White light comes out of a pipe as it went in: 0x40000000 is an old spelling of it.
int StoredCtype(int type, float pavg1)
{
	// A float cannot hold 0x3FFFFFFF and rounds it to 0x40000000, so the exact value is restored
	// here for photons.
	const int ctype = SaturateToInt(pavg1);
	return type == PT_PHOT && ctype == 0x40000000 ? 0x3FFFFFFF : ctype;
}

// Places the stored particle of the pipe as a new particle on an empty pixel.
void Release(Simulation &sim, Particle &pipe, int x, int y)
{
	// When no particle can be made the load stays in the pipe, since only UnpackStored empties it.
	const int np = sim.CreateParticle(PLACE_PLAIN, x, y, StoredType(pipe));
	if (np >= 0)
		Element_PIPE::UnpackStored(sim, pipe, sim.parts[np]);
}

bool IsReceiver(const Particle &cell, int type, int nextColour)
{
	// Refusing the next colour keeps a load from going to the cells this one coloured; an empty
	// cell of the same colour is accepted.
	return IsPipe(type) && cell.ctype != nextColour && !StoredType(cell);
}

// Sparks switching a powered pipe: on, off and reverse.
void ApplyTriggers(Simulation &sim, Particle &self, int x, int y)
{
	unsigned int tmp = unsigned(self.tmp);
	const bool wasPaused = tmp & PIPE_PAUSED;
	bool changed = false;
	// On wins when both switches are set. The bricks are touched only if the paused state really
	// changes.
	if (tmp & PIPE_DO_ON) {
		tmp &= ~unsigned(PIPE_PAUSED);
		changed = wasPaused;
	} else if (tmp & PIPE_DO_OFF) {
		tmp |= PIPE_PAUSED;
		changed = !wasPaused;
	}
	if (changed) {
		// The surrounding brick glows while the pipe runs.
		const int glow = (tmp & PIPE_PAUSED) ? 0 : 1;
		for (auto [dx, dy] : Neighbours<2>) {
			const MapEntry entry = sim.pmap[y + dy][x + dx];
			if (TypeOf(entry) == PT_BRCK)
				sim.parts[SlotOf(entry)].tmp = glow;
		}
	}
	if (tmp & PIPE_DO_REVERSE) {
		// Swapping red and blue turns the cycle round: a run of 2, 4, 3 becomes 4, 2, 3, where the
		// cell that did the colouring now has the next colour of the one it coloured.
		tmp ^= PIPE_REVERSED;
		if (self.ctype == PIPE_RED)
			self.ctype = PIPE_BLUE;
		else if (self.ctype == PIPE_BLUE)
			self.ctype = PIPE_RED;
		if (tmp & PIPE_SINGLE) {
			const unsigned int forward = tmp & PIPE_FORWARD_GROUP, reverse = tmp & PIPE_REVERSE_GROUP;
			// The two direction groups lie four bits apart, so these shifts exchange them and a
			// one-pixel pipe then pushes the other way.
			tmp = (tmp & ~unsigned(PIPE_FORWARD_GROUP | PIPE_REVERSE_GROUP)) | (forward << 4) | (reverse >> 4);
		}
	}
	// Clearing the triggers makes each one act once; a reverse left set would flip the pipe every
	// frame.
	self.tmp = int(tmp & ~PIPE_ACTING_TRIGGERS);
}

// A working cell colours the waiting cells around it with the next colour, which fixes
// the direction of flow. A one-pixel pipe also records the fixed directions.
void ColourNeighbours(Simulation &sim, int i, int x, int y)
{
	Particle &self = sim.parts[i];
	const int c = self.ctype;
	int found = 0, lastFound = -1;
	for (int k = 0; k < 8; k++) {
		const MapEntry entry = sim.pmap[y + PipeDY[k]][x + PipeDX[k]];
		if (!entry || !IsPipe(TypeOf(entry)))
			continue;
		Particle &other = sim.parts[SlotOf(entry)];
		if (other.ctype == PIPE_WAITING) {
			other.ctype = NextColour(c);
			// The new cell counts down from 6 and colours its own neighbours at 3, so the colour
			// advances in steps.
			other.life = 6;
			if (self.tmp & PIPE_SINGLE) {
				// Directions 7 - k and k are opposites. With k = 2 the neighbour stores 2 and
				// pushes along 5, back to this cell; this cell stores 5 and, once reversed, pushes
				// along 2.
				other.tmp |= PIPE_FORWARD_FIXED | (k << PIPE_FORWARD_SHIFT);
				self.tmp |= PIPE_REVERSE_FIXED | ((7 - k) << PIPE_REVERSE_SHIFT);
			}
		} else if (other.ctype == PreviousColour(c))
			continue;
		found++;
		lastFound = SlotOf(entry);
	}
	// Just one way on means the pipe is one pixel wide there, so that neighbour will record fixed
	// directions when it colours in turn.
	if (found == 1)
		sim.parts[lastFound].tmp |= PIPE_SINGLE;
}

// A working cell next to free space lets out what it holds; an empty one takes in a
// loose particle that touches it, or the contents of a storage cell.
void Exchange(Simulation &sim, int i, int x, int y, int surroundSpace)
{
	Particle &self = sim.parts[i];
	// One random neighbour is tried per call, so a loose particle may touch the pipe for several
	// frames before it is taken.
	const int k = Random() & 7;
	const int nx = x + PipeDX[k], ny = y + PipeDY[k];
	MapEntry entry = sim.pmap[ny][nx];
	if (!entry)
		entry = sim.photons[ny][nx];
	if (!entry) {
		if (surroundSpace && StoredType(self))
			Release(sim, self, nx, ny);
		return;
	}
	if (StoredType(self))
		return;
	const int r = SlotOf(entry), type = TypeOf(entry);
	Particle &other = sim.parts[r];
	if (sim.elements[type].Properties & Carriable) {
		// Unlinking comes before the kill, while the soap still holds the slots of its partners.
		if (type == PT_SOAP)
			Element_SOAP::Unlink(sim, r);
		Element_PIPE::PackStored(other, self);
		sim.KillParticle(r);
	} else if (type == PT_STOR && IsUsableElement(sim, other.tmp) && (sim.elements[other.tmp].Properties & Carriable))
		Element_PIPE::PassStored(other, self);
}

void BuildBrickWall(Simulation &sim, int t, int x, int y)
{
	for (auto [dx, dy] : Neighbours<2>) {
		// Occupied pixels are skipped, so repeated calls only fill the gaps.
		if (sim.pmap[y + dy][x + dx])
			continue;
		const int brick = sim.CreateParticle(PLACE_PLAIN, x + dx, y + dy, PT_BRCK);
		// Bricks of a powered pipe start out lit, as ApplyTriggers leaves them while the pipe
		// runs.
		if (brick >= 0 && t == PT_PPIP)
			sim.parts[brick].tmp = 1;
	}
}

// An exit is an empty neighbour that particles can enter.
bool HasExit(const Simulation &sim, int x, int y)
{
	for (auto [dx, dy] : Neighbours<1>) {
		if (sim.pmap[y + dy][x + dx])
			continue;
		const int cx = (x + dx) / CELL, cy = (y + dy) / CELL;
		const int wall = sim.wallMap[cy][cx];
		// An electric wall counts as an exit only while its cell is powered.
		if (wall != WL_WALL && wall != WL_AIR && wall != WL_CNDTW && !(wall == WL_EWALL && !sim.electricMap[cy][cx]))
			return true;
	}
	return false;
}

bool HasPipeNeighbour(const Simulation &sim, int x, int y)
{
	for (auto [dx, dy] : Neighbours<1>)
		if (IsPipe(TypeOf(sim.pmap[y + dy][x + dx])))
			return true;
	return false;
}

void Wait(Simulation &sim, Particle &self, int x, int y)
{
	// Life is the timer of this stage, and 0 means that no exit has been found. An exit sets it to
	// 50; at 5 a cell without pipe neighbours is marked single, and at 2 the cell turns red and
	// starts the colouring. A cell coloured by a neighbour before then leaves this stage early.
	if (self.life == 0) {
		if (HasExit(sim, x, y))
			self.life = 50;
	} else if (self.life == 5) {
		if (!HasPipeNeighbour(sim, x, y))
			self.tmp |= PIPE_SINGLE;
	} else if (self.life == 2) {
		self.ctype = PIPE_RED;
		self.life = 6;
	}
}

// Hands pipe i's particle to the receiver r (a pipe cell) and on from there.
void HandOn(Simulation &sim, int i, int r, int &count, int start)
{
	Element_PIPE::PassStored(sim.parts[i], sim.parts[r]);
	// The flag makes a receiver in a higher slot than the starting cell skip its own push once, so
	// the load is not carried on again by that update.
	if (r > start)
		sim.parts[r].flags |= FLAG_PIPE_SKIPPUSH;
	count++;
	// PushStored stops at a count of 2, so a load crosses at most two cells per starting push.
	Element_PIPE::PushStored(sim, r, count, start);
}

void HandIntoPortal(Simulation &sim, Particle &pipe, const Particle &portal, int &count)
{
	// Without a free place in the portal's channel the load stays in the pipe.
	if (Particle *place = FreePortalPlace(sim, Clamp(portal.tmp, 0, CHANNELS - 1), count)) {
		Element_PIPE::UnpackStored(sim, pipe, *place);
		count++;
	}
}
} // namespace

Element_PIPE::Element_PIPE()
{
	Name = "PIPE";
	Colour = 0x444444;
	ShowInMenu(*this, SC_FORCE);
	HoldStill(*this, 0.95f);
	Hardness = 0;
	Weight = 100;
	HeatConduct = 0;
	Properties = TYPE_SOLID | PROP_LIFE_DEC;
	HighPressure = 10.0f;
	HighPressureTransition = PT_BRMT;
	Description = "PIPE, moves particles around. Once the BRCK generates, erase some for the exit. Then the PIPE "
	              "generates and is usable.";
	Update = &Element_PIPE::update;
	Graphics = &Element_PIPE::graphics;
}

int Element_PIPE::update(Simulation &sim, int i, int x, int y, int surroundSpace, int nt, Particle *parts,
                         ParticleMap &)
{
	Particle &self = parts[i];
	// A stored type whose element is disabled is dropped before any later step uses it.
	if (!sim.elements[StoredType(self)].Enabled)
		Empty(self);
	// Triggers come before the pause check; otherwise a paused pipe could not be switched on
	// again.
	if (unsigned(self.tmp) & PIPE_ACTING_TRIGGERS)
		ApplyTriggers(sim, self, x, y);

	if (IsColoured(self.ctype)) {
		if (self.tmp & PIPE_PAUSED)
			return 0;
		if (self.life == 3) {
			ColourNeighbours(sim, i, x, y);
			return 0;
		}
		if (self.flags & FLAG_PIPE_SKIPPUSH)
			self.flags &= ~FLAG_PIPE_SKIPPUSH;
		else
			PushStored(sim, i, 0, i);
		if (nt)
			Exchange(sim, i, x, y, surroundSpace);
	} else if (self.ctype == PIPE_NEW) {
		// Bricks are laid in the frames where life is 10 or less, and below 2 the cell goes on to
		// wait for an opening.
		if (self.life > 10)
			return 0;
		BuildBrickWall(sim, self.type, x, y);
		if (self.life < 2)
			self.ctype = PIPE_WAITING;
	} else if (self.ctype == PIPE_WAITING)
		Wait(sim, self, x, y);
	return 0;
}

void Element_PIPE::PushStored(Simulation &sim, int i, int count, int start)
{
	Particle &pipe = sim.parts[i];
	if (!StoredType(pipe) || count >= 2)
		return;
	const int nextColour = NextColour(pipe.ctype);
	const int x = PixelOf(pipe.x), y = PixelOf(pipe.y);
	if (!(pipe.tmp & PIPE_FORWARD_FIXED)) {
		// One random number serves three tries, three bits each: 83 gives directions 3, 2 and 1.
		int s = Random();
		for (int attempt = 0; attempt < 3; attempt++, s >>= 3) {
			const int k = s & 7, nx = x + PipeDX[k], ny = y + PipeDY[k];
			if (!InWorld(nx, ny) || !sim.pmap[ny][nx])
				continue;
			const MapEntry entry = sim.pmap[ny][nx];
			const int r = SlotOf(entry);
			if (IsReceiver(sim.parts[r], TypeOf(entry), nextColour))
				HandOn(sim, i, r, count, start);
			else if (TypeOf(entry) == PT_PRTI)
				HandIntoPortal(sim, pipe, sim.parts[r], count);
		}
		return;
	}
	// The stored direction led from the colouring cell to this one, so its opposite leads back.
	const int k = 7 - ((pipe.tmp >> PIPE_FORWARD_SHIFT) & 7);
	const int nx = x + PipeDX[k], ny = y + PipeDY[k];
	if (!InWorld(nx, ny))
		return;
	const MapEntry entry = sim.pmap[ny][nx];
	if (!entry) {
		Release(sim, pipe, nx, ny);
		return;
	}
	const int r = SlotOf(entry);
	if (IsReceiver(sim.parts[r], TypeOf(entry), nextColour))
		HandOn(sim, i, r, count, start);
	else if (TypeOf(entry) == PT_PRTI)
		HandIntoPortal(sim, pipe, sim.parts[r], count);
}

void Element_PIPE::PackStored(const Particle &p, Particle &q)
{
	// Only the type bits are replaced, so the receiving pipe keeps its switches and directions.
	q.tmp = (q.tmp & ~PIPE_STORED_TYPE) | (p.type & PIPE_STORED_TYPE);
	q.temp = p.temp;
	// Floats hold whole numbers exactly only up to 2^24; larger values may be rounded.
	q.pavg0 = float(p.tmp);
	q.pavg1 = float(p.ctype);
	q.tmp2 = p.life;
}

void Element_PIPE::UnpackStored(Simulation &sim, Particle &q, Particle &p)
{
	// The type is read first because Empty clears it below.
	const int type = StoredType(q);
	// A fighter just made for the particle holds its own record; the stored index is stale.
	const bool keepsRecord = type == PT_FIGH && p.type == PT_FIGH;
	p.type = type;
	p.temp = q.temp;
	p.life = q.tmp2;
	if (!keepsRecord)
		p.tmp = SaturateToInt(q.pavg0);
	p.ctype = StoredCtype(type, q.pavg1);
	Empty(q);
	// Energy particles keep the velocity p already has; others come out at rest.
	if (!(sim.elements[type].Properties & TYPE_ENERGY))
		p.vx = p.vy = 0.0f;
	p.tmp2 = 0;
	p.flags = 0;
	p.dcolour = 0;
}

void Element_PIPE::PassStored(Particle &s, Particle &q)
{
	q.tmp = (q.tmp & ~PIPE_STORED_TYPE) | StoredType(s);
	q.temp = s.temp;
	q.tmp2 = s.tmp2;
	q.pavg0 = s.pavg0;
	q.pavg1 = s.pavg1;
	// The source is cleared last, after its type has been copied.
	Empty(s);
}

// A pipe shows what it carries, as that element would be drawn, or else its colour.
int Element_PIPE::graphics(GraphicsContext &gfx, const Particle &cpart, int nx, int ny, int &pixelMode, int &cola,
                           int &colr, int &colg, int &colb, int &firea, int &firer, int &fireg, int &fireb)
{
	const int t = StoredType(cpart);
	if (t && gfx.sim && gfx.sim->elements[t].Enabled) {
		// These three are not drawn as themselves; the pipe keeps its incoming colours.
		if (t == PT_STKM || t == PT_STKM2 || t == PT_FIGH)
			return 0;
		const GraphicsCacheEntry &cached = gfx.graphicsCache[t];
		if (cached.valid) {
			pixelMode = cached.pixel_mode;
			cola = cached.cola;
			colr = cached.colr;
			colg = cached.colg;
			colb = cached.colb;
			firea = cached.firea;
			firer = cached.firer;
			fireg = cached.fireg;
			fireb = cached.fireb;
			return 0;
		}
		const Element &element = gfx.sim->elements[t];
		// Without a valid cache entry, the load is rebuilt from the packed fields as in
		// UnpackStored, so its own graphics function sees its life, tmp and ctype rather than the
		// pipe's.
		Particle stored{};
		stored.type = t;
		stored.temp = cpart.temp;
		stored.life = cpart.tmp2;
		stored.tmp = SaturateToInt(cpart.pavg0);
		stored.ctype = StoredCtype(t, cpart.pavg1);
		colr = int((element.Colour >> 16) & 0xFF);
		colg = int((element.Colour >> 8) & 0xFF);
		colb = int(element.Colour & 0xFF);
		const ElementGraphicsFn draw = element.Graphics ? element.Graphics : &DefaultElementGraphics;
		draw(gfx, stored, nx, ny, pixelMode, cola, colr, colg, colb, firea, firer, fireg, fireb);
		return 0;
	}
	switch (cpart.ctype) {
	case PIPE_RED:
		colr = 50, colg = 1, colb = 1;
		break;
	case PIPE_RED + 1:
		colr = 1, colg = 50, colb = 1;
		break;
	case PIPE_BLUE:
		colr = 1, colg = 1, colb = 50;
		break;
	default:
		break;
	}
	return 0;
}

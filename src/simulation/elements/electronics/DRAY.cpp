#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Retyping.h"
#include "simulation/elements/electronics/Electronics.h"
#include "simulation/elements/electronics/Rays.h"

#include <cstdint>

// Copies a line of particles further along the line.
Element_DRAY::Element_DRAY()
{
	Name = "DRAY";
	Colour = 0xFFAA22;
	MakeElectronic(*this);
	HeatConduct = 0;
	Properties = TYPE_SOLID | PROP_LIFE_DEC;
	Description = "Duplicator ray. Replicates a line of particles in front of it.";
	// No graphics routine: drawn flat in its colour.
	Graphics = nullptr;
	Update = &Element_DRAY::update;
}

namespace
{
// Which map a copy reads and writes: the particles, or the light.
enum class Layer
{
	undecided,
	particles,
	energy,
};

MapEntry EntryIn(const Simulation &sim, Layer layer, int x, int y)
{
	return layer == Layer::energy ? sim.photons[y][x] : sim.pmap[y][x];
}

// The first pixel that holds anything decides which layer is copied.
void DecideLayer(const Simulation &sim, Layer &layer, int x, int y)
{
	if (layer != Layer::undecided)
		return;
	if (sim.pmap[y][x])
		layer = Layer::particles;
	else if (sim.photons[y][x])
		layer = Layer::energy;
}

// The marker that ends the line to copy when no length is set: an element in the low
// byte of ctype, with the Life variant above it; marker 0 is the first empty pixel.
bool IsMarker(const Simulation &sim, MapEntry entry, int marker)
{
	if ((marker & 0xFF) == 0)
		return !entry;
	if (!entry || TypeOf(entry) != (marker & 0xFF))
		return false;
	return TypeOf(entry) != PT_LIFE || sim.parts[SlotOf(entry)].ctype == marker >> 8;
}

// The line of one firing: the source segment from the first pixel on, and where its copy begins.
struct Segment
{
	int x, y;   // first pixel
	int dx, dy; // step
	int length = 0;
	Layer layer = Layer::undecided;
	int lastX = 0, lastY = 0; // the last pixel looked at
};

// A segment of a fixed length, cut short at the world's edge.
void WalkLength(const Simulation &sim, Segment &segment, int length)
{
	int nx = segment.x, ny = segment.y;
	for (int n = 0; n < length && InWorld(nx, ny); n++, nx += segment.dx, ny += segment.dy) {
		DecideLayer(sim, segment.layer, nx, ny);
		segment.length = n + 1;
		segment.lastX = nx;
		segment.lastY = ny;
	}
}

// A segment up to the first pixel holding the marker, or to the world's edge.
void WalkToMarker(const Simulation &sim, Segment &segment, int marker)
{
	const bool markerIsLight = sim.elements[marker & 0xFF].Properties & TYPE_ENERGY;
	for (int nx = segment.x, ny = segment.y; InWorld(nx, ny); nx += segment.dx, ny += segment.dy) {
		DecideLayer(sim, segment.layer, nx, ny);
		segment.lastX = nx;
		segment.lastY = ny;
		const Layer layer = markerIsLight || segment.layer == Layer::energy ? Layer::energy : Layer::particles;
		if (IsMarker(sim, EntryIn(sim, layer, nx, ny), marker))
			return;
		segment.length++;
	}
}

void CopyParticle(Simulation &sim, const Segment &segment, int sx, int sy, int cx, int cy, bool overwrite)
{
	const Layer layer = segment.layer == Layer::energy ? Layer::energy : Layer::particles;
	const MapEntry source = EntryIn(sim, layer, sx, sy);
	if (overwrite) {
		const MapEntry target = EntryIn(sim, layer, cx, cy);
		if (target)
			sim.KillParticle(SlotOf(target));
	}
	if (!source)
		return;
	const int type = TypeOf(source);
	int made;
	if (type == PT_SPRK) {
		made = sim.CreateParticle(PLACE_PLAIN, cx, cy, PT_METL);
		if (made >= 0 && !Retype(sim, made, cx, cy, PT_SPRK))
			return; // sparks are disabled, and the metal under the copy went
	} else
		made = sim.CreateParticle(PLACE_PLAIN, cx, cy, type);
	if (made < 0)
		return;
	Particle &copy = sim.parts[made];
	const int ownRecord = copy.tmp; // a fighter keeps the record creation gave it
	copy = sim.parts[SlotOf(source)];
	if (type == PT_FIGH)
		copy.tmp = ownRecord;
	copy.x = float(cx);
	copy.y = float(cy);
}

void Duplicate(Simulation &sim, int x, int y, int dx, int dy, int &length, int spaces, int marker, bool overwrite)
{
	Segment segment{x + dx, y + dy, dx, dy};
	if (length > 0)
		WalkLength(sim, segment, length);
	else
		WalkToMarker(sim, segment, marker);
	length = segment.length;
	const std::int64_t startX = segment.lastX + std::int64_t(dx) * spaces;
	const std::int64_t startY = segment.lastY + std::int64_t(dy) * spaces;
	if (length == 0 || startX < 0 || startX >= XRES || startY < 0 || startY >= YRES)
		return;
	int cx = int(startX), cy = int(startY);
	for (int n = 0; n < length && InWorld(cx, cy); n++, cx += dx, cy += dy)
		CopyParticle(sim, segment, segment.x + n * dx, segment.y + n * dy, cx, cy, overwrite);
}
} // namespace

// A sparked duplicator copies the line in front of it (tmp pixels long, or up to the
// marker element in its ctype) to tmp2 pixels further along.
int Element_DRAY::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	Particle &self = parts[i];
	if (self.tmp2 < 0)
		self.tmp2 = 0;
	if (self.tmp < 0)
		self.tmp = 0;
	int length = self.tmp;
	const int spaces = self.tmp2 > XRES ? XRES + 1 : self.tmp2 + (self.tmp > 0 ? 1 : 0);
	if (self.life != 0)
		return 0;
	ForEachFiringSpark(sim, x, y, [&](int dx, int dy, int sparker) {
		if (sparker == PT_INWR && dx && dy)
			return;
		Duplicate(sim, x, y, dx, dy, length, spaces, self.ctype, sparker == PT_PSCN);
	});
	return 0;
}

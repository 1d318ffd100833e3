#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/StorageRelease.h"
#include "simulation/elements/electronics/Electronics.h"
#include "simulation/elements/electronics/Rays.h"
#include "simulation/elements/energy/FILT.h"

// Shoots rays of short-lived ray points away from a spark.
Element_ARAY::Element_ARAY()
{
	Name = "ARAY";
	Colour = 0xFFBB00;
	MakeElectronic(*this);
	HeatConduct = 0;
	Properties = TYPE_SOLID | PROP_LIFE_DEC;
	Description = "Ray Emitter. Rays create points when they collide.";
	Update = &Element_ARAY::update;
}

namespace
{
// The light a ray carries as it goes, and whether it passed a black filter.
struct Ray
{
	Simulation &sim;
	float arayTemp;
	bool erase;       // PSCN: the ray wipes out ray points and empties stores
	bool passThrough; // INST: the ray goes on through the conductors it sparks
	int colour = 0;
	bool black = false;

	void MarkBlack(Particle &part) const
	{
		if (black)
			part.dcolour = BLACK_DECORATION;
	}
};

// Devices a ray passes over untouched.
bool LetsRayPass(int type, const Particle &part)
{
	switch (type) {
	case PT_INWR:
	case PT_WIFI:
	case PT_ARAY:
		return true;
	case PT_SWCH:
		return part.life > 9;
	case PT_SPRK:
		return part.ctype == PT_INWR;
	default:
		return false;
	}
}

void PlacePoint(Ray &ray, int x, int y)
{
	const int slot = ray.sim.CreateParticle(PLACE_PLAIN, x, y, PT_BRAY);
	if (slot < 0)
		return;
	Particle &point = ray.sim.parts[slot];
	if (ray.erase) {
		point.tmp = 2;
		point.life = 2;
	} else
		point.ctype = ray.colour;
	point.temp = ray.arayTemp;
	ray.MarkBlack(point);
}

// An erasing ray meets a particle. False where it stops.
bool Erase(Ray &ray, int type, Particle &part)
{
	switch (type) {
	case PT_BRAY:
		part.tmp = 2;
		part.life = 1;
		ray.MarkBlack(part);
		return true;
	case PT_STOR:
		part.tmp = 0;
		part.life = 0;
		return true;
	case PT_FILT:
		ray.black = part.dcolour == BLACK_DECORATION;
		part.life = 2;
		return true;
	default:
		return LetsRayPass(type, part);
	}
}

// A ray meets a ray point: a plain point becomes a crossing and stops the ray; a crossing
// is renewed and lets it through.
bool MeetPoint(Ray &ray, Particle &point, bool first)
{
	constexpr int crossingLife = 1020;
	if (point.tmp == 0) {
		if (!first) {
			point.life = crossingLife;
			point.tmp = 1;
			if (point.ctype == 0)
				point.ctype = ray.colour;
		}
		ray.MarkBlack(point);
		return false;
	}
	ray.MarkBlack(point);
	if (point.tmp == 1) {
		point.life = crossingLife;
		return true;
	}
	return false;
}

// A ray meets a particle. False where it stops.
bool Meet(Ray &ray, int slot, int type, int x, int y, bool first)
{
	Simulation &sim = ray.sim;
	Particle &part = sim.parts[slot];
	switch (type) {
	case PT_BRAY:
		return MeetPoint(ray, part, first);
	case PT_FILT:
		if (part.tmp != FILT_NO_EFFECT) {
			ray.colour = Element_FILT::ApplyToWavelengths(part, ray.colour);
			if (ray.colour == 0)
				return false;
		}
		ray.black = part.dcolour == BLACK_DECORATION;
		part.life = 4;
		return true;
	case PT_STOR:
		if (StoredElement(sim, part))
			ReleaseStored(sim, slot, x, y);
		else
			part.life = STOR_REST_FRAMES;
		return true;
	default:
		break;
	}
	if (LetsRayPass(type, part))
		return true;
	if (!first)
		sim.CreateParticle(PLACE_PLAIN, x, y, PT_SPRK);
	const Particle &now = sim.parts[slot];
	return ray.passThrough && now.type == PT_SPRK && IsElementId(now.ctype) &&
	       (sim.elements[now.ctype].Properties & PROP_CONDUCTS);
}

void Shoot(Ray &ray, int x, int y, int dx, int dy)
{
	for (int nx = x + dx, ny = y + dy; InWorld(nx, ny); nx += dx, ny += dy) {
		const bool first = nx == x + dx && ny == y + dy;
		const MapEntry entry = ray.sim.pmap[ny][nx];
		if (!entry) {
			PlacePoint(ray, nx, ny);
			continue;
		}
		const bool goesOn = ray.erase ? Erase(ray, TypeOf(entry), ray.sim.parts[SlotOf(entry)])
		                              : Meet(ray, SlotOf(entry), TypeOf(entry), nx, ny, first);
		if (!goesOn)
			return;
	}
}
} // namespace

// A sparked emitter shoots a ray of short-lived points. Filters colour it, it sparks what
// it hits, and where two rays cross a lasting point is left.
int Element_ARAY::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	if (parts[i].life != 0)
		return 0;
	ForEachFiringSpark(sim, x, y, [&](int dx, int dy, int sparker) {
		Ray ray{sim, parts[i].temp, sparker == PT_PSCN, sparker == PT_INST};
		Shoot(ray, x, y, dx, dy);
	});
	return 0;
}

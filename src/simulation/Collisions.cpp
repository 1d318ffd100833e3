#include "common/Numbers.h"
#include "common/Random.h"
#include "simulation/MoveRules.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/electronics/Channel.h"
#include "simulation/elements/energy/FILT.h"

#include <algorithm>
#include <cmath>

// What happens when a moving particle meets what lies on the pixel it moves into: it may be stopped, pass,
// push the occupant into its own place, be swallowed, or turn into something else.

namespace
{

// Chances of the contact effects, as limits on one draw of Random().
constexpr int halfTheTime = 1073741822; // light through metal it has not heated
constexpr int oneInTen = 214748363;     // a neutron in glass gives off light
constexpr int oneInThirty = 71582787;   // light excites glow

// C5 keeps and gives back only the light redder than its six bluest bands, shifted down by them.
constexpr int c5BluestBands = 0x3F;
constexpr int c5Shift = 6;
// The light that glow gives off spans five bands; a neutron in glass gives off blue light.
constexpr int gainBands = 0x1F;
constexpr int cherenkovBands = 0xF80;

// Wood is cut to sawdust by anything that hits it faster than this.
constexpr float sawingSpeed = 5.0f;
// The charge a deuterium particle may store from electrons.
constexpr int deuteriumCapacity = 6000;
// Vibranium grows more restless with every energy particle it absorbs.
constexpr int vibraniumAbsorption = 20;

bool IsCloner(int t)
{
	return t == PT_CLNE || t == PT_PCLN || t == PT_BCLN || t == PT_PBCN;
}

// Light sinks into a portal's intake and is stored, by channel and by the direction it came from, for the
// outlet to release.
void SendThroughPortal(Simulation &sim, int i, int x, int y, int nx, int ny, Particle &portal)
{
	int direction = 0;
	for (int k = 0; k < PORTAL_DIRECTIONS; k++) {
		if (SignOf(float(x - nx)) == SignOf(float(sim.portalDirX[k])) &&
		    SignOf(float(y - ny)) == SignOf(float(sim.portalDirY[k]))) {
			direction = k;
			break;
		}
	}
	const int channel = TemperatureChannel(portal.temp);
	portal.tmp = channel;
	for (Particle &place : sim.portalBuffer[channel][direction]) {
		if (place.type == 0) {
			place = sim.parts[i];
			// The next map rebuild frees the slot.
			sim.parts[i].type = 0;
			return;
		}
	}
}

// What a mover does to what stops it. True when it goes through after all.
bool MeetObstacle(Simulation &sim, int i, int x, int y, int nx, int ny, MapEntry entry)
{
	Particle &self = sim.parts[i];
	const int t = self.type, rt = TypeOf(entry), r = SlotOf(entry);
	if (t == PT_PHOT) {
		if (rt == PT_BMTL && Random() <= halfTheTime)
			return true;
		if (InWorld(x, y) && TypeOf(sim.pmap[y][x]) == PT_BMTL)
			return true;
	}
	if (rt == PT_WOOD && std::sqrt(self.vx * self.vx + self.vy * self.vy) > sawingSpeed)
		sim.ChangeParticleType(r, nx, ny, PT_SAWD);
	if (!(sim.elements[t].Properties & TYPE_ENERGY))
		return false;

	if (t == PT_PHOT && !sim.legacyHeat) {
		if (!entry)
			return false;
		Particle &occupant = sim.parts[r];
		if (rt == PT_COAL || rt == PT_BCOL)
			occupant.temp = self.temp;
		// Light that is stopped warms what stopped it, and the two share their heat.
		if (sim.elements[rt].HeatConduct) {
			if ((rt == PT_HSWC && occupant.life != 10) || rt == PT_FILT)
				return false;
			const float shared = std::clamp((self.temp + occupant.temp) * 0.5f, MIN_TEMP, MAX_TEMP);
			self.temp = shared;
			occupant.temp = shared;
		}
	}
	if ((t == PT_NEUT || t == PT_ELEC) && IsCloner(rt) && sim.parts[r].ctype == 0)
		sim.parts[r].ctype = t;
	if (rt == PT_PRTI)
		SendThroughPortal(sim, i, x, y, nx, ny, sim.parts[r]);
	return false;
}

// C5 holds one beam of light; the next beam that shares a band with it is sent off toward where the first came
// from.
void PassThroughC5(Simulation &sim, int i, int x, int y, Particle &c5)
{
	Particle &photon = sim.parts[i];
	const int common = photon.ctype & c5.ctype;
	if (c5.life > 0 && (common & ~c5BluestBands)) {
		photon.ctype = common >> c5Shift;
		c5.life = 0;
		c5.ctype = 0;
		const float speed = std::hypot(photon.vx, photon.vy);
		photon.vx += float(std::int16_t(c5.tmp & 0xFFFF)) / 255.0f;
		photon.vy += float(c5.tmp >> 16) / 255.0f;
		const float scale = speed / std::hypot(photon.vx, photon.vy);
		photon.vx *= scale;
		photon.vy *= scale;
	} else if (c5.ctype == 0 && (photon.ctype & ~c5BluestBands)) {
		constexpr int highHalf = int(0xFFFF0000u), lowHalf = 0xFFFF;
		c5.ctype = photon.ctype;
		c5.life = 1;
		c5.tmp = (SaturateToInt(photon.vy * 16711680.0f) & highHalf) | (SaturateToInt(photon.vx * 255.0f) & lowHalf);
		c5.tmp2 = (SaturateToInt((photon.x - float(x)) * 255.0f) & lowHalf) |
		          (SaturateToInt((photon.y - float(y)) * 16711680.0f) & highHalf);
		sim.KillParticle(i);
	}
}

// Invisible matter at rest turns the light that enters it into neutrons.
bool InvisibleAtRest(const Simulation &sim, int nx, int ny, const Particle &invisible)
{
	const float threshold = invisible.tmp >= 1 ? float(invisible.tmp) : 4.0f;
	const float p = sim.pressure[ny / CELL][nx / CELL];
	return p >= -threshold && p <= threshold;
}

void PassPhoton(Simulation &sim, int i, int x, int y, int nx, int ny, int rt, int r)
{
	Particle &self = sim.parts[i];
	Particle &occupant = sim.parts[r];
	switch (rt) {
	case PT_INVIS:
		if (InvisibleAtRest(sim, nx, ny, occupant)) {
			sim.ChangeParticleType(i, x, y, PT_NEUT);
			self.ctype = 0;
		}
		break;
	case PT_FILT:
		self.ctype = Element_FILT::ApplyToWavelengths(occupant, self.ctype);
		break;
	case PT_C5:
		PassThroughC5(sim, i, x, y, occupant);
		break;
	case PT_H2:
		// Light splits hydrogen into a proton and an electron.
		if (!(self.tmp & 1)) {
			sim.ChangeParticleType(i, x, y, PT_PROT);
			self.ctype = 0;
			self.tmp2 = 1;
			sim.CreateParticle(r, nx, ny, PT_ELEC, -1);
		}
		break;
	case PT_GPMP:
		if (occupant.life == 0) {
			sim.ChangeParticleType(i, x, y, PT_GRVT);
			self.tmp = SaturateToInt(occupant.temp - 273.15f);
		}
		break;
	case PT_GLOW:
		if (occupant.life == 0 && Random() <= oneInThirty) {
			occupant.life = 120;
			sim.EmitGainPhoton(i);
		}
		break;
	case PT_BIZR:
	case PT_BIZRG:
	case PT_BIZRS:
		sim.ChangeParticleType(i, x, y, PT_ELEC);
		self.ctype = 0;
		break;
	default:
		break;
	}
}

// What a mover does to an occupant that lets it share its pixel.
void PassOccupant(Simulation &sim, int i, int x, int y, int nx, int ny, MapEntry entry)
{
	Particle &self = sim.parts[i];
	const int t = self.type, rt = TypeOf(entry);
	Particle &occupant = sim.parts[SlotOf(entry)];
	switch (t) {
	case PT_ELEC:
		if (rt == PT_GLOW) {
			sim.ChangeParticleType(i, x, y, PT_PHOT);
			self.ctype = WAVELENGTH_BANDS;
		}
		break;
	case PT_PROT:
		if (rt == PT_INVIS)
			sim.ChangeParticleType(i, x, y, PT_NEUT);
		break;
	case PT_BIZR:
	case PT_BIZRG:
		if (rt == PT_FILT)
			self.ctype = Element_FILT::ApplyToWavelengths(occupant, self.ctype);
		break;
	case PT_NEUT:
		if ((rt == PT_GLAS || rt == PT_BGLA) && Random() <= oneInTen)
			sim.EmitCherenkovPhoton(i);
		break;
	case PT_PHOT:
		PassPhoton(sim, i, x, y, nx, ny, rt, SlotOf(entry));
		break;
	default:
		break;
	}
}

// Occupants that swallow what enters them. True when the mover was taken.
bool AbsorbMover(Simulation &sim, int i, MapEntry entry)
{
	Particle &self = sim.parts[i];
	const int t = self.type;
	Particle &occupant = sim.parts[SlotOf(entry)];
	switch (TypeOf(entry)) {
	case PT_DEUT:
		if (t != PT_ELEC)
			return false;
		if (occupant.life < deuteriumCapacity)
			occupant.life++;
		occupant.temp = 0;
		break;
	case PT_BHOL:
	case PT_NBHL:
		if (!sim.legacyHeat)
			occupant.temp = std::clamp(occupant.temp + self.temp / 2, MIN_TEMP, MAX_TEMP);
		break;
	case PT_VOID:
	case PT_PVOD:
		break;
	case PT_WHOL:
	case PT_NWHL:
		if (t != PT_ANAR)
			return false;
		if (!sim.legacyHeat)
			occupant.temp = std::clamp(occupant.temp + (self.temp - MAX_TEMP) / 2, MIN_TEMP, MAX_TEMP);
		break;
	case PT_VIBR:
	case PT_BVBR:
		if (!(sim.elements[t].Properties & TYPE_ENERGY))
			return false;
		// A save may leave the charge anywhere; it fills up to the int range, no further.
		occupant.tmp = SaturateToInt(double(occupant.tmp) + vibraniumAbsorption);
		break;
	default:
		return false;
	}
	sim.KillParticle(i);
	return true;
}

// Movers that refuse a move of their own accord.
bool RefusesMove(Simulation &sim, int i, int x, int y, int ny, MapEntry entry)
{
	const Particle &self = sim.parts[i];
	// Concrete does not sink through concrete.
	if (self.type == PT_CNCT && y < ny && InWorld(x, y + 1) && TypeOf(sim.pmap[y + 1][x]) == PT_CNCT)
		return true;
	// A gravity bomb that has gone off holds still.
	if (self.type == PT_GBMB && self.life > 0)
		return true;
	if (self.type == PT_NEUT && (sim.elements[TypeOf(entry)].Properties & PROP_NEUTABSORB)) {
		sim.KillParticle(i);
		return true;
	}
	return false;
}

// A neutron stays in the energy layer: it only pushes matter back into the pixel it came from.
void PushAsideForNeutron(Simulation &sim, int x, int y, int nx, int ny, MapEntry entry)
{
	if (!InWorld(x, y) || sim.wallMap[y / CELL][x / CELL] == WL_ENRGY)
		return;
	const int r = SlotOf(entry);
	const MapEntry behind = sim.pmap[y][x];
	if (!behind) {
		sim.parts[r].x = float(x);
		sim.parts[r].y = float(y);
		sim.pmap[ny][nx] = 0;
		sim.pmap[y][x] = MapEntryFor(r, sim.parts[r].type);
	} else if (sim.elements[TypeOf(behind)].Properties & PROP_NEUTPENETRATE) {
		const int s = SlotOf(behind);
		sim.parts[s].x = float(nx);
		sim.parts[s].y = float(ny);
		sim.parts[r].x = float(x);
		sim.parts[r].y = float(y);
		sim.pmap[ny][nx] = MapEntryFor(s, sim.parts[s].type);
		sim.pmap[y][x] = MapEntryFor(r, sim.parts[r].type);
	}
}

// Takes the free slot at the head of the chain for a photon that light itself gives off.
void SpawnPhoton(Simulation &sim, float x, float y, float vx, float vy, float temp, int bands, int px, int py)
{
	const int slot = sim.TakeFreeSlot();
	if (slot < 0)
		return;
	Particle &photon = sim.parts[slot];
	photon = Particle{};
	photon.type = PT_PHOT;
	photon.life = 680;
	photon.ctype = bands;
	photon.x = x;
	photon.y = y;
	photon.vx = vx;
	photon.vy = vy;
	photon.temp = temp;
	sim.photons[py][px] = MapEntryFor(slot, PT_PHOT);
	sim.photonsEmpty = false;
	if (slot > sim.lastActiveIndex)
		sim.lastActiveIndex = slot;
}
} // namespace

void movement::SwapWithOccupant(Simulation &sim, int x, int y, int nx, int ny, MapEntry entry)
{
	const int r = SlotOf(entry);
	Particle &occupant = sim.parts[r];
	if (sim.pmap[ny][nx] && SlotOf(sim.pmap[ny][nx]) == r)
		sim.pmap[ny][nx] = 0;
	occupant.x += float(x - nx);
	occupant.y += float(y - ny);
	// A position that a script made huge or not a number has no pixel to take.
	const int ox = PixelOf(occupant.x), oy = PixelOf(occupant.y);
	if (InWorld(ox, oy))
		sim.pmap[oy][ox] = MapEntryFor(r, occupant.type);
}

int Simulation::AttemptMove(int i, int x, int y, int nx, int ny)
{
	if (nx == x && ny == y)
		return 1;
	// Off the world's edge: the caller removes the particle.
	if (!InWorld(nx, ny))
		return 1;

	MapEntry entry;
	int e = movement::Evaluate(*this, parts[i].type, nx, ny, &entry);
	if (e == 0) {
		if (!MeetObstacle(*this, i, x, y, nx, ny, entry))
			return 0;
		e = 2;
	}
	if (e == 2) {
		PassOccupant(*this, i, x, y, nx, ny, entry);
		return 1;
	}

	if (entry && AbsorbMover(*this, i, entry))
		return 0;
	if (RefusesMove(*this, i, x, y, ny, entry))
		return 0;
	if (InWorld(x, y) && InUnpoweredEhole(*this, x, y) && !InUnpoweredEhole(*this, nx, ny))
		return 0;
	if (!entry)
		return 1;
	if (parts[i].type != PT_NEUT)
		movement::SwapWithOccupant(*this, x, y, nx, ny, entry);
	else
		PushAsideForNeutron(*this, x, y, nx, ny, entry);
	return 1;
}

// Excited glow gives off a second photon beside the first, coloured by the glow's temperature.
void Simulation::EmitGainPhoton(int i)
{
	if (freeHead < 0)
		return;
	const Particle &source = parts[i];
	const int draw = Random();
	const float side = draw & 1 ? -0.3f : 0.3f;
	const float x = source.x + side * source.vy, y = source.y - side * source.vx;
	const int px = PixelOf(x), py = PixelOf(y);
	if (!InWorld(px, py) || TypeOf(pmap[py][px]) != PT_GLOW)
		return;
	const float temp = parts[SlotOf(pmap[py][px])].temp;
	const int band = std::clamp(SaturateToInt((temp - 273.0f) * 0.25f), 0, 25);
	SpawnPhoton(*this, x, y, source.vx, source.vy, temp, gainBands << band, px, py);
}

// A fast neutron in glass gives off blue light at an angle to its path.
void Simulation::EmitCherenkovPhoton(int i)
{
	constexpr float slowest = 1.44f, photonSpeed = 1.269f, spread = 2.5f;
	if (freeHead < 0)
		return;
	const Particle &source = parts[i];
	const int px = PixelOf(source.x), py = PixelOf(source.y);
	if (!InWorld(px, py))
		return;
	const MapEntry glass = pmap[py][px];
	if ((TypeOf(glass) != PT_GLAS && TypeOf(glass) != PT_BGLA) || std::hypot(source.vx, source.vy) < slowest)
		return;
	const int draw = Random();
	float vx, vy;
	if (draw & 1) {
		vx = source.vx - spread * source.vy;
		vy = source.vy + spread * source.vx;
	} else {
		vx = source.vx + spread * source.vy;
		vy = source.vy - spread * source.vx;
	}
	const float scale = photonSpeed / std::hypot(vx, vy);
	SpawnPhoton(*this, source.x, source.y, vx * scale, vy * scale, parts[SlotOf(glass)].temp, cherenkovBands, px, py);
}

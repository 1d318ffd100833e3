#include "common/Random.h"
#include "simulation/GraphicsContext.h"
#include "simulation/PixelModes.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/electronics/Channel.h"
#include "simulation/elements/machines/PortalStore.h"
#include "simulation/elements/stickmen/STKM.h"

// A portal out: releases what its channel holds and blows the air out.
Element_PRTO::Element_PRTO()
{
	Name = "PRTO";
	Colour = 0x0020EB;
	ShowInMenu(*this, SC_SPECIAL);
	MakeSolid(*this);
	HoldStill(*this);
	HotAir = 0.005f;
	Hardness = 0;
	HeatConduct = 0;
	Description = "Portal OUT. Particles come out here. Also has temperature dependent channels. (same as WIFI)";
	Update = &Element_PRTO::update;
	Graphics = &Element_PRTO::graphics;
}

namespace
{
// Around the outlet, in the order a stored spark comes out.
constexpr Offset SparkRing[8] = {{1, 0}, {1, 1}, {1, -1}, {0, -1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

bool HoldsFighterRecord(const Particle &stored)
{
	return stored.type == PT_FIGH && stored.tmp >= 0 && stored.tmp < MAX_FIGHTERS;
}

// A stickman waiting in the store keeps its record marked as present. While it is let
// out the mark is lifted, so that its creation may take place, and put back when the
// creation fails.
void MarkWaiting(Simulation &sim, const Particle &stored, bool waiting)
{
	if (stored.type == PT_STKM)
		sim.player.spawned = waiting;
	else if (stored.type == PT_STKM2)
		sim.player2.spawned = waiting;
	else if (HoldsFighterRecord(stored)) {
		sim.fighterCount += waiting ? 1 : -1;
		sim.fighters[stored.tmp].spawned = waiting;
	}
}

void ReleaseSpark(Simulation &sim, Particle &stored, int x, int y)
{
	for (auto [dx, dy] : SparkRing)
		sim.CreateParticle(PLACE_PLAIN, x + dx, y + dy, PT_SPRK);
	stored = Particle{};
}

// Lets the stored particle out on (nx, ny). False when it could not be made there.
bool Release(Simulation &sim, Particle &stored, int nx, int ny)
{
	MarkWaiting(sim, stored, false);
	const int np = sim.CreateParticle(PLACE_PLAIN, nx, ny, stored.type);
	if (np < 0) {
		MarkWaiting(sim, stored, true);
		return false;
	}
	Particle &part = sim.parts[np];
	const float vx = part.vx, vy = part.vy;
	// The creation gave a fighter a record of its own; it goes on with the one it had.
	const int createdRecord = part.tmp;
	const bool keepsRecord = HoldsFighterRecord(stored);
	if (keepsRecord) {
		sim.fighters[createdRecord].spawned = 0;
		sim.fighters[stored.tmp].spawned = 1;
	}
	part = stored;
	if (stored.vx == 0.0f && stored.vy == 0.0f) {
		part.vx = vx;
		part.vy = vy;
	}
	part.x = float(nx);
	part.y = float(ny);
	if (part.type == PT_FIGH) {
		if (keepsRecord)
			Element_STKM::SetUpLegs(sim, sim.fighters[part.tmp], np);
		else
			part.tmp = createdRecord;
	}
	stored = Particle{};
	return true;
}

} // namespace

int Element_PRTO::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	Particle &self = parts[i];
	const int channel = TemperatureChannel(self.temp);
	self.tmp = channel;
	bool active = false;
	for (int k = 0; k < PORTAL_DIRECTIONS; k++) {
		const int nx = x + sim.portalDirX[k], ny = y + sim.portalDirY[k];
		if (pmap[ny][nx])
			continue;
		active = true;
		// Each free side lets out what entered from one of the three sides facing it.
		for (int s = 0; s < PORTAL_PLACES; s++) {
			const int turn = Random() % 3;
			const int direction = (k + 3 + turn) & 7;
			Particle &stored = sim.portalBuffer[channel][direction][s];
			if (stored.type == PT_SPRK) {
				ReleaseSpark(sim, stored, x, y);
				break;
			}
			if (!IsElementId(stored.type))
				continue;
			if (Release(sim, stored, nx, ny))
				break;
		}
	}
	AnimateOrbits(self, active, false);
	return 0;
}

int Element_PRTO::graphics(GraphicsContext &, const Particle &, int, int, int &pixelMode, int &, int &, int &, int &,
                           int &firea, int &firer, int &fireg, int &fireb)
{
	return DrawPortal(pixelMode, firea, firer, fireg, fireb, 0x0000FF, EFFECT_GRAVOUT);
}

/*
 * Takes particles beside the portal out of the world into sim.portalBuffer, filed by temperature
 * channel and by the side they came from, where a PRTO on the same channel picks them up. Each
 * update goes round the neighbours, empties storage cells and swallows what can be carried while a
 * place is free.
 */
#include "common/Random.h"
#include "simulation/GraphicsContext.h"
#include "simulation/PixelModes.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/UsableElement.h"
#include "simulation/elements/electronics/Channel.h"
#include "simulation/elements/liquids/SOAP.h"
#include "simulation/elements/machines/PIPE.h"
#include "simulation/elements/machines/PortalStore.h"

// A portal in: swallows what touches it and draws the air in.
Element_PRTI::Element_PRTI()
{
	Name = "PRTI";
	Colour = 0xEB5917;
	ShowInMenu(*this, SC_SPECIAL);
	MakeSolid(*this);
	HoldStill(*this);
	HotAir = -0.005f;
	Hardness = 0;
	HeatConduct = 0;
	Description = "Portal IN. Particles go in here. Also has temperature dependent channels. (same as WIFI)";
	Update = &Element_PRTI::update;
	Graphics = &Element_PRTI::graphics;
}

namespace
{
constexpr unsigned int Carriable = TYPE_PART | TYPE_LIQUID | TYPE_GAS | TYPE_ENERGY;

bool IsStickman(int type)
{
	return type == PT_STKM || type == PT_STKM2 || type == PT_FIGH;
}

// A storage cell beside the portal empties into it.
void TakeFromStorage(Simulation &sim, Particle &storage, int channel, int direction)
{
	const int stored = storage.tmp;
	// The type is checked before it indexes sim.elements.
	if (!IsUsableElement(sim, stored) || !(sim.elements[stored].Properties & Carriable))
		return;
	if (Particle *place = FreePortalPlace(sim, channel, direction))
		Element_PIPE::UnpackStored(sim, storage, *place);
}

// Stores the particle r whole under the direction it came from. A spark leaves its
// conductor behind and travels on alone.
void Swallow(Simulation &sim, int r, int nx, int ny, int channel, int direction)
{
	Particle *place = FreePortalPlace(sim, channel, direction);
	if (!place)
		return;
	// The copy comes before the slot is changed or emptied, as both alter this record.
	Particle &part = sim.parts[r];
	*place = part;
	if (part.type == PT_SPRK)
		sim.ChangeParticleType(r, nx, ny, part.ctype);
	else
		sim.KillParticle(r);
}

} // namespace

int Element_PRTI::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	Particle &self = parts[i];
	const int channel = TemperatureChannel(self.temp);
	self.tmp = channel;
	bool active = false;
	for (int k = 0; k < PORTAL_DIRECTIONS; k++) {
		const int nx = x + sim.portalDirX[k], ny = y + sim.portalDirY[k];
		MapEntry entry = pmap[ny][nx];
		if (!entry) {
			// A free pixel alone counts as activity, so an intake in the open keeps its dots
			// moving.
			active = true;
			entry = sim.photons[ny][nx];
			if (!entry)
				continue;
		}
		int type = TypeOf(entry);
		if (type == PT_STOR) {
			active = true;
			TakeFromStorage(sim, parts[SlotOf(entry)], channel, k);
			continue;
		}
		// A solid stays outside, but an entry of the photon map on the same pixel can still be
		// taken.
		if (!(sim.elements[type].Properties & Carriable) && type != PT_SPRK) {
			entry = sim.photons[ny][nx];
			if (!entry)
				continue;
			type = TypeOf(entry);
		}
		// Stickmen step in by themselves.
		if (IsStickman(type))
			continue;
		// Unlink works on the slot, so it has to run before Swallow empties it.
		if (type == PT_SOAP)
			Element_SOAP::Unlink(sim, SlotOf(entry));
		if (FreePortalPlace(sim, channel, k)) {
			// What enters from side 1 is filed under 1; PRTO's (k + 3 + turn) & 7 gives 1 for its
			// sides 4, 5 and 6, so it leaves on the far side.
			Swallow(sim, SlotOf(entry), nx, ny, channel, k);
			active = true;
		}
	}
	AnimateOrbits(self, active, true);
	return 0;
}

int Element_PRTI::graphics(GraphicsContext &, const Particle &, int, int, int &pixelMode, int &, int &, int &, int &,
                           int &firea, int &firer, int &fireg, int &fireb)
{
	return DrawPortal(pixelMode, firea, firer, fireg, fireb, 0xFF0000, EFFECT_GRAVIN);
}

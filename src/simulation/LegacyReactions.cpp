/*
 * Applies one particle's phase changes, chosen by its type: most cases scan the neighbours within
 * two pixels and roll the dice for each match, while others compare the air pressure of the
 * particle's cell with a threshold. Changes go through the simulation's type change, for the
 * particle itself and in some cases for the neighbour too.
 */
#include "simulation/LegacyReactions.h"

#include "common/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

namespace
{
// Calls react(type, slot, x, y) for every particle within two pixels, x outer. Row 0 is
// never looked at.
template<class React> void ForEachNear(ParticleMap &pmap, int x, int y, React react)
{
	for (auto [dx, dy] : Neighbours<2>) {
		const int nx = x + dx, ny = y + dy;
		if (nx < 0 || nx >= XRES || ny < 1 || ny >= YRES)
			continue;
		// Read only when the scan reaches it, so a map change made by an earlier react call is
		// seen.
		const MapEntry entry = pmap[ny][nx];
		if (entry)
			react(TypeOf(entry), SlotOf(entry), nx, ny);
	}
}

bool IsWater(int type)
{
	// PT_SLTW is left out, so it does not freeze beside ice or snow; steam tests for it itself.
	return type == PT_WATR || type == PT_DSTW;
}

bool IsHot(int type)
{
	return type == PT_FIRE || type == PT_LAVA;
}
} // namespace

int LegacyElementUpdate(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	// Taken once: the case and its whole scan go on by this type even after become has changed the
	// particle.
	const int t = parts[i].type;
	const float pressure = sim.pressure[y / CELL][x / CELL];
	auto become = [&sim, i, x, y](int type) { sim.ChangeParticleType(i, x, y, type); };
	switch (t) {
	case PT_WATR:
	case PT_DSTW:
		ForEachNear(pmap, x, y, [&](int type, int, int, int) {
			if (IsHot(type) && OneIn(10))
				become(PT_WTRV);
		});
		break;
	case PT_OIL:
		// Oil turns below -6 and gas turns back only above 6, so at pressure 0 either stays as it
		// is.
		if (pressure < -6.0f)
			become(PT_GAS);
		break;
	case PT_GAS:
		if (pressure > 6.0f)
			become(PT_OIL);
		break;
	case PT_ICEI:
		ForEachNear(pmap, x, y, [&](int type, int slot, int nx, int ny) {
			if (IsWater(type) && OneIn(1000)) {
				become(PT_ICEI);
				sim.ChangeParticleType(slot, nx, ny, PT_ICEI);
			}
		});
		break;
	case PT_SNOW:
		ForEachNear(pmap, x, y, [&](int type, int slot, int nx, int ny) {
			if (!IsWater(type))
				return;
			if (Random() % 1000 < 1) {
				become(PT_ICEI);
				sim.ChangeParticleType(slot, nx, ny, PT_ICEI);
			}
			// A separate roll, so one neighbour can trigger both changes, this one coming last.
			if (Random() % 1000 < 15)
				become(PT_WATR);
		});
		break;
	case PT_WTRV:
		ForEachNear(pmap, x, y, [&](int type, int slot, int nx, int ny) {
			if (type == PT_DSTW || type == PT_SLTW || type == PT_WATR) {
				if (OneIn(1000)) {
					become(PT_WATR);
					sim.ChangeParticleType(slot, nx, ny, PT_WATR);
				}
			} else if (type == PT_SNOW || type == PT_ICEI) {
				if (OneIn(1000)) {
					become(PT_WATR);
					if (OneIn(1000))
						sim.ChangeParticleType(slot, nx, ny, PT_WATR);
				}
			}
		});
		// Tested after the scan, so high pressure has the last word over a change made there.
		if (pressure > 4.0f)
			become(PT_DSTW);
		break;
	case PT_SLTW:
		ForEachNear(pmap, x, y, [&](int type, int, int, int) {
			if (IsHot(type) && OneIn(10)) {
				const int r = Random();
				become((r & 3) ? PT_WTRV : PT_SALT);
			}
		});
		break;
	case PT_DESL:
		if (pressure > 12.0f) {
			become(PT_FIRE);
			// With fire disabled the diesel went instead; its life now links the free chain.
			if (parts[i].type == PT_FIRE)
				parts[i].life = Random() % 50 + 120;
		}
		break;
	default:
		break;
	}
	return 0;
}

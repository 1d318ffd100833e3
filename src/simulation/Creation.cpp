#include "simulation/Creation.h"
#include "common/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/ElementList.h"
#include "simulation/elements/SparkWarming.h"

#include <cmath>

namespace
{
bool IsLifeVariant(int v)
{
	return v >= 0 && v < NGOL;
}
} // namespace

int Simulation::CreateParticle(int p, int x, int y, int t, int v)
{
	if (!InWorld(x, y))
		return -1;
	if (t == PT_NUM) {
		// The pressure marker: painting it pushes air into the cells under the pixel.
		const int cx = x / CELL, cy = y / CELL;
		pressure[cy][cx] += 0.03f;
		if (y < YRES - CELL)
			pressure[cy + 1][cx] += 0.03f;
		if (x <= XRES - 5) {
			pressure[cy][cx + 1] += 0.03f;
			if (y <= YRES - 5)
				pressure[cy + 1][cx + 1] += 0.03f;
		}
		return -1;
	}
	// Scripts may pass any type; only element ids make particles, and a new slot needs one.
	if (t < 0 || t >= PT_NUM || (t == 0 && p < 0) || p >= NPART)
		return -1;
	if (!elements[t].Enabled)
		return -1;
	if (t == PT_LIFE && v < -1)
		v = -1;
	if (t == PT_SPRK)
		return Spark(p, x, y);
	if ((t == PT_SPAWN || t == PT_SPAWN2) && elementCount[t])
		return -1;

	if (p == PLACE_PLAIN)
		return CreatePlainly(t, x, y, v);
	if (p == PLACE_BRUSH) {
		if (!PlaceByBrushRules(t, x, y, v))
			return -1;
	} else if (p >= 0) {
		// A free slot's life links the free chain; taking it here would hand it out twice.
		if (!parts[p].type)
			return -1;
		// Otherwise its fighter record, spawn marker or bubble links outlive it and are taken for the new one's.
		ReleaseSideRecords(p);
		const int ox = PixelOf(parts[p].x), oy = PixelOf(parts[p].y);
		if (InWorld(ox, oy)) {
			if (pmap[oy][ox] && SlotOf(pmap[oy][ox]) == p)
				pmap[oy][ox] = 0;
			if (photons[oy][ox] && SlotOf(photons[oy][ox]) == p)
				photons[oy][ox] = 0;
		}
	}

	int i = p;
	if (p < 0 && (i = TakeFreeSlot()) < 0)
		return -1;
	return FillSlot(i, t, x, y, v);
}

// Sparking does not make a particle: it turns the conductor on the pixel into a spark.
int Simulation::Spark(int p, int x, int y)
{
	const MapEntry entry = pmap[y][x];
	if (!entry)
		return -1;
	const int r = TypeOf(entry), j = SlotOf(entry);
	Particle &conductor = parts[j];
	if (r == PT_WIRE) {
		conductor.ctype = 1; // a WireWorld head
		return j;
	}
	if (p == PLACE_BRUSH && ((elements[r].Properties & PROP_DRAWONCTYPE) || r == PT_CRAY)) {
		conductor.ctype = PT_SPRK;
		return j;
	}
	if (r != PT_INST && !(elements[r].Properties & PROP_CONDUCTS))
		return -1;
	if (conductor.life != 0)
		return -1; // still recovering from the last spark
	if (r == PT_INST && p == PLACE_BRUSH) {
		FloodSparkConductor(x, y, PT_SPRK, PT_INST);
		return j;
	}
	conductor.type = PT_SPRK;
	conductor.life = 4;
	conductor.ctype = r;
	pmap[y][x] = MapEntryFor(j, PT_SPRK);
	if (conductor.temp < SPARK_WARMING_LIMIT && !legacyHeat && WarmsWhenSparked(r))
		conductor.temp += 10.0f;
	return j;
}

bool Simulation::PlaceByBrushRules(int t, int x, int y, int v)
{
	if (pmap[y][x]) {
		DrawIntoCtype(t, x, y, v);
		return false;
	}
	const unsigned int properties = elements[t].Properties;
	switch (wallMap[y / CELL][x / CELL]) {
	case WL_GAS:
		if (!(properties & TYPE_GAS))
			return false;
		break;
	case WL_ENRGY:
		if (!(properties & TYPE_ENERGY))
			return false;
		break;
	case WL_LIQD:
		if (!(properties & TYPE_LIQUID))
			return false;
		break;
	case WL_POWDR:
		if (!(properties & TYPE_PART))
			return false;
		break;
	case WL_CNDTW:
	case WL_WALL:
	case WL_AIR:
		return false;
	case WL_EWALL:
		if (!electricMap[y / CELL][x / CELL])
			return false;
		break;
	default:
		break;
	}
	return !((properties & TYPE_ENERGY) && photons[y][x]);
}

// A brush stroke over an occupied pixel: cloners, detectors and their kin take the
// painted element as the one they work with.
void Simulation::DrawIntoCtype(int t, int x, int y, int v)
{
	const MapEntry entry = pmap[y][x];
	const int r = TypeOf(entry);
	Particle &occupant = parts[SlotOf(entry)];
	if (r == t)
		return;
	const bool paintable = t == PT_PSCN || t == PT_NSCN;
	const bool takesCtype = (elements[r].Properties & PROP_DRAWONCTYPE) ||
	                        (r == PT_STOR && !(elements[t].Properties & TYPE_SOLID)) ||
	                        ((r == PT_PCLN || r == PT_PBCN) && !paintable);
	const bool lifeVariant = t == PT_LIFE && IsLifeVariant(v);
	if (takesCtype && !(elements[t].Properties & PROP_NOCTYPEDRAW)) {
		occupant.ctype = t;
		if (lifeVariant) {
			if (r == PT_CONV)
				occupant.ctype = (v << 8) | PT_LIFE;
			else if (r != PT_STOR)
				occupant.tmp = v;
		}
		return;
	}
	if (r == PT_DTEC || (r == PT_PSTN && t != PT_FRME) || r == PT_DRAY) {
		occupant.ctype = t;
		if (lifeVariant) {
			if (r == PT_DTEC)
				occupant.tmp = v;
			else if (r == PT_DRAY)
				occupant.ctype = (v << 8) | PT_LIFE;
		}
	} else if (r == PT_CRAY) {
		occupant.ctype = t;
		if (lifeVariant)
			occupant.ctype = (v << 8) | PT_LIFE;
		if (t == PT_LIGH)
			occupant.ctype = (30 << 8) | PT_LIGH; // lightning of power 30
		occupant.temp = elements[t].Temperature;
	}
}

// Lightning starts against gravity, turned a little at random.
void Simulation::AimLightning(Particle &part, int x, int y, int v)
{
	if (v < 0) {
		part.life = 30;
		part.temp = 4500.0f;
	} else {
		part.life = v < 55 ? v : 55;
		part.temp = float(part.life) * 150.0f;
	}
	float gx = gravityX[y / CELL][x / CELL], gy = gravityY[y / CELL][x / CELL];
	if (gravityMode == GRAVITY_VERTICAL)
		gy += 1.0f;
	else if (gravityMode == GRAVITY_RADIAL && (x != XCENTRE || y != YCENTRE)) {
		const float dx = float(x - XCENTRE), dy = float(y - YCENTRE);
		const float d = std::sqrt(dx * dx + dy * dy);
		gx -= dx / d;
		gy -= dy / d;
	}
	if (gx * gx + gy * gy < 0.0016f) {
		const float b = float(Random() % 6284) * 0.001f;
		const float m = std::sqrt(gx * gx + gy * gy);
		gx += std::cos(b) * (0.04f - m);
		gy += std::sin(b) * (0.04f - m);
	}
	const int upward = SaturateToInt(std::atan2(double(-gy), double(gx)) * 57.29577951308232);
	part.tmp = (upward + Random() % 40 + 340) % 360;
	part.tmp2 = 4;
}

int Simulation::CreateStickman(int i, int t, int x, int y)
{
	StickmanRecord &record = t == PT_STKM ? player : player2;
	if (record.spawned) {
		// Only one of each player; the slot is re-chained by the next rebuild.
		parts[i].type = 0;
		return -1;
	}
	parts[i].life = 100;
	Element_STKM::SetUpLegs(*this, record, i);
	record.spawned = 1;
	record.hasRocketBoots = 0;
	const int marker = CreateParticle(PLACE_FORCED, x, y, t == PT_STKM ? PT_SPAWN : PT_SPAWN2);
	if (marker >= 0)
		record.spawnMarker = marker;
	return i;
}

int Simulation::ClaimFighter(int i)
{
	for (int k = 0; k < MAX_FIGHTERS; k++) {
		StickmanRecord &record = fighters[k];
		if (record.spawned)
			continue;
		parts[i].tmp = k;
		Element_STKM::SetUpLegs(*this, record, i);
		record.spawned = 1;
		record.element = PT_DUST;
		record.hasRocketBoots = 0;
		fighterCount++;
		return k;
	}
	return -1;
}

bool Simulation::FighterRecordFree() const
{
	for (const StickmanRecord &record : fighters)
		if (!record.spawned)
			return true;
	return false;
}

int Simulation::CreateFighter(int i)
{
	parts[i].life = 100;
	if (ClaimFighter(i) < 0) {
		parts[i].type = 0;
		return -1;
	}
	// Fighters enter the maps and the counts at the next rebuild.
	return i;
}

// A random tint on new powder grains, so that a heap does not look flat.
void Simulation::TintDecoration(Particle &part, const Element &element)
{
	int channels[3];
	for (int c = 0; c < 3; c++) {
		const int base = int((element.Colour >> (16 - 8 * c)) & 0xFF);
		const int coarse = Random() % 40;
		const int fine = Random() % 30;
		const int value = int(tintOffset * 1.3 - 35.0 + base + coarse + fine);
		channels[c] = Clamp(value, 0, 255);
	}
	const unsigned int alpha = unsigned(Random() % 150);
	part.dcolour = alpha << 24 | unsigned(channels[0]) << 16 | unsigned(channels[1]) << 8 | unsigned(channels[2]);
}

void Simulation::KillParticle(int i)
{
	if (i >= 0 && i < NPART)
		RemoveParticle(i);
}

void Simulation::ChangeParticleType(int i, int x, int y, int t)
{
	if (!InWorld(x, y) || i < 0 || i >= NPART || t < 0 || t >= PT_NUM || parts[i].type == 0)
		return;
	if (t == 0 || !elements[t].Enabled) {
		KillParticle(i);
		return;
	}
	Particle &part = parts[i];
	const int old = part.type;
	if (((t == PT_STKM || t == PT_STKM2 || t == PT_SPAWN || t == PT_SPAWN2) && elementCount[t]) ||
	    (t == PT_STKM && player.spawned) || (t == PT_STKM2 && player2.spawned)) {
		KillParticle(i);
		return;
	}
	// A particle turned into a fighter (a cured virus) needs a record as a new one does.
	const bool holdsRecord = old == PT_FIGH && part.tmp >= 0 && part.tmp < MAX_FIGHTERS;
	if (t == PT_FIGH && !holdsRecord && !FighterRecordFree()) {
		KillParticle(i);
		return;
	}

	ReleaseSideRecords(i);
	if (IsElementId(old) && elementCount[old])
		elementCount[old]--;
	elementCount[t]++;

	switch (t) {
	case PT_SPAWN:
		if (player.spawnMarker < 0)
			player.spawnMarker = i;
		break;
	case PT_SPAWN2:
		if (player2.spawnMarker < 0)
			player2.spawnMarker = i;
		break;
	case PT_STKM:
		Element_STKM::SetUpLegs(*this, player, i);
		break;
	case PT_STKM2:
		Element_STKM::SetUpLegs(*this, player2, i);
		break;
	case PT_FIGH:
		// Left with the tmp it had, it would steer by another fighter's record, most often 0.
		ClaimFighter(i);
		break;
	case PT_ETRD:
		if (part.life == 0)
			etrdLife0Count++;
		break;
	default:
		break;
	}
	part.type = t;

	const MapEntry entry = MapEntryFor(i, t);
	if (elements[t].Properties & TYPE_ENERGY) {
		photons[y][x] = entry;
		photonsEmpty = false;
		if (pmap[y][x] && SlotOf(pmap[y][x]) == i)
			pmap[y][x] = 0;
	} else {
		pmap[y][x] = entry;
		if (photons[y][x] && SlotOf(photons[y][x]) == i)
			photons[y][x] = 0;
	}
}

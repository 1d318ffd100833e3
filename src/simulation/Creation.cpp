#include "common/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/ElementList.h"
#include "simulation/elements/SparkWarming.h"
#include "simulation/elements/energy/FILT.h"

#include <array>
#include <cmath>

namespace
{
// Float pi / 180, as the starting directions of energy particles use it.
constexpr float DegreesToRadians = 0.017453279f;

bool IsLifeVariant(int v)
{
	return v >= 0 && v < NGOL;
}

// How a particle lets go of what it holds outside the particle array, by its element: its
// stickman or fighter record, its spawn marker, its soap links, its place among the idle
// electrodes. Nearly every particle removed or replaced holds nothing, and is let go of with
// one look at this.
using SideRecordRelease = void (*)(Simulation &sim, int i);

constexpr auto sideRecordReleases = [] {
	std::array<SideRecordRelease, PT_NUM> table{};
	table[PT_STKM] = [](Simulation &sim, int) { sim.player.spawned = 0; };
	table[PT_STKM2] = [](Simulation &sim, int) { sim.player2.spawned = 0; };
	table[PT_SPAWN] = [](Simulation &sim, int i) {
		if (sim.player.spawnMarker == i)
			sim.player.spawnMarker = -1;
	};
	table[PT_SPAWN2] = [](Simulation &sim, int i) {
		if (sim.player2.spawnMarker == i)
			sim.player2.spawnMarker = -1;
	};
	table[PT_FIGH] = [](Simulation &sim, int i) {
		// A fighter loaded without a record has none to give back.
		const int record = sim.parts[i].tmp;
		if (record >= 0 && record < MAX_FIGHTERS) {
			sim.fighters[record].spawned = 0;
			sim.fighterCount--;
		}
	};
	table[PT_SOAP] = [](Simulation &sim, int i) { Element_SOAP::Unlink(sim, i); };
	table[PT_ETRD] = [](Simulation &sim, int i) {
		if (sim.parts[i].life == 0)
			sim.etrdLife0Count--;
	};
	return table;
}();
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

// A Life birth is a plain placement of a valid variant on an empty pixel inside the world,
// so of CreateParticle's tests only the element's switch can fail before the placement
// itself (a wall, a script's move rules, no free slot). The field of Life makes tens of
// thousands of these a generation.
void Simulation::BearLifeCell(int x, int y, int v)
{
	if (elements[PT_LIFE].Enabled)
		CreatePlainly(PT_LIFE, x, y, v);
}

// A new particle on (x, y) if its placement rules let it be put there plainly and a slot is free.
[[gnu::always_inline]] inline int Simulation::CreatePlainly(int t, int x, int y, int v)
{
	if (!PlacePlainly(t, x, y))
		return -1;
	const int i = TakeFreeSlot();
	return i < 0 ? -1 : FillSlot(i, t, x, y, v);
}

// Makes slot i, already off the free chain or replaced, the new particle of type t at (x, y).
[[gnu::always_inline]] inline int Simulation::FillSlot(int i, int t, int x, int y, int v)
{
	if (i > lastActiveIndex)
		lastActiveIndex = i;

	SetStartingValues(i, t, x, y, v);
	Particle &part = parts[i];
	if (IsStickmanElement(t)) {
		const int result = t == PT_FIGH ? CreateFighter(i) : CreateStickman(i, t, x, y);
		if (result < 0 || t == PT_FIGH)
			return result;
	}

	const Element &element = elements[t];
	if (element.Properties & TYPE_ENERGY)
		photons[y][x] = MapEntryFor(i, t);
	else if (!IsStickmanElement(t))
		pmap[y][x] = MapEntryFor(i, t);
	if ((element.Properties & TYPE_PART) && tintNewParticles)
		TintDecoration(part, element);
	elementCount[t]++;
	return i;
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

[[gnu::always_inline]] inline bool Simulation::PlacePlainly(int t, int x, int y)
{
	CatchUpMoveTable();
	bool allowed;
	// (x, y) is in the world, so its cell is found without the rounding of a negative quotient.
	if (!pmap[y][x])
		allowed = !wallMap[unsigned(y) / CELL][unsigned(x) / CELL] || EvaluateMove(t, x, y) != 0;
	else
		allowed = EvaluateMove(t, x, y) == 2;
	if (allowed)
		return true;
	// Spawn points take their stickman, and stickmen go where they are put.
	const int occupant = TypeOf(pmap[y][x]);
	return occupant == PT_SPAWN || occupant == PT_SPAWN2 || IsStickmanElement(t);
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

[[gnu::always_inline]] inline void Simulation::SetStartingValues(int i, int t, int x, int y, int v)
{
	Particle &part = parts[i];
	// Every field at once, in a few wide stores: the element's own values follow.
	part = Particle{.type = t,
	                .life = 0,
	                .ctype = 0,
	                .x = float(x),
	                .y = float(y),
	                .vx = 0.0f,
	                .vy = 0.0f,
	                .temp = elements[t].Temperature,
	                .pavg0 = 0.0f,
	                .pavg1 = 0.0f,
	                .flags = 0,
	                .tmp = 0,
	                .tmp2 = 0,
	                .dcolour = 0};
	// Glass, quartz and tungsten remember the pressure they were made at.
	if (t == PT_GLAS || t == PT_QRTZ || t == PT_TUNG)
		part.pavg1 = pressure[y / CELL][x / CELL];

	switch (t) {
	case PT_FIRE:
		part.life = Random() % 50 + 120;
		break;
	case PT_LAVA:
		part.life = Random() % 120 + 240;
		break;
	case PT_ICEI:
		part.ctype = PT_WATR;
		break;
	case PT_NEUT: {
		const float speed = float(Random() % 128 + 128) * 0.007874016f;
		const float angle = float(Random() % 360) * DegreesToRadians;
		part.life = Random() % 480 + 480;
		part.vx = speed * std::cos(angle);
		part.vy = speed * std::sin(angle);
		break;
	}
	case PT_ACID:
	case PT_CAUS:
		part.life = 75;
		break;
	case PT_PHOT: {
		const float angle = float(Random() % 8) * 0.7854f;
		part.life = 680;
		part.ctype = WAVELENGTH_BANDS; // white light
		part.vx = 3.0f * std::cos(angle);
		part.vy = 3.0f * std::sin(angle);
		if (TypeOf(pmap[y][x]) == PT_FILT)
			part.ctype = Element_FILT::ApplyToWavelengths(parts[SlotOf(pmap[y][x])], part.ctype);
		break;
	}
	case PT_PLSM:
	case PT_CFLM:
		part.life = Random() % 150 + 50;
		break;
	case PT_ETRD:
		etrdLife0Count++;
		break;
	case PT_COAL:
		part.life = 110;
		part.tmp = 50;
		break;
	case PT_FUSE:
		part.life = 50;
		part.tmp = 50;
		break;
	case PT_FSEP:
	case PT_EMBR:
		part.life = 50;
		break;
	case PT_BCOL:
		part.life = 110;
		break;
	case PT_MORT:
		part.vx = 2.0f;
		break;
	case PT_LIFE:
		if (v <= 23) {
			part.ctype = v;
			part.tmp = lifeRules[v + 1][LIFE_RULE_STATES] - 1;
		}
		break;
	case PT_LIGH:
		AimLightning(part, x, y, v);
		break;
	case PT_TESC:
		part.tmp = v > 300 ? 300 : v;
		break;
	case PT_DEUT:
	case PT_PUMP:
	case PT_GPMP:
		part.life = 10;
		break;
	case PT_WARP:
		part.life = Random() % 95 + 70;
		break;
	case PT_PIPE:
	case PT_PPIP:
		part.life = 60;
		break;
	case PT_FRZW:
		part.life = 100;
		break;
	case PT_BIZR:
	case PT_BIZRG:
	case PT_BIZRS:
		part.ctype = 0x47FFFF;
		break;
	case PT_VINE:
		part.tmp = 1;
		break;
	case PT_FILT:
		part.tmp = v;
		break;
	case PT_BRAY:
		part.life = 30;
		break;
	case PT_SING:
		part.life = Random() % 50 + 60;
		break;
	case PT_QRTZ:
	case PT_PQRT:
		part.tmp2 = Random() % 11;
		break;
	case PT_ELEC: {
		const float angle = float(Random() % 360) * DegreesToRadians;
		part.life = 680;
		part.vx = 2.0f * std::cos(angle);
		part.vy = 2.0f * std::sin(angle);
		break;
	}
	case PT_IGNT:
		part.life = 3;
		break;
	case PT_TRON: {
		// A head of tail length 4, the hue drawn before the direction.
		const int hue = Random();
		const int direction = Random();
		part.tmp = 1 | ((direction % 4) << 5) | ((hue % 360) << 7);
		part.tmp2 = 4;
		part.life = 5;
		break;
	}
	case PT_EXOT:
		part.life = 1000;
		part.tmp = 244;
		break;
	case PT_SOAP:
		part.tmp = part.tmp2 = -1; // no links yet
		break;
	case PT_MERC:
		part.tmp = 10;
		break;
	case PT_CLST:
		part.tmp = Random() % 7;
		break;
	case PT_DTEC:
	case PT_TSNS:
	case PT_LSNS:
		part.tmp2 = 2;
		break;
	case PT_PROT: {
		const float angle = float(Random() % 36) * 0.17453f;
		part.life = 680;
		part.vx = 2.0f * std::cos(angle);
		part.vy = 2.0f * std::sin(angle);
		break;
	}
	case PT_VIRS:
	case PT_VRSS:
	case PT_VRSG:
		part.pavg1 = 250.0f;
		break;
	case PT_GRVT: {
		const float angle = float(Random() % 360) * DegreesToRadians;
		part.life = Random() % 200 + 250;
		part.vx = 2.0f * std::cos(angle);
		part.vy = 2.0f * std::sin(angle);
		part.tmp = 7;
		break;
	}
	case PT_CRMC:
		part.tmp2 = Random() % 5;
		break;
	default:
		break;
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

void Simulation::ReleaseSideRecords(int i)
{
	const int t = parts[i].type;
	if (IsElementId(t) && sideRecordReleases[t])
		sideRecordReleases[t](*this, i);
}

int Simulation::TakeFreeSlot()
{
	const int i = freeHead;
	if (i < 0)
		return -1;
	// A routine that writes the life of a particle it has just lost links the chain to
	// anything. Such a link ends the chain until the next frame start rebuilds it.
	if (i >= NPART || parts[i].type) {
		freeHead = -1;
		return -1;
	}
	freeHead = parts[i].life;
	return i;
}

void Simulation::KillParticle(int i)
{
	if (i < 0 || i >= NPART)
		return;
	Particle &part = parts[i];
	const int x = PixelOrOutside(part.x), y = PixelOrOutside(part.y);
	if (InWorld(x, y)) {
		MapEntry &entry = pmap[y][x], &photon = photons[y][x];
		if (entry && SlotOf(entry) == i)
			entry = 0;
		else if (photon && SlotOf(photon) == i)
			photon = 0;
	}
	const int t = part.type;
	if (t == 0)
		return;
	if (IsElementId(t) && elementCount[t] > 0)
		elementCount[t]--;
	ReleaseSideRecords(i);
	part.type = 0;
	part.life = freeHead;
	freeHead = i;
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
		if (pmap[y][x] && SlotOf(pmap[y][x]) == i)
			pmap[y][x] = 0;
	} else {
		pmap[y][x] = entry;
		if (photons[y][x] && SlotOf(photons[y][x]) == i)
			photons[y][x] = 0;
	}
}

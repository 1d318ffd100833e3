// The world's load and save operations: a decoded GameSave goes into the world at a
// position, and a rectangle of the world comes out as a new GameSave.

#include "save/GameSave.h"
#include "simulation/Air.h"
#include "simulation/Creation.h"
#include "simulation/Gravity.h"
#include "simulation/Signs.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"
#include "simulation/elements/liquids/SOAP.h"
#include "simulation/elements/stickmen/STKM.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace
{
// Elements whose ctype names another element, and so follows the palette.
bool CtypeIsElement(int t)
{
	switch (t) {
	case PT_PCLN:
	case PT_CLNE:
	case PT_PBCN:
	case PT_STOR:
	case PT_CONV:
	case PT_BCLN:
	case PT_STKM:
	case PT_STKM2:
	case PT_FIGH:
	case PT_LAVA:
	case PT_SPRK:
	case PT_CRAY:
	case PT_PSTN:
	case PT_DTEC:
	case PT_DRAY:
		return true;
	default:
		return false;
	}
}

bool TmpLowByteIsElement(int t)
{
	return t == PT_PIPE || t == PT_PPIP || t == PT_STOR;
}

bool Tmp2IsElement(int t)
{
	return t == PT_VIRS || t == PT_VRSS || t == PT_VRSG;
}

// Glass, quartz and tungsten remember the pressure they were made under.
bool RemembersPressure(int t)
{
	return t == PT_GLAS || t == PT_QRTZ || t == PT_TUNG;
}

bool StartsWith(const std::string &text, const char *prefix)
{
	return text.compare(0, std::strlen(prefix), prefix) == 0;
}

// Bubble links are slot numbers of the world they were made in. `slotOf` gives, for each
// slot there, the slot it has here or -1; a link whose partner did not come along, or
// is no bubble here, is dropped.
template<class PartnerOf> void RenumberSoapLinks(Particle &part, PartnerOf &&partnerOf)
{
	if (part.type != PT_SOAP)
		return;
	if (part.ctype & SOAP_FORWARD) {
		const int partner = partnerOf(part.tmp);
		if (partner < 0)
			part.ctype &= ~SOAP_FORWARD;
		else
			part.tmp = partner;
	}
	if (part.ctype & SOAP_BACKWARD) {
		const int partner = partnerOf(part.tmp2);
		if (partner < 0)
			part.ctype &= ~SOAP_BACKWARD;
		else
			part.tmp2 = partner;
	}
}

// Every loaded figure starts afresh: legs under its head, dust in hand (its ctype gives
// back what it carried) and no rocket boots, whoever used the record before.
void StartLoadedFigure(Simulation &sim, StickmanRecord &record, int slot)
{
	Element_STKM::SetUpLegs(sim, record, slot);
	record.spawned = 1;
	record.element = PT_DUST;
	record.hasRocketBoots = 0;
}

// A fighter takes the first free record; with none free it is left without one.
void StartLoadedFighter(Simulation &sim, int slot)
{
	for (int k = 0; k < MAX_FIGHTERS; k++) {
		if (sim.fighters[k].spawned)
			continue;
		sim.fighterCount++;
		sim.parts[slot].tmp = k;
		StartLoadedFigure(sim, sim.fighters[k], slot);
		return;
	}
}

// A loaded figure gets its legs and record; a spawn point becomes its player's.
void SetUpLoadedSideRecords(Simulation &sim, int slot)
{
	switch (sim.parts[slot].type) {
	case PT_STKM:
		StartLoadedFigure(sim, sim.player, slot);
		break;
	case PT_STKM2:
		StartLoadedFigure(sim, sim.player2, slot);
		break;
	case PT_SPAWN:
		sim.player.spawnMarker = slot;
		break;
	case PT_SPAWN2:
		sim.player2.spawnMarker = slot;
		break;
	case PT_FIGH:
		StartLoadedFighter(sim, slot);
		break;
	default:
		break;
	}
}

// Saved element id -> element id in this world.
using IdMap = std::array<int, PT_NUM>;

// Each palette entry names its element by identifier: the highest enabled element of that
// identifier here takes its particles. A built-in name that is missing keeps its number,
// so that a renamed element still shows in older saves; any other missing name (a script
// element that is not defined here) maps to nothing.
IdMap MapPalette(const Simulation &sim, const GameSave &save)
{
	IdMap idMap;
	for (int id = 0; id < PT_NUM; id++)
		idMap[std::size_t(id)] = id;
	for (const auto &[identifier, savedId] : save.palette) {
		if (!IsElementId(savedId))
			continue;
		int found = 0;
		for (int id = PT_NUM - 1; id > 0 && !found; id--)
			if (sim.elements[id].Enabled && identifier == sim.elements[id].Identifier)
				found = id;
		if (found)
			idMap[std::size_t(savedId)] = found;
		else if (!StartsWith(identifier, "DEFAULT_PT_"))
			idMap[std::size_t(savedId)] = 0;
	}
	return idMap;
}

// Signs marked removed (a zero first byte) or landing outside the world stay behind.
void LoadSigns(Simulation &sim, const GameSave &save, int originX, int originY)
{
	for (const Sign &sign : save.signs) {
		if (sim.signs.size() >= MAXSIGNS)
			break;
		const int sx = sign.x + originX, sy = sign.y + originY;
		if (sign.text.empty() || sign.text[0] == 0 || !InWorld(sx, sy))
			continue;
		sim.signs.emplace_back(sign.text, sx, sy, sign.justification);
	}
}

// Walls (with their fans) replace what is under them only where the save has one; the
// air comes along only when asked, and the ambient heat only when the save kept it.
void LoadCells(Simulation &sim, const GameSave &save, int cx, int cy, bool withAir)
{
	for (int bx = 0; bx < save.widthCells; bx++) {
		for (int by = 0; by < save.heightCells; by++) {
			const int wx = cx + bx, wy = cy + by;
			if (!InCellGrid(wx, wy))
				continue;
			if (save.wallMap[by][bx]) {
				sim.wallMap[wy][wx] = save.wallMap[by][bx];
				sim.fanVelocityX[wy][wx] = save.fanVx[by][bx];
				sim.fanVelocityY[wy][wx] = save.fanVy[by][bx];
			}
			if (withAir) {
				sim.pressure[wy][wx] = save.pressMap[by][bx];
				sim.velocityX[wy][wx] = save.vxMap[by][bx];
				sim.velocityY[wy][wx] = save.vyMap[by][bx];
				if (save.hasAmbientMap)
					sim.ambientHeat[wy][wx] = save.ambientMap[by][bx];
			}
		}
	}
}

// As at creation: otherwise glass saved under steady pressure would feel a jump.
void SettleLoadedGlass(Simulation &sim, const std::vector<int> &slotOf)
{
	for (const int slot : slotOf) {
		if (slot < 0 || !RemembersPressure(sim.parts[slot].type))
			continue;
		Particle &part = sim.parts[slot];
		part.pavg1 = sim.pressure[PixelOf(part.y) / CELL][PixelOf(part.x) / CELL];
	}
}

} // namespace

int Simulation::LoadSave(GameSave *save, bool withAir)
{
	return LoadSaveAt(0, 0, save, withAir);
}

std::unique_ptr<GameSave> Simulation::SaveAll(bool withAir)
{
	return SaveArea(0, 0, XRES - 1, YRES - 1, withAir);
}

int Simulation::SlotForLoadedParticle(int x, int y)
{
	// The maps are only rebuilt at the frame start, so an entry may name a slot whose
	// particle a script moved away this frame. That particle lives on elsewhere, or was
	// removed: then its slot is in the free chain already, or holds a particle made since.
	// Only a particle that is still on this pixel is replaced.
	for (MapEntry *entry : {&pmap[y][x], &photons[y][x]}) {
		if (!*entry)
			continue;
		const int slot = SlotOf(*entry);
		*entry = 0;
		if (!parts[slot].type || PixelOf(parts[slot].x) != x || PixelOf(parts[slot].y) != y)
			continue;
		// What the particle it replaces held (a fighter record, bubble links) must not outlive it.
		ReleaseSideRecords(slot);
		elementCount[parts[slot].type]--;
		return slot;
	}
	return TakeFreeSlot();
}

int Simulation::LoadSaveAt(int x, int y, GameSave *save, bool withAir)
{
	if (!save)
		return 1;
	try {
		save->Decode();
	} catch (const ParseException &) {
		return 1;
	}
	const int cx = (x + 2) / CELL, cy = (y + 2) / CELL;
	const int originX = cx * CELL, originY = cy * CELL;

	const IdMap idMap = MapPalette(*this, *save);
	auto mapped = [&](int id) { return IsElementId(id) ? idMap[std::size_t(id)] : id; };

	const int count = std::min(save->SlotsInUse(), NPART);
	std::vector<int> slotOf(std::size_t(count), -1);
	int highestSlot = lastActiveIndex;
	for (int k = 0; k < count; k++) {
		Particle p = save->parts[std::size_t(k)];
		// An empty slot of the save is no particle.
		if (p.type <= 0 || p.type >= PT_NUM)
			continue;
		const int t = idMap[std::size_t(p.type)];
		if ((t == PT_STKM && player.spawned) || (t == PT_STKM2 && player2.spawned))
			continue;
		if ((t == PT_SPAWN || t == PT_SPAWN2) && elementCount[t])
			continue;
		if (t && !elements[t].Enabled)
			continue;

		p.type = t;
		if (CtypeIsElement(t) && IsElementId(p.ctype))
			p.ctype = mapped(p.ctype);
		if (TmpLowByteIsElement(t))
			p.tmp = (p.tmp & ~0xFF) | (mapped(p.tmp & 0xFF) & 0xFF);
		if (Tmp2IsElement(t) && IsElementId(p.tmp2))
			p.tmp2 = mapped(p.tmp2);
		p.x += float(originX);
		p.y += float(originY);
		const int px = PixelOf(p.x), py = PixelOf(p.y);
		if (!InWorld(px, py))
			continue;

		const int slot = SlotForLoadedParticle(px, py);
		if (slot < 0)
			break;
		highestSlot = std::max(highestSlot, slot);
		parts[slot] = p;
		elementCount[t]++;
		slotOf[std::size_t(k)] = slot;
		SetUpLoadedSideRecords(*this, slot);
	}

	for (int k = 0; k < count; k++) {
		if (slotOf[std::size_t(k)] < 0)
			continue;
		RenumberSoapLinks(parts[slotOf[std::size_t(k)]], [&](int savedSlot) {
			if (savedSlot < 0 || savedSlot >= count || slotOf[std::size_t(savedSlot)] < 0)
				return -1;
			const int here = slotOf[std::size_t(savedSlot)];
			return parts[here].type == PT_SOAP ? here : -1;
		});
	}

	lastActiveIndex = highestSlot;
	forceStackCheck = true;
	ppipTriggerPending = true;

	LoadSigns(*this, *save, originX, originY);
	LoadCells(*this, *save, cx, cy, withAir);
	SettleLoadedGlass(*this, slotOf);

	gravityWallChanged = true;
	airField->RebuildBlockMaps();
	return 0;
}

std::unique_ptr<GameSave> Simulation::SaveArea(int x1, int y1, int x2, int y2, bool withAir)
{
	if (x1 > x2)
		std::swap(x1, x2);
	if (y1 > y2)
		std::swap(y1, y2);
	x1 = Clamp(x1, 0, XRES - 1);
	x2 = Clamp(x2, 0, XRES - 1);
	y1 = Clamp(y1, 0, YRES - 1);
	y2 = Clamp(y2, 0, YRES - 1);
	const int bx = x1 / CELL, by = y1 / CELL;
	const int originX = bx * CELL, originY = by * CELL;
	auto save = std::make_unique<GameSave>((x2 + CELL) / CELL - bx, (y2 + CELL) / CELL - by);

	std::array<int, PT_NUM> copied{};
	std::vector<int> indexOf(std::size_t(lastActiveIndex) + 1, -1);
	for (int i = 0; i <= lastActiveIndex && save->partsCount < NPART; i++) {
		const Particle &part = parts[i];
		if (!IsElementId(part.type) || !elements[part.type].Enabled)
			continue;
		const int px = PixelOf(part.x), py = PixelOf(part.y);
		if (px < x1 || px > x2 || py < y1 || py > y2)
			continue;
		Particle copy = part;
		copy.x -= float(originX);
		copy.y -= float(originY);
		indexOf[std::size_t(i)] = save->partsCount;
		save->parts.push_back(copy);
		save->partsCount++;
		copied[std::size_t(part.type)]++;
	}
	for (Particle &part : save->parts) {
		RenumberSoapLinks(part, [&](int worldSlot) {
			if (worldSlot < 0 || worldSlot > lastActiveIndex || indexOf[std::size_t(worldSlot)] < 0)
				return -1;
			const int index = indexOf[std::size_t(worldSlot)];
			return save->parts[std::size_t(index)].type == PT_SOAP ? index : -1;
		});
	}
	if (save->partsCount)
		for (int id = 1; id < PT_NUM; id++)
			if (copied[std::size_t(id)] && elements[id].Enabled)
				save->palette.emplace_back(elements[id].Identifier, id);

	for (std::size_t n = 0; n < signs.size() && n < MAXSIGNS; n++) {
		const Sign &sign = signs[n];
		if (sign.text.empty() || sign.x < x1 || sign.x > x2 || sign.y < y1 || sign.y > y2)
			continue;
		save->signs.emplace_back(sign.text, sign.x - originX, sign.y - originY, sign.justification);
	}

	for (int i = 0; i < save->widthCells; i++) {
		for (int j = 0; j < save->heightCells; j++) {
			const int wx = bx + i, wy = by + j;
			if (wallMap[wy][wx]) {
				save->wallMap[j][i] = wallMap[wy][wx];
				save->fanVx[j][i] = fanVelocityX[wy][wx];
				save->fanVy[j][i] = fanVelocityY[wy][wx];
			}
			if (withAir) {
				save->pressMap[j][i] = pressure[wy][wx];
				save->vxMap[j][i] = velocityX[wy][wx];
				save->vyMap[j][i] = velocityY[wy][wx];
				save->ambientMap[j][i] = ambientHeat[wy][wx];
			}
		}
	}
	save->hasAmbientMap = withAir;
	ExportModes(*save);
	return save;
}

void Simulation::ExportModes(GameSave &save) const
{
	save.waterEEnabled = waterEqualisation != 0;
	save.legacyEnable = legacyHeat != 0;
	save.gravityEnable = newtonianGravity->Enabled();
	save.aheatEnable = ambientHeatEnabled != 0;
	save.gravityMode = gravityMode;
	save.airMode = airField->airMode;
	save.edgeMode = edgeMode;
}

#include "simulation/GraphicsContext.h"
#include "simulation/WorldFixture.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/HostileFields.h"

#include <memory>

// Saves, scripts and the property tool may write any value into any field. Every element
// of the light, radioactive, exotic, shield, bizarre, life, virus and liquid families, of
// the cold, granular, metal, mineral and plant materials and the spawn points must update
// and draw without undefined behaviour whatever its own fields and its neighbours' fields
// hold; the sanitizer build turns any overflow, bad cast, division by zero or stray read
// into a failure here.

namespace
{
constexpr int familyElements[] = {
    PT_PHOT, PT_NEUT,  PT_ELEC,  PT_PROT, PT_GRVT, PT_SOAP, PT_URAN, PT_PLUT,  PT_POLO,  PT_DEUT,   PT_ISOZ,
    PT_ISZS, PT_AMTR,  PT_SING,  PT_EXOT, PT_WARP, PT_VIBR, PT_BVBR, PT_SHLD1, PT_SHLD2, PT_SHLD3,  PT_SHLD4,
    PT_BIZR, PT_BIZRG, PT_BIZRS, PT_MORT, PT_LOLZ, PT_LOVE, PT_PSTS, PT_116,   PT_LIFE,  PT_VIRS,   PT_VRSS,
    PT_VRSG, PT_ACID,  PT_CBNW,  PT_GLOW, PT_GEL,  PT_MERC, PT_FILT, PT_WATR,  PT_DSTW,  PT_SLTW,   PT_FRZW,
    PT_ICEI, PT_SNOW,  PT_FRZZ,  PT_RIME, PT_NICE, PT_LNTG, PT_LO2,  PT_DRIC,  PT_RFRG,  PT_RFGL,   PT_DUST,
    PT_SAND, PT_STNE,  PT_SALT,  PT_CNCT, PT_BGLA, PT_SAWD, PT_YEST, PT_DYST,  PT_ANAR,  PT_CLST,   PT_GRAV,
    PT_PSTE, PT_IRON,  PT_BMTL,  PT_BRMT, PT_BREC, PT_GOLD, PT_TTAN, PT_HEAC,  PT_QRTZ,  PT_PQRT,   PT_GLAS,
    PT_CRMC, PT_BRCK,  PT_PLNT,  PT_VINE, PT_SPNG, PT_GOO,  PT_WAX,  PT_MWAX,  PT_SPAWN, PT_SPAWN2,
};

// What stands around the particle under test: what the rules of these families single
// out, so that every branch meets hostile values.
constexpr int neighbourTypes[] = {
    PT_WATR, PT_PLUT, PT_DEUT,  PT_SOAP,  PT_EXOT,  PT_LAVA, PT_VIBR, PT_SPRK, PT_ISOZ, PT_FILT, PT_QRTZ,
    PT_GLAS, PT_LCRY, PT_SHLD1, PT_SHLD2, PT_SHLD3, PT_VIRS, PT_PLSM, PT_SING, PT_MERC, PT_GEL,  PT_SPNG,
    PT_CBNW, PT_ACID, PT_GUNP,  PT_WARP,  PT_METL,  PT_WIFI, PT_DUST, PT_OIL,  PT_HSWC, PT_CFLM, PT_ANAR,
    PT_SALT, PT_FIRE, PT_RBDM,  PT_NITR,  PT_CLST,  PT_DYST, PT_FRZZ, PT_FOG,  PT_SLTW, PT_WOOD, PT_SMKE,
    PT_BREC, PT_IRON, PT_BMTL,  PT_LO2,   PT_PSTE,  PT_INSL, PT_TTAN, PT_FRZW,
};

bool InFamilies(int type)
{
	for (int t : familyElements)
		if (t == type)
			return true;
	return false;
}

bool InUpdateArea(const Particle &part)
{
	const int x = PixelOf(part.x), y = PixelOf(part.y);
	return x >= UPDATE_MARGIN && x < XRES - UPDATE_MARGIN && y >= UPDATE_MARGIN && y < YRES - UPDATE_MARGIN;
}
} // namespace

class LightAndMatterHostileFieldsTest : public WorldTest
{
protected:
	std::unique_ptr<GraphicsContext> gfx = std::make_unique<GraphicsContext>();

	// The element under test at the centre, the assorted neighbours filling the 5 x 5
	// square around it, and energy particles over some of them. Each scene starts the
	// neighbour list at another place, so that every neighbour meets every side.
	int PlaceScene(int type, int cx, int cy, std::size_t shift)
	{
		// There is only one of each spawn point at a time.
		if (type == PT_SPAWN || type == PT_SPAWN2)
			for (int i = 0; i <= sim->lastActiveIndex; i++)
				if (TypeAt(i) == type)
					sim->KillParticle(i);
		const int centre = sim->CreateParticle(PLACE_FORCED, cx, cy, type);
		std::size_t n = shift;
		for (auto [dx, dy] : Neighbours<2>) {
			const int neighbour = neighbourTypes[n++ % std::size(neighbourTypes)];
			Put(neighbour, cx + dx, cy + dy);
		}
		for (int energy : {PT_PROT, PT_NEUT, PT_PHOT, PT_ELEC})
			sim->CreateParticle(PLACE_FORCED, cx + energy % 3 - 1, cy + energy % 2, energy);
		sim->CreateParticle(PLACE_FORCED, cx, cy, PT_PROT);
		return centre;
	}

	// The element's own routines, as often as the particle stays that element.
	void RunOwnRoutines(int type, int centre)
	{
		const Element &element = sim->elements[type];
		for (int n = 0; n < 20 && TypeAt(centre) == type && InUpdateArea(Part(centre)); n++) {
			Particle copy = Part(centre);
			int mode = 0, a = 255, r = 10, g = 20, b = 30, fa = 0, fr = 0, fg = 0, fb = 0;
			if (element.Graphics)
				element.Graphics(*gfx, copy, 50, 50, mode, a, r, g, b, fa, fr, fg, fb);
			if (!element.Update ||
			    element.Update(*sim, centre, PixelOf(copy.x), PixelOf(copy.y), 3, 3, sim->parts, sim->pmap))
				return;
		}
	}
};

TEST_F(LightAndMatterHostileFieldsTest, EveryElementUpdatesAndDrawsWhateverItsFieldsHold)
{
	gfx->sim = sim;
	std::size_t shift = 0;
	for (int type : familyElements) {
		ResetWorld();
		gfx->sim = sim;
		ASSERT_TRUE(sim->elements[type].Enabled) << type;
		for (std::size_t k = 0; k < hostileValues.size(); k++) {
			const HostileValue &h = hostileValues[k];
			int x, y;
			ScenePlace(int(k), x, y);
			const int centre = PlaceScene(type, x, y, shift++);
			ASSERT_GE(centre, 0) << type;
			for (int i = 0; i <= sim->lastActiveIndex; i++)
				if (TypeAt(i))
					i == centre ? Spoil(Part(i), h) : SpoilNeighbour(Part(i), h);
			// Every particle of these families in the scene, the neighbours too.
			for (int i = 0; i <= sim->lastActiveIndex; i++) {
				const Particle &part = Part(i);
				const int t = part.type;
				if (i != centre && InFamilies(t) && sim->elements[t].Update && InUpdateArea(part))
					sim->elements[t].Update(*sim, i, PixelOf(part.x), PixelOf(part.y), 3, 3, sim->parts, sim->pmap);
			}
			RunOwnRoutines(type, centre);
			DrawEveryParticle(*sim, *gfx);
		}
		Step(3);
		DrawEveryParticle(*sim, *gfx);
	}
}

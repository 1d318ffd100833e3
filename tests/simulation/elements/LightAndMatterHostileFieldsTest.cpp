#include "simulation/GraphicsContext.h"
#include "simulation/WorldFixture.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/HostileFields.h"

#include <memory>

// Saves, scripts and the property tool may write any value into any field. Every element
// of the energy, radioactive, exotic, shield, bizarre, life, virus and reactive-liquid
// families must update and draw without undefined behaviour whatever its own fields and
// its neighbours' fields hold; the sanitizer build turns any overflow, bad cast, division
// by zero or stray read into a failure here.

namespace
{
constexpr int familyElements[] = {
    PT_PHOT,  PT_NEUT,  PT_ELEC, PT_PROT,  PT_GRVT,  PT_SOAP, PT_URAN, PT_PLUT, PT_POLO,  PT_DEUT,
    PT_ISOZ,  PT_ISZS,  PT_AMTR, PT_SING,  PT_EXOT,  PT_WARP, PT_VIBR, PT_BVBR, PT_SHLD1, PT_SHLD2,
    PT_SHLD3, PT_SHLD4, PT_BIZR, PT_BIZRG, PT_BIZRS, PT_MORT, PT_LOLZ, PT_LOVE, PT_PSTS,  PT_116,
    PT_LIFE,  PT_VIRS,  PT_VRSS, PT_VRSG,  PT_ACID,  PT_CBNW, PT_GLOW, PT_GEL,  PT_MERC,
};

// What stands around the particle under test: what the rules of these families single
// out, so that every branch meets hostile values.
constexpr int neighbourTypes[] = {
    PT_WATR, PT_PLUT, PT_DEUT,  PT_SOAP,  PT_EXOT,  PT_LAVA, PT_VIBR, PT_SPRK, PT_ISOZ, PT_FILT, PT_QRTZ,
    PT_GLAS, PT_LCRY, PT_SHLD1, PT_SHLD2, PT_SHLD3, PT_VIRS, PT_PLSM, PT_SING, PT_MERC, PT_GEL,  PT_SPNG,
    PT_CBNW, PT_ACID, PT_GUNP,  PT_WARP,  PT_METL,  PT_WIFI, PT_DUST, PT_OIL,  PT_HSWC, PT_CFLM, PT_ANAR,
};

bool InFamilies(int type)
{
	for (int t : familyElements)
		if (t == type)
			return true;
	return false;
}
} // namespace

class LightAndMatterHostileFieldsTest : public WorldTest
{
protected:
	std::unique_ptr<GraphicsContext> gfx = std::make_unique<GraphicsContext>();

	// The element under test at the centre, the assorted neighbours filling the 5 x 5
	// square around it, and energy particles over some of them.
	int PlaceScene(int type, int cx, int cy)
	{
		const int centre = sim->CreateParticle(PLACE_FORCED, cx, cy, type);
		int n = 0;
		for (auto [dx, dy] : Neighbours<2>) {
			const int neighbour = neighbourTypes[n++ % std::size(neighbourTypes)];
			Put(neighbour, cx + dx, cy + dy);
		}
		for (int energy : {PT_PROT, PT_NEUT, PT_PHOT, PT_ELEC})
			sim->CreateParticle(PLACE_FORCED, cx + energy % 3 - 1, cy + energy % 2, energy);
		sim->CreateParticle(PLACE_FORCED, cx, cy, PT_PROT);
		return centre;
	}
};

TEST_F(LightAndMatterHostileFieldsTest, EveryElementUpdatesAndDrawsWhateverItsFieldsHold)
{
	for (int type : familyElements) {
		ResetWorld();
		ASSERT_TRUE(sim->elements[type].Enabled) << type;
		int x = 100;
		for (const HostileValue &h : hostileValues) {
			const int centre = PlaceScene(type, x, 100);
			ASSERT_GE(centre, 0) << type;
			for (int i = 0; i <= sim->lastActiveIndex; i++)
				if (TypeAt(i))
					Spoil(Part(i), h);
			// Every particle of these families in the scene, the neighbours too.
			for (int i = 0; i <= sim->lastActiveIndex; i++) {
				const Particle &part = Part(i);
				const int t = part.type;
				if (!InFamilies(t) || !sim->elements[t].Update)
					continue;
				const int px = PixelOf(part.x), py = PixelOf(part.y);
				if (px >= UPDATE_MARGIN && px < XRES - UPDATE_MARGIN && py >= UPDATE_MARGIN &&
				    py < YRES - UPDATE_MARGIN)
					sim->elements[t].Update(*sim, i, px, py, 3, 3, sim->parts, sim->pmap);
			}
			DrawEveryParticle(*sim, *gfx);
			x += 40;
		}
		Step(3);
		DrawEveryParticle(*sim, *gfx);
	}
}

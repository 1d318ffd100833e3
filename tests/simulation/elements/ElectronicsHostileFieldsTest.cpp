#include "simulation/GraphicsContext.h"
#include "simulation/WorldFixture.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/HostileFields.h"

#include <memory>

// Saves, scripts and the property tool may write any value into any field. Every element
// of the electronics, powered, sensor and clone families must update and draw without
// undefined behaviour whatever its own fields and its neighbours' fields hold; the
// sanitizer build turns any overflow, bad cast or stray read into a failure here.

namespace
{
constexpr int familyElements[] = {
    PT_SPRK, PT_METL, PT_PSCN, PT_NSCN, PT_INST, PT_INWR, PT_NTCT, PT_PTCT, PT_ETRD,  PT_TESC,
    PT_INSL, PT_SWCH, PT_EMP,  PT_ARAY, PT_BRAY, PT_CRAY, PT_DRAY, PT_PUMP, PT_GPMP,  PT_HSWC,
    PT_PVOD, PT_STOR, PT_DLAY, PT_LCRY, PT_DTEC, PT_TSNS, PT_LSNS, PT_PSNS, PT_INVIS, PT_BTRY,
    PT_TUNG, PT_WIFI, PT_WIRE, PT_CLNE, PT_BCLN, PT_PCLN, PT_PBCN,
};

// What stands around the particle under test: conductors and sparks of several kinds,
// devices the rules single out, light and loose matter.
constexpr int neighbourTypes[] = {
    PT_METL, PT_PSCN, PT_NSCN, PT_INST, PT_WATR, PT_FILT, PT_BRAY, PT_STOR, PT_LIFE, PT_SWCH, PT_DLAY, PT_WIFI,
    PT_LCRY, PT_PPIP, PT_EMP,  PT_ETRD, PT_NBLE, PT_INWR, PT_WIRE, PT_QRTZ, PT_PUMP, PT_SOAP, PT_O2,
};
} // namespace

class ElectronicsHostileFieldsTest : public WorldTest
{
protected:
	std::unique_ptr<GraphicsContext> gfx = std::make_unique<GraphicsContext>();

	// The element under test at the centre, in the place of a conductor when it is a
	// spark, and the assorted neighbours filling the 5 x 5 square around it.
	int PlaceScene(int type, int cx, int cy)
	{
		int centre;
		if (type == PT_SPRK) {
			Put(PT_METL, cx, cy);
			centre = Put(PT_SPRK, cx, cy);
		} else
			centre = Put(type, cx, cy);
		int n = 0;
		for (auto [dx, dy] : Neighbours<2>) {
			const int neighbour = neighbourTypes[n++ % std::size(neighbourTypes)];
			Put(neighbour, cx + dx, cy + dy);
		}
		// Sparks in some of them, and light on top.
		Put(PT_SPRK, cx - 1, cy);
		Put(PT_SPRK, cx, cy + 1);
		Put(PT_PHOT, cx + 1, cy + 1);
		Put(PT_SPRK, cx + 2, cy - 1);
		return centre;
	}
};

TEST_F(ElectronicsHostileFieldsTest, EveryElementUpdatesAndDrawsWhateverItsFieldsHold)
{
	for (int type : familyElements) {
		ResetWorld();
		ASSERT_TRUE(sim->elements[type].Enabled) << type;
		for (std::size_t k = 0; k < hostileValues.size(); k++) {
			const HostileValue &h = hostileValues[k];
			int x, y;
			ScenePlace(int(k), x, y);
			const int centre = PlaceScene(type, x, y);
			ASSERT_GE(centre, 0) << type;
			for (int i = 0; i <= sim->lastActiveIndex; i++)
				if (TypeAt(i))
					i == centre ? Spoil(Part(i), h) : SpoilNeighbour(Part(i), h);
			if (sim->elements[type].Update)
				sim->elements[type].Update(*sim, centre, x, y, 0, 0, sim->parts, sim->pmap);
			DrawEveryParticle(*sim, *gfx);
		}
		Step(3);
		DrawEveryParticle(*sim, *gfx);
	}
}

#include "simulation/GraphicsContext.h"
#include "simulation/WorldFixture.h"
#include "simulation/elements/ElementClasses.h"

#include <climits>
#include <limits>
#include <memory>

// Saves, scripts and the property tool may write any value into any field. Every element
// of the electronics, powered, sensor and clone families must update and draw without
// undefined behaviour whatever its own fields and its neighbours' fields hold; the
// sanitizer build turns any overflow, bad cast or stray read into a failure here.

namespace
{
struct Hostile
{
	const char *name;
	int integer; // life, ctype, tmp, tmp2
	float real;  // temp, pavg0, pavg1, vx, vy
	unsigned int colour;
};

constexpr Hostile hostileValues[] = {
    {"negative", INT_MIN, -1e30f, 0x80000000u},
    {"slightly negative", -7, -300.0f, 0x01020304u},
    {"huge", INT_MAX, 1e30f, 0xFFFFFFFFu},
    {"no number", 1 << 30, std::numeric_limits<float>::quiet_NaN(), 0xFF000000u},
};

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

	void Spoil(int slot, const Hostile &h)
	{
		Particle &part = Part(slot);
		part.life = h.integer;
		part.ctype = h.integer;
		part.tmp = h.integer;
		part.tmp2 = h.integer;
		part.temp = h.real;
		part.pavg0 = h.real;
		part.pavg1 = h.real;
		part.vx = h.real;
		part.vy = h.real;
		part.dcolour = h.colour;
	}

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

	void DrawAll()
	{
		for (int i = 0; i <= sim->lastActiveIndex; i++) {
			const Particle &part = Part(i);
			if (!IsElementId(part.type) || !sim->elements[part.type].Graphics)
				continue;
			int mode = 0, a = 255, r = 10, g = 20, b = 30, fa = 0, fr = 0, fg = 0, fb = 0;
			sim->elements[part.type].Graphics(*gfx, part, 50, 50, mode, a, r, g, b, fa, fr, fg, fb);
		}
	}
};

TEST_F(ElectronicsHostileFieldsTest, EveryElementUpdatesAndDrawsWhateverItsFieldsHold)
{
	gfx->sim = sim;
	for (int type : familyElements) {
		ResetWorld();
		ASSERT_TRUE(sim->elements[type].Enabled) << type;
		int x = 100;
		for (const Hostile &h : hostileValues) {
			const int centre = PlaceScene(type, x, 100);
			ASSERT_GE(centre, 0) << type;
			for (int i = 0; i <= sim->lastActiveIndex; i++)
				if (TypeAt(i))
					Spoil(i, h);
			if (sim->elements[type].Update)
				sim->elements[type].Update(*sim, centre, x, 100, 0, 0, sim->parts, sim->pmap);
			DrawAll();
			x += 40;
		}
		Step(3);
		DrawAll();
	}
}

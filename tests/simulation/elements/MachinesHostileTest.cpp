#include "simulation/GraphicsContext.h"
#include "simulation/WorldFixture.h"

#include <cmath>
#include <limits>
#include <memory>

// Saves, scripts and the property tool may write any value into any field. Every
// element of the machines, stickmen and special families must step and draw such a
// particle, among neighbours that are as odd, without reading or writing out of bounds.
class MachinesHostileTest : public WorldTest
{
protected:
	struct Hostile
	{
		const char *name;
		int value;
		float real;
	};

	// Empties the square the test builds in, and what it left elsewhere.
	void ClearAround(int x, int y)
	{
		for (int i = 0; i <= sim->lastActiveIndex; i++)
			if (Part(i).type)
				sim->KillParticle(i);
		// Stickmen waiting in a portal keep their records.
		std::memset(sim->portalBuffer, 0, sizeof(sim->portalBuffer));
		for (StickmanRecord *record : {&sim->player, &sim->player2})
			record->spawned = 0;
		for (StickmanRecord &record : sim->fighters)
			record.spawned = 0;
		sim->fighterCount = 0;
		for (int cy = (y - 40) / CELL; cy <= (y + 40) / CELL; cy++)
			for (int cx = (x - 40) / CELL; cx <= (x + 40) / CELL; cx++) {
				sim->pressure[cy][cx] = sim->velocityX[cy][cx] = sim->velocityY[cy][cx] = 0.0f;
				sim->gravityMass[cy][cx] = 0.0f;
			}
	}

	static void Spoil(Particle &part, const Hostile &h)
	{
		part.life = h.value;
		part.ctype = h.value;
		part.tmp = h.value;
		part.tmp2 = h.value;
		part.temp = h.real;
		part.pavg0 = h.real;
		part.pavg1 = h.real;
		part.vx = h.real;
		part.vy = h.real;
		part.dcolour = unsigned(h.value);
	}
};

TEST_F(MachinesHostileTest, EveryElementStepsAndDrawsOddFieldsSafely)
{
	const int elements[] = {PT_STKM, PT_STKM2, PT_FIGH, PT_PIPE, PT_PPIP, PT_PRTI, PT_PRTO, PT_TRON,
	                        PT_PSTN, PT_FRME,  PT_VOID, PT_DMND, PT_BHOL, PT_WHOL, PT_CONV, PT_NBHL,
	                        PT_NWHL, PT_ACEL,  PT_DCEL, PT_FRAY, PT_RPEL, PT_DMG,  PT_GBMB};
	// What they meet: their own kind, their partners, and things they take in.
	const int neighbours[] = {PT_PIPE, PT_PRTI, PT_PSTN, PT_FRME, PT_STOR, PT_WATR,
	                          PT_SPRK, PT_LIFE, PT_FIGH, PT_TRON, PT_PHOT, PT_PPIP};
	const Hostile values[] = {
	    {"negative", -7, -1e4f},
	    {"minimum", std::numeric_limits<int>::min(), -std::numeric_limits<float>::max()},
	    {"maximum", std::numeric_limits<int>::max(), std::numeric_limits<float>::max()},
	    {"huge", 0x7FFFFF00, 1e30f},
	    {"infinite", 1 << 30, std::numeric_limits<float>::infinity()},
	    {"nan", 0x40000000, std::numeric_limits<float>::quiet_NaN()},
	};
	auto gfx = std::make_unique<GraphicsContext>();
	gfx->sim = sim;
	constexpr int X = 200, Y = 200;
	for (int type : elements) {
		ResetWorld();
		for (const Hostile &h : values) {
			SCOPED_TRACE(testing::Message() << "element " << type << ", " << h.name);
			ClearAround(X, Y);
			int n = 0;
			for (auto [dx, dy] : Neighbours<2>) {
				const int other = neighbours[n++ % std::size(neighbours)];
				const int slot = Put(other == PT_SPRK ? PT_METL : other, X + dx, Y + dy);
				if (slot < 0)
					continue;
				if (other == PT_SPRK)
					sim->ChangeParticleType(slot, X + dx, Y + dy, PT_SPRK);
				Spoil(Part(slot), h);
			}
			const int slot = sim->CreateParticle(PLACE_FORCED, X, Y, type);
			ASSERT_GE(slot, 0) << type;
			Spoil(Part(slot), h);
			if (type == PT_FIGH || type == PT_STKM || type == PT_STKM2)
				Part(slot).tmp = 0; // a fighter with a record, hostile legs below
			for (StickmanRecord *record : {&sim->player, &sim->player2, &sim->fighters[0]}) {
				record->element = h.value;
				record->command = 0xFF;
				record->previousCommand = 0xFF;
				for (float &point : record->legPoints)
					point = h.real;
			}
			const Element &element = sim->elements[type];
			for (int frame = 0; frame < 3; frame++) {
				if (element.Update && Part(slot).type == type)
					element.Update(*sim, slot, X, Y, 1, 1, sim->parts, sim->pmap);
				for (int i = 0; i <= sim->lastActiveIndex; i++) {
					const Particle &part = Part(i);
					if (!IsElementId(part.type))
						continue;
					int mode = 1, a = 255, r = 0, g = 0, b = 0, fa = 0, fr = 0, fg = 0, fb = 0;
					if (ElementGraphicsFn draw = sim->elements[part.type].Graphics)
						draw(*gfx, part, X, Y, mode, a, r, g, b, fa, fr, fg, fb);
				}
			}
			Step(2);
		}
	}
}

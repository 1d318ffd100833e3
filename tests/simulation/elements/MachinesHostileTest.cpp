#include "simulation/GraphicsContext.h"
#include "simulation/WorldFixture.h"
#include "simulation/elements/HostileFields.h"

#include <memory>

// Saves, scripts and the property tool may write any value into any field. Every
// element of the machines, stickmen and special families must step and draw such a
// particle, among neighbours that are as odd, without reading or writing out of bounds.
class MachinesHostileTest : public WorldTest
{
protected:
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
};

TEST_F(MachinesHostileTest, EveryElementStepsAndDrawsOddFieldsSafely)
{
	const int elements[] = {PT_STKM, PT_STKM2, PT_FIGH, PT_PIPE, PT_PPIP, PT_PRTI, PT_PRTO, PT_TRON,
	                        PT_PSTN, PT_FRME,  PT_VOID, PT_DMND, PT_BHOL, PT_WHOL, PT_CONV, PT_NBHL,
	                        PT_NWHL, PT_ACEL,  PT_DCEL, PT_FRAY, PT_RPEL, PT_DMG,  PT_GBMB};
	// What they meet: their own kind, their partners, and things they take in.
	const int neighbours[] = {PT_PIPE, PT_PRTI, PT_PSTN, PT_FRME, PT_STOR, PT_WATR,
	                          PT_SPRK, PT_LIFE, PT_FIGH, PT_TRON, PT_PHOT, PT_PPIP};
	auto gfx = std::make_unique<GraphicsContext>();
	gfx->sim = sim;
	constexpr int X = 200, Y = 200;
	for (int type : elements) {
		ResetWorld();
		for (std::size_t k = 0; k < hostileValues.size(); k++) {
			const HostileValue &h = hostileValues[k];
			SCOPED_TRACE(testing::Message() << "element " << type << ", row " << k);
			ClearAround(X, Y);
			int n = 0;
			for (auto [dx, dy] : Neighbours<2>) {
				const int other = neighbours[n++ % std::size(neighbours)];
				const int slot = Put(other == PT_SPRK ? PT_METL : other, X + dx, Y + dy);
				if (slot < 0)
					continue;
				if (other == PT_SPRK)
					sim->ChangeParticleType(slot, X + dx, Y + dy, PT_SPRK);
				SpoilNeighbour(Part(slot), h);
			}
			const int slot = sim->CreateParticle(PLACE_FORCED, X, Y, type);
			ASSERT_GE(slot, 0) << type;
			Spoil(Part(slot), h);
			if (type == PT_FIGH || type == PT_STKM || type == PT_STKM2)
				Part(slot).tmp = 0; // a fighter with a record, hostile legs below
			for (StickmanRecord *record : {&sim->player, &sim->player2, &sim->fighters[0]}) {
				record->element = h.ctype;
				record->command = 0xFF;
				record->previousCommand = 0xFF;
				for (float &point : record->legPoints)
					point = h.vx;
			}
			const Element &element = sim->elements[type];
			for (int frame = 0; frame < 3; frame++) {
				if (element.Update && Part(slot).type == type)
					element.Update(*sim, slot, X, Y, 1, 1, sim->parts, sim->pmap);
				DrawEveryParticle(*sim, *gfx);
			}
			Step(2);
		}
	}
}

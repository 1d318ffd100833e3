#include "simulation/elements/ElementCalls.h"
#include "simulation/elements/HostileFields.h"

#include <span>

// Saves, scripts and the property tool may write anything into any field. Every element of
// the fire, explosive, gas and fuel families must then still run and draw without undefined
// behaviour, beside neighbours that are just as strange. Run under the sanitizers.
namespace
{
constexpr int Family[] = {
    PT_FIRE, PT_LAVA, PT_PLSM, PT_CFLM, PT_EMBR, PT_THDR, PT_LIGH, PT_DEST, PT_BOMB, PT_C5,   PT_BANG, PT_GUNP, PT_NITR,
    PT_PLEX, PT_RBDM, PT_LRBD, PT_THRM, PT_FUSE, PT_FSEP, PT_IGNT, PT_FIRW, PT_FWRK, PT_NBLE, PT_O2,   PT_CO2,  PT_H2,
    PT_GAS,  PT_WTRV, PT_SMKE, PT_CAUS, PT_FOG,  PT_BOYL, PT_OIL,  PT_WOOD, PT_DESL, PT_COAL, PT_BCOL,
};

// Neighbours that the family's rules look for.
constexpr int Neighbourhood[] = {
    PT_WATR, PT_METL, PT_FIRE, PT_THRM, PT_COAL, PT_LAVA, PT_GAS,  PT_INSL, PT_VOID, PT_PVOD, PT_DESL, PT_H2,
    PT_O2,   PT_PLSM, PT_BANG, PT_IGNT, PT_RBDM, PT_HEAC, PT_PLUT, PT_CLNE, PT_GLAS, PT_SPNG, PT_ICEI, PT_C5,
};

} // namespace

class FireFamilyHostileFieldsTest : public ElementTest
{
protected:
	// A particle of `type` at (x, y) in a ring of assorted neighbours, all with the given fields.
	int Surround(int type, int x, int y, const HostileValue &fields, std::size_t shift)
	{
		std::size_t n = shift;
		for (auto [dx, dy] : Neighbours<2>) {
			const int other = Put(Neighbourhood[n++ % std::size(Neighbourhood)], x + dx, y + dy);
			if (other >= 0)
				SpoilNeighbour(Part(other), fields);
		}
		const int self = sim->CreateParticle(PLACE_FORCED, x, y, type);
		Spoil(Part(self), fields);
		return self;
	}
};

TEST_F(FireFamilyHostileFieldsTest, EveryRoutineRunsCleanOnAnyFieldValues)
{
	constexpr std::pair<int, int> places[] = {
	    {UPDATE_MARGIN, UPDATE_MARGIN}, {XRES - 1 - UPDATE_MARGIN, YRES - 1 - UPDATE_MARGIN}, {800, 450}};
	std::size_t shift = 0;
	for (const int type : Family) {
		for (const HostileValue &fields : hostileValues) {
			for (auto [x, y] : places) {
				RemoveAll();
				for (auto &row : std::span(sim->pressure, YCELLS))
					for (float &cell : row)
						cell = 0.0f;
				sim->pressure[y / CELL][x / CELL] = fields.temp;
				sim->legacyHeat = int(shift % 2);
				sim->ambientHeatEnabled = int(shift % 3 == 0);
				const int self = Surround(type, x, y, fields, shift++);
				ASSERT_GE(self, 0);
				for (int frame = 0; frame < 3 && TypeAt(self) == type; frame++) {
					const Particle copy = Part(self);
					Draw(copy);
					if (sim->elements[type].Update)
						Update(self);
				}
				for (int i = 0; i <= sim->lastActiveIndex; i++)
					if (sim->parts[i].type)
						Draw(sim->parts[i]);
				Step();
			}
		}
	}
	sim->legacyHeat = 0;
}

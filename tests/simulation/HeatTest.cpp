#include "simulation/LegacyReactions.h"
#include "simulation/WorldFixture.h"

#include "simulation/elements/ElementList.h"
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include <xmmintrin.h>

// Heat moves only when a particle wins its conduction draw, with odds HeatConduct / 250.
// These tests give the elements involved a conduction of 255, which always wins, so
// that one frame shows exactly one exchange.
class HeatTest : public WorldTest
{
protected:
	void SetUp() override { ResetWithFrozenAir(); }

	void AlwaysConducts(int type) { sim->elements[type].HeatConduct = 255; }

	int PutAt(int type, int x, int y, float temp)
	{
		const int slot = Put(type, x, y);
		Part(slot).temp = temp;
		return slot;
	}

	static std::uint32_t BitsOf(float value)
	{
		std::uint32_t bits;
		std::memcpy(&bits, &value, sizeof bits);
		return bits;
	}

	// What a particle at own and the neighbours sharing with it, at the temperatures around, settle on: their sum
	// in the scan's order, the particle's own added last, divided by their number.
	static float SettledAmong(float own, const std::vector<float> &around)
	{
		float sum = 0.0f;
		for (const float temp : around)
			sum += temp;
		return (own + sum) / float(around.size() + 1);
	}

	static bool KeepsAmong(float temp, std::size_t sharing)
	{
		return BitsOf(SettledAmong(temp, std::vector<float>(sharing, temp))) == BitsOf(temp);
	}

	// Above room temperature, the first that keeps among eight that share but not among four.
	static float KeptOnlyAmongEight()
	{
		float temp = 295.15f;
		while (!KeepsAmong(temp, 8) || KeepsAmong(temp, 4))
			temp = std::nextafter(temp, 1000.0f);
		return temp;
	}
};

TEST_F(HeatTest, TwoNeighboursMeetAtTheirAverage)
{
	AlwaysConducts(PT_DMND);
	const int cold = PutAt(PT_DMND, 100, 100, 300.0f);
	const int hot = PutAt(PT_DMND, 101, 100, 500.0f);
	Step();
	EXPECT_FLOAT_EQ(Part(cold).temp, 400.0f);
	EXPECT_FLOAT_EQ(Part(hot).temp, 400.0f);
}

TEST_F(HeatTest, FiltersStayOutOfTheHeatOfLightButNotOfWater)
{
	AlwaysConducts(PT_FILT);
	AlwaysConducts(PT_PHOT);
	AlwaysConducts(PT_WATR);
	const int filter = PutAt(PT_FILT, 100, 100, 300.0f);
	const int photon = PutAt(PT_PHOT, 101, 100, 900.0f);
	Part(photon).vx = Part(photon).vy = 0.0f;
	sim->BeginFrame();
	sim->StepParticles(photon, photon);
	EXPECT_FLOAT_EQ(Part(filter).temp, 300.0f);
	EXPECT_FLOAT_EQ(Part(photon).temp, 900.0f);

	const int water = PutAt(PT_WATR, 100, 101, 500.0f);
	sim->StepParticles(water, water);
	EXPECT_FLOAT_EQ(Part(filter).temp, 400.0f);
}

// Water boils at 373 K, and every unit of pressure moves that point by 2 K: up under pressure, down where the
// air is thin, so that water a little below its boiling point boils there.
TEST_F(HeatTest, PressureRaisesTheBoilingPointOfWater)
{
	struct Case
	{
		float temp, pressure;
		int becomes;
	};
	for (auto [temp, pressure, becomes] :
	     {Case{373.5f, 2.0f, PT_WATR}, Case{373.5f, 0.0f, PT_WTRV}, Case{373.5f, -2.0f, PT_WTRV},
	      Case{372.0f, 0.0f, PT_WATR}, Case{372.0f, -1.0f, PT_WTRV}}) {
		ResetWithFrozenAir();
		AlwaysConducts(PT_WATR);
		const int water = PutAt(PT_WATR, 100, 100, temp);
		PressureAt(100, 100) = pressure;
		Step();
		EXPECT_EQ(TypeAt(water), becomes) << temp << " K, pressure " << pressure;
	}
}

// Salt water, liquid nitrogen and steam feel the pressure even when a script has taken away
// the liquid or gas property that would make them: 2 of pressure moves their threshold by 4 K.
TEST_F(HeatTest, SaltWaterNitrogenAndSteamFeelThePressureWhateverTheirState)
{
	struct Case
	{
		int type;
		float temp, pressure;
		bool changes;
	};
	for (auto [type, temp, pressure, changes] :
	     {Case{PT_SLTW, 384.0f, 2.0f, false}, Case{PT_SLTW, 384.0f, 0.0f, true}, Case{PT_LNTG, 78.0f, 2.0f, false},
	      Case{PT_LNTG, 78.0f, 0.0f, true}, Case{PT_WTRV, 370.0f, -2.0f, false}, Case{PT_WTRV, 370.0f, 0.0f, true}}) {
		ResetWithFrozenAir();
		AlwaysConducts(type);
		sim->elements[type].Properties = TYPE_SOLID;
		const int slot = PutAt(type, 100, 100, temp);
		PressureAt(100, 100) = pressure;
		Step();
		EXPECT_EQ(TypeAt(slot) != type, changes) << "type " << type << " at " << temp << " K, pressure " << pressure;
	}
}

TEST_F(HeatTest, SteamCondensesIntoWaterOrFreezesIntoRime)
{
	for (auto [temp, becomes] : {std::pair{272.9f, PT_RIME}, {273.0f, PT_DSTW}, {380.0f, PT_WTRV}}) {
		ResetWithFrozenAir();
		AlwaysConducts(PT_WTRV);
		const int steam = PutAt(PT_WTRV, 100, 100, temp);
		Step();
		EXPECT_EQ(TypeAt(steam), becomes) << temp << " K";
	}
}

TEST_F(HeatTest, IceMeltsBackIntoWhatItWasOrIntoWater)
{
	struct Case
	{
		int ctype;
		float temp;
		int becomes;
	};
	for (auto [ctype, temp, becomes] : {Case{0, 273.15f, PT_WATR}, Case{0, 273.0f, PT_ICEI}, Case{0, 200.0f, PT_ICEI},
	                                    Case{PT_ICEI, 280.0f, PT_WATR}, Case{PT_SLTW, 260.0f, PT_SLTW}}) {
		ResetWithFrozenAir();
		AlwaysConducts(PT_ICEI);
		const int ice = PutAt(PT_ICEI, 100, 100, temp);
		Part(ice).ctype = ctype;
		Step();
		EXPECT_EQ(TypeAt(ice), becomes) << "ctype " << ctype << " at " << temp;
		// Ice that has lost what it was takes up water at its first exchange, cold as it is.
		if (becomes == PT_ICEI) {
			EXPECT_EQ(Part(ice).ctype, PT_WATR) << "ctype " << ctype << " at " << temp;
		}
	}
}

TEST_F(HeatTest, LavaSetsIntoStoneAndGlowsByItsHeat)
{
	AlwaysConducts(PT_LAVA);
	const int cooling = PutAt(PT_LAVA, 100, 100, 972.0f);
	const int molten = PutAt(PT_LAVA, 200, 100, 973.0f);
	Part(cooling).ctype = Part(molten).ctype = 0;
	Step();
	EXPECT_EQ(TypeAt(cooling), PT_STNE);
	EXPECT_EQ(TypeAt(molten), PT_LAVA);
	EXPECT_EQ(Part(molten).life, 39); // (973 - 700) / 7
}

TEST_F(HeatTest, LavaThatAScriptMadeSolidStillGlows)
{
	// As a solid, lava at the top of the scale lies within the temperatures at which its state keeps.
	AlwaysConducts(PT_LAVA);
	sim->elements[PT_LAVA].Properties = TYPE_SOLID;
	const int lava = PutAt(PT_LAVA, 100, 100, MAX_TEMP);
	Part(lava).ctype = 0;
	Part(lava).life = 0;
	Step();
	EXPECT_EQ(TypeAt(lava), PT_LAVA);
	EXPECT_EQ(Part(lava).life, 400);
}

TEST_F(HeatTest, LavaSetsIntoWhatMeltedIt)
{
	struct Case
	{
		int ctype;
		float temp;
		int becomes;
	};
	for (auto [ctype, temp, becomes] :
	     {Case{PT_GLAS, 1000.0f, PT_GLAS}, Case{PT_GLAS, 2000.0f, PT_LAVA}, Case{PT_TUNG, 3000.0f, PT_TUNG},
	      Case{PT_LAVA, 900.0f, PT_STNE}, Case{PT_PLUT, 500.0f, PT_LAVA}}) {
		ResetWithFrozenAir();
		AlwaysConducts(PT_LAVA);
		const int lava = PutAt(PT_LAVA, 100, 100, temp);
		Part(lava).ctype = ctype;
		Step();
		EXPECT_EQ(TypeAt(lava), becomes) << "ctype " << ctype << " at " << temp;
	}
}

TEST_F(HeatTest, StoneMeltsIntoLavaThatRemembersIt)
{
	AlwaysConducts(PT_STNE);
	AlwaysConducts(PT_BRMT);
	const int stone = PutAt(PT_STNE, 100, 100, 1500.0f);
	const int rust = PutAt(PT_BRMT, 200, 100, 1500.0f);
	Step();
	EXPECT_EQ(TypeAt(stone), PT_LAVA);
	EXPECT_EQ(Part(stone).ctype, PT_STNE);
	EXPECT_EQ(TypeAt(rust), PT_LAVA);
	EXPECT_EQ(Part(rust).ctype, PT_BMTL) << "broken metal melts as metal";
}

TEST_F(HeatTest, BoilingPushesTheAirAside)
{
	AlwaysConducts(PT_WATR);
	PutAt(PT_WATR, 100, 100, 400.0f);
	Step();
	EXPECT_FLOAT_EQ(PressureAt(100, 100), 0.5f);
}

TEST_F(HeatTest, WeakenedMetalBreaksUnderLessPressure)
{
	struct Case
	{
		float pressure;
		int tmp, becomes;
	};
	for (auto [pressure, tmp, becomes] :
	     {Case{1.5f, 0, PT_BMTL}, Case{1.5f, 1, PT_BRMT}, Case{2.6f, 0, PT_BRMT}, Case{0.5f, 1, PT_BMTL}}) {
		ResetWithFrozenAir();
		const int metal = Put(PT_BMTL, 100, 100);
		Part(metal).tmp = tmp;
		PressureAt(100, 100) = pressure;
		Step();
		EXPECT_EQ(TypeAt(metal), becomes) << "pressure " << pressure << " tmp " << tmp;
	}
}

TEST_F(HeatTest, AParticleThatDoesNotConductNeverChangesStateByHeat)
{
	sim->elements[PT_ICEI].HeatConduct = 0;
	const int ice = PutAt(PT_ICEI, 100, 100, 500.0f);
	Step(20);
	EXPECT_EQ(TypeAt(ice), PT_ICEI);
	EXPECT_FLOAT_EQ(Part(ice).temp, 500.0f);
	EXPECT_EQ(sim->airField->blockHeat[25][25], 1) << "it counts as insulating the air heat";
}

// Whether or not a particle exchanges heat this frame, a temperature outside the range comes back into it.
TEST_F(HeatTest, TemperaturesStayWithinTheirRange)
{
	for (const int conductivity : {255, 0}) {
		ResetWithFrozenAir();
		sim->elements[PT_DMND].HeatConduct = conductivity;
		const int hot = PutAt(PT_DMND, 100, 100, 20000.0f);
		const int cold = PutAt(PT_DMND, 200, 100, -50.0f);
		const int top = PutAt(PT_DMND, 300, 100, MAX_TEMP);
		Step();
		EXPECT_FLOAT_EQ(Part(hot).temp, MAX_TEMP) << "conductivity " << conductivity;
		EXPECT_FLOAT_EQ(Part(cold).temp, MIN_TEMP) << "conductivity " << conductivity;
		EXPECT_FLOAT_EQ(Part(top).temp, MAX_TEMP) << "conductivity " << conductivity;
	}
}

TEST_F(HeatTest, AmbientHeatWarmsAParticleAndCoolsTheAir)
{
	AlwaysConducts(PT_DMND);
	sim->ambientHeatEnabled = 1;
	const int stone = PutAt(PT_DMND, 100, 100, 300.0f);
	sim->ambientHeat[25][25] = 400.0f;
	sim->BeginFrame(); // moves the air heat
	const float air = sim->ambientHeat[25][25];
	sim->StepParticles(0, NPART);
	const float gain = float((air - 300.0f) * 0.04);
	EXPECT_FLOAT_EQ(Part(stone).temp, 300.0f + gain);
	EXPECT_FLOAT_EQ(sim->ambientHeat[25][25], air - gain);
}

// The exchange is worked out in double precision, and each side rounds its own sum: rounding the
// exchange to float first moves these two temperatures by a last bit.
TEST_F(HeatTest, AmbientExchangeIsRoundedOnlyWhereItIsStored)
{
	for (auto [temp, air] : {std::pair{236.3457794189453f, 3865.571044921875f}, {2287.622314453125f, 9452.70703125f}}) {
		ResetWithFrozenAir();
		AlwaysConducts(PT_DMND);
		sim->ambientHeatEnabled = 1;
		const int stone = PutAt(PT_DMND, 100, 100, temp);
		sim->BeginFrame();
		sim->ambientHeat[25][25] = air;
		sim->StepParticles(0, NPART);
		const double exchange = double(air - temp) * 0.04;
		const float expected = float(temp + exchange);
		ASSERT_NE(expected, temp + float(exchange)) << "the case must tell the two roundings apart";
		EXPECT_EQ(Part(stone).temp, expected) << "from " << temp;
		EXPECT_EQ(sim->ambientHeat[25][25], float(air - exchange)) << "from " << temp;
	}
}

TEST_F(HeatTest, WithoutHeatSimulationWaterBoilsByTouchingFire)
{
	sim->legacyHeat = 1;
	sim->elements[PT_FIRE].Update = nullptr; // fire that stays fire
	sim->elements[PT_WATR].Update = nullptr; // water that does not put the fire out first
	sim->elements[PT_FIRE].Properties &= ~(PROP_LIFE_DEC | PROP_LIFE_KILL | PROP_LIFE_KILL_DEC);
	const int water = PutAt(PT_WATR, 100, 100, 295.15f);
	sim->CreateParticle(PLACE_FORCED, 101, 100, PT_FIRE);
	sim->elements[PT_WATR].Falldown = 0;
	sim->elements[PT_WATR].Gravity = 0.0f;
	Step(100);
	EXPECT_EQ(TypeAt(water), PT_WTRV);
	EXPECT_FLOAT_EQ(Part(water).temp, 295.15f) << "no heat moves";
}

TEST_F(HeatTest, WithoutHeatSimulationPressureTurnsOilAndGasIntoEachOther)
{
	sim->legacyHeat = 1;
	struct Case
	{
		int type;
		float pressure;
		int becomes;
	};
	for (auto [type, pressure, becomes] : {Case{PT_OIL, -6.0f, PT_OIL}, Case{PT_OIL, -6.5f, PT_GAS},
	                                       Case{PT_GAS, 6.0f, PT_GAS}, Case{PT_GAS, 6.5f, PT_OIL}}) {
		ResetWithFrozenAir();
		sim->legacyHeat = 1;
		const int slot = Put(type, 100, 100);
		PressureAt(100, 100) = pressure;
		Step();
		EXPECT_EQ(TypeAt(slot), becomes) << type << " at " << pressure;
	}
}

TEST_F(HeatTest, LavaWithATemperatureOfNoNumberStaysLava)
{
	// Scripts and the property tool may write anything into a temperature.
	AlwaysConducts(PT_LAVA);
	const int lava = PutAt(PT_LAVA, 100, 100, std::numeric_limits<float>::quiet_NaN());
	Step();
	EXPECT_EQ(TypeAt(lava), PT_LAVA);
	EXPECT_EQ(Part(lava).life, 0);
}

// Diesel under heavy pressure bursts into fire; with fire disabled it goes instead, and the
// slot it leaves must keep its link in the free chain rather than take a fire's life.
TEST_F(HeatTest, WithoutHeatSimulationCompressedDieselBurnsOrGoes)
{
	for (bool fireEnabled : {true, false}) {
		ResetWithFrozenAir();
		sim->legacyHeat = 1;
		sim->elements[PT_FIRE].Enabled = fireEnabled;
		const int diesel = Put(PT_DESL, 100, 100);
		PressureAt(100, 100) = 12.5f;
		const int headBefore = sim->freeHead;
		LegacyElementUpdate(*sim, diesel, 100, 100, 8, 8, sim->parts, sim->pmap);
		if (fireEnabled) {
			EXPECT_EQ(TypeAt(diesel), PT_FIRE);
			EXPECT_GE(Part(diesel).life, 120);
			EXPECT_LT(Part(diesel).life, 170);
		} else {
			EXPECT_EQ(TypeAt(diesel), 0);
			EXPECT_EQ(sim->freeHead, diesel);
			EXPECT_EQ(Part(diesel).life, headBefore) << "the chain goes on where it went before";
		}
	}
}

// A heat switch conducts only while it is on (life 10), whether it is the particle taking
// its turn or one of the neighbours, and whatever the type of the particle next to it.
TEST_F(HeatTest, OnlyASwitchedOnHeatSwitchTakesPartInTheExchange)
{
	struct Case
	{
		int centre;
		int centreLife;
		float expected; // the centre's temperature after its turn
	};
	for (const Case c : {Case{PT_HSWC, 10, 500.0f}, Case{PT_HSWC, 0, 700.0f}, Case{PT_DMND, 0, 500.0f}}) {
		ResetWithFrozenAir();
		AlwaysConducts(PT_HSWC);
		AlwaysConducts(PT_DMND);
		const int centre = PutAt(c.centre, 100, 100, 700.0f);
		Part(centre).life = c.centreLife;
		const int on = PutAt(PT_HSWC, 99, 100, 500.0f);
		Part(on).life = 10;
		const int off = PutAt(PT_HSWC, 101, 100, 900.0f);
		Part(off).life = 0;
		const int diamond = PutAt(PT_DMND, 100, 101, 300.0f);
		sim->BeginFrame();
		sim->StepParticles(centre, centre);
		EXPECT_FLOAT_EQ(Part(centre).temp, c.expected) << "centre type " << c.centre << " life " << c.centreLife;
		EXPECT_FLOAT_EQ(Part(off).temp, 900.0f) << "a switch that is off keeps its heat";
		const bool exchanges = c.centre != PT_HSWC || c.centreLife == 10;
		EXPECT_FLOAT_EQ(Part(on).temp, exchanges ? c.expected : 500.0f);
		EXPECT_FLOAT_EQ(Part(diamond).temp, exchanges ? c.expected : 300.0f);
	}
}

// A particle inside a block shares with all eight neighbours at once, whatever they are made of, as long as
// they conduct; one that does not, or a gap, leaves the rest to share among themselves. A script may retype a
// particle after the map was built: the particle's own type decides, not the one the map still names.
TEST_F(HeatTest, AParticleInsideABlockSharesWithEveryNeighbourThatConducts)
{
	struct Case
	{
		int corner; // the last neighbour in the scan: 0 leaves its pixel empty
		float expected;
		int mapped = 0; // when set, the corner was this type while the map was built
	};
	// The centre at 900 and the neighbours at 100, 200, ... 800 in the scan's order: all nine meet at 500;
	// without the corner's 800 the other eight meet at 3700 / 8.
	for (const Case c : {Case{PT_METL, 500.0f}, Case{PT_DMND, 500.0f}, Case{PT_INSL, 462.5f}, Case{0, 462.5f},
	                     Case{PT_METL, 500.0f, PT_INSL}, Case{PT_INSL, 462.5f, PT_METL}}) {
		ResetWithFrozenAir();
		AlwaysConducts(PT_METL);
		AlwaysConducts(PT_DMND);
		const int centre = PutAt(PT_METL, 100, 100, 900.0f);
		std::vector<int> neighbours;
		for (auto [dx, dy] : Neighbours<1>) {
			const float temp = 100.0f * float(neighbours.size() + 1);
			const bool isCorner = neighbours.size() == 7;
			if (isCorner && !c.corner)
				break;
			const int mappedAs = !isCorner ? PT_METL : c.mapped ? c.mapped : c.corner;
			neighbours.push_back(PutAt(mappedAs, 100 + dx, 100 + dy, temp));
		}
		sim->BeginFrame();
		if (c.mapped)
			Part(neighbours[7]).type = c.corner;
		sim->StepParticles(centre, centre);
		EXPECT_FLOAT_EQ(Part(centre).temp, c.expected) << "corner " << c.corner << ", mapped as " << c.mapped;
		for (std::size_t k = 0; k < 7; k++)
			EXPECT_FLOAT_EQ(Part(neighbours[k]).temp, c.expected) << "corner " << c.corner << ", neighbour " << k;
		if (c.corner == PT_INSL) {
			EXPECT_FLOAT_EQ(Part(neighbours[7]).temp, 800.0f) << "an insulator keeps its heat";
		}
	}
}

// Saves and scripts can leave a temperature that is no number. Whether a particle's neighbours are all of its own
// kind or not, the same temperatures shared in the same order must come out as the same bits: which of two such
// values an addition passes on may not depend on which way the exchange was worked out.
TEST_F(HeatTest, ABlockSettlesToTheSameBitsAsAMixedNeighbourhood)
{
	const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
	for (auto [own, first] : {std::pair{nan, -nan}, {-nan, nan}, {nan, inf}, {inf, -inf}}) {
		std::uint32_t settled[2];
		for (const int corner : {PT_METL, PT_DMND}) {
			ResetWithFrozenAir();
			AlwaysConducts(PT_METL);
			AlwaysConducts(PT_DMND);
			const int centre = PutAt(PT_METL, 100, 100, own);
			int k = 0;
			for (auto [dx, dy] : Neighbours<1>) {
				PutAt(k == 7 ? corner : PT_METL, 100 + dx, 100 + dy, k == 0 ? first : 300.0f);
				k++;
			}
			sim->BeginFrame();
			sim->StepParticles(centre, centre);
			std::memcpy(&settled[corner == PT_DMND], &Part(centre).temp, sizeof(float));
			if (std::isnan(own)) {
				EXPECT_EQ(std::signbit(Part(centre).temp), std::signbit(own)) << "the particle's own NaN comes first";
			}
		}
		EXPECT_EQ(settled[0], settled[1]) << "own " << own << ", first neighbour " << first;
	}
}

// A block at rest at one temperature keeps it only where the nine temperatures' sum, taken in the scan's order, and
// its division by nine give back the very same bits; one neighbour a step of the last bit away, or a temperature that
// does not come back, must settle as the sums say, even right after a block that kept its temperature.
TEST_F(HeatTest, ABlockAtOneTemperatureSettlesAsItsSumsSay)
{
	float changing = 295.15f; // the first temperature above room temperature that a block does not keep
	while (KeepsAmong(changing, 8))
		changing = std::nextafter(changing, 1000.0f);
	struct Case
	{
		float temp;
		int odd; // the neighbour one step of the last bit warmer, -1 for none
	};
	std::vector<Case> cases = {{295.15f, -1}, {changing, -1}, {295.15f, -1}};
	for (int k = 0; k < 8; k++)
		cases.push_back({295.15f, k});
	AlwaysConducts(PT_METL);
	for (const Case c : cases) {
		std::vector<float> around(8, c.temp);
		if (c.odd >= 0)
			around[std::size_t(c.odd)] = std::nextafter(c.temp, 1000.0f);
		const int centre = PutAt(PT_METL, 100, 100, c.temp);
		std::vector<int> neighbours;
		for (auto [dx, dy] : Neighbours<1>)
			neighbours.push_back(PutAt(PT_METL, 100 + dx, 100 + dy, around[neighbours.size()]));
		sim->BeginFrame();
		sim->StepParticles(centre, centre);
		const float expected = SettledAmong(c.temp, around);
		EXPECT_EQ(BitsOf(Part(centre).temp), BitsOf(expected)) << c.temp << ", odd neighbour " << c.odd;
		for (const int other : neighbours)
			EXPECT_EQ(BitsOf(Part(other).temp), BitsOf(expected)) << c.temp << ", odd neighbour " << c.odd;
		ResetWithFrozenAir();
		AlwaysConducts(PT_METL);
	}
}

// A world may be stepped by threads in different floating-point modes. Nine particles at a temperature too small
// to be a normal number settle on it again when the processor keeps such numbers, and on 0 when it reads them as
// zero: a block that kept it in the one mode must settle as the sums say in the other.
TEST_F(HeatTest, ABlockAtATinyTemperatureSettlesAsTheProcessorsModeSays)
{
	constexpr unsigned flushAndReadAsZero = 0x8040;
	struct KeptModes
	{
		unsigned modes = _mm_getcsr();
		~KeptModes() { _mm_setcsr(modes); }
	} kept;
	const float tiny = 1e-40f;
	ASSERT_EQ(std::fpclassify(tiny), FP_SUBNORMAL);
	const auto settleBlock = [&](unsigned modes) {
		ResetWithFrozenAir();
		AlwaysConducts(PT_METL);
		const int centre = PutAt(PT_METL, 100, 100, tiny);
		for (auto [dx, dy] : Neighbours<1>)
			PutAt(PT_METL, 100 + dx, 100 + dy, tiny);
		_mm_setcsr((kept.modes & ~flushAndReadAsZero) | modes);
		sim->BeginFrame();
		sim->StepParticles(centre, centre);
		_mm_setcsr(kept.modes);
		return BitsOf(Part(centre).temp);
	};
	const std::uint32_t tinyBits = BitsOf(tiny);
	EXPECT_EQ(settleBlock(0), tinyBits) << "small numbers kept";
	EXPECT_EQ(settleBlock(flushAndReadAsZero), 0u) << "small numbers read as zero";
	EXPECT_EQ(settleBlock(0), tinyBits) << "small numbers kept again";
}

// A block at rest is passed over by its temperatures alone only where that temperature comes back however many
// of the neighbours share. Right after a block that kept its temperature, a particle whose neighbours all hold it
// but only some of them conduct (the map, built before a script retyped them, still names the block's element) must
// settle as the sums of those that do say: the same bits for a temperature that keeps among any number, others
// for one that keeps only among eight.
TEST_F(HeatTest, ABlockAtRestWithNeighboursThatDoNotShareSettlesAsItsSumsSay)
{
	for (const float temp : {295.15f, KeptOnlyAmongEight()}) {
		ResetWithFrozenAir();
		AlwaysConducts(PT_METL);
		ASSERT_TRUE(KeepsAmong(temp, 8));
		const auto putBlock = [&](int x, std::vector<int> &around) {
			const int centre = PutAt(PT_METL, x, 100, temp);
			for (auto [dx, dy] : Neighbours<1>)
				around.push_back(PutAt(PT_METL, x + dx, 100 + dy, temp));
			return centre;
		};
		std::vector<int> resting, mixed;
		const int first = putBlock(100, resting), second = putBlock(200, mixed);
		sim->BeginFrame();
		for (std::size_t k = 0; k < mixed.size(); k += 2)
			Part(mixed[k]).type = PT_INSL;
		sim->StepParticles(first, first);
		EXPECT_EQ(BitsOf(Part(first).temp), BitsOf(temp)) << temp << ": the block at rest keeps its temperature";
		sim->StepParticles(second, second);
		const float expected = SettledAmong(temp, std::vector<float>(4, temp));
		EXPECT_EQ(BitsOf(Part(second).temp), BitsOf(expected)) << temp;
		for (std::size_t k = 0; k < mixed.size(); k++) {
			const float kept = k % 2 ? expected : temp;
			EXPECT_EQ(BitsOf(Part(mixed[k]).temp), BitsOf(kept)) << temp << ", neighbour " << k;
		}
	}
}

// Beside a gap the exchange passes a particle over only where it and every neighbour hold a temperature that comes
// back whatever the number that share. Right after a block came to rest, a neighbour a step of the last bit away,
// one that is no number, or a temperature that keeps only among eight must settle as the sums say, and a particle
// with no neighbour at all keeps its own.
TEST_F(HeatTest, AParticleBesideAGapSettlesAsItsSumsSayRightAfterABlockAtRest)
{
	const float amongEightOnly = KeptOnlyAmongEight();
	const float room = 295.15f, nan = std::numeric_limits<float>::quiet_NaN();
	for (std::size_t sharing = 0; sharing < 8; sharing++)
		ASSERT_TRUE(KeepsAmong(room, sharing)) << sharing;
	struct Case
	{
		float temp;
		float last; // the temperature of the last neighbour, the others hold temp
		std::size_t sharing;
	};
	for (const Case c :
	     {Case{room, room, 0}, Case{room, room, 4}, Case{room, room, 7}, Case{room, std::nextafter(room, 1000.0f), 5},
	      Case{room, nan, 5}, Case{room, -nan, 3}, Case{amongEightOnly, amongEightOnly, 4}}) {
		ResetWithFrozenAir();
		AlwaysConducts(PT_METL);
		const int block = PutAt(PT_METL, 100, 100, c.temp);
		for (auto [dx, dy] : Neighbours<1>)
			PutAt(PT_METL, 100 + dx, 100 + dy, c.temp);
		std::vector<float> around(c.sharing, c.temp);
		if (c.sharing)
			around.back() = c.last;
		const int centre = PutAt(PT_METL, 200, 100, c.temp);
		std::vector<int> neighbours;
		for (auto [dx, dy] : Neighbours<1>)
			if (neighbours.size() < c.sharing)
				neighbours.push_back(PutAt(PT_METL, 200 + dx, 100 + dy, around[neighbours.size()]));
		sim->BeginFrame();
		sim->StepParticles(block, block);
		ASSERT_EQ(BitsOf(Part(block).temp), BitsOf(c.temp)) << c.temp << ": the block rests";
		sim->StepParticles(centre, centre);
		const float expected = SettledAmong(c.temp, around);
		EXPECT_EQ(BitsOf(Part(centre).temp), BitsOf(expected)) << c.temp << ", last " << c.last << ", " << c.sharing;
		for (const int other : neighbours)
			EXPECT_EQ(BitsOf(Part(other).temp), BitsOf(expected)) << c.temp << ", last " << c.last << ", " << c.sharing;
	}
}

#include "simulation/GraphicsContext.h"
#include "simulation/PixelModes.h"
#include "simulation/WorldFixture.h"
#include "simulation/elements/ElementClasses.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>

// What energy particles do to the matter they meet, and how light and the families that
// carry its colour are drawn.

class EnergyParticlesTest : public WorldTest
{
protected:
	void SetUp() override
	{
		ResetWithFrozenAir();
		sim->gravityMode = GRAVITY_OFF;
	}

	int Energy(int type, int x, int y) { return sim->CreateParticle(PLACE_FORCED, x, y, type); }

	int Update(int i, int x, int y)
	{
		return sim->elements[Part(i).type].Update(*sim, i, x, y, 0, 0, sim->parts, sim->pmap);
	}
};

TEST_F(EnergyParticlesTest, LightWithoutABandDies)
{
	for (int ctype : {0, 0x40000000, int(0xC0000000)}) {
		SetUp();
		const int photon = Energy(PT_PHOT, 200, 200);
		Part(photon).ctype = ctype;
		EXPECT_EQ(Update(photon, 200, 200), 1);
		EXPECT_EQ(TypeAt(photon), 0);
	}
}

TEST_F(EnergyParticlesTest, QuartzSplitsWhiteLightIntoABandOfFive)
{
	const int quartz = Put(PT_QRTZ, 200, 200);
	ASSERT_GE(quartz, 0);
	const int photon = Energy(PT_PHOT, 200, 200);
	Update(photon, 200, 200);
	const int bands = Part(photon).ctype;
	EXPECT_EQ(__builtin_popcount(unsigned(bands)), 5);
	EXPECT_EQ(bands >> __builtin_ctz(unsigned(bands)), 0x1F);
	EXPECT_NEAR(Part(photon).vx * Part(photon).vx + Part(photon).vy * Part(photon).vy, 9.0f, 1e-4f);
	EXPECT_EQ(Part(photon).life, 681);
}

TEST_F(EnergyParticlesTest, GravitonsWriteTheirHeldStrengthIntoTheMassMap)
{
	struct Case
	{
		int tmp, held;
	};
	for (const Case c : {Case{150, 100}, Case{-100, -100}, Case{7, 7}, Case{INT_MIN, -100}}) {
		const int graviton = Energy(PT_GRVT, 200, 200);
		Part(graviton).tmp = c.tmp;
		Update(graviton, 200, 200);
		EXPECT_EQ(Part(graviton).tmp, c.held);
		EXPECT_FLOAT_EQ(sim->gravityMass[200 / CELL][200 / CELL], 0.2f * c.held);
		sim->KillParticle(graviton);
	}
}

TEST_F(EnergyParticlesTest, AProtonCarryingCollisionEnergyBecomesAHeavierElement)
{
	struct Case
	{
		int energy, element;
	};
	for (const Case c : {Case{1, PT_NBLE}, Case{60, PT_CO2}, Case{101, PT_O2}, Case{260, PT_PLSM}, Case{350, PT_POLO},
	                     Case{450, PT_URAN}, Case{800, PT_PLUT}, Case{500001, PT_SING}, Case{-9, PT_NBLE}}) {
		SetUp();
		const int proton = Energy(PT_PROT, 200, 200);
		Part(proton).tmp = c.energy;
		EXPECT_EQ(Update(proton, 200, 200), 1);
		EXPECT_EQ(TypeAt(proton), 0);
		EXPECT_EQ(Count(c.element), 1) << c.energy;
	}
}

// The fire a hot proton lights is warmed by the burning element's Flammable x 5, itself held
// to 0..9999 K, and then shares a quarter of the difference with the proton.
TEST_F(EnergyParticlesTest, AHotProtonSetsFireToWhatBurnsWarmedByItsFlammability)
{
	constexpr float protonTemp = 800.0f;
	for (int fuel : {PT_WOOD, PT_LO2}) {
		SetUp();
		const int burning = Put(fuel, 200, 200);
		const int proton = Energy(PT_PROT, 200, 200);
		Part(proton).temp = protonTemp;
		EXPECT_EQ(Update(proton, 200, 200), 0);
		ASSERT_EQ(TypeAt(burning), PT_FIRE) << fuel;
		const float warming = std::min(float(sim->elements[fuel].Flammable) * 5.0f, 9999.0f);
		const float lit = sim->elements[PT_FIRE].Temperature + warming;
		EXPECT_FLOAT_EQ(Part(burning).temp, lit + (protonTemp - lit) * 0.25f) << fuel;
		EXPECT_FLOAT_EQ(PressureAt(200, 200), 1.0f - 0.003f);
	}
}

TEST_F(EnergyParticlesTest, ProtonsMeetingHeadOnPoolTheirEnergy)
{
	const int a = Energy(PT_PROT, 200, 200);
	const int b = Energy(PT_PROT, 200, 200);
	Part(a).vx = 3.0f, Part(a).vy = 0.0f;
	Part(b).vx = -2.0f, Part(b).vy = 0.0f;
	// The energy map shows the later one; the earlier one meets it and is gone.
	EXPECT_EQ(Update(a, 200, 200), 1);
	EXPECT_EQ(TypeAt(a), 0);
	EXPECT_EQ(Part(b).tmp, 13);
}

TEST_F(EnergyParticlesTest, AnElectronReactsOnlyWithTheFirstThingInScanOrder)
{
	const int neutron = Energy(PT_NEUT, 199, 200);
	const int metal = Put(PT_METL, 201, 200);
	const int electron = Energy(PT_ELEC, 200, 200);
	EXPECT_EQ(Update(electron, 200, 200), 1);
	EXPECT_EQ(TypeAt(neutron), PT_H2);
	EXPECT_EQ(TypeAt(metal), PT_METL);
	EXPECT_EQ(TypeAt(electron), 0);
}

TEST_F(EnergyParticlesTest, ANeutronBurstsHeavyWaterIntoNeutrons)
{
	const int deut = Put(PT_DEUT, 200, 200);
	Part(deut).life = 1000; // 20 neutrons when it bursts
	const int neutron = Energy(PT_NEUT, 200, 200);
	for (int k = 0; k < 200 && TypeAt(deut) == PT_DEUT; k++)
		Update(neutron, 200, 200);
	EXPECT_EQ(TypeAt(deut), 0);
	EXPECT_EQ(Count(PT_NEUT), 21);
	EXPECT_FLOAT_EQ(PressureAt(200, 200), 6.0f * 20);
}

TEST_F(EnergyParticlesTest, LightAndWhatCarriesItsColourAreDrawnInThatColour)
{
	struct Case
	{
		const char *what;
		int type;
		std::function<void(Particle &)> set;
		int r, g, b;
	};
	const Case cases[] = {
	    {"white light", PT_PHOT, [](Particle &) {}, 192, 192, 192},
	    {"blue light", PT_PHOT, [](Particle &p) { p.ctype = 0x1F; }, 0, 0, 520},
	    {"bizarre, no band", PT_BIZR, [](Particle &p) { p.ctype = 0; }, 10, 20, 30},
	    {"bizarre, red", PT_BIZR, [](Particle &p) { p.ctype = 0x3E000000; }, 520, 0, 0},
	    {"life GOL", PT_LIFE, [](Particle &p) { p.ctype = 0; }, 0x0C, 0xAC, 0x00},
	    {"life STAR dying", PT_LIFE, [](Particle &p) { p.ctype = 21, p.tmp = 3; }, 0, 0, 150},
	    {"life, no variant", PT_LIFE, [](Particle &p) { p.ctype = 30; }, 10, 20, 30},
	    {"spent polonium", PT_POLO, [](Particle &p) { p.tmp = 5; }, 112, 112, 112},
	    {"gel, dry", PT_GEL, [](Particle &p) { p.tmp = 0; }, 255, 186, 0},
	    {"acid, full strength", PT_ACID, [](Particle &p) { p.life = 75; }, 10 + 4 * 78, 20 + 78, 30 + 2 * 78},
	    {"acid, weak", PT_ACID, [](Particle &p) { p.life = 3; }, 14, 21, 32},
	};
	auto gfx = std::make_unique<GraphicsContext>();
	gfx->sim = sim;
	for (const Case &c : cases) {
		const int i = sim->CreateParticle(PLACE_FORCED, 300, 300, c.type);
		ASSERT_GE(i, 0) << c.what;
		c.set(Part(i));
		int mode = PMODE_FLAT, a = 255, r = 10, g = 20, b = 30, fa = 0, fr = 0, fg = 0, fb = 0;
		sim->elements[c.type].Graphics(*gfx, Part(i), 300, 300, mode, a, r, g, b, fa, fr, fg, fb);
		EXPECT_EQ(r, c.r) << c.what;
		EXPECT_EQ(g, c.g) << c.what;
		EXPECT_EQ(b, c.b) << c.what;
		sim->KillParticle(i);
	}
}

TEST_F(EnergyParticlesTest, DecoratedLightMayShowItsDecoration)
{
	auto gfx = std::make_unique<GraphicsContext>();
	gfx->sim = sim;
	const int photon = Energy(PT_PHOT, 200, 200);
	for (unsigned int flags : {0u, FLAG_PHOTDECO}) {
		Part(photon).flags = flags;
		int mode = PMODE_FLAT, a = 255, r = 0, g = 0, b = 0, fa = 0, fr = 0, fg = 0, fb = 0;
		EXPECT_EQ(Element_PHOT::graphics(*gfx, Part(photon), 0, 0, mode, a, r, g, b, fa, fr, fg, fb), 0);
		EXPECT_EQ(mode & PMODE_FLAT, 0u);
		EXPECT_EQ(unsigned(mode) & (FIRE_ADD | PMODE_ADD), FIRE_ADD | PMODE_ADD);
		EXPECT_EQ((unsigned(mode) & NO_DECO) != 0, flags == 0);
		EXPECT_EQ(fa, 100);
	}
}

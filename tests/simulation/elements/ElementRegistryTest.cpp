#include "simulation/GraphicsContext.h"
#include "simulation/PixelModes.h"
#include "simulation/Simulation.h"
#include "simulation/elements/Element.h"
#include "simulation/elements/ElementList.h"

#include "simulation/WorldFixture.h"

#include <gtest/gtest.h>
#include <string>

TEST(ElementRegistry, TheBuiltInElementsComeInIdOrderUnderTheirIdentifiers)
{
	const std::vector<Element> list = BuildElementList();
	ASSERT_EQ(list.size(), 186u);
	EXPECT_STREQ(list[0].Identifier, "DEFAULT_PT_NONE");
	EXPECT_STREQ(list[1].Identifier, "DEFAULT_PT_DUST");
	EXPECT_STREQ(list[68].Identifier, "DEFAULT_PT_HFLM");
	EXPECT_STREQ(list[68].Name, "CFLM");
	EXPECT_STREQ(list[116].Identifier, "DEFAULT_PT_116");
	EXPECT_STREQ(list[185].Identifier, "DEFAULT_PT_LSNS");
	// Every built-in element exists but BRAN (146), a disabled left-over.
	for (std::size_t id = 1; id < list.size(); id++)
		EXPECT_EQ(list[id].Enabled != 0, id != PT_146) << list[id].Identifier;
}

TEST(ElementRegistry, DustIsALightFlammablePowderDrawnFlat)
{
	const Element dust = BuildElementList()[PT_DUST];
	EXPECT_STREQ(dust.Name, "DUST");
	EXPECT_EQ(dust.Colour, 0xFFE0A0u);
	EXPECT_EQ(dust.MenuSection, SC_POWDERS);
	EXPECT_EQ(dust.Falldown, 1);
	EXPECT_EQ(dust.Weight, 85);
	EXPECT_EQ(dust.Flammable, 10);
	EXPECT_EQ(dust.HeatConduct, 70);
	EXPECT_EQ(dust.Properties, TYPE_PART);
	EXPECT_FLOAT_EQ(dust.Gravity, 0.1f);
	EXPECT_FLOAT_EQ(dust.Temperature, 295.15f);
	EXPECT_EQ(dust.PhotonReflectWavelengths, 0x3FFFFFC0u);
	EXPECT_EQ(dust.Graphics, nullptr);
	EXPECT_EQ(dust.Update, nullptr);
}

TEST(ElementRegistry, AFreeSlotHoldsTheDefaultRecord)
{
	const Element free;
	EXPECT_STREQ(free.Identifier, "DEFAULT_INVALID");
	EXPECT_EQ(free.Enabled, 0);
	EXPECT_EQ(free.Colour, 0xFF00FFu);
	EXPECT_EQ(free.Hardness, 30);
	EXPECT_EQ(free.Weight, 50);
	EXPECT_FLOAT_EQ(free.Temperature, 273.15f);
	EXPECT_EQ(free.HeatConduct, 128);
	EXPECT_FLOAT_EQ(free.HighTemperature, 10000.0f);
	EXPECT_EQ(free.Properties, TYPE_SOLID);
	for (int transition : {free.LowPressureTransition, free.HighPressureTransition, free.LowTemperatureTransition,
	                       free.HighTemperatureTransition})
		EXPECT_EQ(transition, -1);
	EXPECT_EQ(free.Graphics, &DefaultElementGraphics);
}

TEST(ElementRegistry, ScriptsSeeThirtyThreeElementProperties)
{
	const auto properties = Element::GetPropertyList();
	ASSERT_EQ(properties.size(), 33u);
	EXPECT_EQ(properties[1].Name, "Colour");
	EXPECT_EQ(properties[2].Name, "Color");
	EXPECT_EQ(properties[1].Offset, properties[2].Offset);
	EXPECT_EQ(properties[23].Name, "State");
	EXPECT_EQ(properties[23].Type, PropertyType::Removed);

	// Each offset reaches its field.
	Element record;
	record.Weight = 77;
	for (const auto &property : properties)
		if (property.Name == "Weight") {
			EXPECT_EQ(*reinterpret_cast<int *>(reinterpret_cast<char *>(&record) + property.Offset), 77);
		}
}

TEST(ElementRegistry, ScriptsSeeFourteenParticleFields)
{
	const auto fields = Particle::GetPropertyList();
	ASSERT_EQ(fields.size(), 14u);
	EXPECT_EQ(fields[1].Name, "life");
	EXPECT_EQ(fields[1].Type, PropertyType::ElementId);
	Particle part{};
	part.dcolour = 0xFF102030u;
	part.tmp2 = -9;
	for (const auto &field : fields) {
		const char *at = reinterpret_cast<const char *>(&part) + field.Offset;
		if (field.Name == "dcolour") {
			EXPECT_EQ(*reinterpret_cast<const unsigned int *>(at), 0xFF102030u);
		}
		if (field.Name == "tmp2") {
			EXPECT_EQ(*reinterpret_cast<const int *>(at), -9);
		}
	}
}

class DefaultGraphicsTest : public WorldTest
{
protected:
	GraphicsContext gfx;

	void SetUp() override
	{
		WorldTest::SetUp();
		gfx.sim = sim;
	}

	struct Look
	{
		int pixelMode, cola, colr, colg, colb, firea, firer, fireg, fireb, result;
	};

	Look Draw(unsigned int properties, int r, int g, int b)
	{
		sim->elements[200].Properties = properties;
		Particle part{};
		part.type = 200;
		Look look{int(PMODE_FLAT), 255, r, g, b, 0, 0, 0, 0, 0};
		look.result = DefaultElementGraphics(gfx, part, 10, 10, look.pixelMode, look.cola, look.colr, look.colg,
		                                     look.colb, look.firea, look.firer, look.fireg, look.fireb);
		return look;
	}
};

TEST_F(DefaultGraphicsTest, AGasIsDrawnAsASoftGlowOfHalfItsColour)
{
	const Look look = Draw(TYPE_GAS, 200, 100, 51);
	EXPECT_EQ(look.firer, 100);
	EXPECT_EQ(look.fireg, 50);
	EXPECT_EQ(look.fireb, 25);
	EXPECT_EQ(look.firea, 125);
	EXPECT_EQ(unsigned(look.pixelMode), FIRE_BLEND | DECO_FIRE);
	EXPECT_EQ(look.result, 1);
}

TEST_F(DefaultGraphicsTest, ARadioactiveLiquidGlowsAndBlurs)
{
	const Look look = Draw(TYPE_LIQUID | PROP_RADIOACTIVE, 10, 20, 30);
	EXPECT_EQ(unsigned(look.pixelMode), PMODE_FLAT | PMODE_GLOW | PMODE_BLUR);
	EXPECT_EQ(look.firea, 0);
	EXPECT_EQ(look.result, 1);
	EXPECT_EQ(Draw(TYPE_SOLID, 1, 2, 3).result, 1);
}

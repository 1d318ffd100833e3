/*
 * Checks the set command, which takes a property, a selector and a value, and answers with the
 * number of particles it wrote. The tests go through the forms a value can take, then the ways to
 * select particles, and last the nesting of other commands in either place. After failing lines
 * they read the particles again, since a refused set must leave every field as it was.
 */
#include "CommandLanguageFixture.h"

#include <cstdint>
#include <vector>

namespace
{
using CommandSetTest = CommandLanguageTest;
} // namespace

TEST_F(CommandSetTest, TemperaturesTakeAUnitOrKelvin)
{
	const int dust = Put(PT_DUST, 10, 10), stone = Put(PT_STNE, 20, 10);
	// 77F is (77 - 32) * 5/9 = 25 degrees Celsius, hence 298.15, and a number without a unit is
	// taken as Kelvin. "C" and "xyzC" have no number before the unit, which then counts as 0
	// degrees.
	const std::vector<std::pair<std::string, float>> cases = {
	    {"25C", 298.15f}, {"77F", 298.15f}, {"-40F", 233.15f}, {"-273.15C", 0.0f},
	    {"300", 300.0f},  {"12.5", 12.5f},  {"C", 273.15f},    {"xyzC", 273.15f},
	};
	for (const auto &[value, kelvin] : cases) {
		EXPECT_EQ(Run("set temp all " + value), Ok("2")) << value;
		EXPECT_NEAR(Sim().parts[dust].temp, kelvin, 1e-3f) << value;
		EXPECT_EQ(Sim().parts[stone].temp, Sim().parts[dust].temp) << value;
	}
	// Celsius adds 273.15 in double precision, Fahrenheit the single-precision 273.15.
	Run("set temp all 25C");
	// Compared exactly, unlike the table above, because the two constants may differ in the last
	// bit of the result.
	EXPECT_EQ(Sim().parts[dust].temp, float(25.0f + 273.15));
	Run("set temp all 77F");
	EXPECT_EQ(Sim().parts[dust].temp, float((77.0f - 32) * 0.5555555555555556 + 273.15f));

	Sim().parts[dust].temp = 500;
	// Only capital C and F are units, and an element's name is no temperature although other
	// fields accept one.
	for (const char *value : {"25c", "25K", "dust"})
		EXPECT_EQ(Run(std::string("set temp all ") + value), Error("Invalid value for assignment")) << value;
	EXPECT_EQ(Sim().parts[dust].temp, 500) << "a failed set writes nothing";
}

TEST_F(CommandSetTest, ElementNamesAsValues)
{
	const int dust = Put(PT_DUST, 10, 10);
	EXPECT_EQ(Run("set ctype all dust"), Ok("1"));
	EXPECT_EQ(Sim().parts[dust].ctype, PT_DUST);
	EXPECT_EQ(Run("set ctype all c5"), Ok("1"));
	EXPECT_EQ(Sim().parts[dust].ctype, PT_C5);
	// An integer field receives the element's number when the value is a name, and the name may be
	// in either case.
	EXPECT_EQ(Run("set tmp all WATR"), Ok("1"));
	EXPECT_EQ(Sim().parts[dust].tmp, PT_WATR);
	for (const char *cake : {"cake", "CAKE", "CaKe"})
		EXPECT_EQ(Run(std::string("set type all ") + cake), Error("Cake is a lie, not an element"));
	EXPECT_EQ(Run("set type all xyz"), Error("Invalid element"));
	// Only the whole word gets the special message; "cakes" is just an unknown element.
	EXPECT_EQ(Run("set life all cakes"), Error("Invalid element"));
	EXPECT_EQ(Sim().parts[dust].type, PT_DUST);
}

TEST_F(CommandSetTest, TypeChangesGoThroughTheWorld)
{
	const int a = Put(PT_DUST, 10, 10), b = Put(PT_DUST, 11, 10), stone = Put(PT_STNE, 12, 10);
	EXPECT_EQ(Run("set type dust sand"), Ok("2"));
	EXPECT_EQ(Sim().parts[a].type, PT_SAND);
	EXPECT_EQ(Sim().parts[b].type, PT_SAND);
	EXPECT_EQ(Sim().parts[stone].type, PT_STNE);
	// The element counts and the position map must change together with the type. Writing the type
	// field alone would leave both describing dust.
	EXPECT_EQ(Sim().elementCount[PT_SAND], 2);
	EXPECT_EQ(Sim().elementCount[PT_DUST], 0);
	EXPECT_EQ(TypeOf(Sim().pmap[10][11]), PT_SAND);

	// A particle between pixels: the map entry at its rounded position follows it.
	Sim().parts[stone].x = 11.6f;
	// At x = 11.6 the stone belongs to pixel 12. Cutting the fraction off would give 11 and
	// overwrite the entry of the sand particle there, which the second check below rules out.
	EXPECT_EQ(Run("set type " + std::to_string(stone) + " " + std::to_string(PT_METL)), Ok("1"));
	EXPECT_EQ(Sim().pmap[10][12], MapEntryFor(stone, PT_METL));
	EXPECT_EQ(Sim().pmap[10][11], MapEntryFor(b, PT_SAND));

	const int disabled = PT_NUM - 1;
	// The refusal below is only meaningful if this slot really is disabled.
	ASSERT_FALSE(Sim().elements[disabled].Enabled);
	for (const std::string &value :
	     {std::string("300"), std::string("-1"), std::to_string(disabled), std::string("256.5")})
		EXPECT_EQ(Run("set type all " + value), Error("Invalid element")) << value;
	EXPECT_EQ(Sim().parts[a].type, PT_SAND);
}

TEST_F(CommandSetTest, IntegerAndFloatFieldsTakeTheirOwnForm)
{
	const int dust = Put(PT_DUST, 10, 10);
	// Exactly one of the two member pointers is set, and the null one tells the loop which kind of
	// field to compare.
	struct Case
	{
		const char *line;
		int Particle::*intField;
		float Particle::*floatField;
		double expected;
	};
	// Fractions are cut toward zero, so 2.9 gives 2 and -2.9 gives -2. A whole number with too
	// many digits ends up as -1, unlike the huge float further down, which stops at INT32_MAX.
	const Case cases[] = {
	    {"set life all 2.9", &Particle::life, nullptr, 2},
	    {"set life all -2.9", &Particle::life, nullptr, -2},
	    {"set tmp2 all #FF", &Particle::tmp2, nullptr, 255},
	    {"set tmp all 99999999999999999999", &Particle::tmp, nullptr, -1},
	    {"set vx all 1.5", nullptr, &Particle::vx, 1.5},
	    {"set vy all -3", nullptr, &Particle::vy, -3},
	    {"set pavg0 all 0.25", nullptr, &Particle::pavg0, 0.25},
	    {"set pavg1 all 7", nullptr, &Particle::pavg1, 7},
	};
	for (const Case &c : cases) {
		EXPECT_EQ(Run(c.line), Ok("1")) << c.line;
		if (c.intField)
			EXPECT_EQ(Sim().parts[dust].*c.intField, int(c.expected)) << c.line;
		else
			EXPECT_EQ(Sim().parts[dust].*c.floatField, float(c.expected)) << c.line;
	}
	// Huge floats saturate on their way to an integer field.
	EXPECT_EQ(Run("set life all 99999999999999999999999999999999999999999999.0"), Ok("1"));
	EXPECT_EQ(Sim().parts[dust].life, INT32_MAX);
	// Both spellings name the same field, and both hexadecimal prefixes work. The values have
	// their top bit set, so they would not fit a signed 32-bit integer.
	EXPECT_EQ(Run("set dcolor all #FF00FF00"), Ok("1"));
	EXPECT_EQ(Sim().parts[dust].dcolour, 0xFF00FF00u);
	EXPECT_EQ(Run("set dcolour all 0x80FFFFFF"), Ok("1"));
	EXPECT_EQ(Sim().parts[dust].dcolour, 0x80FFFFFFu);
	EXPECT_EQ(Run("set x all 12"), Ok("1"));
	EXPECT_EQ(Sim().parts[dust].x, 12.0f);
}

TEST_F(CommandSetTest, SelectorsPickParticlesByNameIndexOrPixel)
{
	const int dust = Put(PT_DUST, 10, 10), stone = Put(PT_STNE, 20, 20), photon = Put(PT_PHOT, 30, 30);
	ASSERT_GE(photon, 0);
	// The photon is counted too: "all" covers energy particles as well as ordinary ones.
	EXPECT_EQ(Run("set life all 1"), Ok("3"));
	EXPECT_EQ(Run("set life stne 2"), Ok("1"));
	EXPECT_EQ(Sim().parts[stone].life, 2);
	EXPECT_EQ(Sim().parts[dust].life, 1);
	EXPECT_EQ(Run("set life " + std::to_string(dust) + " 3"), Ok("1"));
	EXPECT_EQ(Sim().parts[dust].life, 3);
	EXPECT_EQ(Run("set life sand 9"), Ok("0")) << "a name with no particles selects none";

	// A pixel: the ordinary particle there, else the energy particle.
	EXPECT_EQ(Run("set life 20,20 4"), Ok("1"));
	EXPECT_EQ(Sim().parts[stone].life, 4);
	EXPECT_EQ(Run("set tmp 30,30 5"), Ok("1"));
	EXPECT_EQ(Sim().parts[photon].tmp, 5);
	// Puts a photon on the stone's pixel. The selector must prefer the stone, the reverse of kill,
	// which removes the energy particle first.
	const int overlapping = Sim().CreateParticle(-3, 20, 20, PT_PHOT);
	ASSERT_GE(overlapping, 0);
	EXPECT_EQ(Run("set tmp2 20,20 6"), Ok("1"));
	EXPECT_EQ(Sim().parts[stone].tmp2, 6);
	EXPECT_EQ(Sim().parts[overlapping].tmp2, 0);
	// A text that reads as a pixel is a name, not a pixel.
	EXPECT_EQ(Run("set life 20,-20 4"), Error("Invalid particle type"));

	// In "set life 1 set" the last word starts a nested set that finds no property name, hence the
	// message about Null. Index 1000 and pixel 11,11 are inside the world but hold no particle.
	// Property names are case-sensitive, so "Temp" is refused, while "NONE" is understood as
	// "none".
	ExpectErrors({
	    {"set life none 10", "Cannot set properties of particles that do not exist"},
	    {"set life NONE 10", "Cannot set properties of particles that do not exist"},
	    {"set life xyz 10", "Invalid particle type"},
	    {"set life 1.5 10", "Invalid selector"},
	    {"set life", "Invalid value for assignment"},
	    {"set life all", "Invalid value for assignment"},
	    {"set life all 1,2", "Invalid value for assignment"},
	    {"set life 1 set", "Invalid conversion from Null to String"},
	    {"set life 1440000 10", "Invalid particle"},
	    {"set life -1 10", "Invalid particle"},
	    {"set life #7FFFFFFF 10", "Invalid particle"},
	    {"set life 1000 10", "Invalid particle"},
	    {"set life 11,11 10", "Invalid particle"},
	    {"set life 1600,0 10", "Invalid position"},
	    {"set life 0,900 10", "Invalid position"},
	    {"set life -1,0 10", "Invalid position"},
	    {"set life 99999999999,99999999999 10", "Invalid position"},
	    {"set foo all 10", "Invalid property"},
	    {"set flags all 10", "Invalid property"},
	    {"set Temp all 10", "Invalid property"},
	    {"set 1.5 all 10", "Invalid conversion from Float to String"},
	});
	EXPECT_EQ(Sim().parts[dust].life, 3) << "no failing set wrote anything";
	EXPECT_EQ(Sim().parts[photon].life, 1);
}

TEST_F(CommandSetTest, AFreeSlotIsNeverWritten)
{
	const int dust = Put(PT_DUST, 10, 10);
	Put(PT_DUST, 11, 10);
	Sim().KillParticle(dust);
	// Read after the kill, since it is the kill that turns this field into a link.
	const int freeLink = Sim().parts[dust].life;
	// A free slot's life links the free list, so writing it would hand a slot out twice.
	EXPECT_EQ(Run("set life " + std::to_string(dust) + " 77"), Error("Invalid particle"));
	// One of the two dust particles is dead, so "all" reaches only the other and answers 1.
	EXPECT_EQ(Run("set life all 77"), Ok("1"));
	EXPECT_EQ(Run("set life 10,10 77"), Error("Invalid particle"));
	EXPECT_EQ(Sim().parts[dust].life, freeLink);
}

TEST_F(CommandSetTest, CommandsNestAsSelectorsAndValues)
{
	// The nested create uses up "dust 10,10" and answers with the new index, which becomes the
	// selector; 50 is left as the value.
	EXPECT_EQ(Run("set life create dust 10,10 50"), Ok("1"));
	EXPECT_EQ(TypeAt(10, 10), PT_DUST);
	const int dust = SlotOf(Sim().pmap[10][10]);
	EXPECT_EQ(Sim().parts[dust].life, 50);
	// The nested create runs before "all" is resolved, so the new stone is among the two particles
	// written.
	EXPECT_EQ(Run("set tmp all create stne 20,20"), Ok("2"));
	EXPECT_EQ(Sim().parts[dust].tmp, SlotOf(Sim().pmap[20][20]));
}

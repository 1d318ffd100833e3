#include "simulation/elements/ElementCalls.h"

#include <limits>

// Tungsten is brittle: a jump of more than 0.5 in its cell's pressure between two of its
// updates breaks it into broken metal that remembers it was tungsten.
class TungstenTest : public ElementTest
{};

TEST_F(TungstenTest, BreaksOnlyWhenThePressureAroundItJumps)
{
	const float nan = std::numeric_limits<float>::quiet_NaN();
	struct Case
	{
		float before, now;
		bool breaks;
	};
	for (auto [before, now, breaks] : {Case{0.0f, 0.4f, false}, Case{0.0f, 0.6f, true}, Case{0.0f, -0.6f, true},
	                                   Case{3.0f, 3.5f, false}, Case{nan, 1.0f, false}}) {
		RemoveAll();
		const int tung = Put(PT_TUNG, 100, 100);
		Part(tung).pavg1 = before;
		PressureAt(100, 100) = now;
		EXPECT_EQ(Update(tung), breaks ? 1 : 0) << before << " to " << now;
		EXPECT_EQ(TypeAt(tung), breaks ? PT_BRMT : PT_TUNG) << before << " to " << now;
		if (breaks) {
			EXPECT_EQ(Part(tung).ctype, PT_TUNG);
		}
		EXPECT_EQ(Part(tung).pavg1, now) << "the pressure is remembered for the next update";
	}
}

/*
 * Checks that unlinking a soap particle clears all its bits and, on each linked neighbour, only
 * the bit that pointed back at it. The fixture's helper places soap with chosen link bits in ctype
 * and neighbour slots in tmp (forward) and tmp2 (backward). Most tests then call
 * Element_SOAP::Unlink directly; the last kills the particle and expects its ring to open the same
 * way.
 */
#include "simulation/WorldFixture.h"
#include "simulation/elements/ElementClasses.h"

#include <stdexcept>

// Taking one particle out of a soap bubble's ring.

class SoapUnlinkTest : public WorldTest
{
protected:
	int Soap(int x, int y, int ctype, int forward, int backward)
	{
		const int i = Put(PT_SOAP, x, y);
		if (i < 0)
			throw std::runtime_error("no room for the soap");
		Part(i).ctype = ctype;
		Part(i).tmp = forward;
		Part(i).tmp2 = backward;
		return i;
	}
};

TEST_F(SoapUnlinkTest, ItsRingNeighboursForgetTheirLinksToIt)
{
	constexpr int ring = SOAP_BUBBLE | SOAP_FORWARD | SOAP_BACKWARD;
	const int a = Soap(100, 100, ring, -1, -1);
	const int b = Soap(102, 100, ring, -1, -1);
	const int c = Soap(104, 100, ring, -1, -1);
	// A slot is known only once its particle exists, so the ring is closed afterwards: forward a,
	// b, c, a and backward the other way round.
	Part(a).tmp = b, Part(b).tmp2 = a;
	Part(b).tmp = c, Part(c).tmp2 = b;
	Part(c).tmp = a, Part(a).tmp2 = c;

	Element_SOAP::Unlink(*sim, b);

	EXPECT_EQ(Part(a).ctype, SOAP_BUBBLE | SOAP_BACKWARD); // lost its link forward to b
	EXPECT_EQ(Part(c).ctype, SOAP_BUBBLE | SOAP_FORWARD);  // lost its link back to b
	EXPECT_EQ(Part(b).ctype, 0);
	// The slots stay; without the bits they mean nothing.
	EXPECT_EQ(Part(b).tmp, c);
	EXPECT_EQ(Part(b).tmp2, a);
}

TEST_F(SoapUnlinkTest, OnlySoapThatStillLinksBackIsTouched)
{
	const int water = Put(PT_WATR, 200, 200);
	ASSERT_GE(water, 0);
	// The water carries the very bits a soap link would, so only a look at its type can spare it.
	Part(water).ctype = SOAP_BACKWARD | SOAP_FORWARD;
	const int unlinked = Soap(204, 200, SOAP_BUBBLE, -1, -1); // no backward bit of its own
	const int a = Soap(202, 200, SOAP_BUBBLE | SOAP_FORWARD | SOAP_BACKWARD, unlinked, water);

	Element_SOAP::Unlink(*sim, a);

	EXPECT_EQ(Part(water).ctype, SOAP_BACKWARD | SOAP_FORWARD);
	EXPECT_EQ(Part(unlinked).ctype, SOAP_BUBBLE);
	EXPECT_EQ(Part(a).ctype, 0);
}

TEST_F(SoapUnlinkTest, LinksToNoSlotAreIgnored)
{
	// Valid slots run from 0 to NPART - 1, so -1 and NPART lie just outside; the last pair is the
	// smallest and the largest int.
	for (auto [forward, backward] : {std::pair{-1, -1}, {NPART, NPART + 5}, {-2147483647 - 1, 2147483647}}) {
		SetUp();
		const int a = Soap(300, 300, SOAP_BUBBLE | SOAP_FORWARD | SOAP_BACKWARD, forward, backward);
		Element_SOAP::Unlink(*sim, a);
		EXPECT_EQ(Part(a).ctype, 0);
	}
}

TEST_F(SoapUnlinkTest, RemovingABubbleParticleOpensItsRing)
{
	const int a = Soap(100, 100, SOAP_BUBBLE | SOAP_FORWARD | SOAP_BACKWARD, -1, -1);
	const int b = Soap(102, 100, SOAP_BUBBLE | SOAP_FORWARD | SOAP_BACKWARD, a, a);
	// In a ring of two, a is b's neighbour on both sides, so it loses both link bits.
	Part(a).tmp = b, Part(a).tmp2 = b;

	sim->KillParticle(b);

	EXPECT_EQ(Part(a).ctype, SOAP_BUBBLE);
}

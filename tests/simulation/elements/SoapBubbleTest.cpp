#include "simulation/WorldFixture.h"
#include "simulation/elements/ElementClasses.h"

#include <cmath>
#include <set>
#include <vector>

// Soap bubbles: free bubble particles link into a closed ring, the ring holds together,
// and it pops when it touches something at room temperature.

class SoapBubbleTest : public WorldTest
{
protected:
	static constexpr int ring = SOAP_BUBBLE | SOAP_FORWARD | SOAP_BACKWARD;

	void SetUp() override
	{
		ResetWithFrozenAir();
		sim->gravityMode = GRAVITY_OFF;
	}

	// Free bubble particles on a circle, each within reach of its neighbours, their links
	// valid but unset.
	std::vector<int> Bubble(int cx, int cy, int count, float radius)
	{
		std::vector<int> slots;
		for (int k = 0; k < count; k++) {
			const double angle = 2 * M_PI * k / count;
			const int x = cx + int(std::lround(radius * std::cos(angle)));
			const int y = cy + int(std::lround(radius * std::sin(angle)));
			const int i = Put(PT_SOAP, x, y);
			if (i < 0)
				continue;
			Part(i).ctype = SOAP_BUBBLE;
			Part(i).tmp = 0;
			Part(i).tmp2 = 0;
			Part(i).life = 10;
			slots.push_back(i);
		}
		return slots;
	}

	// The slots reached by following forward links from `start` until a slot repeats, and
	// whether the walk came back to `start`.
	bool ClosedRing(int start, std::set<int> &visited)
	{
		int i = start;
		while (visited.insert(i).second) {
			if (Part(i).type != PT_SOAP || (Part(i).ctype & ring) != ring)
				return false;
			const int next = Part(i).tmp;
			if (next < 0 || next >= NPART || Part(next).tmp2 != i)
				return false;
			i = next;
		}
		return i == start;
	}

	bool AllPopped(const std::vector<int> &slots)
	{
		for (int i : slots)
			if (Part(i).type == PT_SOAP && (Part(i).ctype & (SOAP_FORWARD | SOAP_BACKWARD)))
				return false;
		return true;
	}
};

TEST_F(SoapBubbleTest, TwoFreeBubbleParticlesLinkBothWaysIntoAPair)
{
	const std::vector<int> pair = Bubble(300, 300, 2, 1.0f);
	ASSERT_EQ(pair.size(), 2u);
	Element_SOAP::update(*sim, pair[0], 301, 300, 0, 0, sim->parts, sim->pmap);
	EXPECT_EQ(Part(pair[0]).ctype, SOAP_BUBBLE | SOAP_FORWARD);
	EXPECT_EQ(Part(pair[1]).ctype, SOAP_BUBBLE | SOAP_BACKWARD);
	Element_SOAP::update(*sim, pair[1], 299, 300, 0, 0, sim->parts, sim->pmap);
	EXPECT_EQ(Part(pair[0]).ctype, ring);
	EXPECT_EQ(Part(pair[1]).ctype, ring);
	EXPECT_EQ(Part(pair[0]).tmp, pair[1]);
	EXPECT_EQ(Part(pair[1]).tmp, pair[0]);
}

TEST_F(SoapBubbleTest, ARingTakesInFreeBubbleParticlesAndPopsAllRoundWhereItTouchesSomething)
{
	// A closed ring whose grace time is over, and a free bubble particle beside it.
	const std::vector<int> slots = Bubble(300, 300, 12, 6.0f);
	ASSERT_EQ(slots.size(), 12u);
	for (std::size_t k = 0; k < slots.size(); k++) {
		Particle &part = Part(slots[k]);
		part.ctype = ring;
		part.tmp = slots[(k + 1) % slots.size()];
		part.tmp2 = slots[(k + slots.size() - 1) % slots.size()];
		part.life = 0;
	}
	const int free = Bubble(308, 300, 1, 0.0f).at(0);

	Step(10);
	// The ring may have split where it met itself, but every part of it is closed, and
	// the free particle is now in one of them.
	for (int i : slots) {
		std::set<int> visited;
		EXPECT_TRUE(ClosedRing(i, visited)) << i;
	}
	std::set<int> visited;
	EXPECT_TRUE(ClosedRing(free, visited));

	// Diamond touching the ring at room temperature: the bubble pops there, and the pop
	// runs round the ring.
	const Particle &first = Part(slots[0]);
	Put(PT_DMND, PixelOf(first.x) + 1, PixelOf(first.y) + 1);
	std::vector<int> all = slots;
	all.push_back(free);
	for (int frame = 0; frame < 100 && !AllPopped(all); frame++)
		Step();
	EXPECT_TRUE(AllPopped(all));
}

TEST_F(SoapBubbleTest, PressureTurnsPlainSoapIntoBubblesThatResetTheirLinksOnce)
{
	const int i = Put(PT_SOAP, 200, 200);
	PressureAt(200, 200) = 0.6f;
	Element_SOAP::update(*sim, i, 200, 200, 0, 0, sim->parts, sim->pmap);
	EXPECT_EQ(Part(i).ctype, SOAP_BUBBLE);
	EXPECT_EQ(Part(i).life, 10);
	// A new particle's links are -1: the first bubble update resets them to 0.
	Element_SOAP::update(*sim, i, 200, 200, 0, 0, sim->parts, sim->pmap);
	EXPECT_EQ(Part(i).ctype, 0);
	EXPECT_EQ(Part(i).tmp, 0);
	EXPECT_EQ(Part(i).tmp2, 0);
}

TEST_F(SoapBubbleTest, ALinkToAParticleThatIsNoLongerSoapIsDroppedAndLeavesItAlone)
{
	const int water = Put(PT_WATR, 400, 400);
	Part(water).ctype = 0;
	Part(water).vx = 0.0f;
	const int a = Put(PT_SOAP, 200, 200);
	const int b = Put(PT_SOAP, 202, 200);
	// a links forward to b, b forward to the slot that now holds water, and back to a.
	Part(a).ctype = SOAP_BUBBLE | SOAP_FORWARD;
	Part(a).tmp = b;
	Part(a).tmp2 = 0;
	Part(a).life = 5;
	Part(b).ctype = ring;
	Part(b).tmp = water;
	Part(b).tmp2 = a;
	Part(b).life = 5;

	Element_SOAP::update(*sim, a, 200, 200, 0, 0, sim->parts, sim->pmap);
	Element_SOAP::update(*sim, b, 202, 200, 0, 0, sim->parts, sim->pmap);

	EXPECT_EQ(Part(water).ctype, 0);
	EXPECT_EQ(Part(water).vx, 0.0f);
	EXPECT_EQ(Part(water).vy, 0.0f);
	// b found its next mate among soap instead.
	EXPECT_EQ(Part(b).tmp, a);
}

TEST_F(SoapBubbleTest, SoapWashesTheDecorationOffItsNeighboursButNotOffSoap)
{
	const int soap = Put(PT_SOAP, 200, 200);
	const int dust = Put(PT_DUST, 201, 200);
	const int other = Put(PT_SOAP, 199, 200);
	Part(dust).dcolour = 0xFF64C80A;
	Part(other).dcolour = 0xFF64C80A;
	Element_SOAP::update(*sim, soap, 200, 200, 0, 0, sim->parts, sim->pmap);
	EXPECT_EQ(Part(dust).dcolour, 0xD855AA08u); // each byte x 0.85, truncated
	EXPECT_EQ(Part(other).dcolour, 0xFF64C80Au);
}

// Cold bubbles neither pop nor slow, so the linking alone decides what forms: free bubble
// particles pair up while their grace time lasts, and once it is over a ring takes in the
// ring and the free particles it meets.
TEST_F(SoapBubbleTest, FreeBubbleParticlesPairUpAndTheirRingsCloseIntoOne)
{
	constexpr float cold = 200.0f;
	auto freeBubble = [&](int x, int y) {
		const int i = Bubble(x, y, 1, 0.0f).at(0);
		Part(i).temp = cold;
		return i;
	};
	auto update = [&](int i) {
		Element_SOAP::update(*sim, i, PixelOf(Part(i).x), PixelOf(Part(i).y), 0, 0, sim->parts, sim->pmap);
	};
	const int a = freeBubble(300, 300), b = freeBubble(301, 300);
	update(a);
	update(b);
	// A second pair just within reach of a, out of reach of each other's partners.
	const int c = freeBubble(302, 300), d = freeBubble(304, 300);
	update(c);
	update(d);
	for (int i : {a, b, c, d})
		ASSERT_EQ(Part(i).ctype, ring) << i;
	ASSERT_EQ(Part(a).tmp, b);
	ASSERT_EQ(Part(c).tmp, d);

	// a's grace time is over: it splices c's ring in after itself.
	Part(a).life = 0;
	update(a);
	const int spliced[] = {a, c, d, b};
	for (int k = 0; k < 4; k++) {
		EXPECT_EQ(Part(spliced[k]).tmp, spliced[(k + 1) % 4]) << k;
		EXPECT_EQ(Part(spliced[(k + 1) % 4]).tmp2, spliced[k]) << k;
	}

	// A free particle near it is taken in right after a, found after c in scan order.
	const int f = freeBubble(302, 302);
	update(a);
	const int grown[] = {a, f, c, d, b};
	for (int k = 0; k < 5; k++) {
		EXPECT_EQ(Part(grown[k]).tmp, grown[(k + 1) % 5]) << k;
		EXPECT_EQ(Part(grown[(k + 1) % 5]).tmp2, grown[k]) << k;
	}
	std::set<int> visited;
	EXPECT_TRUE(ClosedRing(a, visited));
	EXPECT_EQ(visited.size(), 5u);
}

#pragma once

#include "common/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/Amounts.h"

// Liquids whose particles each store an amount in one field (heavy water its life,
// mercury its tmp, acid its strength) and trade it with their own kind around them.

// A few random tries at the pixels within two of a particle; each try draws dx, then dy,
// and one that lands on the centre is wasted. `trade` returns true to stop trying.
template<class Trade> void TryNearby(int tries, Trade trade)
{
	for (int attempt = 0; attempt < tries; attempt++) {
		const int dx = Random() % 5 - 2;
		const int dy = Random() % 5 - 2;
		if ((dx || dy) && trade(dx, dy))
			return;
	}
}

// At each try a neighbour of the same type holding less than a particle that holds
// something takes half the difference.
template<int Particle::*Store> void EvenOutNearby(Simulation &sim, Particle &self, int type, int x, int y, int tries)
{
	TryNearby(tries, [&](int dx, int dy) {
		const MapEntry entry = sim.pmap[y + dy][x + dx];
		if (TypeOf(entry) != type)
			return false;
		Particle &other = sim.parts[SlotOf(entry)];
		if (other.*Store < self.*Store && self.*Store > 0)
			GiveHalfTheDifference(self.*Store, other.*Store);
		return false;
	});
}

// Below its capacity a particle takes in touching particles of its type whole (one
// chance in three each), each bringing its store and itself.
template<int Particle::*Store>
void AbsorbNeighbours(Simulation &sim, Particle &self, int type, int capacity, int x, int y)
{
	for (auto [dx, dy] : Neighbours<1>) {
		if (self.*Store >= capacity)
			return;
		const MapEntry entry = sim.pmap[y + dy][x + dx];
		if (TypeOf(entry) != type || !OneIn(3))
			continue;
		const std::int64_t taken = std::int64_t(sim.parts[SlotOf(entry)].*Store) + 1;
		if (self.*Store + taken <= capacity) {
			self.*Store = AddSaturating(self.*Store, taken);
			sim.KillParticle(SlotOf(entry));
		}
	}
}

// Above it, it spills one unit into a new particle of its type, holding nothing, on each
// empty pixel around it. Returns each new particle's slot through `made`.
template<int Particle::*Store, class Made>
void SpillIntoNeighbours(Simulation &sim, Particle &self, int type, int capacity, int x, int y, Made made)
{
	for (auto [dx, dy] : Neighbours<1>) {
		if (!(self.*Store > capacity))
			return;
		if (sim.pmap[y + dy][x + dx] || self.*Store < 1)
			continue;
		const int slot = sim.CreateParticle(PLACE_PLAIN, x + dx, y + dy, type);
		if (slot < 0)
			continue;
		self.*Store -= 1;
		sim.parts[slot].temp = self.temp;
		sim.parts[slot].*Store = 0;
		made(sim.parts[slot]);
	}
}

#pragma once

#include "ScriptHostTest.h"
#include "simulation/Simulation.h"

#include <gmock/gmock.h>

// Scripts against the game's own world, emptied before each test.
class SimulationTest : public ScriptHostTest
{
protected:
	void SetUp() override
	{
		ScriptHostTest::SetUp();
		World().Clear();
	}

	static Simulation &World() { return *Model().GetSimulation(); }
	// A new particle in the world's own way; its slot.
	static int Put(int type, int x, int y) { return World().CreateParticle(PLACE_PLAIN, x, y, type); }
	static int TypeAt(int x, int y) { return TypeOf(World().pmap[y][x]); }
	static std::string Str(long long value) { return std::to_string(value); }
};

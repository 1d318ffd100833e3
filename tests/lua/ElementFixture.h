#pragma once

#include "ScriptHostTest.h"
#include "lua/ScriptElements.h"
#include "render/Renderer.h"
#include "simulation/Simulation.h"

#include <string>

// The script host over an empty world, with every element as built in and no script
// routine attached when each test begins and ends.
class ElementScriptTest : public ScriptHostTest
{
protected:
	void SetUp() override
	{
		ScriptHostTest::SetUp();
		Sim().Clear();
	}

	void TearDown() override
	{
		EXPECT_EQ(Run("elem.loadDefault()"), "");
		for (int id = 0; id < PT_NUM; id++) {
			lua::AttachUpdate(id, 0, SCRIPT_UPDATE_NONE);
			lua::AttachGraphics(id, 0);
		}
		Sim().Clear();
		ScriptHostTest::TearDown();
	}

	static Simulation &Sim() { return *Model().GetSimulation(); }
	static Renderer &Ren() { return *Model().GetRenderer(); }

	static int Put(int type, int x, int y) { return Sim().CreateParticle(-1, x, y, type); }

	// Whole frames, as the game runs them.
	static void Step(int frames = 1)
	{
		for (int frame = 0; frame < frames; frame++) {
			Sim().BeginFrame();
			Sim().StepParticles(0, NPART);
			Sim().EndFrame();
		}
	}

	// The particles drawn onto a cleared picture; the pixel there afterwards.
	static void Draw()
	{
		Ren().ClearTarget();
		Ren().RenderParticles();
	}
	static Pixel At(int x, int y) { return Ren().GetPixel(x, y); }

	// What a script reads of the movement table for dust entering water when it set that
	// entry to 3 and then ran the code, with `dust` and `water` the two ids; the error
	// text if the code failed. The table is as built again afterwards.
	static std::string DustIntoWaterAfter(const std::string &code)
	{
		const std::string error = Run("local dust, water = elem.DEFAULT_PT_DUST, elem.DEFAULT_PT_WATR "
		                              "sim.can_move(dust, water, 3) " +
		                              code + " moved = sim.can_move(dust, water)");
		Sim().BuildMoveTable();
		return error.empty() ? Eval("moved") : error;
	}

	// True when the error text ends with the message; script errors may carry a position.
	static bool Raises(const std::string &code, const std::string &message)
	{
		const std::string error = Run(code);
		return error.size() >= message.size() &&
		       error.compare(error.size() - message.size(), message.size(), message) == 0;
	}
};

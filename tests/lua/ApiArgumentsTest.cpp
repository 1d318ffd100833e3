#include "ScriptHostTest.h"

#include "simulation/Gravity.h"
#include "simulation/Simulation.h"

#include <gmock/gmock.h>

// Scripts pass anything. Every function of the older flat table and of the renderer,
// graphics, file-system and platform namespaces answers every kind of argument with a
// result or a script error, quickly: never a crash, a hang or a stray write. Those that
// wait for the player, open windows or restart the program are left out.
TEST_F(ScriptHostTest, EveryFunctionTakesAnyArguments)
{
	const std::string sweep = R"(
		local nan = 0 / 0
		local argumentSets = {
			{}, {nil}, {'x'}, {-1}, {nan}, {1e300}, {-1e300}, {{}}, {2^31}, {2^32 + 5}, {true},
			{1e9, 1e9, 1e9, 1e9, 1e9, 1e9, 1e9, 1e9}, {-1e9, -1e9, -1e9, -1e9, -1e9, -1e9, -1e9, -1e9},
			{nan, nan, nan, nan, nan, nan, nan, nan}, {'x', 'x', 'x', 'x', 'x', 'x'},
			{10, 10, 10, 10, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {'temp', 300, 'dust'}, {'type', 'watr', 10, 10},
		}
		local leftOut = {
			input = true, confirm = true, throw_error = true, message_box = true, getscript = true,
			set_console = true, restart = true,
			-- These only write to standard output.
			log = true, test = true,
		}
		local failures = {}
		for _, namespace in ipairs({'qzb', 'renderer', 'graphics', 'fileSystem', 'platform'}) do
			for name, f in pairs(_G[namespace]) do
				if type(f) == 'function' and not leftOut[name] then
					for _, arguments in ipairs(argumentSets) do
						local ok, message = pcall(f, unpack(arguments, 1, table.maxn(arguments)))
						if not ok and (type(message) ~= 'string' or message == '') then
							failures[#failures + 1] = namespace .. '.' .. name
						end
					end
				end
			end
		end
		return table.concat(failures, ' ')
	)";
	EXPECT_EQ(Eval("(function() " + sweep + " end)()"), "");

	// What the sweep switched on is put back for the tests that follow.
	ASSERT_EQ(Run("qzb.newtonian_gravity(0) qzb.setfpscap(60) qzb.setwindowsize(1, 0) qzb.set_pause(0) qzb.heat(1) "
	              "qzb.set_shortcuts(1) ren.depth3d(0) ren.grid(0) qzb.setdebug(0) qzb.display_mode(3)"),
	          "");
	EXPECT_FALSE(Model().GetSimulation()->newtonianGravity->Enabled());
}

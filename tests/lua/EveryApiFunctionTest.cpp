#include "ScriptHostTest.h"
#include "common/TemporaryFolder.h"
#include "simulation/Simulation.h"

#include <chrono>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <optional>

namespace
{
// Walks every table of functions that the host put in the global environment, the
// legacy table and the script classes among them, as they are at run time: a function
// added later is swept without touching this test. Each is called with nothing, and with
// each odd value in each of the first four positions (after plausible numbers or names),
// all inside pcall. A call may give anything or raise a script error with a message;
// what it must not do is crash, hang, or leave the sanitizers something to report.
const char *const sweep = R"(
	local nan = 0 / 0
	local window = Window(10, 10, 100, 100)
	local button = Button(5, 5, 40, 16, 'x')
	local oddValues = {
		{nil}, {{}}, {'x'}, {function() end}, {true}, {false}, {-1}, {1e300}, {-1e300},
		{2^31}, {-2^31}, {2^32 + 5}, {nan}, {window}, {button},
	}
	local fillers = {{10, 10, 10, 10}, {'dust', 'type', 10, 10}}

	-- Calls that wait for the player, open the browser on a save, restart the program or
	-- fetch a script from the network.
	local leftOut = {
		input = true, confirm = true, message_box = true, throw_error = true, getscript = true,
		restart = true, loadSave = true,
	}
	-- The standard libraries, and modules that are not the game's.
	local notOurs = {
		_G = true, string = true, table = true, math = true, io = true, os = true, debug = true,
		coroutine = true, package = true, bit = true, socket = true,
	}

	local failures = {}
	local called = {}
	local count = 0

	local function try(label, f, ...)
		count = count + 1
		local ok, message = pcall(f, ...)
		if not ok and (type(message) ~= 'string' or message == '') then
			failures[#failures + 1] = label .. ' raised ' .. tostring(message)
		end
	end

	-- Every argument list the sweep makes, with `before` fixed values ahead of them: each
	-- odd value in each position, after numbers in odd positions and names in even ones,
	-- and the odd value everywhere. Calls that work over the whole world at any size take
	-- a shorter list, or they alone would take the sweep's minute.
	local function eachArgumentList(before, visit, values)
		visit()
		for _, odd in ipairs(values or oddValues) do
			for position = 1, 4 do
				local filler = fillers[position % 2 + 1]
				local arguments = {unpack(before)}
				for i = 1, position - 1 do arguments[#arguments + 1] = filler[i] end
				arguments[#arguments + 1] = odd[1]
				visit(unpack(arguments, 1, #before + position))
			end
			local same = {unpack(before)}
			for i = 1, 6 do same[#same + 1] = odd[1] end
			visit(unpack(same, 1, #before + 6))
		end
	end
	local wholeWorld = {saveStamp = true, screenshot = true, clearSim = true, reset_spark = true, resetTemp = true}
	local wholeWorldValues = {{'x'}, {1e300}, {nan}, {-2^31}}

	local function isClass(t)
		local meta = getmetatable(t)
		return type(meta) == 'table' and meta.__call ~= nil and rawget(t, 'new') ~= nil
	end

	local function sweepFunctions(tableName, t)
		for name, f in pairs(t) do
			if type(f) == 'function' and not leftOut[name] and not called[f] then
				called[f] = true
				eachArgumentList({}, function(...) try(tableName .. '.' .. name, f, ...) end,
					wholeWorld[name] and wholeWorldValues)
			end
		end
	end

	-- Methods get a fresh object first, and are also called on anything else.
	local function sweepClass(className, class)
		eachArgumentList({class}, function(...) try(className .. '.new', class.new, ...) end)
		for name, method in pairs(class) do
			if type(method) == 'function' and name ~= 'new' and not called[method] then
				called[method] = true
				local object = className == 'Window' and Window(20, 20, 80, 80) or class(1, 1, 30, 12)
				eachArgumentList({object}, function(...) try(className .. ':' .. name, method, ...) end)
				eachArgumentList({}, function(...) try(className .. ':' .. name, method, ...) end)
			end
		end
	end

	local globals = {}
	for name, value in pairs(_G) do
		if type(value) == 'table' and not notOurs[name] then globals[#globals + 1] = name end
	end
	table.sort(globals)
	for _, name in ipairs(globals) do
		local value = _G[name]
		if isClass(value) then sweepClass(name, value) else sweepFunctions(name, value) end
	end

	interface.closeWindow(window)
	local functions = 0
	for _ in pairs(called) do functions = functions + 1 end
	return functions .. ' ' .. count .. (#failures > 0 and ('\n' .. table.concat(failures, '\n')) or '')
)";

// Printing functions are swept too, thousands of times; what they print goes nowhere.
template<class Body> std::string WithoutStandardOutput(Body body)
{
	std::fflush(stdout);
	const int saved = dup(STDOUT_FILENO);
	const int nowhere = open("/dev/null", O_WRONLY);
	dup2(nowhere, STDOUT_FILENO);
	close(nowhere);
	std::string result = body();
	std::fflush(stdout);
	dup2(saved, STDOUT_FILENO);
	close(saved);
	return result;
}
} // namespace

class EveryApiFunctionTest : public ScriptHostTest
{};

TEST_F(EveryApiFunctionTest, AnswersOddArgumentsWithAResultOrAScriptErrorAndTheWorldGoesOn)
{
	auto scratch = std::make_optional<InTemporaryFolder>("api-sweep");
	const auto start = std::chrono::steady_clock::now();
	const std::string report =
	    WithoutStandardOutput([] { return Eval("(function() " + std::string(sweep) + " end)()"); });
	const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
	scratch.reset();

	int functions = 0, calls = 0;
	ASSERT_EQ(std::sscanf(report.c_str(), "%d %d", &functions, &calls), 2) << report;
	EXPECT_EQ(report.find('\n'), std::string::npos) << report;
	// The namespaces, the legacy table and the widget classes hold some two hundred.
	EXPECT_GT(functions, 180);
	std::printf("swept %d functions with %d calls in %.1f s\n", functions, calls, seconds);

	// Whatever the sweep switched on or off, the world still steps and draws once the
	// defaults are back; the window's settings and the saved quick options outlive this
	// test's game screen.
	ASSERT_EQ(
	    Run("elem.loadDefault() sim.clearSim() qzb.set_pause(0) sim.gravityMode(0) sim.airMode(0) sim.prettyPowders(0) "
	        "sim.edgeMode(0) sim.waterEqualization(0) qzb.newtonian_gravity(0) qzb.heat(1) "
	        "ren.depth3d(0) qzb.setfpscap(60) qzb.setwindowsize(1, 0) qzb.set_console(0) qzb.setdebug(0)"),
	    "");
	const std::string dust = Eval("sim.partCreate(-1, 200, 100, elem.DEFAULT_PT_DUST)");
	ASSERT_NE(dust, "-1");
	for (int frame = 0; frame < 10; frame++) {
		Controller().Update();
		Controller().Tick();
		ui::WindowManager::Instance().Draw();
	}
	EXPECT_GT(std::stod(Eval("sim.partProperty(" + dust + ", 'y')")), 100.0);
}

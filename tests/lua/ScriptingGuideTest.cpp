#include "ScriptHostTest.h"

#include <fstream>
#include <sstream>

namespace
{
// The scripting guide sits in docs/ of the source tree; the test binary is built
// somewhere below it, so the guide is found by walking up from the binary.
std::filesystem::path FindGuide()
{
	if (const char *given = std::getenv("QZ_SCRIPTING_GUIDE"))
		return given;
	for (std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
	     folder != folder.parent_path(); folder = folder.parent_path())
		if (std::filesystem::exists(folder / "docs" / "scripting.md"))
			return folder / "docs" / "scripting.md";
	return {};
}

struct Example
{
	int line;
	std::string code;
};

// Every fenced block marked lua, with the line its code starts on.
std::vector<Example> LuaExamples(std::istream &guide)
{
	std::vector<Example> examples;
	std::string text;
	bool inside = false;
	for (int line = 1; std::getline(guide, text); line++) {
		if (!inside && text == "```lua") {
			inside = true;
			examples.push_back({line + 1, ""});
		} else if (inside && text.rfind("```", 0) == 0) {
			inside = false;
		} else if (inside) {
			examples.back().code += text + "\n";
		}
	}
	EXPECT_FALSE(inside) << "the guide ends inside a code block";
	return examples;
}
} // namespace

class ScriptingGuideTest : public ScriptHostTest
{};

// Each example of the guide runs against the real host and world, in the order it is
// written, each on a cleared world, and none may raise an error.
TEST_F(ScriptingGuideTest, EveryExampleRunsWithoutAnError)
{
	const std::filesystem::path path = FindGuide();
	ASSERT_FALSE(path.empty()) << "docs/scripting.md not found above the test binary";
	std::ifstream guide(path);
	const std::vector<Example> examples = LuaExamples(guide);
	EXPECT_GE(examples.size(), 10u);
	for (const Example &example : examples) {
		ASSERT_EQ(Run("sim.clearSim() qzb.set_pause(0)"), "");
		EXPECT_EQ(Run(example.code), "") << "the example at docs/scripting.md:" << example.line << "\n" << example.code;
		Controller().Tick();
		ui::WindowManager::Instance().Draw();
	}
	ASSERT_EQ(Run("local r = debug.getregistry() r.mousefunctions = nil r.keyfunctions = nil r.stepfunctions = nil "
	              "elem.loadDefault()"),
	          "");
}

// The guide names every function scripts can call, in backticks, so that one added later
// without a line here shows up. An unregister_ function comes with its register_ partner.
TEST_F(ScriptingGuideTest, NamesEveryFunction)
{
	std::ifstream guide(FindGuide());
	std::stringstream text;
	text << guide.rdbuf();
	lua_pushstring(L(), text.str().c_str());
	lua_setglobal(L(), "guideText");
	EXPECT_EQ(Eval(R"((function()
		local missing = {}
		local function named(name)
			return guideText:find('`' .. name .. '`', 1, true) or guideText:find('`' .. name .. '(', 1, true) or
			       guideText:find('.' .. name .. '(', 1, true) or guideText:find(':' .. name .. '(', 1, true)
		end
		for _, space in ipairs({'sim', 'elem', 'ren', 'gfx', 'fs', 'plat', 'ui', 'qzb', 'Window', 'Button', 'Label',
		                        'Textbox', 'Checkbox', 'Slider', 'ProgressBar'}) do
			for name, value in pairs(_G[space]) do
				local partner = name:match('^unregister_(.*)')
				if type(value) == 'function' and not named(name) and not (partner and named('register_' .. partner)) then
					missing[#missing + 1] = space .. '.' .. name
				end
			end
		end
		table.sort(missing)
		return table.concat(missing, ' ')
	end)())"),
	          "");
}

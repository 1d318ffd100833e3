#include "lua/ScriptElements.h"

#include "game/GameModel.h"
#include "lua/ScriptState.h"
#include "render/Renderer.h"
#include "simulation/Simulation.h"

#include <set>
#include <string>

namespace lua
{
const char *KeepElementText(std::string_view text)
{
	// A node-based set never moves its strings, so the pointers stay good as it grows.
	static std::set<std::string, std::less<>> texts;
	auto found = texts.find(text);
	if (found == texts.end())
		found = texts.emplace(text).first;
	return found->c_str();
}

std::string UpperCase(std::string text)
{
	for (char &c : text)
		if (c >= 'a' && c <= 'z')
			c = char(c - 'a' + 'A');
	return text;
}

bool IsElementSlot(int id)
{
	return id >= 0 && id < PT_NUM;
}

bool ElementInUse(int id)
{
	return IsElementSlot(id) && Script().sim->elements[std::size_t(id)].Enabled;
}

void RebuildMenus()
{
	Script().model->BuildMenus();
}

void RebuildMoveTable()
{
	Script().sim->BuildMoveTable();
}

void ForgetElementLook(int id)
{
	Script().renderer->graphicsCache[id].valid = 0;
}

void ForgetAllElementLooks()
{
	for (GraphicsCacheEntry &entry : Script().renderer->graphicsCache)
		entry.valid = 0;
}
} // namespace lua

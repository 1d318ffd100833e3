#include "lua/ScriptElements.h"

#include "game/GameModel.h"
#include "lua/ScriptState.h"
#include "render/Renderer.h"
#include "simulation/Simulation.h"

#include <set>
#include <string>

namespace
{
// True while the menus wait for a rebuild that an element change asked for.
bool menusOutOfDate = false;
} // namespace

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

std::string LowerCase(std::string text)
{
	for (char &c : text)
		if (c >= 'A' && c <= 'Z')
			c = char(c - 'A' + 'a');
	return text;
}

bool IsElementSlot(int id)
{
	return id >= 0 && id < PT_NUM;
}

bool ElementInUse(int id)
{
	return IsElementSlot(id) && World().elements[std::size_t(id)].Enabled;
}

void MenusOutOfDate()
{
	menusOutOfDate = true;
}

void MoveTableOutOfDate()
{
	World().MarkMoveTableOutOfDate();
}

void RebuildMenus()
{
	menusOutOfDate = false;
	Script().model->BuildMenus();
}

void CatchUpMenus()
{
	if (menusOutOfDate)
		RebuildMenus();
}

void CatchUpElementChanges()
{
	CatchUpMenus();
	World().CatchUpMoveTable();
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

#include "lua/ScriptElements.h"

#include "game/GameModel.h"
#include "lua/ScriptState.h"
#include "render/Renderer.h"
#include "simulation/Simulation.h"

#include <set>
#include <string>

namespace
{
// True while an element's button differs from its record.
bool menusBehind = false;

const Element &Record(int id)
{
	return World().elements[std::size_t(id)];
}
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

void RebuildMenus()
{
	Script().model->BuildMenus();
	menusBehind = false;
}

void RebuildMoveTable()
{
	World().BuildMoveTable();
}

void MenusFallBehind()
{
	menusBehind = true;
}

ElementEdit::ElementEdit(int id)
    : id(id), enabled(Record(id).Enabled), identifier(Record(id).Identifier), name(Record(id).Name),
      description(Record(id).Description), colour(Record(id).Colour), menuVisible(Record(id).MenuVisible),
      menuSection(Record(id).MenuSection), weight(Record(id).Weight), properties(Record(id).Properties)
{}

bool ElementEdit::MenuEntryChanged() const
{
	const Element &now = Record(id);
	return now.Enabled != enabled || identifier != now.Identifier || name != now.Name ||
	       description != now.Description || now.Colour != colour || now.MenuVisible != menuVisible ||
	       now.MenuSection != menuSection;
}

void ElementEdit::RefreshMenus() const
{
	if (menusBehind || MenuEntryChanged())
		RebuildMenus();
}

void ElementEdit::RefreshMoveTable() const
{
	const Element &now = Record(id);
	if (now.Weight != weight || now.Properties != properties)
		RebuildMoveTable();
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

#pragma once

#include <string>
#include <string_view>

struct lua_State;

// What the element functions of both script APIs share: the texts they give elements,
// the refreshes that follow a change to an element, and the script routines attached to
// element ids. Main thread only.
namespace lua
{
// A lasting copy of a text that an element record points at. The records hold plain
// character pointers and outlive any one script string, so every text a script gives an
// element is kept here, once per distinct text, until the program ends.
const char *KeepElementText(std::string_view text);

// Element names and groups are upper case, and the older API's element tables key them in
// lower case; only the ASCII letters change.
std::string UpperCase(std::string text);
std::string LowerCase(std::string text);

// True for an id of the element table, 0..255.
bool IsElementSlot(int id);
// True for an id of the table whose slot is in use.
bool ElementInUse(int id);

// The refreshes after an element changes: the game screen's menus and tool buttons,
// the world's table of who may move through whom, and the renderer's remembered look of
// one element or of all of them.
void RebuildMenus();
void RebuildMoveTable();
void ForgetElementLook(int id);
void ForgetAllElementLooks();
// A change to what an element's menu button shows that did not rebuild the menus, so
// that the next refresh does.
void MenusFallBehind();

// A script setting up its elements writes hundreds of properties, and each write asks
// for the menus and the movement table to be rebuilt, the two dearest refreshes. Both
// are built from a few fields of the records only, so this remembers those fields of
// one element before a write and afterwards rebuilds only what the write made out of
// date. Rebuilding anything else would give the same menus and the same table.
class ElementEdit
{
public:
	explicit ElementEdit(int id);
	// The menus, when this element's button changed or an earlier change left them behind.
	void RefreshMenus() const;
	// The movement table, when the element's weight or properties changed.
	void RefreshMoveTable() const;
	bool MenuEntryChanged() const;

private:
	int id;
	// What the menus show of the element.
	int enabled;
	std::string identifier;
	std::string name;
	std::string description;
	unsigned colour;
	int menuVisible;
	int menuSection;
	// What the movement table is built from.
	int weight;
	unsigned properties;
};

// How a script update routine combines with the element's own, as scripts say it: 1
// instead, 2 before, anything else after.
int UpdateModeFromScript(int scriptMode);
// Attaches a script routine (a registry reference, 0 for none) to an element id, for
// the game's own world and renderer.
void AttachUpdate(int id, int reference, int mode);
void AttachGraphics(int id, int reference);
// Points the game's world and renderer at the script routines; run once by the host.
void InstallElementHooks();
} // namespace lua

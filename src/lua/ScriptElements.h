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

// The refreshes after an element changes: the game screen's menus and tool buttons, the
// world's table of who may move through whom, and the renderer's remembered look of one
// element or of all of them. A script setting up its elements writes hundreds of
// properties in a row, each asking for the menus and the movement table, the two dear
// refreshes; so a write only marks those two, and they are made once, before anything
// reads them: at the start of a script function that reads or changes them, and whenever
// script code returns to the game. The looks are forgotten at once, as they cost nothing.
void MenusOutOfDate();
void MoveTableOutOfDate();
void ForgetElementLook(int id);
void ForgetAllElementLooks();
// The marked rebuilds: of the menus only, for a script function that reads the menus or
// the tools they hold; of both, for code that returns from script code to the game. A
// rebuild shows the records as they were at the write that asked for it, so a change to
// what the two are built from that asks for no rebuild itself (an element made or freed,
// the older tables' colour and enabled fields) first makes the rebuild that is due.
void CatchUpMenus();
void CatchUpElementChanges();
// The menus rebuilt now, for a change that is not an element's.
void RebuildMenus();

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

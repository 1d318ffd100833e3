#include "lua/LegacyTable.h"

#include "game/GameModel.h"
#include "game/Tool.h"
#include "gui/game/GameController.h"
#include "lua/LuaArguments.h"
#include "lua/LuaScriptInterface.h"
#include "lua/ScriptElements.h"
#include "lua/ScriptState.h"
#include "lua/ScriptText.h"
#include "simulation/Brush.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace
{
// The script names of the four selection slots, in slot order.
constexpr std::array<const char *, 4> slotFields{"selectedl", "selectedr", "selecteda", "selectedreplace"};

int SelectionSlot(const char *field)
{
	for (size_t slot = 0; slot < slotFields.size(); slot++)
		if (!std::strcmp(field, slotFields[slot]))
			return int(slot);
	return -1;
}

ui::Point BrushRadius()
{
	Brush *brush = Script().model->GetBrush();
	return brush ? brush->GetRadius() : ui::Point(0, 0);
}

// A brush has no negative size; a script asking for one gets the smallest.
int RadiusArgument(lua_State *L)
{
	return std::max(0, lua::CheckInt(L, 3));
}

// The legacy field a key names, or null for a number key: no field has a number for a
// name, and the key must reach the table as the number it is, not as its text.
const char *FieldName(lua_State *L)
{
	return lua_type(L, 2) == LUA_TNUMBER ? nullptr : luaL_checkstring(L, 2);
}

// Pushes the field's value; false for a name that is not one of the legacy fields.
bool PushNamedField(lua_State *L, const char *field)
{
	if (const int slot = SelectionSlot(field); slot >= 0) {
		lua::CatchUpMenus();
		const std::string &identifier = Script().host->ToolIdentifier(slot);
		lua::PushText(L, identifier);
	} else if (!std::strcmp(field, "brushx"))
		lua_pushinteger(L, BrushRadius().X);
	else if (!std::strcmp(field, "brushy"))
		lua_pushinteger(L, BrushRadius().Y);
	else if (!std::strcmp(field, "brushID"))
		lua_pushinteger(L, Script().model->GetBrushID());
	else
		return false;
	return true;
}

int ReadField(lua_State *L)
{
	const char *field = FieldName(L);
	if (!field || !PushNamedField(L, field))
		lua_rawget(L, 1);
	return 1;
}

void SelectTool(lua_State *L, int slot)
{
	const std::string identifier = lua::CheckText(L, 3);
	lua::CatchUpMenus();
	Tool *tool = Script().model->GetToolFromIdentifier(identifier);
	if (!tool)
		luaL_error(L, "Invalid tool identifier: %s", identifier.c_str());
	Script().controller->SetActiveTool(slot, tool);
}

// Stores the value at position 3 into the field; false for a name that is not one of
// the legacy fields.
bool StoreNamedField(lua_State *L, const char *field)
{
	if (const int slot = SelectionSlot(field); slot >= 0)
		SelectTool(L, slot);
	else if (!std::strcmp(field, "brushx"))
		Script().controller->SetBrushSize(ui::Point(RadiusArgument(L), BrushRadius().Y));
	else if (!std::strcmp(field, "brushy"))
		Script().controller->SetBrushSize(ui::Point(BrushRadius().X, RadiusArgument(L)));
	else if (!std::strcmp(field, "brushID"))
		Script().model->SetBrushID(lua::CheckInt(L, 3));
	else
		return false;
	return true;
}

int WriteField(lua_State *L)
{
	const char *field = FieldName(L);
	if (!field || !StoreNamedField(L, field))
		lua_rawset(L, 1);
	return 0;
}
} // namespace

int LegacyLog(lua_State *L)
{
	Script().host->WriteScriptOutput(JoinScriptValues(L, 1, lua_gettop(L)));
	return 0;
}

void InstallLegacyFields(lua_State *L)
{
	lua::SetAccessors(L, ReadField, WriteField);
}

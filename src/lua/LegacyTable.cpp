#include "lua/LegacyTable.h"

#include "game/GameModel.h"
#include "game/Tool.h"
#include "gui/game/GameController.h"
#include "lua/LuaArguments.h"
#include "lua/LuaScriptInterface.h"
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

LuaScriptInterface &HostOf(lua_State *L)
{
	return *static_cast<LuaScriptInterface *>(lua_touserdata(L, lua_upvalueindex(1)));
}

int SlotOf(const char *field)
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

int ReadField(lua_State *L)
{
	const char *field = luaL_checkstring(L, 2);
	if (const int slot = SlotOf(field); slot >= 0) {
		const std::string &identifier = HostOf(L).ToolIdentifier(slot);
		lua_pushlstring(L, identifier.data(), identifier.size());
	} else if (!std::strcmp(field, "brushx"))
		lua_pushinteger(L, BrushRadius().X);
	else if (!std::strcmp(field, "brushy"))
		lua_pushinteger(L, BrushRadius().Y);
	else if (!std::strcmp(field, "brushID"))
		lua_pushinteger(L, Script().model->GetBrushID());
	else
		lua_rawget(L, 1);
	return 1;
}

void SelectTool(lua_State *L, int slot)
{
	const std::string identifier = lua::CheckText(L, 3);
	Tool *tool = Script().model->GetToolFromIdentifier(identifier);
	if (!tool)
		luaL_error(L, "Invalid tool identifier: %s", identifier.c_str());
	Script().controller->SetActiveTool(slot, tool);
}

int WriteField(lua_State *L)
{
	const char *field = luaL_checkstring(L, 2);
	if (const int slot = SlotOf(field); slot >= 0)
		SelectTool(L, slot);
	else if (!std::strcmp(field, "brushx"))
		Script().controller->SetBrushSize(ui::Point(RadiusArgument(L), BrushRadius().Y));
	else if (!std::strcmp(field, "brushy"))
		Script().controller->SetBrushSize(ui::Point(BrushRadius().X, RadiusArgument(L)));
	else if (!std::strcmp(field, "brushID"))
		Script().model->SetBrushID(lua::CheckInt(L, 3));
	else
		lua_rawset(L, 1);
	return 0;
}

void PushHandler(lua_State *L, LuaScriptInterface *host, lua_CFunction handler)
{
	lua_pushlightuserdata(L, host);
	lua_pushcclosure(L, handler, 1);
}
} // namespace

int LegacyLog(lua_State *L)
{
	Script().host->WriteScriptOutput(JoinScriptValues(L, 1, lua_gettop(L)));
	return 0;
}

void InstallLegacyFields(lua_State *L, LuaScriptInterface *host)
{
	lua_newtable(L);
	PushHandler(L, host, ReadField);
	lua_setfield(L, -2, "__index");
	PushHandler(L, host, WriteField);
	lua_setfield(L, -2, "__newindex");
	lua_setmetatable(L, -2);
}

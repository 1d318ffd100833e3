// The world's text signs as scripts see them: `sim.signs[n]` reads and changes sign n,
// `sim.signs.new` adds one and `sim.signs.delete` removes one.
#include "common/Text.h"
#include "lua/LuaArguments.h"
#include "lua/ScriptState.h"
#include "lua/SimulationFunctions.h"
#include "simulation/Signs.h"
#include "simulation/Simulation.h"

#include <climits>
#include <cstring>
#include <string>

namespace
{
// The longest text a script may give a sign, after cleaning.
constexpr std::size_t maxScriptTextLength = 45;
constexpr int lastJustification = Sign::none;

std::vector<Sign> &Signs()
{
	return World().signs;
}

// The number a proxy holds in its own field, read raw: a script may have removed it.
int ProxyId(lua_State *L)
{
	lua_pushliteral(L, "id");
	lua_rawget(L, 1);
	const int id = lua::LooseInt(L, -1);
	lua_pop(L, 1);
	return id;
}

bool IsSignNumber(int id)
{
	return id >= 1 && id <= MAXSIGNS;
}

std::string ScriptSignText(lua_State *L, int index)
{
	const std::string text = CleanText(lua::CheckText(L, index), false, true, true, false);
	return text.substr(0, maxScriptTextLength);
}

int CheckJustification(lua_State *L, int justification)
{
	if (justification < Sign::left || justification > lastJustification)
		luaL_error(L, "Invalid justification");
	return justification;
}

int CheckX(lua_State *L, int x)
{
	if (x < 0 || x >= XRES)
		luaL_error(L, "Invalid X coordinate");
	return x;
}

int CheckY(lua_State *L, int y)
{
	if (y < 0 || y >= YRES)
		luaL_error(L, "Invalid Y coordinate");
	return y;
}

// What a sign shows: its label box, read from its display text.
bool PushLabelBoxField(lua_State *L, const Sign &sign, const char *key)
{
	constexpr const char *boxFields[] = {"screenX", "screenY", "width", "height"};
	for (std::size_t field = 0; field < std::size(boxFields); field++)
		if (!std::strcmp(key, boxFields[field])) {
			const Sign::Box box = sign.GetLabelBox(sign.GetDisplayText(World()));
			const int values[] = {box.x, box.y, box.width, box.height};
			lua_pushinteger(L, values[field]);
			return true;
		}
	return false;
}

// The sign a proxy stands for, or null when the list is shorter than its number. A
// proxy whose number a script has spoiled is an error, worded as it always has been.
Sign *ProxiedSign(lua_State *L, bool writing)
{
	const int number = ProxyId(L);
	if (!IsSignNumber(number)) {
		if (writing)
			luaL_error(L, "Invalid sign ID (stop messing with things)");
		luaL_error(L, "Invalid sign ID (stop messing with things): %d", number == INT_MIN ? number : number - 1);
	}
	if (number > int(Signs().size()))
		return nullptr;
	return &Signs()[std::size_t(number - 1)];
}

int ReadSign(lua_State *L)
{
	const char *key = luaL_checkstring(L, 2);
	const Sign *proxied = ProxiedSign(L, false);
	if (!proxied) {
		lua_pushnil(L);
		return 1;
	}
	const Sign &sign = *proxied;
	if (!std::strcmp(key, "text"))
		lua::PushText(L, sign.text);
	else if (!std::strcmp(key, "displayText"))
		lua::PushText(L, sign.GetDisplayText(World()));
	else if (!std::strcmp(key, "justification"))
		lua_pushinteger(L, sign.justification);
	else if (!std::strcmp(key, "x"))
		lua_pushinteger(L, sign.x);
	else if (!std::strcmp(key, "y"))
		lua_pushinteger(L, sign.y);
	else if (!PushLabelBoxField(L, sign, key))
		lua_pushnil(L);
	return 1;
}

bool IsDerivedField(const char *key)
{
	for (const char *field : {"displayText", "screenX", "screenY", "width", "height"})
		if (!std::strcmp(key, field))
			return true;
	return false;
}

int WriteSign(lua_State *L)
{
	const char *key = luaL_checkstring(L, 2);
	Sign *proxied = ProxiedSign(L, true);
	if (!proxied)
		luaL_error(L, "Sign doesn't exist");
	Sign &sign = *proxied;
	if (!std::strcmp(key, "text")) {
		std::string text = ScriptSignText(L, 3);
		if (text.empty())
			luaL_error(L, "Text is empty");
		sign.text = std::move(text);
	} else if (!std::strcmp(key, "justification"))
		sign.justification = CheckJustification(L, lua::CheckInt(L, 3));
	else if (!std::strcmp(key, "x"))
		sign.x = CheckX(L, lua::CheckInt(L, 3));
	else if (!std::strcmp(key, "y"))
		sign.y = CheckY(L, lua::CheckInt(L, 3));
	else if (IsDerivedField(key))
		luaL_error(L, "That property can't be directly set");
	return 0;
}

int NewSign(lua_State *L)
{
	std::string text = ScriptSignText(L, 1);
	const int x = lua::CheckInt(L, 2), y = lua::CheckInt(L, 3);
	const int justification = lua::OptionalInt(L, 4, Sign::centre);
	if (Signs().size() >= MAXSIGNS) {
		lua_pushnil(L);
		return 1;
	}
	CheckJustification(L, justification);
	CheckX(L, x);
	CheckY(L, y);
	Signs().emplace_back(std::move(text), x, y, justification);
	lua_pushinteger(L, int(Signs().size()));
	return 1;
}

int DeleteSign(lua_State *L)
{
	const int number = lua::CheckInt(L, 1);
	if (number < 1 || number > int(Signs().size()))
		luaL_error(L, "Sign doesn't exist");
	Signs().erase(Signs().begin() + (number - 1));
	lua_pushvalue(L, 1);
	return 1;
}
} // namespace

namespace lua::simulation
{
void InstallSigns(lua_State *L)
{
	lua_newtable(L);
	for (int number = 1; number <= MAXSIGNS; number++) {
		lua_newtable(L);
		lua_pushinteger(L, number);
		lua_setfield(L, -2, "id");
		lua::SetAccessors(L, ReadSign, WriteSign);
		lua_rawseti(L, -2, number);
	}
	lua_pushcfunction(L, NewSign);
	lua_setfield(L, -2, "new");
	lua_pushcfunction(L, DeleteSign);
	lua_setfield(L, -2, "delete");
	lua_setfield(L, -2, "signs");
}
} // namespace lua::simulation

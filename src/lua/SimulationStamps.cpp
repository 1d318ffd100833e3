// Stamps and saves from scripts: cutting a stamp out of the world, pasting and deleting
// one, opening an online save, reloading the current one, and the zoom window's mapping.
#include "client/Client.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "game/GameModel.h"
#include "gui/game/GameController.h"
#include "lua/LuaArguments.h"
#include "lua/ScriptState.h"
#include "lua/SimulationFunctions.h"
#include "save/GameSave.h"
#include "simulation/Simulation.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace
{
// x + length, held within the int range.
int Beyond(int x, int length)
{
	return SaturateToInt(double(x) + length);
}

// A stamp is never larger than the world, so one placed a world away or farther lands
// wholly outside it, wherever beyond that it was asked for.
int PastePosition(int position, int size)
{
	return std::clamp(position, -size, size);
}

// A string, or a number written as Lua writes it; nothing for any other value.
std::optional<std::string> StampIdText(lua_State *L, int index)
{
	const int type = lua_type(L, index);
	if (type != LUA_TSTRING && type != LUA_TNUMBER)
		return std::nullopt;
	lua_pushvalue(L, index);
	std::string text = lua_tostring(L, -1);
	lua_pop(L, 1);
	return text;
}

// The id at a place of the stamp list, raising "Invalid stamp ID" for a place it lacks.
std::string StampIdAt(lua_State *L, int index)
{
	const int place = lua::CheckInt(L, index);
	if (place < 0 || place >= Client::Ref().GetStampsCount())
		luaL_error(L, "Invalid stamp ID: %d", place);
	return Client::Ref().GetStamps(place, 1).front();
}

std::unique_ptr<SaveFile> FindStamp(lua_State *L, int index)
{
	if (const std::optional<std::string> id = StampIdText(L, index)) {
		std::unique_ptr<SaveFile> stamp = Client::Ref().GetStamp(*id);
		if (stamp && stamp->GetGameSave())
			return stamp;
	}
	if (lua_type(L, index) != LUA_TNUMBER)
		return nullptr;
	return Client::Ref().GetStamp(StampIdAt(L, index));
}

bool IsStampId(const std::string &id)
{
	const std::vector<std::string> ids = Client::Ref().GetStamps(0, Client::Ref().GetStampsCount());
	return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The pasted stamp's makers join those of the world being edited.
void CreditStampAuthors(GameSave &stamp)
{
	Json::Value authors = stamp.authors;
	if (!authors.isObject() || authors.empty())
		return;
	authors["type"] = "luastamp";
	Client::Ref().MergeAuthorInfo(authors);
}
} // namespace

namespace lua::simulation
{
int SaveStamp(lua_State *L)
{
	const int x = OptionalInt(L, 1, 0), y = OptionalInt(L, 2, 0);
	const int w = OptionalInt(L, 3, XRES - 1), h = OptionalInt(L, 4, YRES - 1);
	const bool withAir = OptionalInt(L, 5, 1) != 0;
	const std::string id =
	    Script().controller->MakeStamp(ui::Point(x, y), ui::Point(Beyond(x, w), Beyond(y, h)), withAir);
	lua::PushText(L, id);
	return 1;
}

int LoadStamp(lua_State *L)
{
	const int x = OptionalInt(L, 2, 0), y = OptionalInt(L, 3, 0);
	const bool withAir = OptionalInt(L, 4, 1) != 0;
	const std::unique_ptr<SaveFile> stamp = FindStamp(L, 1);
	GameSave *save = stamp ? stamp->GetGameSave() : nullptr;
	if (!save || World().LoadSaveAt(PastePosition(x, XRES), PastePosition(y, YRES), save, withAir) != 0) {
		lua_pushnil(L);
		return 1;
	}
	CreditStampAuthors(*save);
	lua_pushinteger(L, 1);
	return 1;
}

int DeleteStamp(lua_State *L)
{
	std::optional<std::string> id = StampIdText(L, 1);
	if (!id || !IsStampId(*id)) {
		if (lua_type(L, 1) != LUA_TNUMBER) {
			lua_pushinteger(L, -1);
			return 1;
		}
		id = StampIdAt(L, 1);
	}
	Client::Ref().DeleteStamp(*id);
	// The stamp browser lists what the index names, so it must forget the stamp too.
	Client::Ref().WriteStamps();
	return 0;
}

int LoadSave(lua_State *L)
{
	const int saveID = OptionalInt(L, 1, 0), instant = OptionalInt(L, 2, 0), saveDate = OptionalInt(L, 3, 0);
	// The preview downloads in the background; an instant one opens the save once it is in.
	Script().controller->OpenSavePreview(saveID, saveDate, instant != 0);
	return 0;
}

int ReloadSave(lua_State *)
{
	Script().controller->ReloadSim();
	return 0;
}

int GetSaveID(lua_State *L)
{
	const SaveInfo *save = Script().model->GetSave();
	if (!save)
		return 0;
	lua_pushinteger(L, save->GetID());
	return 1;
}

int AdjustCoords(lua_State *L)
{
	const ui::Point world = Script().controller->PointTranslate(ui::Point(OptionalInt(L, 1, 0), OptionalInt(L, 2, 0)));
	lua_pushinteger(L, world.X);
	lua_pushinteger(L, world.Y);
	return 2;
}
} // namespace lua::simulation

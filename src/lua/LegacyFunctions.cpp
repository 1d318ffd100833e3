// The older flat script API, kept beside the namespaces so that scripts written for it
// keep working. Its functions are spread over files by subject; a few that fit no
// subject live here.
#include "client/User.h"
#include "game/GameModel.h"
#include "gui/game/GameController.h"
#include "lua/LegacyLists.h"
#include "lua/LuaArguments.h"
#include "lua/Namespaces.h"
#include "lua/ScriptState.h"

#include <cstdio>
#include <utility>

namespace
{
int Test(lua_State *L)
{
	std::printf("Test successful, got %d\n", lua::OptionalInt(L, 1, 0));
	return 0;
}

int ResetSpark(lua_State *)
{
	Script().controller->ResetSpark();
	return 0;
}

int GetName(lua_State *L)
{
	const User user = Script().model->GetUser();
	if (user.UserID == 0)
		lua_pushliteral(L, "");
	else
		lua::PushText(L, user.Username);
	return 1;
}
} // namespace

const luaL_Reg lua::legacy::miscFunctions[] = {
    {"test", Test},
    {"reset_spark", ResetSpark},
    {"get_name", GetName},
    {nullptr, nullptr},
};

namespace
{
// Second names of functions already in the legacy table: the very same functions.
constexpr std::pair<const char *, const char *> legacyAliases[] = {
    {"register_mouseevent", "register_mouseclick"},
    {"unregister_mouseevent", "unregister_mouseclick"},
    {"register_keyevent", "register_keypress"},
    {"unregister_keyevent", "unregister_keypress"},
};

// The platform namespace's clipboard functions, registered before the legacy table.
constexpr std::pair<const char *, const char *> platformFunctions[] = {
    {"get_clipboard", "clipboardCopy"},
    {"set_clipboard", "clipboardPaste"},
};
} // namespace

// `log` is the host's own, installed with the table, so that it stays the very function
// that `print` is.
void lua::RegisterLegacyFunctions(lua_State *L)
{
	for (const luaL_Reg *list : {legacy::miscFunctions, legacy::drawingFunctions, legacy::particleFunctions,
	                             legacy::cellFunctions, legacy::handlerFunctions, legacy::switchFunctions,
	                             legacy::windowFunctions, legacy::fileFunctions, legacy::elementHookFunctions})
		luaL_register(L, nullptr, list);
	for (auto [alias, name] : legacyAliases) {
		lua_getfield(L, -1, name);
		lua_setfield(L, -2, alias);
	}
	lua_getglobal(L, "platform");
	for (auto [legacyName, name] : platformFunctions) {
		lua_getfield(L, -1, name);
		lua_setfield(L, -3, legacyName);
	}
	lua_pop(L, 1);
}

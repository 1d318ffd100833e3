// platform / plat: what build this is, and the executable, the desktop's opener and the
// clipboard.
#include "common/Platform.h"
#include "gui/interface/Host.h"
#include "gui/interface/WindowManager.h"
#include "lua/LuaArguments.h"
#include "lua/Namespaces.h"

#include <string>

namespace
{
int PlatformName(lua_State *L)
{
	lua_pushliteral(L, "LIN64");
	return 1;
}

int Build(lua_State *L)
{
	lua_pushliteral(L, "SSE2");
	return 1;
}

int ReleaseType(lua_State *L)
{
	lua_pushliteral(L, "R");
	return 1;
}

int ExeName(lua_State *L)
{
	const std::string name = Platform::ExecutableName();
	if (name.empty())
		return luaL_error(L, "Error, could not get executable name");
	lua::PushText(L, name);
	return 1;
}

int Restart(lua_State *)
{
	Platform::Restart();
}

int OpenLink(lua_State *L)
{
	ui::WindowManager::Instance().GetHost().OpenLink(lua::CheckText(L, 1));
	return 0;
}

// Scripts have always had these two named the wrong way round: clipboardCopy reads the
// clipboard and clipboardPaste fills it. The legacy table has them too, under names that
// fit their direction.
int ClipboardCopy(lua_State *L)
{
	const std::string text = ui::WindowManager::Instance().GetHost().ClipboardPaste();
	lua::PushText(L, text);
	return 1;
}

int ClipboardPaste(lua_State *L)
{
	luaL_checktype(L, 1, LUA_TSTRING);
	ui::WindowManager::Instance().GetHost().ClipboardCopy(lua::CheckText(L, 1));
	return 0;
}

const luaL_Reg platformFunctions[] = {
    {"platform", PlatformName},
    {"build", Build},
    {"releaseType", ReleaseType},
    {"exeName", ExeName},
    {"restart", Restart},
    {"openLink", OpenLink},
    {"clipboardCopy", ClipboardCopy},
    {"clipboardPaste", ClipboardPaste},
    {nullptr, nullptr},
};
} // namespace

void lua::RegisterPlatform(lua_State *L)
{
	RegisterNamespace(L, "platform", "plat", platformFunctions);
	lua_pop(L, 1);
}

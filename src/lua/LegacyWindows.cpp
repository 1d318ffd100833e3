// The legacy API's dialogues and the console switch. The blocking ones run frames until
// the player answers, with the script waiting inside the call.
#include "gui/dialogues/ConfirmPrompt.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/dialogues/InformationMessage.h"
#include "gui/dialogues/TextPrompt.h"
#include "gui/game/GameController.h"
#include "gui/interface/WindowManager.h"
#include "lua/LegacyLists.h"
#include "lua/LuaArguments.h"
#include "lua/LuaScriptInterface.h"
#include "lua/ScriptState.h"

#include <string>

namespace
{
int Input(lua_State *L)
{
	const std::string title = lua::OptionalText(L, 1, "Title");
	const std::string message = lua::OptionalText(L, 2, "Enter some text:");
	const std::string text = lua::OptionalText(L, 3, "");
	const std::string placeholder = lua::OptionalText(L, 4, "");
	const std::string answer = TextPrompt::Blocking(title, message, text, placeholder, false);
	lua::PushText(L, answer);
	return 1;
}

// Returns at once; the message shows itself and goes when dismissed.
int MessageBox(lua_State *L)
{
	const std::string title = lua::OptionalText(L, 1, "Title");
	const std::string message = lua::OptionalText(L, 2, "Message");
	const bool large = lua_toboolean(L, 3);
	new InformationMessage(title, message, large);
	return 0;
}

int Confirm(lua_State *L)
{
	const std::string title = lua::OptionalText(L, 1, "Title");
	const std::string message = lua::OptionalText(L, 2, "Message");
	const std::string button = lua::OptionalText(L, 3, "Confirm");
	lua_pushboolean(L, ConfirmPrompt::Blocking(title, message, button));
	return 1;
}

int ThrowError(lua_State *L)
{
	ErrorMessage::Blocking("Error", lua::OptionalText(L, 1, "Error text"));
	return 0;
}

// The console counts as open whenever anything covers the game screen.
int SetConsole(lua_State *L)
{
	if (lua::Reads(L)) {
		const ui::Window *game = Script().host->GetWindow();
		lua::PushFlag(L, ui::WindowManager::Instance().GetCurrentWindow() != game);
		return 1;
	}
	if (lua::CheckInt(L, 1) != 0)
		Script().controller->ShowConsole();
	else
		Script().controller->HideConsole();
	return 0;
}
} // namespace

const luaL_Reg lua::legacy::windowFunctions[] = {
    {"set_console", SetConsole}, {"input", Input},   {"message_box", MessageBox}, {"confirm", Confirm},
    {"throw_error", ThrowError}, {nullptr, nullptr},
};

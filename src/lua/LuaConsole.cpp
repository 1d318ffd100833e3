// What the console does with a line: "!" lines go to the command language, everything
// else is Lua, kept across lines until it compiles.
#include "lua/LuaHighlighter.h"
#include "lua/LuaScriptInterface.h"
#include "lua/QZBScriptInterface.h"
#include "lua/ScriptElements.h"
#include "lua/ScriptState.h"
#include "lua/ScriptText.h"
#include "lua/ScriptTimeout.h"

#include <lua.hpp>

namespace
{
constexpr char commandLanguagePrefix = '!';
// Lua reports input that stops in the middle of a statement at the end of the text.
constexpr const char *incompleteInput = "near '<eof>'";
constexpr const char *consoleChunkName = "@console";

bool IsCommandLanguage(const std::string &line)
{
	return !line.empty() && line[0] == commandLanguagePrefix;
}

// An expression answers with its values, so "return" is tried in front first; a
// statement compiles only without it. On failure the second error is on the stack.
bool CompileConsoleChunk(lua_State *L, const std::string &text)
{
	const std::string asExpression = "return " + text;
	if (luaL_loadbuffer(L, asExpression.data(), asExpression.size(), consoleChunkName) == 0)
		return true;
	lua_pop(L, 1);
	return luaL_loadbuffer(L, text.data(), text.size(), consoleChunkName) == 0;
}

// print adds to the answer only while a console line runs, whatever way the run ends.
class ConsoleRunScope
{
public:
	explicit ConsoleRunScope(bool &running) : running(running) { running = true; }
	~ConsoleRunScope() { running = false; }
	ConsoleRunScope(const ConsoleRunScope &) = delete;
	ConsoleRunScope &operator=(const ConsoleRunScope &) = delete;

private:
	bool &running;
};
} // namespace

int LuaScriptInterface::Command(const std::string &command)
{
	if (IsCommandLanguage(command)) {
		lastError.clear();
		const int status = commands->Command(command.substr(1));
		lastError = commands->GetLastError();
		return status;
	}
	return RunConsoleLua(command);
}

int LuaScriptInterface::RunConsoleLua(const std::string &line)
{
	lua_State *L = state.get();
	const int base = lua_gettop(L);
	lastError.clear();
	ConsoleRunScope running(consoleCommandRunning);

	std::string &pending = Script().continuation;
	if (!pending.empty())
		pending += "\n";
	pending += line;
	StampScriptClock();

	if (!CompileConsoleChunk(L, pending)) {
		lastError = LastScriptError(L);
		lua_pop(L, 1);
		if (lastError.find(incompleteInput) != std::string::npos)
			lastError = "...";
		else
			pending.clear();
		return -1;
	}
	pending.clear();
	const int status = lua_pcall(L, 0, LUA_MULTRET, 0);
	if (status != 0) {
		// The error replaces whatever print said before it.
		lastError = LastScriptError(L);
		lua_pop(L, 1);
	} else {
		const std::string values = JoinScriptValues(L, base + 1, lua_gettop(L));
		lua_settop(L, base);
		if (!values.empty())
			lastError = lastError.empty() ? values : lastError + "; " + values;
	}
	lua::CatchUpElementChanges();
	return status;
}

std::string LuaScriptInterface::FormatCommand(std::string command)
{
	if (IsCommandLanguage(command))
		return commandLanguagePrefix + commands->FormatCommand(command.substr(1));
	return FormatLua(command);
}

/*
 * Supplies the two steps that bring up the Lua host: create builds it and gives it its window, and
 * start runs the autorun script through Init.
 */
#include "lua/LuaHostFactory.h"

#include "lua/LuaScriptInterface.h"

ScriptHostFactory LuaHostFactory()
{
	ScriptHostFactory factory;
	factory.create = [](GameController *controller, GameModel *model, ui::Window *window) {
		auto host = std::make_unique<LuaScriptInterface>(controller, model);
		host->SetWindow(window);
		return std::unique_ptr<CommandInterface>(std::move(host));
	};
	// Only ever given the host made above.
	factory.start = [](CommandInterface &host) { static_cast<LuaScriptInterface &>(host).Init(); };
	return factory;
}

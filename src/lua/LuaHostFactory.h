#pragma once

#include "gui/game/GameController.h"

// What start-up hands the game screen so that it runs its scripts through Lua.
ScriptHostFactory LuaHostFactory();

#pragma once

#include "common/Geometry.h"

#include <array>
#include <string>

class Canvas;
class GameController;
class GameModel;
class LuaScriptInterface;
class Renderer;
class Simulation;

// What every script function reaches the game through. There is one script host a
// process, and Lua calls C functions without a context of ours, so the host leaves its
// world here when it is made. Main thread only.
struct ScriptState
{
	LuaScriptInterface *host = nullptr;
	Simulation *sim = nullptr;
	GameModel *model = nullptr;
	GameController *controller = nullptr;
	Renderer *renderer = nullptr;
	// The window-sized surface the graphics functions draw into.
	Canvas *canvas = nullptr;
	// Absolute stack position where the legacy table stays for the life of the state,
	// so the host updates it even after a script rebinds the global.
	int legacyTable = 0;
	// Registry reference of the one particle proxy, and the index it was last given.
	int partsProxyRef = 0;
	int particleCursor = 0;
	// Console text kept until it forms a whole chunk.
	std::string continuation;
	// Per element id: registry references of script update and graphics functions, 0
	// none. How an update combines with the element's own is the world's to keep.
	std::array<int, PT_NUM> updateRefs{};
	std::array<int, PT_NUM> graphicsRefs{};
	// What key events answer when no key handler swallowed them.
	bool shortcuts = true;
};

ScriptState &Script();

// The world the script functions act on.
inline Simulation &World()
{
	return *Script().sim;
}

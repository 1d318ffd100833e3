#include "lua/ScriptWindow.h"

#include "graphics/Canvas.h"
#include "gui/interface/Component.h"
#include "gui/interface/Window.h"
#include "gui/interface/WindowManager.h"
#include "lua/LuaArguments.h"
#include "lua/LuaScriptInterface.h"
#include "lua/ScriptCallbacks.h"
#include "lua/ScriptWidgets.h"

#include <utility>

namespace
{
// Below these a window has no room for its frame; a position of -1 on an axis centres
// the window when it is shown, and only the constructor accepts it.
constexpr int smallestSide = 10;
constexpr int centred = -1;

// The toolkit window of a script Window: every event goes to the script's handler.
class DrawnWindow : public ui::Window
{
public:
	DrawnWindow(LuaWindow *luaWindow, ui::Point position, ui::Point size)
	    : ui::Window(position, size), luaWindow(luaWindow)
	{}

	// The wrapper is going; the window may outlive it until the dispatch ends.
	void Orphan() { luaWindow = nullptr; }

	void OnInitialized() override { Run(LuaWindow::Initialized); }
	void OnExit() override { Run(LuaWindow::Exit); }
	void OnTick(float dt) override
	{
		if (Push(LuaWindow::Tick)) {
			lua_pushnumber(State(), dt);
			luaWindow->FinishHandler(1);
		}
	}
	void OnDraw() override
	{
		Canvas *canvas = GetCanvas();
		canvas->ClearRect(Position.X - 2, Position.Y - 2, Size.X + 4, Size.Y + 4);
		canvas->DrawRect(Position.X, Position.Y, Size.X, Size.Y, 255, 255, 255, 255);
		Run(LuaWindow::Draw);
	}
	void OnFocus() override { Run(LuaWindow::Focus); }
	void OnBlur() override { Run(LuaWindow::Blur); }
	void OnTryExit(int) override { Run(LuaWindow::TryExit); }
	void OnTryOkay(int) override { Run(LuaWindow::TryOkay); }
	void OnMouseMove(int x, int y, int dx, int dy) override { RunWithIntegers(LuaWindow::MouseMove, {x, y, dx, dy}); }
	void OnMouseDown(int x, int y, unsigned button) override
	{
		RunWithIntegers(LuaWindow::MouseDown, {x, y, int(button)});
	}
	void OnMouseUp(int x, int y, unsigned button) override { RunWithIntegers(LuaWindow::MouseUp, {x, y, int(button)}); }
	void OnMouseWheel(int x, int y, int delta) override { RunWithIntegers(LuaWindow::MouseWheel, {x, y, delta}); }
	void OnKeyPress(int key, char16_t character, bool shift, bool ctrl, bool alt) override
	{
		RunWithKey(LuaWindow::KeyPress, key, character, shift, ctrl, alt);
	}
	void OnKeyRelease(int key, char16_t character, bool shift, bool ctrl, bool alt) override
	{
		RunWithKey(LuaWindow::KeyRelease, key, character, shift, ctrl, alt);
	}

private:
	LuaWindow *luaWindow;

	lua_State *State() const { return luaWindow->MainState(); }
	bool Push(LuaWindow::Event event) { return luaWindow && luaWindow->PushHandler(event); }

	void Run(LuaWindow::Event event)
	{
		if (Push(event))
			luaWindow->FinishHandler(0);
	}

	void RunWithIntegers(LuaWindow::Event event, std::initializer_list<int> values)
	{
		if (!Push(event))
			return;
		for (int value : values)
			lua_pushinteger(State(), value);
		luaWindow->FinishHandler(int(values.size()));
	}

	void RunWithKey(LuaWindow::Event event, int key, char16_t character, bool shift, bool ctrl, bool alt)
	{
		if (!Push(event))
			return;
		lua_State *L = State();
		lua_pushinteger(L, key);
		lua_pushinteger(L, character);
		lua_pushboolean(L, shift);
		lua_pushboolean(L, ctrl);
		lua_pushboolean(L, alt);
		luaWindow->FinishHandler(5);
	}
};

int ConstructorCoordinate(int value)
{
	return value <= 0 && value != centred ? 1 : value;
}

int ConstructorSide(int value)
{
	return value < smallestSide ? smallestSide : value;
}
} // namespace

template<LuaWindow::Event event> int LuaWindow::SetHandler(lua_State *L)
{
	handlerRefs[event] = lua::CallbackReference(L, 1);
	return 0;
}

const LuaMethod<LuaWindow> LuaWindow::methods[] = {
    {"position", &LuaWindow::position},
    {"size", &LuaWindow::size},
    {"addComponent", &LuaWindow::addComponent},
    {"removeComponent", &LuaWindow::removeComponent},
    {"onInitialized", &LuaWindow::SetHandler<Initialized>},
    {"onExit", &LuaWindow::SetHandler<Exit>},
    {"onTick", &LuaWindow::SetHandler<Tick>},
    {"onDraw", &LuaWindow::SetHandler<Draw>},
    {"onFocus", &LuaWindow::SetHandler<Focus>},
    {"onBlur", &LuaWindow::SetHandler<Blur>},
    {"onTryExit", &LuaWindow::SetHandler<TryExit>},
    {"onTryOkay", &LuaWindow::SetHandler<TryOkay>},
    {"onMouseMove", &LuaWindow::SetHandler<MouseMove>},
    {"onMouseDown", &LuaWindow::SetHandler<MouseDown>},
    {"onMouseUp", &LuaWindow::SetHandler<MouseUp>},
    {"onMouseWheel", &LuaWindow::SetHandler<MouseWheel>},
    {"onKeyPress", &LuaWindow::SetHandler<KeyPress>},
    {"onKeyRelease", &LuaWindow::SetHandler<KeyRelease>},
    {nullptr, nullptr},
};

LuaWindow::LuaWindow(lua_State *L) : owner(lua::HostOf(L))
{
	const int x = ConstructorCoordinate(lua::OptionalInt(L, 1, 1));
	const int y = ConstructorCoordinate(lua::OptionalInt(L, 2, 1));
	const int w = ConstructorSide(lua::OptionalInt(L, 3, smallestSide));
	const int h = ConstructorSide(lua::OptionalInt(L, 4, smallestSide));
	window = new DrawnWindow(this, ui::Point(x, y), ui::Point(w, h));
}

LuaWindow::~LuaWindow()
{
	auto *drawn = static_cast<DrawnWindow *>(std::exchange(window, nullptr));
	drawn->Orphan();
	ui::WindowManager *manager = ui::WindowManager::Existing();
	if (!manager) {
		delete drawn;
		return;
	}
	// On top, it closes, and the window below gets the focus back. While the host is
	// closing its state (it has no state then) nothing below may be told anything, since
	// the game screen would call into the host; and from anywhere else on the stack the
	// window leaves quietly.
	if (owner.State())
		drawn->CloseIfTop();
	manager->Forget(drawn);
	// One of its handlers may be running: the manager deletes it once that has returned.
	manager->DeleteLater(drawn);
}

lua_State *LuaWindow::MainState() const
{
	return owner.State();
}

bool LuaWindow::PushHandler(Event event)
{
	return lua::PushCallback(MainState(), handlerRefs[event]);
}

void LuaWindow::FinishHandler(int argumentCount)
{
	lua::FinishCallback(owner, argumentCount);
}

int LuaWindow::position(lua_State *L)
{
	if (lua::Reads(L))
		return lua::PushPoint(L, window->Position);
	const ui::Point position = lua::CheckNumberPair(L);
	if (position.X < 1 || position.Y < 1)
		return luaL_error(L, "Invalid position: '%d,%d'", position.X, position.Y);
	window->Position = position;
	return 0;
}

int LuaWindow::size(lua_State *L)
{
	if (lua::Reads(L))
		return lua::PushPoint(L, window->Size);
	const ui::Point size = lua::CheckNumberPair(L);
	if (size.X < smallestSide || size.Y < smallestSide)
		return luaL_error(L, "Invalid size: '%d,%d'", size.X, size.Y);
	window->Size = size;
	return 0;
}

int LuaWindow::addComponent(lua_State *L)
{
	window->AddComponent(lua::CheckComponent(L, 1).GetComponent());
	return 0;
}

int LuaWindow::removeComponent(lua_State *L)
{
	lua::RemoveFromWindow(*window, lua::CheckComponent(L, 1));
	return 0;
}

namespace lua
{
void RegisterScriptWindow(lua_State *L)
{
	LuaBinding<LuaWindow>::Register(L);
}
} // namespace lua

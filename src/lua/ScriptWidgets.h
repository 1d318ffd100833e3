#pragma once

#include "common/Point.h"
#include "lua/LuaBinding.h"

class LuaScriptInterface;

namespace ui
{
class Button;
class Checkbox;
class Component;
class Label;
class ProgressBar;
class Slider;
class Textbox;
class Window;
} // namespace ui

// The toolkit's widgets as script classes: Button, Label, Textbox, Checkbox, Slider and
// ProgressBar. A script widget may sit in no window, in the game screen or in a script
// window, and moves freely between them.
//
// Who deletes a widget: the window that holds it, when that window goes, or else its
// wrapper, when the script state is closed. The two may go in either order, so the widget
// tells its wrapper as it is destroyed and the wrapper lets go of a widget it deletes
// itself: each widget is deleted exactly once, and nothing touches one that is gone.
//
// Callbacks run on the host's main state, whichever coroutine made the widget, since a
// coroutine may be finished or collected long before the player clicks.
class LuaComponent
{
public:
	explicit LuaComponent(lua_State *L);
	virtual ~LuaComponent();
	LuaComponent(const LuaComponent &) = delete;
	LuaComponent &operator=(const LuaComponent &) = delete;

	// Null once the widget's window has deleted it.
	ui::Component *GetComponent() const { return component; }
	bool Usable() const { return component != nullptr; }
	// The widget's own destructor calls this.
	void WidgetDestroyed() { component = nullptr; }

	int position(lua_State *L);
	int size(lua_State *L);
	int visible(lua_State *L);

	// The registry reference to the object's own userdata.
	int selfRef = LUA_NOREF;

protected:
	// Takes ownership of the new widget, made as a ScriptWidget for this wrapper.
	void Adopt(ui::Component *widget);
	// Calls a callback with this object and the extra values.
	void Call(int reference);
	void Call(int reference, bool extra);
	void Call(int reference, int extra);

	LuaScriptInterface &owner;

private:
	bool PushCallbackAndSelf(int reference);

	ui::Component *component = nullptr;
};

class LuaButton : public LuaComponent
{
public:
	static constexpr const char *className = "Button";
	static const LuaMethod<LuaButton> methods[];

	explicit LuaButton(lua_State *L);
	int action(lua_State *L);
	int text(lua_State *L);
	int enabled(lua_State *L);

private:
	ui::Button *button;
	int actionRef = 0;
};

class LuaLabel : public LuaComponent
{
public:
	static constexpr const char *className = "Label";
	static const LuaMethod<LuaLabel> methods[];

	explicit LuaLabel(lua_State *L);
	int text(lua_State *L);

private:
	ui::Label *label;
};

class LuaTextbox : public LuaComponent
{
public:
	static constexpr const char *className = "Textbox";
	static const LuaMethod<LuaTextbox> methods[];

	explicit LuaTextbox(lua_State *L);
	int text(lua_State *L);
	int readonly(lua_State *L);
	int onTextChanged(lua_State *L);

private:
	int onTextChangedRef = 0;
	ui::Textbox *textbox;
};

class LuaCheckbox : public LuaComponent
{
public:
	static constexpr const char *className = "Checkbox";
	static const LuaMethod<LuaCheckbox> methods[];

	explicit LuaCheckbox(lua_State *L);
	int action(lua_State *L);
	int text(lua_State *L);
	int checked(lua_State *L);

private:
	ui::Checkbox *checkbox;
	int actionRef = 0;
};

class LuaSlider : public LuaComponent
{
public:
	static constexpr const char *className = "Slider";
	static const LuaMethod<LuaSlider> methods[];

	explicit LuaSlider(lua_State *L);
	int onValueChanged(lua_State *L);
	int value(lua_State *L);
	int steps(lua_State *L);

private:
	ui::Slider *slider;
	int onValueChangedRef = 0;
};

class LuaProgressBar : public LuaComponent
{
public:
	static constexpr const char *className = "ProgressBar";
	static const LuaMethod<LuaProgressBar> methods[];

	explicit LuaProgressBar(lua_State *L);
	int progress(lua_State *L);
	int status(lua_State *L);

private:
	ui::ProgressBar *progressBar;
};

namespace lua
{
// The six classes, in the order scripts have always found them.
void RegisterScriptWidgets(lua_State *L);
// The wrapper of a script widget of any class, tried Button, Label, Textbox, Checkbox,
// Slider, ProgressBar; else the type error naming "Component".
LuaComponent &CheckComponent(lua_State *L, int index);
// The x and y, or w and h, that geometry methods take: both must be numbers as such (a
// numeric string is refused), cut toward zero.
ui::Point CheckNumberPair(lua_State *L);
// Pushes the two integers; returns 2.
int PushPoint(lua_State *L, ui::Point point);
// Takes the widget out of the window when it is in that one, and lets go of its parent,
// so that it can be added to a window again.
void RemoveFromWindow(ui::Window &window, LuaComponent &component);
} // namespace lua

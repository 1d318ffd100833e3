/*
 * Gives scripts six widget classes, each a wrapper that builds a toolkit widget in its constructor
 * and forwards script calls to it. Most methods both read and write: lua::Reads(L) picks the
 * branch, and the return value is the number of results left on the Lua stack. Events run the
 * other way, from the toolkit to a small action object, then through the wrapper's Call() to the
 * script function whose registry reference the wrapper holds. Wrapper and widget point at each
 * other, so whichever is destroyed first has to clear the other's pointer. The functions at the
 * end serve code that takes a widget of any of these classes as an argument.
 */
#include "lua/ScriptWidgets.h"

#include "gui/interface/Button.h"
#include "gui/interface/Checkbox.h"
#include "gui/interface/Label.h"
#include "gui/interface/ProgressBar.h"
#include "gui/interface/Slider.h"
#include "gui/interface/Textbox.h"
#include "gui/interface/Window.h"
#include "gui/interface/WindowManager.h"
#include "lua/LuaArguments.h"
#include "lua/LuaScriptInterface.h"
#include "lua/ScriptCallbacks.h"

#include <algorithm>
#include <string>
#include <utility>

namespace
{
// The tie from a script widget back to its wrapper. A wrapper that deletes its widget
// cuts it first, since the window manager may delete the widget only after the wrapper
// has gone.
class WrapperLink
{
public:
	explicit WrapperLink(LuaComponent *wrapper) : wrapper(wrapper) {}
	void Cut() { wrapper = nullptr; }

protected:
	void TellWrapper()
	{
		// Null after Cut(): the wrapper has let go of the widget and must not be called.
		if (wrapper)
			wrapper->WidgetDestroyed();
	}

private:
	// Not owned.
	LuaComponent *wrapper;
};

// A widget that tells its wrapper when its window deletes it.
template<class Widget> class ScriptWidget : public Widget, public WrapperLink
{
public:
	// The wrapper passes its own this while it is still being constructed. The link only stores
	// the pointer, so nothing is called on a half-built wrapper.
	template<class... Arguments>
	explicit ScriptWidget(LuaComponent *wrapper, Arguments &&...arguments)
	    : Widget(std::forward<Arguments>(arguments)...), WrapperLink(wrapper)
	{}
	// This body runs before the toolkit widget's own destructor, so the wrapper already reports
	// itself unusable while the rest of the widget is taken apart.
	~ScriptWidget() override { TellWrapper(); }
};

// The rectangle every constructor starts with: x, y, w, h from position 1.
struct Rectangle
{
	ui::Point position;
	ui::Point size;
};

// The toolkit's layout takes margins and text heights from a widget's size, so a
// script's size is kept far beyond any screen yet clear of the int range's ends.
constexpr int farthestReach = 1 << 20;

// Limits a length to 1048576 either way: 3000000 becomes 1048576, -3000000 becomes -1048576, and
// 200 stays 200.
int WithinReach(int value)
{
	return std::clamp(value, -farthestReach, farthestReach);
}

// Missing arguments give a 10 by 10 widget at 0, 0. Only the width and height are limited; the
// position is passed on as read.
Rectangle ReadRectangle(lua_State *L)
{
	const int x = lua::OptionalInt(L, 1, 0);
	const int y = lua::OptionalInt(L, 2, 0);
	const int w = WithinReach(lua::OptionalInt(L, 3, 10));
	const int h = WithinReach(lua::OptionalInt(L, 4, 10));
	return {ui::Point(x, y), ui::Point(w, h)};
}

// Accepts a real boolean only. luaL_checktype converts nothing, so 0, 1 or nil raises a Lua error
// and control does not come back to the caller.
bool CheckBoolean(lua_State *L, int index)
{
	luaL_checktype(L, index, LUA_TBOOLEAN);
	return lua_toboolean(L, index);
}

} // namespace

LuaComponent::LuaComponent(lua_State *L) : owner(lua::HostOf(L)) {}

// Does nothing more when the widget went first, since WidgetDestroyed() has then cleared the
// pointer. Otherwise the widget is cut off from this wrapper, taken out of its window and deleted,
// in that order.
LuaComponent::~LuaComponent()
{
	if (!component)
		return;
	ui::Component *widget = std::exchange(component, nullptr);
	// ui::Component and WrapperLink are unrelated types. The cast finds the link through the
	// object's real class, ScriptWidget, which derives from both.
	if (auto *link = dynamic_cast<WrapperLink *>(widget))
		link->Cut();
	// A window deletes the widgets it holds, so this one has to leave the window before it is
	// deleted here.
	if (ui::Window *window = widget->GetParentWindow())
		window->RemoveComponent(widget);
	// A handler of the widget's window may be running; the manager deletes it after.
	if (ui::WindowManager *manager = ui::WindowManager::Existing())
		manager->DeleteLater(widget);
	else
		delete widget;
}

// Only stores the pointer; from here on the destructor deletes the widget unless WidgetDestroyed()
// comes first. Call it once per wrapper, as a second widget would replace the first without
// deleting it.
void LuaComponent::Adopt(ui::Component *widget)
{
	component = widget;
}

// Uses the widget without a null check, as the other script methods do, so Usable() must hold
// before any of them is called. A bad pair raises its error before the assignment and leaves the
// old position in place.
int LuaComponent::position(lua_State *L)
{
	if (lua::Reads(L))
		return lua::PushPoint(L, component->Position);
	component->Position = lua::CheckNumberPair(L);
	return 0;
}

int LuaComponent::size(lua_State *L)
{
	if (lua::Reads(L))
		return lua::PushPoint(L, component->Size);
	const ui::Point size = lua::CheckNumberPair(L);
	component->Size = ui::Point(WithinReach(size.X), WithinReach(size.Y));
	// The layout was worked out for the old size, so a resize has to mark it as out of date.
	component->InvalidateLayout();
	return 0;
}

int LuaComponent::visible(lua_State *L)
{
	if (lua::Reads(L)) {
		lua_pushboolean(L, component->Visible);
		return 1;
	}
	component->Visible = CheckBoolean(L, 1);
	return 0;
}

// Leaves the function and then this object's userdata on the stack, which makes the object the
// callback's first argument. On false there is nothing to call, and callers must push nothing
// more.
bool LuaComponent::PushCallbackAndSelf(int reference)
{
	lua_State *L = owner.State();
	if (!lua::PushCallback(L, reference))
		return false;
	lua_rawgeti(L, LUA_REGISTRYINDEX, selfRef);
	return true;
}

void LuaComponent::Call(int reference)
{
	if (PushCallbackAndSelf(reference))
		lua::FinishCallback(owner, 1);
}

// The C++ type of the extra value picks the overload: a bool reaches the script as a boolean, an
// int as a number. The count of 2 passed to FinishCallback covers the object itself and the extra
// value.
void LuaComponent::Call(int reference, bool extra)
{
	if (!PushCallbackAndSelf(reference))
		return;
	lua_pushboolean(owner.State(), extra);
	lua::FinishCallback(owner, 2);
}

void LuaComponent::Call(int reference, int extra)
{
	if (!PushCallbackAndSelf(reference))
		return;
	lua_pushinteger(owner.State(), extra);
	lua::FinishCallback(owner, 2);
}

// ---- Button ----

const LuaMethod<LuaButton> LuaButton::methods[] = {
    {"action", &LuaButton::action},
    {"text", &LuaButton::text},
    {"position", &LuaButton::position},
    {"size", &LuaButton::size},
    {"visible", &LuaButton::visible},
    {"enabled", &LuaButton::enabled},
    {nullptr, nullptr},
};

// The arguments are read before the widget is made, so an error raised while reading them leaves
// no widget behind. The other constructors keep the same order.
LuaButton::LuaButton(lua_State *L) : LuaComponent(L)
{
	const Rectangle rectangle = ReadRectangle(L);
	const std::string caption = lua::OptionalText(L, 5, "");
	const std::string toolTip = lua::OptionalText(L, 6, "");

	// Being local to the constructor, the class shares its access and may use the protected
	// Call().
	class ClickAction : public ui::ButtonAction
	{
	public:
		ClickAction(LuaButton *wrapper, int &reference) : wrapper(wrapper), reference(reference) {}
		void Clicked(ui::Button *) override { wrapper->Call(reference); }

	private:
		LuaButton *wrapper;
		// Refers to the wrapper's field instead of copying its value, so a handler set later
		// through action() is the one the next click runs.
		int &reference;
	};
	button = new ScriptWidget<ui::Button>(this, rectangle.position, rectangle.size, caption, toolTip);
	button->SetActionCallback(new ClickAction(this, actionRef));
	Adopt(button);
}

int LuaButton::action(lua_State *L)
{
	actionRef = lua::CallbackReference(L, 1);
	return 0;
}

int LuaButton::text(lua_State *L)
{
	if (lua::Reads(L)) {
		lua::PushText(L, button->ButtonText);
		return 1;
	}
	// Checks the actual type, so a number is refused here and not turned into text.
	luaL_checktype(L, 1, LUA_TSTRING);
	button->SetText(lua_tostring(L, 1));
	return 0;
}

int LuaButton::enabled(lua_State *L)
{
	if (lua::Reads(L)) {
		lua_pushboolean(L, button->Enabled);
		return 1;
	}
	button->Enabled = CheckBoolean(L, 1);
	return 0;
}

// ---- Label ----

const LuaMethod<LuaLabel> LuaLabel::methods[] = {
    {"text", &LuaLabel::text}, {"position", &LuaLabel::position},
    {"size", &LuaLabel::size}, {"visible", &LuaLabel::visible},
    {nullptr, nullptr},
};

LuaLabel::LuaLabel(lua_State *L) : LuaComponent(L)
{
	const Rectangle rectangle = ReadRectangle(L);
	const std::string caption = lua::OptionalText(L, 5, "");
	label = new ScriptWidget<ui::Label>(this, rectangle.position, rectangle.size, caption);
	Adopt(label);
}

int LuaLabel::text(lua_State *L)
{
	if (lua::Reads(L)) {
		lua::PushText(L, label->GetText());
		return 1;
	}
	label->SetText(lua::CheckText(L, 1));
	return 0;
}

// ---- Textbox ----

const LuaMethod<LuaTextbox> LuaTextbox::methods[] = {
    {"text", &LuaTextbox::text},
    {"readonly", &LuaTextbox::readonly},
    {"onTextChanged", &LuaTextbox::onTextChanged},
    {"position", &LuaTextbox::position},
    {"size", &LuaTextbox::size},
    {"visible", &LuaTextbox::visible},
    {nullptr, nullptr},
};

LuaTextbox::LuaTextbox(lua_State *L) : LuaComponent(L)
{
	const Rectangle rectangle = ReadRectangle(L);
	const std::string content = lua::OptionalText(L, 5, "");
	const std::string placeholder = lua::OptionalText(L, 6, "");

	class TextChangedAction : public ui::TextboxAction
	{
	public:
		TextChangedAction(LuaTextbox *wrapper, int &reference) : wrapper(wrapper), reference(reference) {}
		void TextChanged(ui::Textbox *) override { wrapper->Call(reference); }

	private:
		LuaTextbox *wrapper;
		int &reference;
	};
	textbox = new ScriptWidget<ui::Textbox>(this, rectangle.position, rectangle.size, content, placeholder);
	textbox->Appearance.HorizontalAlign = ui::Style::AlignLeft;
	textbox->SetActionCallback(new TextChangedAction(this, onTextChangedRef));
	Adopt(textbox);
}

int LuaTextbox::text(lua_State *L)
{
	if (lua::Reads(L)) {
		lua::PushText(L, textbox->GetText());
		return 1;
	}
	textbox->SetText(lua::CheckText(L, 1));
	return 0;
}

int LuaTextbox::readonly(lua_State *L)
{
	if (lua::Reads(L)) {
		lua_pushboolean(L, textbox->ReadOnly);
		return 1;
	}
	textbox->ReadOnly = CheckBoolean(L, 1);
	return 0;
}

int LuaTextbox::onTextChanged(lua_State *L)
{
	onTextChangedRef = lua::CallbackReference(L, 1);
	return 0;
}

// ---- Checkbox ----

const LuaMethod<LuaCheckbox> LuaCheckbox::methods[] = {
    {"action", &LuaCheckbox::action},
    {"text", &LuaCheckbox::text},
    {"position", &LuaCheckbox::position},
    {"size", &LuaCheckbox::size},
    {"visible", &LuaCheckbox::visible},
    {"checked", &LuaCheckbox::checked},
    {nullptr, nullptr},
};

LuaCheckbox::LuaCheckbox(lua_State *L) : LuaComponent(L)
{
	const Rectangle rectangle = ReadRectangle(L);
	const std::string caption = lua::OptionalText(L, 5, "");

	class ClickAction : public ui::CheckboxAction
	{
	public:
		ClickAction(LuaCheckbox *wrapper, int &reference) : wrapper(wrapper), reference(reference) {}
		// Passes the state read from the sender at the time of the event, so the script gets the
		// object and a boolean.
		void Toggled(ui::Checkbox *sender) override { wrapper->Call(reference, sender->GetChecked()); }

	private:
		LuaCheckbox *wrapper;
		int &reference;
	};
	checkbox = new ScriptWidget<ui::Checkbox>(this, rectangle.position, rectangle.size, caption, "");
	checkbox->SetActionCallback(new ClickAction(this, actionRef));
	Adopt(checkbox);
}

int LuaCheckbox::action(lua_State *L)
{
	actionRef = lua::CallbackReference(L, 1);
	return 0;
}

int LuaCheckbox::text(lua_State *L)
{
	if (lua::Reads(L)) {
		lua::PushText(L, checkbox->GetText());
		return 1;
	}
	checkbox->SetText(lua::CheckText(L, 1));
	return 0;
}

int LuaCheckbox::checked(lua_State *L)
{
	if (lua::Reads(L)) {
		lua_pushboolean(L, checkbox->GetChecked());
		return 1;
	}
	// Lua truth applies here, unlike in visible(): only nil and false clear the box, so checked(0)
	// ticks it.
	checkbox->SetChecked(lua_toboolean(L, 1));
	return 0;
}

// ---- Slider ----

const LuaMethod<LuaSlider> LuaSlider::methods[] = {
    {"onValueChanged", &LuaSlider::onValueChanged},
    {"position", &LuaSlider::position},
    {"size", &LuaSlider::size},
    {"visible", &LuaSlider::visible},
    {"value", &LuaSlider::value},
    {"steps", &LuaSlider::steps},
    {nullptr, nullptr},
};

LuaSlider::LuaSlider(lua_State *L) : LuaComponent(L)
{
	const Rectangle rectangle = ReadRectangle(L);
	const int stepCount = lua::OptionalInt(L, 5, 10);

	class ValueAction : public ui::SliderAction
	{
	public:
		ValueAction(LuaSlider *wrapper, int &reference) : wrapper(wrapper), reference(reference) {}
		// With the slider at 7, the script function is called with the slider object and 7.
		void ValueChanged(ui::Slider *sender) override { wrapper->Call(reference, sender->GetValue()); }

	private:
		LuaSlider *wrapper;
		int &reference;
	};
	slider = new ScriptWidget<ui::Slider>(this, rectangle.position, rectangle.size, stepCount);
	slider->SetActionCallback(new ValueAction(this, onValueChangedRef));
	Adopt(slider);
}

int LuaSlider::onValueChanged(lua_State *L)
{
	onValueChangedRef = lua::CallbackReference(L, 1);
	return 0;
}

int LuaSlider::value(lua_State *L)
{
	if (lua::Reads(L)) {
		lua_pushinteger(L, slider->GetValue());
		return 1;
	}
	slider->SetValue(lua::LooseInt(L, 1));
	return 0;
}

int LuaSlider::steps(lua_State *L)
{
	if (lua::Reads(L)) {
		lua_pushinteger(L, slider->GetSteps());
		return 1;
	}
	slider->SetSteps(lua::LooseInt(L, 1));
	return 0;
}

// ---- ProgressBar ----

const LuaMethod<LuaProgressBar> LuaProgressBar::methods[] = {
    {"position", &LuaProgressBar::position}, {"size", &LuaProgressBar::size},     {"visible", &LuaProgressBar::visible},
    {"progress", &LuaProgressBar::progress}, {"status", &LuaProgressBar::status}, {nullptr, nullptr},
};

LuaProgressBar::LuaProgressBar(lua_State *L) : LuaComponent(L)
{
	const Rectangle rectangle = ReadRectangle(L);
	const int startProgress = lua::OptionalInt(L, 5, 0);
	const std::string startStatus = lua::OptionalText(L, 6, "");
	progressBar =
	    new ScriptWidget<ui::ProgressBar>(this, rectangle.position, rectangle.size, startProgress, startStatus);
	Adopt(progressBar);
}

int LuaProgressBar::progress(lua_State *L)
{
	if (lua::Reads(L)) {
		lua_pushinteger(L, progressBar->GetProgress());
		return 1;
	}
	progressBar->SetProgress(lua::LooseInt(L, 1));
	return 0;
}

int LuaProgressBar::status(lua_State *L)
{
	if (lua::Reads(L)) {
		lua::PushText(L, progressBar->GetStatus());
		return 1;
	}
	progressBar->SetStatus(lua::CheckText(L, 1));
	return 0;
}

namespace lua
{
void RegisterScriptWidgets(lua_State *L)
{
	LuaBinding<LuaButton>::Register(L);
	LuaBinding<LuaLabel>::Register(L);
	LuaBinding<LuaTextbox>::Register(L);
	LuaBinding<LuaCheckbox>::Register(L);
	LuaBinding<LuaSlider>::Register(L);
	LuaBinding<LuaProgressBar>::Register(L);
}

// Relies on Check giving null for an object of another class, so that the next class is tried. A
// new widget class needs an entry here as well as in RegisterScriptWidgets(). The wrapper returned
// may have lost its widget, so GetComponent() can still be null.
LuaComponent &CheckComponent(lua_State *L, int index)
{
	LuaComponent *found = LuaBinding<LuaButton>::Check(L, index);
	if (!found)
		found = LuaBinding<LuaLabel>::Check(L, index);
	if (!found)
		found = LuaBinding<LuaTextbox>::Check(L, index);
	if (!found)
		found = LuaBinding<LuaCheckbox>::Check(L, index);
	if (!found)
		found = LuaBinding<LuaSlider>::Check(L, index);
	if (!found)
		found = LuaBinding<LuaProgressBar>::Check(L, index);
	// luaL_typerror raises a Lua error and does not return, so found is not null below.
	if (!found)
		luaL_typerror(L, index, "Component");
	return *found;
}

// Both types are checked before either value is converted. For example, 12.7 and -3.2 give the
// point 12, -3.
ui::Point CheckNumberPair(lua_State *L)
{
	luaL_checktype(L, 1, LUA_TNUMBER);
	luaL_checktype(L, 2, LUA_TNUMBER);
	return ui::Point(LooseInt(L, 1), LooseInt(L, 2));
}

int PushPoint(lua_State *L, ui::Point point)
{
	lua_pushinteger(L, point.X);
	lua_pushinteger(L, point.Y);
	return 2;
}

// Does nothing for a widget that is already gone or sits in another window.
void RemoveFromWindow(ui::Window &window, LuaComponent &component)
{
	ui::Component *widget = component.GetComponent();
	if (!widget || widget->GetParentWindow() != &window)
		return;
	window.RemoveComponent(widget);
	// With the parent cleared, a second removal stops at the check above, and the wrapper's
	// destructor no longer looks for a window to take the widget out of.
	widget->SetParentWindow(nullptr);
}
} // namespace lua

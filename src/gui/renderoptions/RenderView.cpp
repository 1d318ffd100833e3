/*
 * Draws the world with a strip of preset buttons and mode boxes below it, and turns clicks and
 * keys into calls on the controller. A click alone does not settle a box: the controller changes
 * the model, the model calls a Notify method back, and that sets every box of the group from the
 * renderer's word. The constructor builds the boxes and the lists those calls walk, so it must
 * finish before the view is given to a model. Tooltips are split between OnTick, which raises and
 * lowers their presence, and OnDraw, which turns that into opacity.
 */
#include "gui/renderoptions/RenderView.h"

#include "common/Geometry.h"
#include "graphics/Canvas.h"
#include "graphics/FontSymbols.h"
#include "gui/interface/Button.h"
#include "gui/interface/Checkbox.h"
#include "gui/renderoptions/RenderController.h"
#include "gui/renderoptions/RenderModel.h"
#include "render/Renderer.h"

#include <algorithm>

namespace
{
// Grey lines between the render, air display, other display, colour and preset groups.
constexpr int Separators[] = {130, 200, 270, 340};
constexpr int LineGrey = 200;
// The preset that Shift and '1' load, beyond the ten digits.
constexpr int LifePreset = 10;
// A tooltip is fully opaque from this presence on.
constexpr int OpaquePresence = 52;

struct PresetButton
{
	ui::Point position;
	const char *toolTip;
	int icon;
	int preset;
};

// The last number is the index given to LoadRenderPreset and, but for Life, the digit key that
// does the same. The table runs right to left in columns 39 pixels apart, from 575 down to 380,
// two buttons to a column until Life, which is alone.
constexpr PresetButton PresetButtons[] = {
    {{575, 906}, "Velocity display mode preset", Icons::Velocity, 1},
    {{575, 924}, "Pressure display mode preset", Icons::Pressure, 2},
    {{536, 906}, "Persistent display mode preset", Icons::Persistent, 3},
    {{536, 924}, "Fire display mode preset", Icons::Fire, 4},
    {{497, 906}, "Blob display mode preset", Icons::Blob, 5},
    {{497, 924}, "Heat display mode preset", Icons::Heat, 6},
    {{458, 906}, "Fancy display mode preset", Icons::Blur, 7},
    {{458, 924}, "Nothing display mode preset", Icons::Basic, 8},
    {{419, 906}, "Heat gradient display mode preset", Icons::HeatGradient, 9},
    {{419, 924}, "Alternative Velocity display mode preset", Icons::AltAir, 0},
    {{380, 906}, "Life display mode preset", Icons::Life, LifePreset},
};

// The mode serves twice: it is the word sent when the box is clicked, and what the renderer's word
// is tested against to tick the box.
struct ModeBox
{
	ui::Point position;
	const char *text;
	const char *toolTip;
	int icon;
	unsigned int mode;
};

constexpr ModeBox RenderBoxes[] = {
    {{1, 904}, "Effects", "Adds Special flare effects to some elements", Icons::Effects, RENDER_EFFE},
    {{1, 922}, "Fire", "Fire effect for gasses", Icons::Fire, RENDER_FIRE},
    {{33, 904}, "Glow", "Glow effect on some elements", Icons::Glow, RENDER_GLOW},
    {{33, 922}, "Blur", "Blur effect for liquids", Icons::Blur, RENDER_BLUR},
    {{65, 904}, "Blob", "Makes everything be drawn like a blob", Icons::Blob, RENDER_BLOB},
    {{65, 922}, "Point", "Basic rendering, without this, most things will be invisible", Icons::Basic, RENDER_BASC},
    {{97, 904}, "Spark", "Glow effect on sparks", Icons::Effects, RENDER_SPARK},
};

constexpr ModeBox DisplayBoxes[] = {
    {{135, 904}, "Alt. Air", "Displays pressure as red and blue, and velocity as white", Icons::AltAir, DISPLAY_AIRC},
    {{135, 922}, "Pressure", "Displays pressure, red is positive and blue is negative", Icons::Pressure, DISPLAY_AIRP},
    {{167, 904},
     "Velocity",
     "Displays velocity and positive pressure: up/down adds blue, right/left adds red, still pressure adds green",
     Icons::Velocity,
     DISPLAY_AIRV},
    {{167, 922}, "Air-heat", "Displays the temperature of the air like heat display does", Icons::Heat, DISPLAY_AIRH},
    {{205, 922}, "Warp", "Gravity lensing, Newtonian Gravity bends light with this on", Icons::Warp, DISPLAY_WARP},
    {{205, 904},
     "Effect",
     "Enables moving solids, stickmen guns, and premium(tm) graphics",
     Icons::Effects,
     DISPLAY_EFFE},
    {{237, 904}, "Persistent", "Element paths persist on the screen for a while", Icons::Persistent, DISPLAY_PERS},
};

// The colour modes of the script interface: 1 heat, 2 life, 4 heat gradient, 8 basic.
constexpr ModeBox ColourBoxes[] = {
    {{275, 904},
     "Heat",
     "Displays temperatures of the elements, dark blue is coldest, pink is hottest",
     Icons::Heat,
     1},
    {{275, 922}, "Life", "Displays the life value of elements in greyscale gradients", Icons::Life, 2},
    {{307, 922},
     "H-Gradient",
     "Changes colors of elements slightly to show heat diffusing through them",
     Icons::HeatGradient,
     4},
    {{307, 904},
     "Basic",
     "No special effects at all for anything, overrides all other options and deco",
     Icons::Basic,
     8},
};

void TickBoxes(const std::vector<std::pair<ui::Checkbox *, unsigned int>> &boxes, auto ticked)
{
	for (const auto &[box, mode] : boxes)
		box->SetChecked(ticked(mode));
}
} // namespace

// The controller is looked up at the click, not stored here: the actions are made in the view's
// constructor, before AttachController has run.
class RenderView::RenderPresetAction : public ui::ButtonAction
{
public:
	RenderPresetAction(RenderView *view, int preset) : view(view), preset(preset) {}
	void Clicked(ui::Button *) override { view->controller->LoadRenderPreset(preset); }

private:
	RenderView *view;
	int preset;
};

namespace
{
// A box that adds its word to one of the renderer's mode lists when ticked, and takes it
// out when unticked.
class ModeListSwitch : public ui::CheckboxAction
{
public:
	using Change = void (RenderController::*)(unsigned int);

	// The add and remove arguments are RenderController methods, called on whatever GetController
	// gives at the moment of the toggle; the two classes derived from this one differ only in the
	// pair they pass.
	ModeListSwitch(RenderView *view, unsigned int mode, Change add, Change remove)
	    : view(view), mode(mode), add(add), remove(remove)
	{}
	void Toggled(ui::Checkbox *sender) override
	{
		(view->GetController()->*(sender->GetChecked() ? add : remove))(mode);
	}

private:
	RenderView *view;
	unsigned int mode;
	Change add;
	Change remove;
};
} // namespace

class RenderView::RenderModeAction : public ModeListSwitch
{
public:
	RenderModeAction(RenderView *view, unsigned int mode)
	    : ModeListSwitch(view, mode, &RenderController::SetRenderMode, &RenderController::UnsetRenderMode)
	{}
};

class RenderView::DisplayModeAction : public ModeListSwitch
{
public:
	DisplayModeAction(RenderView *view, unsigned int mode)
	    : ModeListSwitch(view, mode, &RenderController::SetDisplayMode, &RenderController::UnsetDisplayMode)
	{}
};

// The colour boxes are a choice of one or none.
class RenderView::ColourModeAction : public ui::CheckboxAction
{
public:
	ColourModeAction(RenderView *view, unsigned int mode) : view(view), mode(mode) {}
	// Unticking sends 0, which no box has, so none stays ticked. Ticking Life while Heat is on
	// sends 2; once the renderer reports 2, NotifyColourChanged compares it with Heat's 1 and
	// unticks that box.
	void Toggled(ui::Checkbox *sender) override { view->controller->SetColourMode(sender->GetChecked() ? mode : 0); }

private:
	RenderView *view;
	unsigned int mode;
};

RenderView::RenderView() : ui::Window({0, 0}, {Width, Height})
{
	AddPresetButtons();
	AddModeBoxes();
}

void RenderView::AddPresetButtons()
{
	for (const PresetButton &preset : PresetButtons) {
		auto *button = new ui::Button(preset.position, {30, 13}, "", preset.toolTip);
		button->SetIcon(preset.icon);
		button->SetActionCallback(new RenderPresetAction(this, preset.preset));
		AddComponent(button);
	}
}

ui::Checkbox *RenderView::AddModeBox(ui::Point position, const char *text, const char *toolTip, int icon)
{
	auto *box = new ui::Checkbox(position, {30, 16}, text, toolTip);
	box->SetIcon(icon);
	AddComponent(box);
	return box;
}

void RenderView::AddModeBoxes()
{
	for (const ModeBox &mode : RenderBoxes) {
		ui::Checkbox *box = AddModeBox(mode.position, mode.text, mode.toolTip, mode.icon);
		box->SetActionCallback(new RenderModeAction(this, mode.mode));
		renderBoxes.emplace_back(box, mode.mode);
	}
	for (const ModeBox &mode : DisplayBoxes) {
		ui::Checkbox *box = AddModeBox(mode.position, mode.text, mode.toolTip, mode.icon);
		box->SetActionCallback(new DisplayModeAction(this, mode.mode));
		displayBoxes.emplace_back(box, mode.mode);
	}
	for (const ModeBox &mode : ColourBoxes) {
		ui::Checkbox *box = AddModeBox(mode.position, mode.text, mode.toolTip, mode.icon);
		box->SetActionCallback(new ColourModeAction(this, mode.mode));
		colourBoxes.emplace_back(box, mode.mode);
	}
}

void RenderView::NotifyRendererChanged(RenderModel *model)
{
	renderer = model->GetRenderer();
}

void RenderView::NotifyRenderChanged(RenderModel *model)
{
	const unsigned int word = model->GetRenderMode();
	// A box needs all the bits of its mode. For a mode of 6 and a word of 2, 2 & 6 is 2, so the
	// box stays clear, where a plain overlap test would tick it.
	TickBoxes(renderBoxes, [word](unsigned int mode) { return (word & mode) == mode; });
}

void RenderView::NotifyDisplayChanged(RenderModel *model)
{
	const unsigned int word = model->GetDisplayMode();
	TickBoxes(displayBoxes, [word](unsigned int mode) { return (word & mode) == mode; });
}

void RenderView::NotifyColourChanged(RenderModel *model)
{
	const unsigned int colourMode = model->GetColourMode();
	// Equality, not the bit test of the other groups, since one colour mode holds at a time: 3
	// would tick no box, not both 1 and 2.
	TickBoxes(colourBoxes, [colourMode](unsigned int mode) { return mode == colourMode; });
}

void RenderView::ShowToolTip(ui::Point, const std::string &text)
{
	// Only noted here; OnTick clears the flag, so the tooltip fades unless this is called again.
	// The text stays, so that it can be drawn while it fades.
	toolTip = text;
	toolTipFadingIn = true;
}

// The presence climbs about one a frame while the toolkit keeps showing the tooltip, and
// falls about one a frame once it stops.
void RenderView::OnTick(float dt)
{
	if (toolTipFadingIn) {
		toolTipFadingIn = false;
		// The fall below is applied in the same tick, so the net climb is the difference: at dt 1
		// it is 2 - 1 = 1, at dt 3 it is 6 - 3 = 3. At dt 1 it settles one short of FullPresence,
		// raised to the limit and lowered by 1 again.
		if (toolTipPresence < FullPresence)
			toolTipPresence = std::min(toolTipPresence + std::max(2, int(2 * dt)), FullPresence);
	}
	if (toolTipPresence > 0)
		toolTipPresence = std::max(toolTipPresence - std::max(1, int(dt)), 0);
}

void RenderView::OnMouseDown(int x, int y, unsigned)
{
	// The strip from StripTop down holds the controls, so a click on the picture above it, or past
	// the right edge, leaves the screen.
	if (x > Width || y < StripTop)
		controller->Exit();
}

void RenderView::OnTryExit(int)
{
	controller->Exit();
}

// Key codes, not the typed characters: Shift and '1' is not '!'.
void RenderView::OnKeyPress(int key, char16_t, bool shift, bool, bool)
{
	// Tested first, or the digit branch would take Shift and '1' as preset 1. The other digits
	// ignore Shift, and '7' - '0' gives 7.
	if (key == '1' && shift)
		controller->LoadRenderPreset(LifePreset);
	else if (key >= '0' && key <= '9')
		controller->LoadRenderPreset(key - '0');
}

void RenderView::OnDraw()
{
	Canvas *canvas = GetCanvas();
	if (!canvas)
		return;
	canvas->ClearRect(-1, -1, WINDOWW + 1, WINDOWH + 1);
	if (renderer) {
		renderer->ClearTarget();
		renderer->RenderFrame();
		renderer->CompleteFrame();
	}
	canvas->DrawLine(0, StripTop, Width - 1, StripTop, LineGrey, LineGrey, LineGrey, 255);
	for (int x : Separators)
		canvas->DrawLine(x, StripTop, x, Height, LineGrey, LineGrey, LineGrey, 255);
	canvas->DrawLine(Width, 0, Width, Height, 255, 255, 255, 255);
	if (toolTipPresence > 0 && !toolTip.empty()) {
		// Five per step: a presence of 10 gives 50 and 51 gives 255. From 52 on the product would
		// pass 255, the highest alpha.
		const int alpha = toolTipPresence < OpaquePresence ? toolTipPresence * 5 : 255;
		canvas->DrawText(6, Size.Y - 52, toolTip, 255, 255, 255, alpha);
	}
}

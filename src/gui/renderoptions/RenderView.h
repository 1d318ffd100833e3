#pragma once

#include "gui/interface/Window.h"

#include <string>
#include <vector>

class Renderer;
class RenderController;
class RenderModel;

namespace ui
{
class Checkbox;
}

// The whole world area, drawn in the current modes, above a 40-pixel strip of preset
// buttons and of check boxes for the render, display and colour modes. A box is ticked
// when every bit of its word is in the renderer's combined word, whichever list entries
// supply them. A press in the world, Escape or the digit keys' presets are the keyboard
// and mouse ways out and about.
class RenderView : public ui::Window
{
public:
	// The strip begins at this row; the window ends left of the tool bar.
	static constexpr int StripTop = 900;
	static constexpr int Width = 1600;
	static constexpr int Height = 940;
	// A tooltip's presence climbs to this while the mouse rests on a control.
	static constexpr int FullPresence = 120;

	RenderView();

	void AttachController(RenderController *controller) { this->controller = controller; }
	RenderController *GetController() const { return controller; }

	void NotifyRendererChanged(RenderModel *model);
	void NotifyRenderChanged(RenderModel *model);
	void NotifyDisplayChanged(RenderModel *model);
	void NotifyColourChanged(RenderModel *model);

	void ShowToolTip(ui::Point origin, const std::string &text) override;
	void OnTick(float dt) override;
	void OnDraw() override;
	void OnTryExit(int reason) override;
	void OnMouseDown(int x, int y, unsigned button) override;
	void OnKeyPress(int key, char16_t character, bool shift, bool ctrl, bool alt) override;

	const std::string &GetToolTipText() const { return toolTip; }
	int GetToolTipPresence() const { return toolTipPresence; }

	class RenderPresetAction;
	class RenderModeAction;
	class DisplayModeAction;
	class ColourModeAction;

private:
	void AddPresetButtons();
	void AddModeBoxes();
	ui::Checkbox *AddModeBox(ui::Point position, const char *text, const char *toolTip, int icon);

	RenderController *controller = nullptr;
	Renderer *renderer = nullptr;
	// Each box with the word it stands for, in creation order; the window owns the boxes.
	std::vector<std::pair<ui::Checkbox *, unsigned int>> renderBoxes;
	std::vector<std::pair<ui::Checkbox *, unsigned int>> displayBoxes;
	std::vector<std::pair<ui::Checkbox *, unsigned int>> colourBoxes;
	std::string toolTip;
	int toolTipPresence = 0; // 0..FullPresence
	bool toolTipFadingIn = false;
};

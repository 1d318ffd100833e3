#pragma once

#include "common/Colour.h"
#include "gui/interface/WindowActivity.h"

#include <memory>

class Canvas;

class ColourPickedCallback;

namespace ui
{
class Label;
class Textbox;
} // namespace ui

// Picks a colour with an alpha: by dragging in a hue × saturation box and along a value
// strip, or by typing the four components. "Done" and Return report it to the callback;
// Escape and a press outside close the picker without a word. It shows itself when made
// and deletes itself, with its callback, once closed.
class ColourPickerActivity : public WindowActivity
{
public:
	static constexpr int Width = 266;
	static constexpr int Height = 175;

	// Takes the callback, which may be null.
	ColourPickerActivity(ui::Colour colour, ColourPickedCallback *callback);
	~ColourPickerActivity() override;

	// Shows the components in decimal in the boxes and as 0xAARRGGBB in the label.
	void UpdateTextboxes(int red, int green, int blue, int alpha);
	// After an edit of any box: every component limited to 255, written back.
	void ReadTextboxes();
	// Reports the typed colour with the current alpha, then closes.
	void ConfirmColour();

	void OnTryExit(int reason) override;
	void OnKeyPress(int key, char16_t character, bool shift, bool ctrl, bool alt) override;
	void OnMouseDown(int x, int y, unsigned button) override;
	void OnMouseMove(int x, int y, int dx, int dy) override;
	void OnMouseUp(int x, int y, unsigned button) override;
	void OnDraw() override;

	int GetHue() const { return hue; }
	int GetSaturation() const { return saturation; }
	int GetValue() const { return value; }
	int GetAlpha() const { return alpha; }

private:
	// The hue × saturation box: its top-left pixel in the window, one column a step of
	// hue and one row every second step of saturation.
	static constexpr int BoxLeft = 5;
	static constexpr int BoxTop = 5;
	static constexpr int BoxColumns = 256;
	static constexpr int BoxRows = 128;
	// The value strip under it, from its top row in the window.
	static constexpr int StripTop = 137;
	static constexpr int StripHeight = 10;

	ui::Textbox *AddComponentBox(int x);
	// The mouse position relative to the box's top-left pixel.
	ui::Point BoxOffset(int x, int y) const;
	void DragTo(ui::Point offset);
	void ShowCurrentColour();
	void DrawHueSaturationBox(Canvas &canvas, int x, int y) const;
	void DrawValueStrip(Canvas &canvas, int x, int y) const;
	void DrawMarkers(Canvas &canvas, int x, int y) const;

	int hue = 0;        // degrees, 0..359
	int saturation = 0; // 0..255
	int value = 0;      // 0..255
	int alpha = 0;      // 0..255
	bool boxDragging = false;
	bool stripDragging = false;
	ui::Textbox *redBox = nullptr;
	ui::Textbox *greenBox = nullptr;
	ui::Textbox *blueBox = nullptr;
	ui::Textbox *alphaBox = nullptr;
	ui::Label *hexLabel = nullptr;
	std::unique_ptr<ColourPickedCallback> callback;
};

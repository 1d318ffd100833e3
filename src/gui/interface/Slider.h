#pragma once

#include "common/Colour.h"
#include "gui/interface/Component.h"

#include <memory>
#include <vector>

namespace ui
{
class Slider;

// Told when the user moves a slider to another value; the slider owns it.
class SliderAction
{
public:
	virtual ~SliderAction() = default;
	virtual void ValueChanged(Slider * /*sender*/) {}
};

// A horizontal slider with an integer value from 0 to a number of steps, dragged with
// the mouse (the drag goes on outside it), optionally over a two-colour gradient.
class Slider : public Component
{
public:
	Slider(Point position, Point size, int steps);

	void Draw(const Point &screenPosition) override;
	void OnMouseMoved(int x, int y, int dx, int dy) override;
	void OnMouseUp(int x, int y, unsigned button) override;
	void OnMouseDownInside(int x, int y, unsigned button) override;

	int GetValue() const { return SliderPosition; }
	// Limited to 0..steps; runs no action.
	void SetValue(int value);
	int GetSteps() const { return Steps; }
	// Never negative; lowers the value when it is above. Runs no action.
	void SetSteps(int steps);
	// The background runs from left to right through the two colours (alpha ignored).
	void SetColour(Colour left, Colour right);
	// Deletes the previous action; null for none.
	void SetActionCallback(SliderAction *action);

private:
	void MoveTo(int x);

	int Steps;
	int SliderPosition = 0;
	bool IsMouseDown = false;
	// One red, green, blue triple a column; empty without a gradient.
	std::vector<unsigned char> BgGradient;
	std::unique_ptr<SliderAction> Action;
	Colour ColourLeft{0, 0, 0, 0};
	Colour ColourRight{0, 0, 0, 0};
};
} // namespace ui

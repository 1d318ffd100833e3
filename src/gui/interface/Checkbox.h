#pragma once

#include "gui/interface/Component.h"

#include <memory>
#include <string>

namespace ui
{
class Checkbox;

// Told when a checkbox flips; the checkbox owns it.
class CheckboxAction
{
public:
	virtual ~CheckboxAction() = default;
	virtual void Toggled(Checkbox * /*sender*/) {}
};

// A small box with a label that flips on a press of any mouse button.
class Checkbox : public Component
{
public:
	Checkbox(Point position, Point size, std::string text, std::string toolTip = "");
	~Checkbox() override;

	void Draw(const Point &screenPosition) override;
	void OnMouseHover(int x, int y) override;
	void OnMouseEnter(int x, int y) override;
	void OnMouseLeave(int x, int y) override;
	void OnMouseUp(int /*x*/, int /*y*/, unsigned /*button*/) override {}
	void OnMouseDownInside(int x, int y, unsigned button) override;

	void SetText(std::string text) { CheckboxText = std::move(text); }
	std::string GetText() const { return CheckboxText; }
	// An icon shows in place of the label.
	void SetIcon(int icon);
	// Deletes the previous action; null for none.
	void SetActionCallback(CheckboxAction *action);
	bool GetChecked() const { return Checked; }
	// Runs no action.
	void SetChecked(bool checked) { Checked = checked; }

	// Screens read and set it directly; setting it runs no action.
	bool Checked = false;

private:
	std::string CheckboxText;
	std::string ToolTip;
	bool MouseInside = false;
	std::unique_ptr<CheckboxAction> Action;
};
} // namespace ui

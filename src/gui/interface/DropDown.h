#pragma once

#include "gui/interface/Button.h"
#include "gui/interface/Component.h"
#include "gui/interface/Style.h"
#include "gui/interface/Window.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ui
{
class DropDown;
class DropDownWindow;

// Told of a choice made in a drop-down's list; the drop-down owns it.
class DropDownAction
{
public:
	virtual ~DropDownAction() = default;
	virtual void OptionChanged(DropDown * /*sender*/, const std::pair<std::string, int> & /*option*/) {}
};

// Shows the selected one of a list of (text, value) options; a click opens the whole
// list over the screen, and a choice there selects the option and tells the action.
class DropDown : public Component
{
public:
	using Option = std::pair<std::string, int>;

	DropDown(Point position, Point size);
	// A list still open goes with the drop-down, so that a choice in it never reaches a
	// drop-down that is gone.
	~DropDown() override;

	void Draw(const Point &screenPosition) override;
	void OnMouseEnter(int x, int y) override;
	void OnMouseLeave(int x, int y) override;
	void OnMouseDownInside(int x, int y, unsigned button) override;

	// Takes ownership; set once.
	void SetActionCallback(DropDownAction *action) { Action.reset(action); }
	DropDownAction *GetActionCallback() const { return Action.get(); }
	// Nothing when the very same pair is already there.
	void AddOption(Option option);
	// Every option with that text.
	void RemoveOption(const std::string &text);
	void SetOptions(std::vector<Option> options);
	const std::vector<Option> &GetOptions() const { return Options; }
	// The selected option, or ("", -1) when none is.
	Option GetOption() const;
	// The first match becomes selected, without telling the action; nothing without one.
	void SetOptionByText(const std::string &text);
	void SetOptionByValue(int value);

private:
	void Select(int index);

	bool IsMouseInside = false;
	// Index of the selected option in Options; -1 for none.
	int OptionIndex = -1;
	std::unique_ptr<DropDownAction> Action;
	std::vector<Option> Options;
	// The list this drop-down opened, while it exists; it clears this when it goes.
	DropDownWindow *OpenList = nullptr;
	friend class DropDownWindow;
};

// The list a drop-down opens: one button an option, 5 pixels left of and 3 above the
// drop-down. It deletes itself after a choice, a click outside it or Escape.
class DropDownWindow : public Window
{
public:
	explicit DropDownWindow(DropDown *dropDown);
	~DropDownWindow() override;

	void OnDraw() override;
	void OnTryExit(int reason) override;

	class ItemSelectedAction : public ButtonAction
	{
	public:
		ItemSelectedAction(DropDownWindow *window, std::string option) : Window(window), Option(std::move(option)) {}
		void Clicked(Button *sender) override;

	private:
		DropDownWindow *Window;
		std::string Option;
	};

	Style Appearance;

private:
	// Leaves the screen at once, to be deleted after the running dispatch, and forgets
	// the drop-down, which is going.
	void LoseSource();
	friend class DropDown;

	// The drop-down whose options it lists; null once it has gone.
	DropDown *Source;
};
} // namespace ui

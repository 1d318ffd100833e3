#pragma once

#include "gui/interface/WindowActivity.h"

#include <memory>
#include <string>
#include <vector>

class Tool;
class ToolButton;
class ToolSelection;

namespace ui
{
class Textbox;
}

// Finds any drawing tool by part of its name and puts it into one of the game screen's
// tool slots, makes it the element replace mode acts on, or marks it a favourite. It
// shows itself when made. It never closes inside an action or a key: they ask for it,
// and the next tick closes the window, which then deletes itself.
class ElementSearchActivity : public WindowActivity
{
public:
	static constexpr int Width = 236;
	static constexpr int Height = 302;

	// The tools are the game's, listed menu by menu and then those of no menu; they are
	// borrowed, and must outlive the search.
	ElementSearchActivity(std::unique_ptr<ToolSelection> game, std::vector<Tool *> tools);
	~ElementSearchActivity() override;

	// Shows the matching tools as buttons, in rows of seven, as many as fit.
	void SearchTools(const std::string &query);
	// The modifier keys decide what a chosen tool does; then the search closes.
	void SetActiveTool(int slot, Tool *tool);
	// The next tick closes the search.
	void RequestExit() { exitRequested = true; }

	void OnKeyPress(int key, char16_t character, bool shift, bool ctrl, bool alt) override;
	void OnKeyRelease(int key, char16_t character, bool shift, bool ctrl, bool alt) override;
	void OnTick(float dt) override;
	void OnDraw() override;

	// The first of the shown results, or null.
	Tool *GetFirstResult() const { return firstResult; }
	const std::vector<ToolButton *> &GetResultButtons() const { return resultButtons; }
	bool IsExitRequested() const { return exitRequested; }

	class ToolAction;

private:
	void ClearResults();
	void AddResultButton(Tool *tool, ui::Point position);
	// The first tool selected with the left button, whatever modifiers are held.
	void ChooseFirstResult();

	Tool *firstResult = nullptr;
	std::unique_ptr<ToolSelection> game;
	std::vector<Tool *> tools;
	ui::Textbox *searchBox = nullptr;
	std::vector<ToolButton *> resultButtons;
	// Only presses seen while the search is open count: a key held before it opened is
	// not held until pressed again.
	bool shiftHeld = false;
	bool ctrlHeld = false;
	bool altHeld = false;
	bool exitRequested = false;
};

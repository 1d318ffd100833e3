#pragma once

#include "gui/interface/Window.h"

#include <vector>

class ConsoleController;
class ConsoleModel;

namespace ui
{
class Label;
class Textbox;
} // namespace ui

// The console strip: the command line at the bottom, coloured as it is typed, and above
// it the newest commands with their answers, newest lowest. Return runs the line, Up and
// Down browse the history, Escape or the backquote key close it.
class ConsoleView : public ui::Window
{
public:
	ConsoleView();

	void AttachController(ConsoleController *controller) { this->controller = controller; }
	void NotifyCurrentCommandChanged(ConsoleModel *model);
	void NotifyPreviousCommandsChanged(ConsoleModel *model);

	void DispatchKeyPress(int key, char16_t character, bool shift, bool ctrl, bool alt) override;
	void OnDraw() override;

	ui::Textbox *GetCommandLine() const { return commandLine; }
	// Command and answer, two a record, newest first.
	const std::vector<ui::Label *> &GetHistoryLabels() const { return historyLabels; }

private:
	ConsoleController *controller = nullptr;
	ui::Textbox *commandLine;
	std::vector<ui::Label *> historyLabels;

	void ClearHistoryLabels();
	ui::Label *AddHistoryLabel(int x, int y, const std::string &text);
	// Shows the command line's text coloured.
	void Recolour();
};

/*
 * Shows the command line and the latest records, and turns keys into calls on the controller.
 * Return, Escape, Up and Down are taken before the text box sees them; the results come back from
 * the model through the two Notify methods, which rewrite the command line or rebuild the rows.
 * AttachController must be called before the text first changes, because Recolour uses the
 * controller without a check.
 */
#include "gui/console/ConsoleView.h"

#include "common/Geometry.h"
#include "graphics/Canvas.h"
#include "gui/console/ConsoleController.h"
#include "gui/console/ConsoleModel.h"
#include "gui/dialogues/DialogueParts.h"
#include "gui/interface/Keys.h"
#include "gui/interface/Label.h"
#include "gui/interface/Textbox.h"
#include "gui/interface/WindowManager.h"

namespace
{
constexpr int consoleHeight = 150;
constexpr int lineHeight = 16;
// The highest row a record may take: above it there is no room for another.
constexpr int topmostRow = 17;

// Shift and the backquote key type a tilde, which is text, not a way out.
constexpr char16_t Tilde = u'~';
} // namespace

ConsoleView::ConsoleView() : ui::Window(ui::Point(0, 0), ui::Point(WINDOWW, consoleHeight))
{
	class CommandHighlighter : public ui::TextboxAction
	{
	public:
		explicit CommandHighlighter(ConsoleView *view) : view(view) {}
		void TextChanged(ui::Textbox *) override { view->Recolour(); }

	private:
		ConsoleView *view;
	};

	commandLine = new ui::Textbox(ui::Point(0, Size.Y - lineHeight), ui::Point(Size.X, lineHeight), "", "");
	dialogue::AlignLeftMiddle(*commandLine);
	commandLine->Border = false;
	commandLine->SetActionCallback(new CommandHighlighter(this));
	AddComponent(commandLine);
	FocusComponent(commandLine);
}

void ConsoleView::Recolour()
{
	// Only the display text is coloured; Return runs the plain text from GetText.
	commandLine->SetDisplayText(controller->FormatCommand(commandLine->GetText()));
}

void ConsoleView::NotifyCurrentCommandChanged(ConsoleModel *model)
{
	commandLine->SetText(model->GetCurrentCommand().Command);
	Recolour();
}

void ConsoleView::ClearHistoryLabels()
{
	for (ui::Label *label : historyLabels) {
		RemoveComponent(label);
		// Deleted later, since a rebuild can happen while the Return key is still being handled.
		ui::WindowManager::Instance().DeleteLater(label);
	}
	historyLabels.clear();
}

ui::Label *ConsoleView::AddHistoryLabel(int x, int y, const std::string &text)
{
	auto *label = new ui::Label(ui::Point(x, y), ui::Point(Size.X / 2, lineHeight), text);
	dialogue::AlignLeftMiddle(*label);
	AddComponent(label);
	historyLabels.push_back(label);
	return label;
}

// Newest lowest, just above the command line, one row a record, as many as fit.
void ConsoleView::NotifyPreviousCommandsChanged(ConsoleModel *model)
{
	ClearHistoryLabels();
	const std::deque<ConsoleCommand> &history = model->GetPreviousCommands();
	int y = Size.Y - 2 * lineHeight;
	for (auto record = history.rbegin(); record != history.rend(); ++record) {
		// The answer takes the right half and enters historyLabels before its command, which takes
		// the left.
		AddHistoryLabel(Size.X / 2, y, record->ReturnValue);
		AddHistoryLabel(0, y, record->Command);
		// Tested after the labels are added: rows run 118, 102 and so on to 22 and 6, where 6 ends
		// the loop, so at most 8 records show.
		if (y < topmostRow)
			break;
		y -= lineHeight;
	}
}

void ConsoleView::DispatchKeyPress(int key, char16_t character, bool shift, bool ctrl, bool alt)
{
	// Running a line may open or close windows; they go only after this key is handled.
	ui::WindowManager::DispatchScope scope;
	switch (key) {
	case ui::Key::Return:
	case ui::Key::KeypadEnter:
		controller->EvaluateCommand(commandLine->GetText());
		// Cleared only after the call, which needs the text.
		commandLine->SetText("");
		commandLine->SetDisplayText("");
		return;
	case ui::Key::Escape:
	case ui::Key::Backquote:
		if (character == Tilde)
			break;
		controller->CloseConsole();
		return;
	case ui::Key::Up:
		controller->PreviousCommand();
		return;
	case ui::Key::Down:
		controller->NextCommand();
		return;
	default:
		break;
	}
	ui::Window::DispatchKeyPress(key, character, shift, ctrl, alt);
}

void ConsoleView::OnDraw()
{
	Canvas *canvas = GetCanvas();
	const int left = Position.X;
	const int right = Position.X + Size.X - 1;
	const int bottom = Position.Y + Size.Y;
	// With the strip at the top, the background fills rows 0 to 149, the rule above the command
	// line is at 134 and the lower edge at 150, just outside the window.
	canvas->FillRect(left, Position.Y, Size.X, Size.Y, 0, 0, 0, 110);
	canvas->DrawLine(left, bottom - lineHeight, right, bottom - lineHeight, 255, 255, 255, 160);
	canvas->DrawLine(left, bottom, right, bottom, 255, 255, 255, 200);
}

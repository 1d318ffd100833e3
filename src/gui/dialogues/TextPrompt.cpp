/*
 * Asks for a text in a window and reports it through a callback or as the result of a blocking
 * call. The constructor stacks title, message, box and buttons, growing the window as it goes, so
 * the buttons must come after the last change of height. Both buttons end in Answer, which closes
 * the window, hands over the box's text and schedules the deletion. For Blocking, the callback
 * stores the text in the shared answer, and the callback or OnClosed ends the wait.
 */
#include "gui/dialogues/TextPrompt.h"

#include "gui/dialogues/DialogueParts.h"
#include "gui/interface/Button.h"
#include "gui/interface/Label.h"
#include "gui/interface/Textbox.h"

namespace
{
constexpr int Width = 200;
constexpr int MultilineWidth = 300;
constexpr int BaseHeight = 65;
constexpr int MultilineBoxHeight = 60;
constexpr int MultilineExtraHeight = 45;

class BlockingTextCallback : public TextDialogueCallback
{
public:
	explicit BlockingTextCallback(std::shared_ptr<PendingAnswer> answer) : answer(std::move(answer)) {}
	void TextResult(int result, const std::string &text) override
	{
		// Wait clears the flag once its loop has returned, so an answer given while the loop is
		// being broken is still stored.
		if (!answer->waiting)
			return;
		answer->text = result == ResultOkay ? text : std::string();
		answer->Release();
	}

private:
	std::shared_ptr<PendingAnswer> answer;
};
} // namespace

class TextPromptCloseAction : public ui::ButtonAction
{
public:
	TextPromptCloseAction(TextPrompt *prompt, int result) : prompt(prompt), result(result) {}
	void Clicked(ui::Button *) override { prompt->Answer(result); }

private:
	TextPrompt *prompt;
	int result;
};

TextPrompt::TextPrompt(std::string title, std::string message, std::string text, std::string placeholder,
                       bool multiline, TextDialogueCallback *callback)
    : ui::Window({-1, -1}, {multiline ? MultilineWidth : Width, BaseHeight}), callback(callback)
{
	MakeSelfOwned();
	dialogue::AddTitle(*this, std::move(title), 18, ui::StyleColour::WarningTitle);
	ui::Label *messageLabel = dialogue::MakeMessage({4, 25}, Size.X - 8, std::move(message));
	AddComponent(messageLabel);
	const int messageHeight = messageLabel->Size.Y;
	Size.Y += messageHeight + 4;

	// With a message 14 high the window is 65 + 18 = 83 high, the box spans 46 to 62 and the
	// buttons start at 67.
	textbox = new ui::Textbox({4, 25 + messageHeight + 7}, {Size.X - 8, 16}, std::move(text), std::move(placeholder));
	textbox->Appearance.HorizontalAlign = ui::Style::AlignLeft;
	if (multiline) {
		textbox->SetMultiline(true);
		textbox->Size.Y = MultilineBoxHeight;
		// The box grows by 44 and the window by 45, so the buttons stay clear of it.
		Size.Y += MultilineExtraHeight;
		textbox->Appearance.VerticalAlign = ui::Style::AlignTop;
	} else {
		textbox->Appearance.VerticalAlign = ui::Style::AlignMiddle;
	}
	textbox->InvalidateLayout();
	AddComponent(textbox);
	FocusComponent(textbox);

	// One pixel wider than half, so that the two buttons share a column: at width 200, Cancel
	// covers 0 to 100 and Okay starts at 100.
	CancelButton = dialogue::AddButton(*this, {0, Size.Y - 16}, {Size.X / 2 + 1, 16}, "Cancel",
	                                   new TextPromptCloseAction(this, TextDialogueCallback::ResultCancel));
	OkayButton = dialogue::AddButton(*this, {Size.X / 2, Size.Y - 16}, {Size.X / 2, 16}, "Okay",
	                                 new TextPromptCloseAction(this, TextDialogueCallback::ResultOkay));
	OkayButton->Appearance.HorizontalAlign = ui::Style::AlignRight;
	OkayButton->Appearance.TextInactive = ui::StyleColour::WarningTitle;
	OkayButton->InvalidateLayout();
	ShowOnTop();
}

void TextPrompt::Answer(int result)
{
	CloseIfTop();
	if (callback)
		callback->TextResult(result, textbox->GetText());
	ScheduleDelete();
}

void TextPrompt::OnClosed()
{
	if (pending)
		pending->Release();
}

void TextPrompt::OnDraw()
{
	dialogue::DrawFrame(*this);
}

std::string TextPrompt::Blocking(std::string title, std::string message, std::string text, std::string placeholder,
                                 bool multiline)
{
	auto answer = std::make_shared<PendingAnswer>();
	auto *prompt = new TextPrompt(std::move(title), std::move(message), std::move(text), std::move(placeholder),
	                              multiline, new BlockingTextCallback(answer));
	prompt->pending = answer;
	answer->Wait();
	// Empty after a cancel, a close without an answer, or Okay on an empty box; the caller cannot
	// tell them apart.
	return answer->text;
}

/*
 * Builds a question window whose height follows its message, and passes the button pressed to a
 * callback. Both public constructors delegate to the private one, which lays out the parts and
 * shows the window. A button calls Answer, which closes the window, reports the result and
 * schedules the deletion. Blocking waits on a PendingAnswer that it shares with the prompt and its
 * callback, and returns the confirmed flag.
 */
#include "gui/dialogues/ConfirmPrompt.h"

#include "gui/dialogues/DialogueParts.h"
#include "gui/interface/Button.h"
#include "gui/interface/Label.h"
#include "gui/interface/ScrollPanel.h"

namespace
{
constexpr int Width = 250;
// Without and with a button text of the caller's.
constexpr int PlainHeight = 35;
constexpr int WithButtonTextHeight = 50;
// A longer message scrolls.
constexpr int MessageHeight = 206;

class BlockingPromptCallback : public ConfirmDialogueCallback
{
public:
	explicit BlockingPromptCallback(std::shared_ptr<PendingAnswer> answer) : answer(std::move(answer)) {}
	void ConfirmResult(int result) override
	{
		if (!answer->waiting)
			return;
		answer->confirmed = result == ResultOkay;
		answer->Release();
	}

private:
	std::shared_ptr<PendingAnswer> answer;
};
} // namespace

// Outside the unnamed namespace because the header names it as a friend; inside, it would be a
// different class without access to Answer.
class ConfirmCloseAction : public ui::ButtonAction
{
public:
	ConfirmCloseAction(ConfirmPrompt *prompt, int result) : prompt(prompt), result(result) {}
	void Clicked(ui::Button *) override { prompt->Answer(result); }

private:
	ConfirmPrompt *prompt;
	int result;
};

ConfirmPrompt::ConfirmPrompt(std::string title, std::string message, ConfirmDialogueCallback *callback)
    : ConfirmPrompt(std::move(title), std::move(message), "Continue", PlainHeight, callback)
{}

ConfirmPrompt::ConfirmPrompt(std::string title, std::string message, std::string buttonText,
                             ConfirmDialogueCallback *callback)
    : ConfirmPrompt(std::move(title), std::move(message), std::move(buttonText), WithButtonTextHeight, callback)
{}

ConfirmPrompt::ConfirmPrompt(std::string title, std::string message, std::string buttonText, int baseHeight,
                             ConfirmDialogueCallback *callback)
    : ui::Window({-1, -1}, {Width, baseHeight}), callback(callback)
{
	MakeSelfOwned();
	dialogue::AddTitle(*this, std::move(title), 15, ui::StyleColour::WarningTitle);

	auto *panel = new ui::ScrollPanel({4, 24}, {Width - 8, MessageHeight});
	AddComponent(panel);
	ui::Label *text = dialogue::MakeMessage({4, 0}, Width - 28, std::move(message));
	panel->AddChild(text);
	const int textHeight = text->Size.Y;
	panel->InnerSize = {panel->Size.X, textHeight + 4};
	// A text 40 high gets a panel of 44, equal to its inner size, so nothing scrolls; one of 300
	// keeps the panel at 206.
	if (textHeight < MessageHeight)
		panel->Size.Y = textHeight + 4;

	// With a panel of 44 this is 91 for the plain form and 106 with a button text. The top is
	// worked out again because the height changed, and the buttons come afterwards because they
	// are placed from the bottom edge.
	Size.Y = baseHeight + panel->Size.Y + 12;
	Position.Y = dialogue::CentredTop(Size.Y);

	CancelButton = dialogue::AddButton(*this, {0, Size.Y - 16}, {Width - 75, 16}, "Cancel",
	                                   new ConfirmCloseAction(this, ConfirmDialogueCallback::ResultCancel));
	// Added last, so on top where the two buttons overlap by a pixel.
	OkayButton = dialogue::AddButton(*this, {Width - 76, Size.Y - 16}, {76, 16}, std::move(buttonText),
	                                 new ConfirmCloseAction(this, ConfirmDialogueCallback::ResultOkay));
	OkayButton->Appearance.TextInactive = ui::StyleColour::WarningTitle;
	ShowOnTop();
}

void ConfirmPrompt::Answer(int result)
{
	CloseIfTop();
	if (callback)
		callback->ConfirmResult(result);
	// Last, because the callback belongs to the prompt and goes with it.
	ScheduleDelete();
}

void ConfirmPrompt::OnClosed()
{
	if (pending)
		pending->Release();
}

void ConfirmPrompt::OnDraw()
{
	dialogue::DrawFrame(*this);
}

bool ConfirmPrompt::Blocking(std::string title, std::string message, std::string buttonText)
{
	auto answer = std::make_shared<PendingAnswer>();
	auto *prompt = new ConfirmPrompt(std::move(title), std::move(message), std::move(buttonText),
	                                 new BlockingPromptCallback(answer));
	// Must be set before Wait, so that OnClosed can end the waiting. After Wait only the shared
	// answer is used, as the prompt may be gone.
	prompt->pending = answer;
	answer->Wait();
	return answer->confirmed;
}

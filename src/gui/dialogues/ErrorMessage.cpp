/*
 * Shows an error window that sizes itself to its text and can hold up its caller until it is gone.
 * The constructor lays out the parts from top to bottom and then shows the window; the button
 * leads to Dismiss, which closes it, tells the callback and schedules the deletion. For a blocking
 * error the callback and OnClosed release the same shared answer, so either way out ends the wait.
 */
#include "gui/dialogues/ErrorMessage.h"

#include "gui/dialogues/DialogueParts.h"
#include "gui/interface/Button.h"
#include "gui/interface/Label.h"

namespace
{
constexpr int Width = 200;
constexpr int BaseHeight = 35;

class BlockingDismissCallback : public ErrorMessageCallback
{
public:
	explicit BlockingDismissCallback(std::shared_ptr<PendingAnswer> answer) : answer(std::move(answer)) {}
	void Dismissed() override { answer->Release(); }

private:
	std::shared_ptr<PendingAnswer> answer;
};
} // namespace

class ErrorDismissAction : public ui::ButtonAction
{
public:
	explicit ErrorDismissAction(ErrorMessage *message) : message(message) {}
	void Clicked(ui::Button *) override { message->Dismiss(); }

private:
	ErrorMessage *message;
};

ErrorMessage::ErrorMessage(std::string title, std::string message, ErrorMessageCallback *callback)
    : ui::Window({-1, -1}, {Width, BaseHeight}), callback(callback)
{
	MakeSelfOwned();
	dialogue::AddTitle(*this, std::move(title), 16, ui::StyleColour::ErrorTitle);
	// No scrolling: the message grows the window.
	ui::Label *text = dialogue::MakeMessage({4, 24}, Width - 8, std::move(message));
	AddComponent(text);
	// A message 14 high gives 35 + 14 + 12 = 61; the button then starts at 45, seven below the
	// text's end at 38.
	Size.Y = BaseHeight + text->Size.Y + 12;
	Position.Y = dialogue::CentredTop(Size.Y);
	OkayButton = CancelButton =
	    dialogue::AddButton(*this, {0, Size.Y - 16}, {Width, 16}, "Dismiss", new ErrorDismissAction(this));
	ShowOnTop();
}

void ErrorMessage::Dismiss()
{
	CloseIfTop();
	if (callback)
		callback->Dismissed();
	ScheduleDelete();
}

void ErrorMessage::OnClosed()
{
	// Null for an error that nobody waits for.
	if (pending)
		pending->Release();
}

void ErrorMessage::OnDraw()
{
	dialogue::DrawFrame(*this);
}

void ErrorMessage::Blocking(std::string title, std::string message)
{
	auto answer = std::make_shared<PendingAnswer>();
	auto *error = new ErrorMessage(std::move(title), std::move(message), new BlockingDismissCallback(answer));
	// Set before the wait starts, so that a close without an answer can end it.
	error->pending = answer;
	answer->Wait();
}

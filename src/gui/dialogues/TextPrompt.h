#pragma once

#include "gui/interface/Window.h"

#include <memory>
#include <string>

namespace ui
{
class Textbox;
}

// Told what the user entered; the prompt owns it.
class TextDialogueCallback
{
public:
	static constexpr int ResultCancel = 0;
	static constexpr int ResultOkay = 1;

	virtual ~TextDialogueCallback() = default;
	// The box's text comes with either answer.
	virtual void TextResult(int /*result*/, const std::string & /*text*/) {}
};

struct PendingAnswer;

// A question with a text field, "Cancel" and "Okay". It shows itself when made, with the
// field focused, and deletes itself, with its callback, once answered.
class TextPrompt : public ui::Window
{
public:
	TextPrompt(std::string title, std::string message, std::string text, std::string placeholder, bool multiline,
	           TextDialogueCallback *callback = nullptr);

	// Asks and waits, running frames, until the user answers: the text for "Okay", the
	// empty text for "Cancel" or when the prompt leaves the screen unanswered.
	static std::string Blocking(std::string title, std::string message, std::string text, std::string placeholder,
	                            bool multiline);

	void OnDraw() override;
	void OnClosed() override;

private:
	void Answer(int result);

	ui::Textbox *textbox;
	std::unique_ptr<TextDialogueCallback> callback;
	std::shared_ptr<PendingAnswer> pending;
	friend class TextPromptCloseAction;
};

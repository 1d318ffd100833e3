#pragma once

#include "gui/interface/Window.h"

#include <memory>
#include <string>

// Told how the user answered a confirmation; the prompt owns it.
class ConfirmDialogueCallback
{
public:
	static constexpr int ResultCancel = 0;
	static constexpr int ResultOkay = 1;

	virtual ~ConfirmDialogueCallback() = default;
	virtual void ConfirmResult(int /*result*/) {}
};

struct PendingAnswer;

// A question with "Cancel" and a confirm button. It shows itself when made and deletes
// itself, with its callback, once answered; the caller keeps no pointer.
class ConfirmPrompt : public ui::Window
{
public:
	// The confirm button reads "Continue".
	ConfirmPrompt(std::string title, std::string message, ConfirmDialogueCallback *callback = nullptr);
	ConfirmPrompt(std::string title, std::string message, std::string buttonText,
	              ConfirmDialogueCallback *callback = nullptr);

	// Asks and waits, running frames, until the user answers; true only for the confirm
	// button. False when the prompt leaves the screen unanswered (a quit, for one).
	static bool Blocking(std::string title, std::string message, std::string buttonText);

	void OnDraw() override;
	void OnClosed() override;

private:
	ConfirmPrompt(std::string title, std::string message, std::string buttonText, int baseHeight,
	              ConfirmDialogueCallback *callback);
	void Answer(int result);

	std::unique_ptr<ConfirmDialogueCallback> callback;
	// Set for the blocking form: its loop ends when the prompt leaves the screen.
	std::shared_ptr<PendingAnswer> pending;
	friend class ConfirmCloseAction;
};

#pragma once

#include "gui/interface/Window.h"

#include <memory>
#include <string>

// Told when the user has dismissed an error; the message owns it.
class ErrorMessageCallback
{
public:
	virtual ~ErrorMessageCallback() = default;
	virtual void Dismissed() {}
};

struct PendingAnswer;

// An error with a "Dismiss" button; it grows with its message. It shows itself when made
// and deletes itself, with its callback, once dismissed.
class ErrorMessage : public ui::Window
{
public:
	ErrorMessage(std::string title, std::string message, ErrorMessageCallback *callback = nullptr);

	// Shows the error and waits, running frames, until it is dismissed or leaves the
	// screen another way.
	static void Blocking(std::string title, std::string message);

	void OnDraw() override;
	void OnClosed() override;

private:
	void Dismiss();

	std::unique_ptr<ErrorMessageCallback> callback;
	std::shared_ptr<PendingAnswer> pending;
	friend class ErrorDismissAction;
};

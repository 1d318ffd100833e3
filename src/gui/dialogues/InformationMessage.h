#pragma once

#include "gui/interface/Window.h"

#include <string>

// A notice with a "Dismiss" button; the large form is 400 × 250 with the message in a
// scrolling panel. It shows itself when made and deletes itself once dismissed.
class InformationMessage : public ui::Window
{
public:
	InformationMessage(std::string title, std::string message, bool large);

	void OnDraw() override;

private:
	void Dismiss();
	friend class InformationDismissAction;
};

#pragma once

#include "gui/interface/Window.h"

// Shown after a save was uploaded: the new save's id in a box that copies it to the
// clipboard, and "OK". Escape, Return and a press outside close it too.
class SaveIDMessage : public ui::Window
{
public:
	explicit SaveIDMessage(int saveID);

	void OnDraw() override;
	void OnTryExit(int reason) override;

private:
	void Dismiss();
	friend class SaveIDDismissAction;
};

#pragma once

#include "gui/interface/Activity.h"
#include "gui/interface/Window.h"

// A window that is also an activity: it shows itself on top when it is made and lives
// until it exits (a screen keeps no pointer it must delete). Hiding takes it off the
// screen and showing brings it back.
class WindowActivity : public ui::Window, public Activity
{
public:
	explicit WindowActivity(ui::Point position, ui::Point size);

	// Hides the window and deletes it once the running dispatch has returned.
	void Exit() override;
	void Show() override;
	void Hide() override;
};

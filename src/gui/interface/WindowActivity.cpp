#include "gui/interface/WindowActivity.h"

WindowActivity::WindowActivity(ui::Point position, ui::Point size) : ui::Window(position, size)
{
	MakeSelfOwned();
	ShowOnTop();
}

void WindowActivity::Exit()
{
	Hide();
	ScheduleDelete();
}

void WindowActivity::Show()
{
	ShowOnTop();
}

void WindowActivity::Hide()
{
	CloseIfTop();
}

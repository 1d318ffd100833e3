#pragma once

#include "gui/interface/Window.h"
#include "tasks/Task.h"

#include <memory>
#include <string>

namespace ui
{
class Label;
}

// A small progress window that owns a task, starts it and shows its title, status and
// progress; an error opens an error message over it. It closes and deletes itself (and
// the task) once the task is done, if asked to, and cannot be closed by the user.
class TaskWindow : public ui::Window, public TaskListener
{
public:
	TaskWindow(const std::string &title, Task *task, bool closeOnDone = true);
	~TaskWindow() override;

	void OnTick(float dt) override;
	void OnDraw() override;

	void NotifyStatus(Task *task) override;
	void NotifyDone(Task *task) override;
	void NotifyProgress(Task *task) override;
	void NotifyError(Task *task) override;

	// Closes the window when it is the current one, and then deletes it.
	virtual void Exit();

private:
	std::unique_ptr<Task> task;
	std::string title;
	int progress = 0;
	// Where the moving block is, 0..100.
	float intermediatePosition = 0;
	bool done = false;
	bool closeOnDone;
	ui::Label *statusLabel;
	std::string progressText = "0%";
};

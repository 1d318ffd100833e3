/*
 * Puts the download task in a progress window and acts on its result: success exits at once, while
 * failure first shows the error and exits when the prompt is answered, whatever the answer.
 */
#include "gui/update/UpdateActivity.h"

#include "gui/dialogues/ConfirmPrompt.h"
#include "gui/interface/WindowManager.h"
#include "tasks/TaskWindow.h"

namespace
{
// Either answer ends the program: the game screen is gone.
class ErrorMessageCallback : public ConfirmDialogueCallback
{
public:
	explicit ErrorMessageCallback(UpdateActivity *activity) : activity(activity) {}
	void ConfirmResult(int) override { activity->Exit(); }

private:
	UpdateActivity *activity;
};
} // namespace

UpdateActivity::UpdateActivity() : UpdateActivity(OfferedUpdateSource()) {}

UpdateActivity::UpdateActivity(UpdateSource source)
{
	updateDownloadTask = new UpdateDownloadTask(std::move(source), this);
	updateWindow = new TaskWindow("Downloading update...", updateDownloadTask, true);
}

void UpdateActivity::NotifyDone(Task *task)
{
	if (task->GetSuccess())
		Exit();
}

void UpdateActivity::NotifyError(Task *task)
{
	new ConfirmPrompt("Autoupdate failed",
	                  "Please go online to manually download a newer version.\nError: " + task->GetError(),
	                  new ErrorMessageCallback(this));
}

void UpdateActivity::Exit()
{
	// The activity deletes itself last, since updateWindow is one of its members; callers must not
	// touch the activity once this returns.
	updateWindow->Exit();
	ui::WindowManager::Instance().Exit();
	delete this;
}

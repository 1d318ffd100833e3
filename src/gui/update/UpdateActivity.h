#pragma once

#include "gui/update/UpdateDownloadTask.h"

class Task;
class TaskWindow;

// The updater. The game screen has closed when this begins, so whatever happens the
// program ends here: replaced by the new executable, or, after the player has read why
// the update failed, shut down.
class UpdateActivity
{
public:
	// The client's current offer.
	UpdateActivity();
	explicit UpdateActivity(UpdateSource source);
	virtual ~UpdateActivity() = default;
	UpdateActivity(const UpdateActivity &) = delete;
	UpdateActivity &operator=(const UpdateActivity &) = delete;

	virtual void NotifyDone(Task *task);
	virtual void NotifyError(Task *task);
	// Closes the progress window, stops every frame loop and deletes the activity.
	void Exit();

private:
	// Owned by the progress window, which deletes itself when it closes.
	UpdateDownloadTask *updateDownloadTask;
	TaskWindow *updateWindow;
};

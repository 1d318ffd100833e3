/*
 * Runs a job on a worker thread and hands its results to the main thread. The worker writes only
 * the worker fields, under the lock; Poll copies them and compares them with the main thread's own
 * fields to decide what to deliver. Start must come before Poll can report an end.
 */
#include "tasks/Task.h"

#include <system_error>

Task::~Task()
{
	Join();
}

void std::default_delete<Task>::operator()(Task *task) const
{
	if (!task)
		return;
	// The worker may still be inside the derived job's Work.
	task->Join();
	delete task;
}

void Task::AttachListener(TaskListener *newListener)
{
	listener = newListener;
	DeliverProgress();
	DeliverStatus();
}

void Task::Start()
{
	// A task is started once; starting it again first waits for the last run.
	Join();
	{
		std::lock_guard guard(lock);
		workerDone = false;
	}
	done = false;
	progress = 0;
	status.clear();
	OnBeforeStart();
	try {
		worker = std::thread(&Task::RunWorker, this);
	} catch (const std::system_error &failure) {
		// No thread: the task ends at the next poll with the reason as its error.
		std::lock_guard guard(lock);
		// Poll then finds workerDone set and delivers the error before done; its Join has no
		// thread to wait for.
		workerError = std::string("Could not start the task: ") + failure.what();
		workerSuccess = false;
		workerDone = true;
	}
}

void Task::RunWorker()
{
	// Work runs without the lock, since the Report methods take it and the mutex is not recursive.
	// The result and the done flag are then set together, so Poll never sees one without the
	// other.
	const bool result = Work();
	std::lock_guard guard(lock);
	workerSuccess = result;
	workerDone = true;
}

void Task::Join()
{
	if (worker.joinable())
		worker.join();
}

void Task::Poll()
{
	if (done)
		return;
	int newProgress;
	bool newDone;
	std::string newStatus;
	std::string newError;
	{
		// The lock covers only the copying, so a slow listener does not hold up the worker. Only
		// the newest value survives between polls: reports of 3, 4 and 5 arrive as 5.
		std::lock_guard guard(lock);
		newProgress = workerProgress;
		newDone = workerDone;
		success = workerSuccess;
		newStatus = workerStatus;
		newError = workerError;
	}
	if (newProgress != progress) {
		progress = newProgress;
		DeliverProgress();
	}
	if (newError != error) {
		error = newError;
		DeliverError();
	}
	if (newStatus != status) {
		status = newStatus;
		DeliverStatus();
	}
	if (newDone != done) {
		done = newDone;
		// The worker has nothing left to do but return, so this wait is short.
		Join();
		OnAfterFinish();
		DeliverDone();
	}
}

bool Task::Work()
{
	ReportStatus("Fake progress");
	for (int i = 0; i < 100; i++)
		ReportProgress(i);
	return true;
}

void Task::ReportProgress(int newProgress)
{
	std::lock_guard guard(lock);
	workerProgress = newProgress;
}

void Task::ReportError(std::string newError)
{
	std::lock_guard guard(lock);
	workerError = std::move(newError);
}

void Task::ReportStatus(std::string newStatus)
{
	std::lock_guard guard(lock);
	workerStatus = std::move(newStatus);
}

void Task::DeliverProgress()
{
	if (listener)
		listener->NotifyProgress(this);
}

void Task::DeliverError()
{
	if (listener)
		listener->NotifyError(this);
}

void Task::DeliverStatus()
{
	if (listener)
		listener->NotifyStatus(this);
}

void Task::DeliverDone()
{
	if (listener)
		listener->NotifyDone(this);
}

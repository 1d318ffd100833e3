#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>

class Task;

// Told, on the main thread, what a task has published since the last poll.
class TaskListener
{
public:
	virtual ~TaskListener() = default;
	virtual void NotifyDone(Task * /*task*/) {}
	virtual void NotifyError(Task * /*task*/) {}
	virtual void NotifyProgress(Task * /*task*/) {}
	virtual void NotifyStatus(Task * /*task*/) {}
};

// A job that runs on a worker thread of its own while the interface keeps running. The
// worker publishes progress, a status text and an error text under the task's lock; the
// main thread polls once a tick and tells the listener of each change, in the order
// progress, error, status, done. Concrete jobs override Work.
//
// The worker must end before the job it runs is destroyed, so a task is owned through
// std::unique_ptr<Task>, whose deleter joins the worker first; a bare delete does not
// compile.
class Task
{
public:
	Task() = default;
	Task(const Task &) = delete;
	Task &operator=(const Task &) = delete;

	// Main thread. The listener hears the current progress and status at once; it is
	// not owned and must outlive the polling.
	void AttachListener(TaskListener *listener);
	// Starts the worker. A thread that cannot start ends the task with an error.
	void Start();
	// Delivers what changed since the last poll; once the work has ended, joins the
	// worker and delivers done.
	void Poll();

	int GetProgress() const { return progress; }
	std::string GetStatus() const { return status; }
	std::string GetError() const { return error; }
	bool GetDone() const { return done; }
	bool GetSuccess() const { return success; }

protected:
	// Main thread, before the worker starts.
	virtual void OnBeforeStart() {}
	// Main thread, after the worker was joined.
	virtual void OnAfterFinish() {}
	// Worker thread: the job. True for success. By default a fake job that counts to 99.
	virtual bool Work();

	// Worker thread: publish, to be delivered at the next poll.
	virtual void ReportProgress(int progress);
	virtual void ReportError(std::string error);
	virtual void ReportStatus(std::string status);

	// Main thread: tell the listener.
	virtual void DeliverProgress();
	virtual void DeliverError();
	virtual void DeliverStatus();
	virtual void DeliverDone();

	// Waits for the worker to end; nothing when none was started.
	void Join();

	virtual ~Task();

	TaskListener *listener = nullptr;

private:
	void RunWorker();
	friend struct std::default_delete<Task>;

	// The main thread's copies: what was last delivered.
	int progress = 0;
	bool done = false;
	bool success = false;
	std::string status;
	std::string error;

	// What the worker publishes, guarded by the lock.
	std::mutex lock;
	int workerProgress = 0;
	bool workerDone = false;
	bool workerSuccess = false;
	std::string workerStatus;
	std::string workerError;

	std::thread worker;
};

// Joins the worker before the job is destroyed, whatever the derived class does.
template<> struct std::default_delete<Task>
{
	constexpr default_delete() noexcept = default;
	template<class Job>
	requires std::is_convertible_v<Job *, Task *> default_delete(const std::default_delete<Job> &)
	noexcept {}
	void operator()(Task *task) const;
};

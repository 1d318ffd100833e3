#include "common/BackgroundTask.h"

BackgroundTask::~BackgroundTask()
{
	{
		std::unique_lock lock(mutex);
		// Loop tests stopping before task, so setting the flag without this wait could drop a task
		// not yet begun.
		finished.wait(lock, [this] { return !task; });
		stopping = true;
	}
	handedIn.notify_one();
	if (thread.joinable())
		thread.join();
}

void BackgroundTask::Start(std::function<void()> next)
{
	// Rethrows what the previous task threw; the new task is then not stored and does not run.
	Wait();
	{
		std::lock_guard lock(mutex);
		task = std::move(next);
		if (!thread.joinable())
			thread = std::thread([this] { Loop(); });
	}
	handedIn.notify_one();
}

void BackgroundTask::Wait()
{
	std::unique_lock lock(mutex);
	finished.wait(lock, [this] { return !task; });
	// The exchange clears the failure, so it is thrown once.
	if (failure)
		std::rethrow_exception(std::exchange(failure, nullptr));
}

void BackgroundTask::Loop()
{
	std::unique_lock lock(mutex);
	for (;;) {
		handedIn.wait(lock, [this] { return stopping || task; });
		if (stopping)
			return;
		// The task stays set while it runs, so that waiting threads keep waiting.
		lock.unlock();
		// An exception that left the thread's function would end the program.
		std::exception_ptr thrown = nullptr;
		try {
			task();
		} catch (...) {
			thrown = std::current_exception();
		}
		lock.lock();
		failure = thrown;
		task = nullptr;
		finished.notify_all();
	}
}

#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

// One thread that runs a task beside the thread that hands it in: Start returns at once,
// Wait returns once the task has finished and throws, on the waiting thread, what the
// task threw. One task at a time: Start first waits for the one before. The thread starts
// with the first task and is joined by the destructor, which waits for the task running.
class BackgroundTask
{
public:
	BackgroundTask() = default;
	BackgroundTask(const BackgroundTask &) = delete;
	BackgroundTask &operator=(const BackgroundTask &) = delete;
	~BackgroundTask();

	void Start(std::function<void()> task);
	void Wait();

private:
	void Loop();

	std::mutex mutex;
	std::condition_variable handedIn;
	std::condition_variable finished;
	// The task handed in and not yet finished; empty when there is none.
	std::function<void()> task;
	std::exception_ptr failure = nullptr;
	bool stopping = false;
	std::thread thread;
};

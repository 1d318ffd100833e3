#include "common/BackgroundTask.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

// A task runs on another thread while the one that started it goes on, and has finished,
// with all it wrote, once Wait returns; tasks run one after another, in the order given.
TEST(BackgroundTaskTest, RunsBesideTheCallerAndFinishesBeforeWaitReturns)
{
	BackgroundTask background;
	std::atomic<bool> release{false};
	std::thread::id ranOn;
	int written = 0;
	background.Start([&] {
		while (!release.load())
			std::this_thread::yield();
		ranOn = std::this_thread::get_id();
		written = 1;
	});
	// The task is still spinning, so this thread must have come back from Start at once.
	release = true;
	background.Wait();
	EXPECT_EQ(written, 1);
	EXPECT_NE(ranOn, std::this_thread::get_id());
	for (int k = 2; k <= 5; k++)
		background.Start([&written, k] { written = written * 10 + k; });
	background.Wait();
	EXPECT_EQ(written, 12345);
}

// What a task throws comes back once, from the next Wait, and the thread goes on running
// tasks; a task still running when the owner goes is waited for.
TEST(BackgroundTaskTest, CarriesAFailureBackOnceAndOutlivesIt)
{
	int ran = 0;
	{
		BackgroundTask background;
		background.Start([] { throw std::runtime_error("out of room"); });
		EXPECT_THROW(background.Wait(), std::runtime_error);
		EXPECT_NO_THROW(background.Wait());
		background.Start([&ran] {
			std::this_thread::sleep_for(std::chrono::milliseconds(20));
			ran++;
		});
	}
	EXPECT_EQ(ran, 1);
}

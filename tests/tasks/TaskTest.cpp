/*
 * Checks how a background task hands its worker's reports to the thread that polls it, and how a
 * task window shows a task and closes with it. The worker only records progress, status, error and
 * end; a listener hears of them when the test calls Poll, or when a window tick does the polling.
 * Most cases drive a worker that halts between steps, so the test fixes what lies between two
 * polls. The window cases set a flag from the task's destructor to see when the window lets go of
 * its task.
 */
#include "tasks/Task.h"

#include "common/Geometry.h"
#include "graphics/Canvas.h"
#include "gui/interface/Label.h"
#include "gui/interface/Style.h"
#include "gui/interface/WindowManager.h"
#include "support/FakeHost.h"
#include "tasks/TaskWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

using ::testing::ElementsAre;

namespace
{
// Writes down every delivery with what the task then says.
class RecordingListener : public TaskListener
{
public:
	void NotifyDone(Task *task) override
	{
		log.push_back(std::string("done ") + (task->GetSuccess() ? "ok" : "failed"));
	}
	void NotifyError(Task *task) override { log.push_back("error " + task->GetError()); }
	void NotifyProgress(Task *task) override { log.push_back("progress " + std::to_string(task->GetProgress())); }
	void NotifyStatus(Task *task) override { log.push_back("status " + task->GetStatus()); }

	// Entries are the kind, a space and the value, in order of delivery. The tests match on these
	// prefixes, and an empty status leaves "status " with its trailing space.
	std::vector<std::string> log;
};

// A job whose worker does one step each time the test lets it, so that the test
// decides what happens between two polls.
class SteppedTask : public Task
{
public:
	using Step = std::function<void(SteppedTask &)>;
	explicit SteppedTask(std::vector<Step> steps, bool result = true) : steps(std::move(steps)), result(result) {}

	// Lets the worker take its next step and waits until it has.
	void RunStep()
	{
		// Call this once for each step and no more. An extra call waits for ever, since no step is
		// left to raise taken, and a missing one leaves the worker waiting, so a join would not
		// return.
		std::unique_lock guard(mutex);
		allowed++;
		changed.notify_all();
		changed.wait(guard, [this] { return taken == allowed; });
	}
	// Waits for the worker to end.
	using Task::Join;
	using Task::ReportError;
	using Task::ReportProgress;
	using Task::ReportStatus;

protected:
	// The lock is let go while a step runs, and taken rises only afterwards. When RunStep returns,
	// the reports of that step have therefore all been made, though Work itself may not have
	// returned yet.
	bool Work() override
	{
		for (const Step &step : steps) {
			std::unique_lock guard(mutex);
			changed.wait(guard, [this] { return allowed > taken; });
			guard.unlock();
			step(*this);
			guard.lock();
			taken++;
			changed.notify_all();
		}
		return result;
	}

private:
	std::vector<Step> steps;
	bool result;
	std::mutex mutex;
	std::condition_variable changed;
	// Both counters are guarded by the mutex. The worker may go on while allowed is above taken,
	// and the test waits until they are equal again; one condition variable serves both waits.
	int allowed = 0;
	int taken = 0;
};

TEST(Task, TheDefaultJobCountsToNinetyNineAndSucceeds)
{
	RecordingListener listener;
	std::unique_ptr<Task> task = std::make_unique<Task>();
	task->AttachListener(&listener);
	task->Start();
	// The deadline turns a task that never ends into a failed assertion instead of a hanging test.
	const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
	while (!task->GetDone() && std::chrono::steady_clock::now() < deadline) {
		task->Poll();
		std::this_thread::sleep_for(std::chrono::milliseconds(1));
	}
	ASSERT_TRUE(task->GetDone());
	EXPECT_TRUE(task->GetSuccess());
	EXPECT_EQ(task->GetStatus(), "Fake progress");
	EXPECT_EQ(task->GetProgress(), 99);
	EXPECT_EQ(listener.log.back(), "done ok");
	// Each value arrives at most once, in order.
	int last = -1;
	for (const std::string &entry : listener.log)
		if (entry.rfind("progress ", 0) == 0) {
			// "progress " is nine characters long, so "progress 42" yields 42. Starting from -1
			// lets the initial 0, heard on attaching, pass as an increase.
			const int value = std::stoi(entry.substr(9));
			EXPECT_GT(value, last);
			last = value;
		}
}

TEST(Task, AListenerHearsTheStartingProgressAndStatusAtOnce)
{
	RecordingListener listener;
	std::unique_ptr<Task> task = std::make_unique<Task>();
	task->AttachListener(&listener);
	EXPECT_THAT(listener.log, ElementsAre("progress 0", "status "));
}

TEST(Task, APollDeliversOnlyTheLatestValuesInTheirOrder)
{
	RecordingListener listener;
	auto *stepped = new SteppedTask({
	    [](SteppedTask &task) {
		    task.ReportProgress(10);
		    task.ReportProgress(20);
		    task.ReportStatus("working");
	    },
	    [](SteppedTask &task) {
		    task.ReportStatus("other");
		    task.ReportStatus("working");
		    task.ReportError("broken");
		    task.ReportProgress(30);
	    },
	    [](SteppedTask &) {},
	});
	std::unique_ptr<Task> task(stepped);
	task->AttachListener(&listener);
	task->Start();
	// Drops the progress and status entries that attaching has already logged.
	listener.log.clear();
	stepped->RunStep();
	task->Poll();
	EXPECT_THAT(listener.log, ElementsAre("progress 20", "status working"));
	listener.log.clear();
	stepped->RunStep();
	task->Poll();
	// The status changed and changed back between the polls: nothing to tell.
	EXPECT_THAT(listener.log, ElementsAre("progress 30", "error broken"));
	// The empty third step has kept the worker alive until here. Without it the worker could end
	// before the second poll, and "done ok" might slip in after "error broken".
	stepped->RunStep();
	stepped->Join();
	listener.log.clear();
	task->Poll();
	// The second poll shows that the end is told only once.
	task->Poll();
	EXPECT_THAT(listener.log, ElementsAre("done ok"));
}

TEST(Task, AnErrorAndTheEndBetweenTwoPollsArriveInThatOrder)
{
	RecordingListener listener;
	auto *stepped = new SteppedTask({[](SteppedTask &task) { task.ReportError("no network"); }}, false);
	std::unique_ptr<Task> task(stepped);
	task->AttachListener(&listener);
	task->Start();
	stepped->RunStep();
	// RunStep returns before the worker has quite ended; joining makes sure that the error and the
	// end both wait for the same poll.
	stepped->Join();
	listener.log.clear();
	task->Poll();
	EXPECT_THAT(listener.log, ElementsAre("error no network", "done failed"));
	EXPECT_FALSE(task->GetSuccess());
}

TEST(Task, ATaskNeverStartedIsDestroyedWithoutJoining)
{
	std::unique_ptr<Task> task = std::make_unique<Task>();
	task->Poll();
	EXPECT_FALSE(task->GetDone());
}

// Its work reads its own members until it ends, so destroying it before the worker
// is joined would read freed memory.
class SlowTask : public Task
{
protected:
	bool Work() override
	{
		// Twenty sleeps of at least 1 ms make 20 ms or more. The test asks for only 15, because
		// the worker may have begun before the clock is read.
		for (int i = 0; i < 20; i++) {
			std::this_thread::sleep_for(std::chrono::milliseconds(1));
			trace += char('a' + i);
		}
		return !trace.empty();
	}

private:
	std::string trace;
};

TEST(Task, DestroyingARunningTaskWaitsForItsWorkFirst)
{
	std::unique_ptr<Task> task = std::make_unique<SlowTask>();
	task->Start();
	const auto started = std::chrono::steady_clock::now();
	task.reset();
	EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(15));
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif

// In a child process: takes away the room for a thread's stack, starts a task and ends
// with status 0 when the failure reached the listener as an error and the end.
[[noreturn]] void StartATaskWithoutRoomForItsThread()
{
	std::ifstream statm("/proc/self/statm");
	long pages = 0;
	statm >> pages;
	// The first field of statm is the whole address space in pages. With 5000 pages of 4096 bytes
	// the cap is 20480000 + 1048576 = 21528576 bytes, which leaves 1 MiB to grow, less than a
	// usual thread stack.
	const rlim_t limit = rlim_t(pages) * sysconf(_SC_PAGESIZE) + (1 << 20);
	const rlimit cap{limit, limit};
	setrlimit(RLIMIT_AS, &cap);
	RecordingListener listener;
	std::unique_ptr<Task> task = std::make_unique<Task>();
	task->AttachListener(&listener);
	task->Start();
	task->Poll();
	// Attaching logs the first two entries, progress and status, so the error and the end must be
	// the third and fourth.
	const bool reported =
	    listener.log.size() == 4 && listener.log[2].rfind("error ", 0) == 0 && listener.log[3] == "done failed";
	std::_Exit(reported ? 0 : 1);
}

TEST(TaskDeathTest, AThreadThatCannotStartEndsTheTaskWithAnError)
{
	if (Sanitized)
		GTEST_SKIP() << "the sanitizers need the address space this test takes away";
	// This style runs the test program afresh for the child, and the lowered limit ends with that
	// process.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(StartATaskWithoutRoomForItsThread(), ::testing::ExitedWithCode(0), "");
}

class TaskWindowTest : public ::testing::Test
{
protected:
	ui::WindowManager &manager = ui::WindowManager::Instance();
	FakeHost host;
	ui::Window game{{0, 0}, {WINDOWW, WINDOWH}};

	// The game window lies beneath the task windows, so a test can tell that a task window has
	// gone when this one is current again. It belongs to the fixture, and TearDown closes it while
	// it still exists.
	void SetUp() override { manager.ShowWindow(&game); }
	void TearDown() override { manager.CloseAllWindows(); }
};

// Counts its destruction.
class CountedTask : public SteppedTask
{
public:
	CountedTask(std::vector<Step> steps, bool result, bool &destroyed)
	    : SteppedTask(std::move(steps), result), destroyed(destroyed)
	{}
	~CountedTask() override { destroyed = true; }

private:
	// Refers to a local of the test, which must outlive the task. The tests therefore see the task
	// destroyed before they return.
	bool &destroyed;
};

TEST_F(TaskWindowTest, TheWindowShowsTheStatusAndClosesWithItsTaskWhenDone)
{
	bool destroyed = false;
	// The empty second step holds the worker back, so the window cannot close before its label has
	// been read.
	auto *task = new CountedTask({[](SteppedTask &task) { task.ReportStatus("Saving"); }, [](SteppedTask &) {}}, true,
	                             destroyed);
	// The constructor itself shows the window and starts the task, which is why RunStep works
	// without a call to Start.
	auto *window = new TaskWindow("Upload", task);
	ASSERT_EQ(manager.GetCurrentWindow(), window);
	EXPECT_EQ(window->Position, ui::Point((WINDOWW - 240) / 2, (WINDOWH - 60) / 2));
	task->RunStep();
	manager.Tick();
	auto *status = dynamic_cast<ui::Label *>(window->GetComponent(1));
	ASSERT_NE(status, nullptr);
	EXPECT_EQ(status->GetText(), "Saving");
	task->RunStep();
	while (!destroyed) // NOLINT(bugprone-infinite-loop): the window manager sets it while ticking
		manager.Tick();
	EXPECT_EQ(manager.GetCurrentWindow(), &game);
}

TEST_F(TaskWindowTest, AnErrorShowsOverTheWindowWhichClosesAfterTheErrorIsDismissed)
{
	bool destroyed = false;
	auto *task = new CountedTask({[](SteppedTask &task) { task.ReportError("no network"); }}, false, destroyed);
	auto *window = new TaskWindow("Upload", task, false);
	task->RunStep();
	// With the worker joined, the next tick finds the error and the end together.
	task->Join();
	manager.Tick();
	ui::Window *error = manager.GetCurrentWindow();
	ASSERT_NE(error, window);
	// The task has already ended, yet further ticks must not close its window while the error lies
	// over it.
	manager.Tick();
	manager.Tick();
	EXPECT_FALSE(destroyed);
	EXPECT_TRUE(manager.IsOnScreen(window));
	FakeHost::PressKey(13);
	EXPECT_EQ(manager.GetCurrentWindow(), window);
	// Dismissing the error only uncovers the task window; the tick after it closes the window and
	// destroys the task.
	manager.Tick();
	EXPECT_TRUE(destroyed);
	EXPECT_EQ(manager.GetCurrentWindow(), &game);
}

TEST_F(TaskWindowTest, NeitherEscapeNorAClickOutsideClosesItWhileTheTaskRuns)
{
	bool destroyed = false;
	auto *task = new CountedTask({[](SteppedTask &) {}}, true, destroyed);
	auto *window = new TaskWindow("Upload", task);
	FakeHost::PressKey(27);
	FakeHost::Click(1, 1);
	EXPECT_EQ(manager.GetCurrentWindow(), window);
	// Lets the worker finish first, since closing the windows waits for a running task and this
	// one would otherwise wait for its step for ever.
	task->RunStep();
	manager.CloseAllWindows();
	EXPECT_TRUE(destroyed);
}

TEST_F(TaskWindowTest, AProgressPastAHundredFillsTheWholeBarAndANegativeOneNone)
{
	Canvas canvas;
	manager.DrawingCanvas = &canvas;
	const ui::Colour fill = ui::StyleColour::WarningTitle;
	for (auto [reported, filled] : {std::pair{150, true}, {-5, false}}) {
		bool destroyed = false;
		// A plain copy, because a lambda cannot capture a structured binding before C++20.
		const int progress = reported;
		auto *task = new CountedTask(
		    {[progress](SteppedTask &task) { task.ReportProgress(progress); }, [](SteppedTask &) {}}, true, destroyed);
		auto *window = new TaskWindow("Upload", task);
		task->RunStep();
		manager.Tick();
		manager.Draw();
		// The bar's last column, 2 pixels inside the right edge, in its middle row.
		const ui::Point last = window->Position + ui::Point(window->Size.X - 3, window->Size.Y - 9);
		// Pixels lie row by row, so the index is X + WINDOWW * Y. In a window 240 wide the column
		// is 237, reached only by a full bar: 150 must colour it and -5 must not.
		EXPECT_EQ(canvas.Pixels()[last.X + WINDOWW * last.Y] == PixelRGB(fill.Red, fill.Green, fill.Blue), filled)
		    << reported;
		task->RunStep();
		while (!destroyed) // NOLINT(bugprone-infinite-loop): the window manager sets it while ticking
			manager.Tick();
	}
	// The manager is shared between tests and would otherwise keep pointing at this local canvas.
	manager.DrawingCanvas = nullptr;
}

// Works for a while, then notes that it was destroyed.
class SleepyTask : public Task
{
public:
	explicit SleepyTask(bool &destroyed) : destroyed(destroyed) {}
	~SleepyTask() override { destroyed = true; }

protected:
	bool Work() override
	{
		std::this_thread::sleep_for(std::chrono::milliseconds(20));
		return true;
	}

private:
	bool &destroyed;
};

TEST_F(TaskWindowTest, QuittingWhileTheTaskRunsWaitsForItAtShutdown)
{
	bool destroyed = false;
	new TaskWindow("Upload", new SleepyTask(destroyed));
	// No tick comes before this call, so the worker is normally still asleep. The flag being set
	// right afterwards shows that closing waited for the work and then destroyed the task.
	manager.CloseAllWindows();
	EXPECT_TRUE(destroyed);
}
} // namespace

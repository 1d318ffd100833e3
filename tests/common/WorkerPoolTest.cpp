#include "common/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <new>
#include <set>
#include <thread>
#include <vector>
#include <xmmintrin.h>

// Each part of a job runs exactly once, whatever the number of helpers, and the job has
// finished when ForEach returns: the counts are read without any further wait.
TEST(WorkerPoolTest, RunsEveryPartOnceBeforeReturning)
{
	for (int helpers : {0, 1, 3, WorkerPool::MaxHelpers + 5}) {
		WorkerPool pool(helpers);
		for (int parts : {0, 1, 2, 7, 100}) {
			std::vector<int> runs(size_t(parts), 0);
			pool.ForEach(parts, [&runs](int part) { runs[size_t(part)]++; });
			for (int part = 0; part < parts; part++)
				EXPECT_EQ(runs[size_t(part)], 1) << helpers << " helpers, part " << part << " of " << parts;
		}
		EXPECT_EQ(pool.Threads(), std::min(helpers, WorkerPool::MaxHelpers) + 1);
	}
}

// The parts really are shared out: with slow parts and three helpers, more than one
// thread takes some.
TEST(WorkerPoolTest, SharesPartsBetweenThreads)
{
	WorkerPool pool(3);
	std::mutex mutex;
	std::set<std::thread::id> threads;
	pool.ForEach(64, [&](int) {
		std::this_thread::sleep_for(std::chrono::milliseconds(1));
		std::lock_guard lock(mutex);
		threads.insert(std::this_thread::get_id());
	});
	EXPECT_GT(threads.size(), 1u);
}

// The game's renderer and the thumbnail renderer may hand jobs to one pool at once; each
// job still gets each of its parts exactly once.
TEST(WorkerPoolTest, TakesJobsFromSeveralThreadsAtOnce)
{
	WorkerPool pool(2);
	constexpr int jobsEach = 200, parts = 9;
	auto caller = [&pool](std::atomic<int> &total) {
		for (int job = 0; job < jobsEach; job++) {
			std::atomic<int> sum{0};
			pool.ForEach(parts, [&sum](int part) { sum += part + 1; });
			total += sum == parts * (parts + 1) / 2;
		}
	};
	std::atomic<int> first{0}, second{0};
	std::thread other([&] { caller(second); });
	caller(first);
	other.join();
	EXPECT_EQ(first, jobsEach);
	EXPECT_EQ(second, jobsEach);
}

// Frames hand in many small jobs one after another: a helper that wakes as the caller
// takes the last part must neither run a part twice nor touch a job that has ended.
TEST(WorkerPoolTest, KeepsUpWithManyTinyJobs)
{
	WorkerPool pool(8);
	int complete = 0;
	for (int job = 0; job < 20000; job++) {
		std::atomic<int> runs[2] = {0, 0};
		pool.ForEach(2, [&runs](int part) { runs[part]++; });
		complete += runs[0] == 1 && runs[1] == 1;
	}
	EXPECT_EQ(complete, 20000);
}

// A part that runs out of memory does not end the program: the caller gets the failure
// once every part has finished or been skipped, no part runs twice, and the pool takes the
// next job as before.
TEST(WorkerPoolTest, CarriesAFailedPartBackToTheCaller)
{
	for (int helpers : {0, 1, 3}) {
		WorkerPool pool(helpers);
		for (int failing : {0, 5, 63}) {
			std::vector<std::atomic<int>> runs(64);
			auto job = [&](int part) {
				runs[size_t(part)]++;
				if (part == failing)
					throw std::bad_alloc();
			};
			EXPECT_THROW(pool.ForEach(64, job), std::bad_alloc) << helpers << " helpers, part " << failing;
			EXPECT_EQ(runs[size_t(failing)], 1);
			for (const std::atomic<int> &count : runs)
				EXPECT_LE(count, 1);
			std::atomic<int> sum{0};
			pool.ForEach(64, [&sum](int part) { sum += part; });
			EXPECT_EQ(sum, 63 * 64 / 2);
		}
	}
}

// The helpers take the floating-point modes of whoever hands in the job, not those they
// started with: a world stepped with tiny values flushed to zero must come out the same
// whichever thread works out a part of it.
TEST(WorkerPoolTest, RunsEveryPartInTheCallersFloatingPointModes)
{
	const unsigned own = _mm_getcsr();
	WorkerPool pool(3);
	pool.ForEach(8, [](int) { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
	constexpr unsigned flushToZero = 0x8000, denormalsAreZero = 0x0040, flags = 0x3F;
	for (unsigned modes : {own & ~(flushToZero | denormalsAreZero), own | flushToZero | denormalsAreZero}) {
		_mm_setcsr(modes);
		std::mutex mutex;
		std::set<unsigned> seen;
		pool.ForEach(32, [&](int) {
			std::this_thread::sleep_for(std::chrono::milliseconds(1));
			std::lock_guard lock(mutex);
			seen.insert(_mm_getcsr() & ~flags);
		});
		_mm_setcsr(own);
		EXPECT_EQ(seen, std::set<unsigned>{modes & ~flags}) << std::hex << "modes " << modes;
	}
}

// Rows are shared out in bands of the height asked, the last one shorter, and together
// the bands cover every row of the range once and nothing outside it; without a pool they
// run one after another from the top. An empty range asks for no work.
TEST(WorkerPoolTest, SharesRowsOutInBandsOfTheHeightAsked)
{
	struct Case
	{
		int from, to, bandRows;
	};
	WorkerPool helpers(3);
	for (WorkerPool *pool : {static_cast<WorkerPool *>(nullptr), &helpers})
		for (Case c : {Case{0, 24, 12}, {1, 225, 12}, {5, 6, 12}, {0, 940, 1}, {7, 7, 12}, {9, 3, 4}}) {
			SCOPED_TRACE(testing::Message()
			             << (pool ? "pool" : "no pool") << ", rows " << c.from << ".." << c.to << " by " << c.bandRows);
			std::mutex mutex;
			std::vector<std::pair<int, int>> bands;
			ForEachRowBand(pool, c.from, c.to, c.bandRows, [&](int first, int end) {
				std::lock_guard lock(mutex);
				bands.emplace_back(first, end);
			});
			if (pool)
				std::sort(bands.begin(), bands.end());
			std::vector<std::pair<int, int>> expected;
			for (int first = c.from; first < c.to; first += c.bandRows)
				expected.emplace_back(first, std::min(first + c.bandRows, c.to));
			EXPECT_EQ(bands, expected);
		}
}

// A band a thread: the threads together cover the rows, and a band one row lower would
// not; without a pool, one band holds every row.
TEST(WorkerPoolTest, GivesEachThreadOneBandOfRows)
{
	EXPECT_EQ(RowsPerThread(nullptr, 940), 940);
	for (int helpers : {0, 2, 11}) {
		WorkerPool pool(helpers);
		for (int rows : {1, 5, 12, 13, 900, 940}) {
			const int height = RowsPerThread(&pool, rows);
			EXPECT_GE(height * pool.Threads(), rows) << helpers << " helpers, " << rows << " rows";
			EXPECT_LT((height - 1) * pool.Threads(), rows) << helpers << " helpers, " << rows << " rows";
		}
	}
}

#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

// A few helper threads that share out the parts of one job with the thread that asks for
// it: ForEach(parts, work) calls work(part) once for every part in 0..parts-1, on the
// helpers and on the caller, and returns when every part is done. The parts run in any
// order and at once, so each must write only what is its own.
//
// A part that throws does not end the program: the parts not yet begun are skipped, and
// ForEach, once every part has finished or been skipped, throws the first exception on
// the caller's thread.
//
// A part runs in the floating-point modes of the thread that handed in its job (how tiny
// results are rounded, for one), whichever thread takes it: the world's rules flush them to
// zero, and a part done by a helper must come out as the caller's own would.
//
// The helpers start with the first job that has more than one part, sleep between jobs
// and are joined by the pool's destructor. Several threads may hand in jobs at once;
// each caller works on its own job until no part is left, so a job never waits for
// helpers that are busy elsewhere.
class WorkerPool
{
public:
	// Helpers for the machine: one fewer than its cores, at most MaxHelpers.
	WorkerPool();
	explicit WorkerPool(int helpers);
	WorkerPool(const WorkerPool &) = delete;
	WorkerPool &operator=(const WorkerPool &) = delete;
	~WorkerPool();

	static constexpr int MaxHelpers = 11;

	// The threads a job can run on at once, the caller's included.
	int Threads() const { return helperCount + 1; }

	template<class Work> void ForEach(int parts, Work &&work)
	{
		if (parts <= 0)
			return;
		if (parts == 1 || helperCount == 0) {
			for (int part = 0; part < parts; part++)
				work(part);
			return;
		}
		using Callable = std::remove_reference_t<Work>;
		Job job{[](void *context, int part) { (*static_cast<Callable *>(context))(part); }, &work, parts};
		Run(job);
	}

private:
	struct Job
	{
		void (*call)(void *context, int part);
		void *context;
		int parts;
		// The caller's control register for vector floating point, its sticky flags left out.
		unsigned floatModes = 0;
		std::atomic<int> next{0};
		std::atomic<int> done{0};
		// Helpers inside the job; guarded by the pool's mutex.
		int visitors = 0;
		// The first part that threw, set once; the parts begun after it are skipped.
		std::atomic<bool> failed{false};
		std::exception_ptr failure = nullptr;
	};

	void Run(Job &job);
	void StartHelpers();
	void HelperLoop();
	Job *JobWithPartsLeft() const;
	// Runs parts of the job until none is left to take.
	static void TakeParts(Job &job);
	static void RunPart(Job &job, int part);

	const int helperCount;
	std::mutex mutex;
	std::condition_variable wake;
	std::condition_variable finished;
	std::vector<Job *> jobs;
	std::vector<std::thread> helpers;
	bool stopping = false;
};

// Calls `rows(first, end)` for bands of `bandRows` rows (at least one), the last one shorter when the rows do not
// divide evenly, that together cover the rows `from` .. `to` - 1: on the pool's threads at once, or one after another
// from the top when there is no pool (the thumbnails' world has none). As with ForEach, a band writes only what is its
// own and reads nothing that another band of the same job writes, so the work comes out the same whichever way it runs.
template<class Rows> void ForEachRowBand(WorkerPool *pool, int from, int to, int bandRows, Rows &&rows)
{
	if (to <= from)
		return;
	const int bands = (to - from + bandRows - 1) / bandRows;
	auto band = [&rows, from, to, bandRows](int k) {
		const int first = from + k * bandRows;
		rows(first, std::min(first + bandRows, to));
	};
	if (!pool) {
		for (int k = 0; k < bands; k++)
			band(k);
		return;
	}
	pool->ForEach(bands, band);
}

// The band height that gives each of the pool's threads one band of `rows` rows, for work that is even across the
// rows and bound by memory, where more bands would only wake helpers for nothing; with no pool, one band of them all.
inline int RowsPerThread(const WorkerPool *pool, int rows)
{
	const int threads = pool ? pool->Threads() : 1;
	return std::max(1, (rows + threads - 1) / threads);
}

// Rows in each part of a window-wide pass shared out among the pool while the caller waits for it: few, so that a
// helper the busy machine keeps waiting holds up little of the pass while the others take the rest.
constexpr int SharedPartRows = 16;

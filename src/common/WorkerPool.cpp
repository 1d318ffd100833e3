#include "common/WorkerPool.h"

#include <algorithm>
#include <xmmintrin.h>

namespace
{
// The six sticky exception flags at the bottom of the control register: what has happened,
// not how to compute.
constexpr unsigned floatExceptionFlags = 0x3F;

int HelpersForThisMachine()
{
	const int cores = int(std::thread::hardware_concurrency());
	return std::clamp(cores - 1, 0, WorkerPool::MaxHelpers);
}
} // namespace

WorkerPool::WorkerPool() : WorkerPool(HelpersForThisMachine()) {}

WorkerPool::WorkerPool(int helpers) : helperCount(std::clamp(helpers, 0, MaxHelpers)) {}

WorkerPool::~WorkerPool()
{
	{
		std::lock_guard lock(mutex);
		stopping = true;
	}
	wake.notify_all();
	for (std::thread &helper : helpers)
		helper.join();
}

void WorkerPool::Run(Job &job)
{
	job.floatModes = _mm_getcsr() & ~floatExceptionFlags;
	{
		std::lock_guard lock(mutex);
		if (helpers.empty())
			StartHelpers();
		jobs.push_back(&job);
	}
	// The caller takes parts too, so a helper more than there are other parts would
	// only wake to find nothing left.
	if (job.parts - 1 >= helperCount)
		wake.notify_all();
	else
		for (int k = 0; k < job.parts - 1; k++)
			wake.notify_one();
	TakeParts(job);
	std::unique_lock lock(mutex);
	finished.wait(lock, [&job] { return job.visitors == 0 && job.done.load() == job.parts; });
	jobs.erase(std::find(jobs.begin(), jobs.end(), &job));
	if (job.failure)
		std::rethrow_exception(job.failure);
}

void WorkerPool::StartHelpers()
{
	helpers.reserve(size_t(helperCount));
	for (int k = 0; k < helperCount; k++)
		helpers.emplace_back([this] { HelperLoop(); });
}

void WorkerPool::HelperLoop()
{
	std::unique_lock lock(mutex);
	for (;;) {
		// The callers take parts without the lock, so the job found is the one entered.
		Job *found = nullptr;
		wake.wait(lock, [this, &found] { return stopping || (found = JobWithPartsLeft()) != nullptr; });
		if (stopping)
			return;
		Job &job = *found;
		job.visitors++;
		lock.unlock();
		_mm_setcsr(job.floatModes);
		TakeParts(job);
		lock.lock();
		// The caller may free the job as soon as the last visitor has left it.
		if (--job.visitors == 0 && job.done.load() == job.parts)
			finished.notify_all();
	}
}

WorkerPool::Job *WorkerPool::JobWithPartsLeft() const
{
	for (Job *job : jobs)
		if (job->next.load() < job->parts)
			return job;
	return nullptr;
}

void WorkerPool::TakeParts(Job &job)
{
	for (int part = job.next.fetch_add(1); part < job.parts; part = job.next.fetch_add(1)) {
		if (!job.failed.load())
			RunPart(job, part);
		job.done.fetch_add(1);
	}
}

void WorkerPool::RunPart(Job &job, int part)
{
	try {
		job.call(job.context, part);
	} catch (...) {
		// Only the first failure is kept; the caller reads it after every part is done.
		if (!job.failed.exchange(true))
			job.failure = std::current_exception();
	}
}

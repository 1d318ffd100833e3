#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

class Download;

// Drives every Download on one worker thread, which starts when a download is added and
// ends after 30 seconds without one to poll. Lock order: workerLock before queueLock.
class DownloadManager
{
public:
	static DownloadManager &Ref();

	DownloadManager();
	~DownloadManager();
	DownloadManager(const DownloadManager &) = delete;
	DownloadManager &operator=(const DownloadManager &) = delete;

	// Takes the download over.
	void AddDownload(Download *download);
	void EnsureRunning();
	void Lock() { queueLock.lock(); }
	void Unlock() { queueLock.unlock(); }
	// Deletes every download, stops the worker for good and waits for it.
	void Shutdown();

	// Seconds the worker waits for work before it ends.
	static constexpr int IDLE_SECONDS = 30;

private:
	friend class Download;
	void WorkerLoop();
	void MoveAddedDownloads();
	// One pass over the active list; true when a started, unfinished download was polled.
	bool PollDownloads();
	void PollDownload(Download &download);
	bool EndIfIdle();
	// Under queueLock: a download is waiting to be polled.
	bool HasWaitingDownload() const;

	std::thread workerThread;
	std::mutex workerLock; // `running` and the worker's pass over `downloads`
	std::mutex queueLock;  // `addQueue` and every download's flags and results
	bool threadCreated = false;
	std::int64_t lastUsed;
	// Written under workerLock (and queueLock when the worker ends), read by Start under
	// queueLock alone.
	std::atomic<bool> running = false;
	std::atomic<bool> shuttingDown = false;
	std::list<std::unique_ptr<Download>> downloads; // the worker's
	std::list<std::unique_ptr<Download>> addQueue;  // added since the worker's last pass
};

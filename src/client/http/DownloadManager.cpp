#include "client/http/DownloadManager.h"

#include "client/http/Download.h"
#include "client/http/Module.h"
#include "common/Platform.h"

#include <algorithm>

DownloadManager &DownloadManager::Ref()
{
	static DownloadManager instance;
	return instance;
}

DownloadManager::DownloadManager() : lastUsed(HTTPNow()) {}

// A worker may still run at exit when nobody shut the manager down.
DownloadManager::~DownloadManager()
{
	Shutdown();
}

void DownloadManager::AddDownload(Download *download)
{
	{
		const std::lock_guard lock(queueLock);
		addQueue.emplace_back(download);
	}
	EnsureRunning();
}

void DownloadManager::EnsureRunning()
{
	const std::lock_guard lock(workerLock);
	if (running || shuttingDown)
		return;
	if (threadCreated && workerThread.joinable())
		workerThread.join();
	threadCreated = true;
	running = true;
	lastUsed = HTTPNow();
	workerThread = std::thread(&DownloadManager::WorkerLoop, this);
}

void DownloadManager::Shutdown()
{
	{
		const std::lock_guard worker(workerLock);
		const std::lock_guard queue(queueLock);
		for (auto &download : downloads) {
			if (download->connection)
				http_request_abort(*download->connection);
			download->canceled = true;
		}
		downloads.clear();
		// What is still waiting to be taken up may be held by its owner until exit, so it
		// stays (never served) until the manager goes.
		shuttingDown = true;
	}
	if (workerThread.joinable())
		workerThread.join();
}

void DownloadManager::WorkerLoop()
{
	while (!shuttingDown) {
		MoveAddedDownloads();
		const bool polled = PollDownloads();
		if (!polled && EndIfIdle())
			return;
		Platform::SleepMilliseconds(1);
	}
}

void DownloadManager::MoveAddedDownloads()
{
	const std::lock_guard lock(queueLock);
	downloads.splice(downloads.end(), addQueue);
}

bool DownloadManager::PollDownloads()
{
	const std::lock_guard lock(workerLock);
	bool polled = false;
	for (auto it = downloads.begin(); it != downloads.end();) {
		Download &download = **it;
		bool canceled, started, finished;
		{
			const std::lock_guard queue(queueLock);
			canceled = download.canceled;
			started = download.started;
			finished = download.finished;
		}
		if (canceled) {
			if (download.connection && started)
				http_request_abort(*download.connection);
			it = downloads.erase(it);
			continue;
		}
		if (started && !finished) {
			PollDownload(download);
			polled = true;
			lastUsed = HTTPNow();
		}
		++it;
	}
	return polled;
}

// Under workerLock; the owner does not touch a started download's connection.
void DownloadManager::PollDownload(Download &download)
{
	if (!http_request_poll(*download.connection))
		return;
	int length = 0, status = 0;
	MallocString body = http_request_finish(download.connection, &status, &length);
	const std::lock_guard queue(queueLock);
	download.body = std::move(body);
	download.bodyLength = length;
	download.status = status;
	download.finished = true;
}

bool DownloadManager::EndIfIdle()
{
	const std::lock_guard lock(workerLock);
	if (HTTPNow() <= lastUsed + IDLE_SECONDS)
		return false;
	const std::lock_guard queue(queueLock);
	if (!addQueue.empty() || HasWaitingDownload())
		return false;
	running = false;
	return true;
}

// A download started since the worker's last pass, which this worker must still serve.
bool DownloadManager::HasWaitingDownload() const
{
	return std::any_of(downloads.begin(), downloads.end(), [](const std::unique_ptr<Download> &download) {
		return download->started && !download->finished && !download->canceled;
	});
}

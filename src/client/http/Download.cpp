#include "client/http/Download.h"

#include "client/http/DownloadManager.h"
#include "common/Platform.h"

#include <mutex>

Download::Download(std::string uri, bool keepAlive) : Download(std::move(uri), keepAlive, DownloadManager::Ref()) {}

Download::Download(std::string uri, bool keepAlive, DownloadManager &manager)
    : manager(manager), uri(std::move(uri)), keepAlive(keepAlive)
{
	manager.AddDownload(this);
}

// Nobody waits for the reply any more, so the request ends without another poll.
Download::~Download()
{
	if (connection && (keepAlive || canceled)) {
		http_request_abort(*connection);
		http_request_close(std::move(connection));
	}
}

void Download::SetAuthHeaders(const std::string &userID, const std::string &sessionID)
{
	authUserId = userID == "0" ? "" : userID;
	authSessionId = sessionID;
}

void Download::SetPostData(const HTTPForm &form)
{
	std::string prefix;
	formBoundary = http_find_multipart_boundary(form, prefix);
	formBody = http_multipart_body(form, formBoundary);
}

void Download::SetPostData(const std::string &name, const std::string &value)
{
	SetPostData(HTTPForm{{name, value}});
}

void Download::Start()
{
	{
		const std::lock_guard lock(manager.queueLock);
		if (started || finished)
			return;
	}
	connection = http_request_begin(std::move(connection), uri, formBody.data(), int(formBody.size()), keepAlive);
	if (!authUserId.empty() || !authSessionId.empty())
		http_set_auth_headers(*connection, authUserId.c_str(), nullptr, authSessionId.c_str());
	if (!formBoundary.empty())
		http_add_multipart_content_type(*connection, formBoundary);
	bool workerGone;
	{
		const std::lock_guard lock(manager.queueLock);
		started = true;
		workerGone = !manager.running;
	}
	// A download made long before it starts may have outlived the worker that was
	// started for it.
	if (workerGone)
		manager.EnsureRunning();
}

bool Download::IsStarted() const
{
	const std::lock_guard lock(manager.queueLock);
	return started;
}

bool Download::IsDone() const
{
	const std::lock_guard lock(manager.queueLock);
	return finished;
}

bool Download::IsCanceled() const
{
	const std::lock_guard lock(manager.queueLock);
	return canceled;
}

void Download::GetProgress(int *total, int *done)
{
	const std::lock_guard workerLock(manager.workerLock);
	const std::lock_guard queueLock(manager.queueLock);
	if (finished || !started || !connection) {
		if (total)
			*total = 0;
		if (done)
			*done = 0;
		return;
	}
	http_request_progress(*connection, total, done);
}

MallocString Download::Finish(int *length, int *status)
{
	std::unique_lock lock(manager.queueLock);
	if (canceled)
		return nullptr;
	while (!finished) {
		lock.unlock();
		Platform::SleepMilliseconds(1);
		lock.lock();
	}
	started = false;
	if (length)
		*length = bodyLength;
	if (status)
		*status = this->status;
	if (!keepAlive)
		canceled = true;
	return std::move(body);
}

bool Download::Restart(const std::string &newUri)
{
	{
		const std::lock_guard lock(manager.queueLock);
		if (!keepAlive || !finished || started || canceled)
			return false;
		uri = newUri;
		finished = false;
	}
	Start();
	manager.EnsureRunning();
	return true;
}

void Download::Cancel()
{
	const std::lock_guard lock(manager.queueLock);
	canceled = true;
}

#pragma once

#include "client/http/HTTP.h"

#include <memory>
#include <string>

class DownloadManager;

// One HTTP request that its owner starts and then checks from its own loop, while the
// download manager's worker drives it. The owner creates it and never deletes it: it is
// given up with Cancel, or with Finish unless it is kept alive, and the worker deletes it.
class Download
{
public:
	// Hands itself to the manager, which starts its worker.
	Download(std::string uri, bool keepAlive = false);
	Download(std::string uri, bool keepAlive, DownloadManager &manager);
	Download(const Download &) = delete;
	Download &operator=(const Download &) = delete;

	// "0" is nobody: no headers go with it.
	void SetAuthHeaders(const std::string &userID, const std::string &sessionID);
	// Makes the request a multipart POST of the form.
	void SetPostData(const HTTPForm &form);
	void SetPostData(const std::string &name, const std::string &value);

	// Begins the request on the caller's thread; the worker takes it from there.
	void Start();
	bool IsStarted() const;
	bool IsDone() const;
	bool IsCanceled() const;
	// The announced length and the bytes so far; 0 and 0 when finished or not begun.
	void GetProgress(int *total, int *done);
	// The body (null when cancelled, leaving the outputs alone). Without keep-alive the
	// download is given up with it.
	MallocString Finish(int *length, int *status);
	// A collected keep-alive download asks again, on its kept connection.
	bool Restart(const std::string &newUri);
	// The owner forgets the download; the worker aborts and deletes it.
	void Cancel();

private:
	friend class DownloadManager;
	friend struct std::default_delete<Download>;
	~Download();

	DownloadManager &manager;
	std::string uri;
	std::unique_ptr<HTTPConnection> connection; // touched by the owner before `started`, by the worker after
	bool keepAlive;
	MallocString body;
	int bodyLength = 0;
	int status = 0;
	std::string formBody;
	std::string formBoundary;
	std::string authUserId;
	std::string authSessionId;
	// Under the manager's queue lock.
	bool finished = false;
	bool canceled = false;
	bool started = false;
};

#pragma once

#include "client/requestbroker/RequestResult.h"
#include "common/Singleton.h"

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class GameSave;
class PixelImage;
class RequestListener;

// Runs the slow work that screens must not wait for (web calls, image downloads,
// thumbnail renders) on one worker thread, and hands each result to the listener that
// asked, on the main thread, when the client's once-a-second tick delivers them. The
// worker exists only while there is work: it ends three seconds after its last.
//
// Lock order: delivery holds the complete-queue lock while it takes the listener lock;
// everything else takes one lock at a time.
class RequestBroker : public Singleton<RequestBroker>
{
public:
	enum ProcessResult
	{
		Finished = 0,   // the result is set; the worker queues the request for delivery
		Processing = 1, // call again next cycle
		Failed = 3,
		Duplicate = 4, // handed to another request that fetches the same thing
	};

	enum RequestType
	{
		ThumbnailRender = 0,
		Image = 1,
		Http = 2,
	};

	// One piece of work, advanced a step at a time on the worker.
	class Request
	{
	public:
		Request(RequestType type, RequestListener *listener = nullptr, int identifier = 0);
		virtual ~Request();
		Request(const Request &) = delete;
		Request &operator=(const Request &) = delete;

		virtual ProcessResult Process(RequestBroker &broker);
		// Frees the results of this request and its children, which will never be delivered.
		virtual void Cleanup();

		int Identifier;
		RequestType Type;
		RequestResult Result;
		int ListenerID = -1;
		RequestListener *Listener; // compared, never followed unless still attached
		// Requests waiting for this one's result; those given a result are delivered
		// right after it.
		std::vector<std::unique_ptr<Request>> Children;
	};

	// Tests make brokers of their own; the game has the one of Ref.
	RequestBroker();
	~RequestBroker();

	// Takes the request over and queues it for the listener, starting the worker.
	void Submit(std::unique_ptr<Request> request, RequestListener *listener, int identifier);
	// "http://" StaticHost "/" id ["_" date] "_small.qzi", fitted into width × height.
	void RetrieveThumbnail(int saveID, int saveDate, int width, int height, RequestListener *listener);
	void RetrieveThumbnail(int saveID, int width, int height, RequestListener *listener);
	// "http://" StaticHost "/avatars/" name ".qzi", the name percent-encoded.
	void RetrieveAvatar(const std::string &userName, int width, int height, RequestListener *listener);
	void RetrieveImage(const std::string &url, int width, int height, RequestListener *listener);
	// Renders a copy of the save; the caller keeps its own.
	void RenderThumbnail(const GameSave &save, bool decorations, bool fire, int width, int height,
	                     RequestListener *listener);
	void RenderThumbnail(const GameSave &save, int width, int height, RequestListener *listener);

	static std::string ThumbnailURL(const std::string &host, int saveID, int saveDate);
	static std::string AvatarURL(const std::string &host, const std::string &userName);

	void AttachListener(RequestListener *listener);
	void DetachListener(RequestListener *listener);
	bool IsListenerAttached(int listenerID, RequestListener *listener);

	// Worker thread: a finished request waits here for delivery.
	void QueueCompleted(std::unique_ptr<Request> request);
	// Worker thread: moves an active request into another's children, to be answered
	// with its result; the duplicate then reports Duplicate.
	void JoinActive(Request &duplicate, Request &holder);
	// Main thread: hands everything finished so far to its listeners.
	void DeliverCompleted();
	// Stops the worker and discards what it was working on, telling nobody.
	void Shutdown();

	// What image requests see of the worker's state; the worker's alone.
	const std::vector<std::unique_ptr<Request>> &ActiveRequests() const { return activeRequests; }
	// Decoded images by URL, oldest first.
	std::deque<std::pair<std::string, std::unique_ptr<PixelImage>>> imageCache;
	static constexpr std::size_t IMAGE_CACHE_SIZE = 256;

	static constexpr int MAX_ACTIVE = 6;
	static constexpr int IDLE_SECONDS = 3;

private:
	struct ListenerHandle
	{
		int listenerID;
		RequestListener *listener;
	};

	void EnsureRunning();
	bool IsAttachedLocked(int listenerID, const RequestListener *listener) const;
	void WorkerLoop();
	void ProcessActive();
	void ReportFailure(const Request &request);
	void Deliver(Request &request);
	void ActivateQueued();
	// Clears the running flag unless work arrived since the worker last looked.
	bool StopIfIdle();

	std::mutex listenerLock;
	std::mutex runningLock;
	std::mutex requestQueueLock;
	std::mutex completeQueueLock;
	std::thread workerThread;
	bool running = false;
	std::vector<ListenerHandle> listeners;
	std::deque<std::unique_ptr<Request>> completeQueue;
	std::vector<std::unique_ptr<Request>> requestQueue;
	std::vector<std::unique_ptr<Request>> activeRequests;
};

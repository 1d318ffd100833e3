#include "client/requestbroker/RequestBroker.h"

#include "client/Client.h"
#include "client/http/Module.h"
#include "client/requestbroker/ImageRequest.h"
#include "client/requestbroker/RequestListener.h"
#include "client/requestbroker/ThumbRenderRequest.h"
#include "common/Platform.h"
#include "graphics/PixelImage.h"
#include "save/GameSave.h"

#include <algorithm>
#include <system_error>

RequestBroker::Request::Request(RequestType type, RequestListener *listener, int identifier)
    : Identifier(identifier), Type(type), Listener(listener)
{
	if (listener)
		ListenerID = listener->ListenerID;
}

RequestBroker::Request::~Request() = default;

RequestBroker::ProcessResult RequestBroker::Request::Process(RequestBroker &)
{
	return Failed;
}

void RequestBroker::Request::Cleanup()
{
	Result.Reset();
	for (auto &child : Children)
		child->Cleanup();
}

RequestBroker::RequestBroker() = default;

// The game shuts the broker down before exit; a worker must not outlive it all the same.
RequestBroker::~RequestBroker()
{
	Shutdown();
}

void RequestBroker::Submit(std::unique_ptr<Request> request, RequestListener *listener, int identifier)
{
	AttachListener(listener);
	request->Identifier = identifier;
	request->Listener = listener;
	request->ListenerID = listener ? listener->ListenerID : -1;
	{
		const std::lock_guard lock(requestQueueLock);
		requestQueue.push_back(std::move(request));
	}
	EnsureRunning();
}

std::string RequestBroker::ThumbnailURL(const std::string &host, int saveID, int saveDate)
{
	std::string url = "http://" + host + "/" + std::to_string(saveID);
	if (saveDate != 0)
		url += "_" + std::to_string(saveDate);
	return url + "_small.qzi";
}

// A name is the commenter's own text: every byte that could change the request's path is
// percent-encoded.
std::string RequestBroker::AvatarURL(const std::string &host, const std::string &userName)
{
	static constexpr char hex[] = "0123456789ABCDEF";
	std::string path;
	for (const unsigned char byte : userName) {
		const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
		                   (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' || byte == '~';
		if (plain) {
			path += char(byte);
		} else {
			path += '%';
			path += hex[byte >> 4];
			path += hex[byte & 0x0F];
		}
	}
	return "http://" + host + "/avatars/" + path + ".qzi";
}

void RequestBroker::RetrieveImage(const std::string &url, int width, int height, RequestListener *listener)
{
	Submit(std::make_unique<ImageRequest>(url, width, height, listener), listener, 0);
}

void RequestBroker::RetrieveThumbnail(int saveID, int saveDate, int width, int height, RequestListener *listener)
{
	RetrieveImage(ThumbnailURL(Client::Ref().StaticHost(), saveID, saveDate), width, height, listener);
}

void RequestBroker::RetrieveThumbnail(int saveID, int width, int height, RequestListener *listener)
{
	RetrieveThumbnail(saveID, 0, width, height, listener);
}

void RequestBroker::RetrieveAvatar(const std::string &userName, int width, int height, RequestListener *listener)
{
	RetrieveImage(AvatarURL(Client::Ref().StaticHost(), userName), width, height, listener);
}

void RequestBroker::RenderThumbnail(const GameSave &save, bool decorations, bool fire, int width, int height,
                                    RequestListener *listener)
{
	auto copy = std::make_unique<GameSave>(save);
	Submit(std::make_unique<ThumbRenderRequest>(std::move(copy), decorations, fire, width, height, listener), listener,
	       0);
}

void RequestBroker::RenderThumbnail(const GameSave &save, int width, int height, RequestListener *listener)
{
	RenderThumbnail(save, true, true, width, height, listener);
}

void RequestBroker::AttachListener(RequestListener *listener)
{
	if (!listener)
		return;
	const std::lock_guard lock(listenerLock);
	listeners.push_back({listener->ListenerID, listener});
}

// The registry is written on the main thread alone, so looking at it unlocked here is safe.
void RequestBroker::DetachListener(RequestListener *listener)
{
	if (listeners.empty())
		return;
	const std::lock_guard lock(listenerLock);
	std::erase_if(listeners, [listener](const ListenerHandle &handle) {
		return handle.listener == listener && handle.listenerID == listener->ListenerID;
	});
}

bool RequestBroker::IsListenerAttached(int listenerID, RequestListener *listener)
{
	const std::lock_guard lock(listenerLock);
	return IsAttachedLocked(listenerID, listener);
}

bool RequestBroker::IsAttachedLocked(int listenerID, const RequestListener *listener) const
{
	return std::any_of(listeners.begin(), listeners.end(), [&](const ListenerHandle &handle) {
		return handle.listener == listener && handle.listenerID == listenerID;
	});
}

void RequestBroker::QueueCompleted(std::unique_ptr<Request> request)
{
	const std::lock_guard lock(completeQueueLock);
	completeQueue.push_back(std::move(request));
}

void RequestBroker::JoinActive(Request &duplicate, Request &holder)
{
	for (auto &slot : activeRequests)
		if (slot.get() == &duplicate)
			holder.Children.push_back(std::move(slot));
}

void RequestBroker::DeliverCompleted()
{
	const std::lock_guard lock(completeQueueLock);
	while (!completeQueue.empty()) {
		const std::unique_ptr<Request> request = std::move(completeQueue.front());
		completeQueue.pop_front();
		Deliver(*request);
	}
}

// The request's own result first, then those of the requests that waited for it.
void RequestBroker::Deliver(Request &request)
{
	const auto children = std::move(request.Children);
	request.Children.clear();
	if (IsListenerAttached(request.ListenerID, request.Listener))
		request.Listener->OnResponseReady(std::move(request.Result), request.Identifier);
	else
		request.Cleanup();
	for (const auto &child : children)
		if (child->Result)
			Deliver(*child);
}

void RequestBroker::Shutdown()
{
	{
		std::unique_lock lock(runningLock);
		running = false;
	}
	if (workerThread.joinable())
		workerThread.join();
	for (auto &request : activeRequests)
		request->Cleanup();
	activeRequests.clear();
}

void RequestBroker::EnsureRunning()
{
	const std::lock_guard lock(runningLock);
	if (running)
		return;
	// A worker that ended by itself has cleared the flag and holds no lock any more.
	if (workerThread.joinable())
		workerThread.join();
	running = true;
	try {
		workerThread = std::thread(&RequestBroker::WorkerLoop, this);
	} catch (const std::system_error &) {
		running = false;
	}
}

void RequestBroker::WorkerLoop()
{
	std::int64_t lastBusy = HTTPNow();
	for (;;) {
		if (HTTPNow() - lastBusy >= IDLE_SECONDS) {
			if (StopIfIdle())
				return;
			lastBusy = HTTPNow();
		}
		{
			const std::lock_guard lock(runningLock);
			if (!running)
				return;
		}
		if (!activeRequests.empty()) {
			ProcessActive();
			lastBusy = HTTPNow();
		}
		ActivateQueued();
		Platform::SleepMilliseconds(1);
	}
}

// The last look at the queue and the end of the flag are one step for Submit, which
// queues first and then looks at the flag. Work in hand keeps the worker too: a clock
// that jumped (a suspended process) must not leave active requests with nobody to run them.
bool RequestBroker::StopIfIdle()
{
	const std::lock_guard running(runningLock);
	const std::lock_guard queue(requestQueueLock);
	if (!requestQueue.empty() || !activeRequests.empty())
		return false;
	this->running = false;
	return true;
}

void RequestBroker::ProcessActive()
{
	for (std::size_t i = 0; i < activeRequests.size();) {
		Request &request = *activeRequests[i];
		switch (request.Process(*this)) {
		case Processing:
			i++;
			continue;
		case Finished:
			QueueCompleted(std::move(activeRequests[i]));
			break;
		case Duplicate:
			// Now one of another request's children, answered with its result.
			ReportFailure(request);
			break;
		default:
			ReportFailure(request);
			request.Cleanup();
			break;
		}
		activeRequests.erase(activeRequests.begin() + std::ptrdiff_t(i));
	}
}

// The check and the call are one step: a listener cannot detach, and so be destroyed,
// between them.
void RequestBroker::ReportFailure(const Request &request)
{
	const std::lock_guard lock(listenerLock);
	if (IsAttachedLocked(request.ListenerID, request.Listener))
		request.Listener->OnResponseFailed(request.Identifier);
}

void RequestBroker::ActivateQueued()
{
	const std::lock_guard lock(requestQueueLock);
	while (!requestQueue.empty() && activeRequests.size() < MAX_ACTIVE) {
		activeRequests.push_back(std::move(requestQueue.front()));
		requestQueue.erase(requestQueue.begin());
	}
}

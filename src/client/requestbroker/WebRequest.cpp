#include "client/requestbroker/WebRequest.h"

#include "client/Client.h"
#include "client/requestbroker/ServiceExchange.h"

WebRequest::WebRequest(std::string url) : Request(RequestBroker::Http), Post(false), URL(std::move(url)) {}

WebRequest::WebRequest(std::string url, HTTPForm postData)
    : Request(RequestBroker::Http), Post(true), URL(std::move(url)), PostData(std::move(postData))
{}

WebRequest::~WebRequest() = default;

RequestBroker::ProcessResult WebRequest::Process(RequestBroker &)
{
	if (!Connection) {
		Connection = BeginServiceExchange(URL, Post, PostData);
		return Connection ? RequestBroker::Processing : RequestBroker::Failed;
	}
	if (!http_request_poll(*Connection))
		return RequestBroker::Processing;
	int status = 0, length = 0;
	const MallocString body = http_request_finish(Connection, &status, &length);
	// Without the body: a failed status leaves its text for the screens.
	Client::Ref().CheckServerResponse(nullptr, status, true);
	if (status != 200 || !body)
		return RequestBroker::Failed;
	const auto *bytes = reinterpret_cast<const unsigned char *>(body.get());
	Result = RequestResult::Of(std::make_unique<std::vector<unsigned char>>(bytes, bytes + length));
	return RequestBroker::Finished;
}

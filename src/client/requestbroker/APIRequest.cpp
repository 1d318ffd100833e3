#include "client/requestbroker/APIRequest.h"

#include "client/Client.h"
#include "client/requestbroker/ServiceExchange.h"

APIRequest::APIRequest(std::string url, std::unique_ptr<APIResultParser> parser)
    : Request(RequestBroker::Http), Post(false), Parser(std::move(parser)), URL(std::move(url))
{}

APIRequest::APIRequest(std::string url, HTTPForm postData, std::unique_ptr<APIResultParser> parser)
    : Request(RequestBroker::Http), Post(true), Parser(std::move(parser)), URL(std::move(url)),
      PostData(std::move(postData))
{}

APIRequest::~APIRequest() = default;

RequestBroker::ProcessResult APIRequest::Process(RequestBroker &)
{
	if (!Connection) {
		Connection = BeginServiceExchange(URL, Post, PostData);
		return Connection ? RequestBroker::Processing : RequestBroker::Failed;
	}
	if (!http_request_poll(*Connection))
		return RequestBroker::Processing;
	int status = 0, length = 0;
	const MallocString body = http_request_finish(Connection, &status, &length);
	// Leaves the reason of a failure where the screens look for it.
	Client::Ref().CheckServerResponse(body.get(), status, true);
	if (status != 200 || !body || !Parser)
		return RequestBroker::Failed;
	Result = Parser->ProcessResponse(reinterpret_cast<const unsigned char *>(body.get()), length);
	return Result ? RequestBroker::Finished : RequestBroker::Failed;
}

void APIRequest::Cleanup()
{
	if (Parser && Result)
		Parser->Cleanup(Result);
	Request::Cleanup();
}

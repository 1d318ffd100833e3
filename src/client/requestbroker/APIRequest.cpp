/*
 * Ends a web API call by passing the reply through the parser, which also frees a result that is
 * not delivered.
 */
#include "client/requestbroker/APIRequest.h"

#include "client/Client.h"

APIRequest::APIRequest(std::string url, std::unique_ptr<APIResultParser> parser)
    : ServiceRequest(std::move(url), false, {}), Parser(std::move(parser))
{}

APIRequest::APIRequest(std::string url, HTTPForm postData, std::unique_ptr<APIResultParser> parser)
    : ServiceRequest(std::move(url), true, std::move(postData)), Parser(std::move(parser))
{}

APIRequest::~APIRequest() = default;

RequestBroker::ProcessResult APIRequest::Finish(const MallocString &body, int status, int length)
{
	// Leaves the reason of a failure where the screens look for it.
	Client::Ref().CheckServerResponse(body.get(), status, true);
	// Only 200 counts as success: a 204, a null body or a missing parser fails before any parsing.
	if (status != 200 || !body || !Parser)
		return RequestBroker::Failed;
	Result = Parser->ProcessResponse(reinterpret_cast<const unsigned char *>(body.get()), length);
	return Result ? RequestBroker::Finished : RequestBroker::Failed;
}

void APIRequest::Cleanup()
{
	// Runs before the base class, which empties the result and would leave the parser nothing to
	// free.
	if (Parser && Result)
		Parser->Cleanup(Result);
	Request::Cleanup();
}

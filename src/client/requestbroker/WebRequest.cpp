/*
 * Turns a URL, with or without form data, into a service call and hands the reply's bytes over
 * unparsed as the result.
 */
#include "client/requestbroker/WebRequest.h"

#include "client/Client.h"

#include <vector>

WebRequest::WebRequest(std::string url) : ServiceRequest(std::move(url), false, {}) {}

WebRequest::WebRequest(std::string url, HTTPForm postData) : ServiceRequest(std::move(url), true, std::move(postData))
{}

WebRequest::~WebRequest() = default;

RequestBroker::ProcessResult WebRequest::Finish(const MallocString &body, int status, int length)
{
	// Without the body: a failed status leaves its text for the screens.
	Client::Ref().CheckServerResponse(nullptr, status, true);
	if (status != 200 || !body)
		return RequestBroker::Failed;
	const auto *bytes = reinterpret_cast<const unsigned char *>(body.get());
	// The length bounds the copy, so zero bytes inside the body are kept.
	Result = RequestResult::Of(std::make_unique<std::vector<unsigned char>>(bytes, bytes + length));
	return RequestBroker::Finished;
}

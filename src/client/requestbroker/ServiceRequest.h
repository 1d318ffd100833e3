#pragma once

#include "client/http/HTTP.h"
#include "client/requestbroker/RequestBroker.h"

#include <memory>
#include <string>

// What API and web requests share: a GET, or a multipart POST of the form, polled a step
// a cycle. The logged-in user's id and session go with it only when the URL is the main
// service's; the static host never sees them.
class ServiceRequest : public RequestBroker::Request
{
public:
	ServiceRequest(std::string url, bool post, HTTPForm postData);
	~ServiceRequest() override;

	RequestBroker::ProcessResult Process(RequestBroker &broker) override;

	bool Post;
	std::string URL;
	HTTPForm PostData;
	std::unique_ptr<HTTPConnection> Connection;

protected:
	// The exchange is over: what the reply makes of the request.
	virtual RequestBroker::ProcessResult Finish(const MallocString &body, int status, int length) = 0;
};

#pragma once

#include "client/requestbroker/ServiceRequest.h"

#include <string>

// An HTTP call whose raw reply is the result: a std::vector<unsigned char> of the body.
class WebRequest : public ServiceRequest
{
public:
	explicit WebRequest(std::string url);
	WebRequest(std::string url, HTTPForm postData);
	~WebRequest() override;

protected:
	RequestBroker::ProcessResult Finish(const MallocString &body, int status, int length) override;
};

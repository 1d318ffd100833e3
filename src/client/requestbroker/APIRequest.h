#pragma once

#include "client/requestbroker/APIResultParser.h"
#include "client/requestbroker/ServiceRequest.h"

#include <memory>
#include <string>

// A web API call whose reply the parser turns into the caller's object. Authenticated
// when somebody is logged in.
class APIRequest : public ServiceRequest
{
public:
	// A GET.
	APIRequest(std::string url, std::unique_ptr<APIResultParser> parser);
	// A multipart POST of the fields.
	APIRequest(std::string url, HTTPForm postData, std::unique_ptr<APIResultParser> parser);
	~APIRequest() override;

	void Cleanup() override;

	std::unique_ptr<APIResultParser> Parser;

protected:
	RequestBroker::ProcessResult Finish(const MallocString &body, int status, int length) override;
};

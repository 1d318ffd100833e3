#pragma once

#include "client/http/HTTP.h"
#include "client/requestbroker/APIResultParser.h"
#include "client/requestbroker/RequestBroker.h"

#include <memory>
#include <string>

// A web API call whose reply the parser turns into the caller's object. Authenticated
// when somebody is logged in.
class APIRequest : public RequestBroker::Request
{
public:
	// A GET.
	APIRequest(std::string url, std::unique_ptr<APIResultParser> parser);
	// A multipart POST of the fields.
	APIRequest(std::string url, HTTPForm postData, std::unique_ptr<APIResultParser> parser);
	~APIRequest() override;

	RequestBroker::ProcessResult Process(RequestBroker &broker) override;
	void Cleanup() override;

	bool Post;
	std::unique_ptr<APIResultParser> Parser;
	std::string URL;
	HTTPForm PostData;
	std::unique_ptr<HTTPConnection> Connection;
};

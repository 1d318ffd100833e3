#pragma once

#include "client/http/HTTP.h"
#include "client/requestbroker/RequestBroker.h"

#include <memory>
#include <string>
#include <vector>

// An HTTP call whose raw reply is the result: a std::vector<unsigned char> of the body.
class WebRequest : public RequestBroker::Request
{
public:
	explicit WebRequest(std::string url);
	WebRequest(std::string url, HTTPForm postData);
	~WebRequest() override;

	RequestBroker::ProcessResult Process(RequestBroker &broker) override;

	bool Post;
	std::string URL;
	HTTPForm PostData;
	std::unique_ptr<HTTPConnection> Connection;
};

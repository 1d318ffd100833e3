#pragma once

#include "InDirectory.h"
#include "client/Client.h"
#include "client/http/HTTP.h"
#include "client/service/StandInService.h"

#include <memory>

// A client whose three hosts are the stand-in service, made in a directory of its own,
// with the HTTP layer up. Nobody is logged in until LogIn.
class ServiceTest : public InDirectory
{
protected:
	using Reply = StandInService::Reply;
	using Request = StandInService::Request;

	void SetUp() override
	{
		InDirectory::SetUp();
		http_init("");
		const std::string host = service.Host();
		Write("quazel.pref", "{\"ServiceHost\": \"" + host + "\", \"StaticHost\": \"" + host +
		                         "\", \"UpdateHost\": \"" + host + "\"}");
		client = std::make_unique<Client>();
		service.Answer({});
	}

	void LogIn(std::string sessionKey = "key-9")
	{
		User user(7, "alice");
		user.SessionID = "session-3";
		user.SessionKey = std::move(sessionKey);
		client->SetAuthUser(user);
	}

	// The one request the call made.
	Request OnlyRequest() const
	{
		const std::vector<Request> received = service.Received();
		EXPECT_EQ(received.size(), 1u);
		return received.empty() ? Request() : received.front();
	}

	static void ExpectSignedBy7(const Request &request)
	{
		EXPECT_EQ(request.Header("X-Auth-User-Id"), "7") << request.target;
		EXPECT_EQ(request.Header("X-Auth-Session-Key"), "session-3") << request.target;
	}

	static void ExpectUnsigned(const Request &request)
	{
		for (const char *header : {"X-Auth-User-Id", "X-Auth-Session-Key", "X-Auth-User", "X-Auth-Hash"})
			EXPECT_FALSE(request.HasHeader(header)) << header << " in " << request.target;
	}

	StandInService &service = StandInService::Get();
	std::unique_ptr<Client> client;
};
